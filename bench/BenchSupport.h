#pragma once

// Helpers shared by the benchmark programs.

#include "ExamFixtures.h"
#include "app/Global.h"
#include "exam/UlkHandle.h"
#include "store/DbHelper.h"

#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace BenchSupport {

/// @brief Points the application at a profile (with the test key) and reopens the database there.
inline void useProfile(const QString &profile)
{
    DeploymentSettings s;
    s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
    Global::configure(s, profile);
    DbHelper::resetForTests();
}

/// @brief The container text (as in `full_exam`) of a generated exam of `questions` questions, under the test key.
inline QByteArray containerOf(int questions, const QByteArray &code)
{
    return UlkHandle::encodeExam(ExamFixtures::testKey(), Exam::fromJson(ExamFixtures::generatedExamJson(questions, code)).value())
        .value();
}

/// @brief A raw sqlite3 connection to an existing database file, for the floors.
inline sqlite3 *openRaw(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    return db;
}

/// @brief Runs SQL on a raw connection; a failure ends the benchmark.
inline void exec(sqlite3 *db, const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, err);
        std::abort();
    }
}

/// @brief Steps a query on a raw connection and reads every column of every row
/// (integers as integers, the rest as text); returns the number of rows.
inline int readAllRows(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    int rows = 0;
    qint64 sink = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        for (int c = 0; c < n; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_INTEGER) {
                sink += sqlite3_column_int64(st, c);
            } else {
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                sink += sqlite3_column_bytes(st, c);
            }
        }
        ++rows;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(sink);
    return rows;
}

/// @brief CPU time of the whole process (all threads), in milliseconds: our database work runs on its own thread.
inline double cpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

/// The middle value (the upper of the two middle ones for an even count); 0 for none.
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

/// @brief Reports a goal measured inside one benchmark: its two figures and what they are.
inline void report(benchmark::State &state, double ours, double floor, const char *label)
{
    state.counters["ours"] = ours;
    state.counters["floor"] = floor;
    state.SetLabel(label);
}

/// @brief Runs the program's benchmarks between its setUp and tearDown, with the database
/// closed before tearDown removes its files; the value for main to return.
inline int runBenchmarks(int &argc, char **argv, void (*setUp)(), void (*tearDown)())
{
    benchmark::Initialize(&argc, argv);
    setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DbHelper::resetForTests();
    tearDown();
    return 0;
}

/// @brief Reports the median process CPU time (all threads) of each of two operations, run
/// alternately `rounds` times after one warm-up of each, as the counters "ours" and "floor".
template<typename Ours, typename Floor>
void compare(benchmark::State &state, Ours ours, Floor floor, const char *label, int rounds = 9)
{
    // Interleaved, and the median of each: a moment when the machine is busy elsewhere
    // lands on one sample of one side, not on the figure.
    std::vector<double> oursMs, floorMs;
    for (auto _ : state) {
        oursMs.clear();
        floorMs.clear();
        ours(); // warm up both once
        floor();
        for (int i = 0; i < rounds; ++i) {
            double t = cpuMs();
            ours();
            oursMs.push_back(cpuMs() - t);
            t = cpuMs();
            floor();
            floorMs.push_back(cpuMs() - t);
        }
    }
    report(state, median(oursMs), median(floorMs), label);
}

} // namespace BenchSupport
