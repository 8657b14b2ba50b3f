// Exam database benchmarks.
//
// history-list: the attempt list over 10,000 rows, against raw sqlite3 stepping
// over the same rows and reading every listed column. Ten thousand 1 MB exam
// texts would be 10 GB, so the database holds 10,000 attempts of which every
// 20th (500 rows, 500 MB) carries a 1 MB exam text and the others the text of a
// 10-question exam (about 30 KB). history-list-size compares the same list over
// 10,000 attempts that all carry the 10-question text: a ratio near 1 means the
// list does not pay for the size of the exam texts. history-list-memory reports
// the peak RSS growth of one list read on each database, each read in a fresh
// process (Linux VmHWM, reset through /proc/self/clear_refs before the read).
//
// save-attempt: stamping, encoding and writing an attempt of the 5,000-question
// exam, against encoding the same exam plus a raw sqlite3 update of the row. An
// answer changes before every save on both sides, so every save writes new text.
//
// Every goal reports process CPU time (all threads): our database work runs on
// its own thread, which the main thread's CPU time would not show.

#include "BenchSupport.h"
#include "ExamFixtures.h"
#include "ProcStatus.h"
#include "app/Global.h"
#include "exam/EncryptUtils.h"
#include "exam/UlkHandle.h"
#include "session/InitExam.h"
#include "store/DbHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <vector>

namespace {

using BenchSupport::useProfile;
using BenchSupport::openRaw;
using BenchSupport::exec;
using BenchSupport::readAllRows;
using BenchSupport::cpuMs;
using BenchSupport::containerOf;

constexpr int historyRows = 10000;
constexpr int bigEvery = 20;

struct Fixture
{
    QTemporaryDir root;
    QString bigProfile, smallProfile, saveProfile;
    QByteArray key = ExamFixtures::testKey();
    Exam saveExam;
};

Fixture *fx = nullptr;

template<typename T>
T await(QFuture<T> f)
{
    f.waitForFinished();
    return f.result();
}

/// Makes the profile's database from the template, then fills it in one transaction.
void fillHistory(const QString &profile, const QByteArray &small, const QByteArray &big)
{
    useProfile(profile);
    await(DbHelper::instance().queryAllExams()); // creates the file from the template
    DbHelper::resetForTests();
    sqlite3 *db = openRaw(Global::databasePath());
    exec(db, "PRAGMA synchronous=OFF");
    exec(db, "BEGIN");
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO exam_history (candidate_score, elapsed_sec, exam_code, exam_count, exam_filename, "
                       "exam_test_datetime, exam_test_uniquecode, exam_title, exam_uniquecode, exam_version, full_exam, "
                       "full_exam_answer, full_exam_is_saved, incomplete_count, incorrect_count, marked_count, not_finish, "
                       "passing_score, test_mode, test_range, exam_import_date, exam_imagepath, exam_setting) VALUES "
                       "(0, 1234, '200-301', 40, '/home/user/ulkdata/GEN-5000.ulk', 1700000000000, "
                       "'d5311e30d7ed8325239bde5baa4bcf41', 'Generated Networking Exam — Übung', 'GEN-5000', '1.0', ?, '', "
                       "1, 0, 6, 0, ?, 0, 1, '1-40', 1700000000000, '/home/user/ulkdata/imgs/GEN-5000', "
                       "'{\"isRandom\":false,\"rangeIndexStart\":1,\"rangeIndexEnd\":40,\"isShowanswer\":false}')",
                       -1, &st, nullptr);
    for (int i = 0; i < historyRows; ++i) {
        const QByteArray &text = (!big.isEmpty() && i % bigEvery == 0) ? big : small;
        sqlite3_bind_text64(st, 1, text.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(st, 2, i % 3 == 0 ? 1 : 0);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
    sqlite3_close_v2(db);
}


void setUp()
{
    fx = new Fixture;
    fx->bigProfile = fx->root.filePath(QStringLiteral("big"));
    fx->smallProfile = fx->root.filePath(QStringLiteral("small"));
    fx->saveProfile = fx->root.filePath(QStringLiteral("save"));
    QDir().mkpath(fx->bigProfile);
    QDir().mkpath(fx->smallProfile);
    QDir().mkpath(fx->saveProfile);

    const QByteArray small = containerOf(10, "GEN-5000");
    // Questions enough for a 1 MB container.
    const QByteArray per100 = containerOf(100, "GEN-5000");
    QByteArray big = containerOf(int(100.0 * (1 << 20) / per100.size()) + 1, "GEN-5000");
    std::fprintf(stderr, "exam texts: small %lld bytes, big %lld bytes\n", qint64(small.size()), qint64(big.size()));
    fillHistory(fx->smallProfile, small, QByteArray());
    fillHistory(fx->bigProfile, small, big);

    fx->saveExam = Exam::fromJson(ExamFixtures::generatedExamJson(5000)).value();
}

// ---- history-list

const char *listedColumns =
    "SELECT id, candidate_score, elapsed_sec, exam_code, exam_count, exam_filename, exam_test_datetime, "
    "exam_test_uniquecode, exam_title, exam_uniquecode, exam_version, full_exam_answer, full_exam_is_saved, "
    "incomplete_count, incorrect_count, marked_count, not_finish, passing_score, test_mode, test_range, "
    "exam_import_date, exam_imagepath, exam_setting, origin_test_uniquecode, attempt_kind FROM exam_history "
    "ORDER BY id DESC";

using BenchSupport::compare;

void listWithDbHelper(const QString &profile)
{
    if (Global::databasePath() != QDir(profile).filePath(QStringLiteral("ulksimulator.db")))
        useProfile(profile);
    auto rows = await(DbHelper::instance().queryAllExamsHistory());
    if (!rows || rows->size() != historyRows)
        std::abort();
}

void listRaw(sqlite3 *db)
{
    if (readAllRows(db, listedColumns) != historyRows)
        std::abort();
}

void BM_HistoryList(benchmark::State &state)
{
    useProfile(fx->bigProfile);
    sqlite3 *db = openRaw(Global::databasePath());
    compare(state, [] { listWithDbHelper(fx->bigProfile); }, [db] { listRaw(db); },
            "ms of process CPU per list of 10,000 attempts");
    sqlite3_close_v2(db);
}

void BM_HistoryListSize(benchmark::State &state)
{
    // Alternating profiles reopens the database each time: the same cost on both sides.
    compare(state, [] { useProfile(fx->bigProfile); listWithDbHelper(fx->bigProfile); },
            [] { useProfile(fx->smallProfile); listWithDbHelper(fx->smallProfile); },
            "ms of process CPU per list: 500 of 10,000 texts 1 MB (ours) against all 30 kB (floor)");
}

/// Child mode: the peak RSS growth, in kB, of one list read on a profile, in a fresh process.
int listPeakGrowthChild(const QString &profile)
{
    useProfile(profile);
    await(DbHelper::instance().queryAllExams()); // the opening is not part of the read
    const qint64 before = procStatusKb("VmRSS:");
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return 1;
    clear.close();
    auto rows = await(DbHelper::instance().queryAllExamsHistory());
    if (!rows || rows->size() != historyRows)
        return 1;
    const qint64 peak = procStatusKb("VmHWM:");
    std::printf("%lld\n", static_cast<long long>(peak - before));
    return 0;
}

double listPeakGrowthMb(const QString &profile)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--list-peak"), profile});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return double(child.readAllStandardOutput().trimmed().toLongLong()) / 1024.0;
}

void BM_HistoryListMemory(benchmark::State &state)
{
    double big = 0, small = 0;
    for (auto _ : state) {
        small = listPeakGrowthMb(fx->smallProfile);
        big = listPeakGrowthMb(fx->bigProfile);
    }
    if (big < 0 || small < 0)
        state.SkipWithError("measurement failed");
    state.counters["ours"] = big;
    state.counters["floor"] = small;
    state.SetLabel("MB peak RSS growth of one list read, each in a fresh process; goal: ours - floor <= 20");
}

// ---- save-attempt

qint64 prepareSaveRow()
{
    useProfile(fx->saveProfile);
    ExamHistory h;
    h.exam_uniquecode = QStringLiteral("GEN-5000");
    h.full_exam_str = QString::fromLatin1(UlkHandle::encodeExam(fx->key, fx->saveExam).value());
    h.not_finish = 1;
    return await(DbHelper::instance().insertExamHistory(h)).value();
}

/// An answer changes between saves, so every save writes a different text (an unchanged
/// text would let the database skip the pages that did not change).
void answerSomething(Exam &exam)
{
    Questions &q = (*exam.questions)[0];
    q.marked = !q.marked;
}

void BM_SaveAttempt(benchmark::State &state)
{
    const qint64 oursId = prepareSaveRow();
    const qint64 floorId = prepareSaveRow();
    sqlite3 *db = openRaw(Global::databasePath());
    exec(db, "PRAGMA synchronous=FULL");

    InitExam run;
    run.examHistory.id = oursId;
    run.examHistory.exam_test_datetime = 1700000000000;
    run.exam = fx->saveExam;
    Exam floorExam = fx->saveExam;

    const auto ours = [&run] {
        answerSomething(run.exam);
        run.setExamhistory(run.exam);
        auto text = run.encodeAttempt(); // lands in the record on this thread
        while (!text.isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!text.result())
            std::abort();
        run.examHistory.full_exam_is_saved = 1;
        auto saved = await(DbHelper::instance().insertExamHistory(run.examHistory));
        if (!saved || saved.value() != 1)
            std::abort();
    };
    const auto floor = [&floorExam, db, floorId] {
        answerSomething(floorExam);
        const QByteArray text = UlkHandle::encodeExam(fx->key, floorExam).value();
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "UPDATE exam_history SET full_exam = ? WHERE id = ?", -1, &st, nullptr);
        sqlite3_bind_text64(st, 1, text.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int64(st, 2, floorId);
        if (sqlite3_step(st) != SQLITE_DONE)
            std::abort();
        sqlite3_finalize(st);
    };
    compare(state, ours, floor, "ms of process CPU per save of the 5,000-question attempt");
    sqlite3_close_v2(db);
}

} // namespace

// Each goal is one report of process CPU time (all threads): the database work
// runs on its own thread, which the main thread's CPU time would not show.
// No MinTime or Iterations: they would add suffixes to the names that scripts/bench reads.
BENCHMARK(BM_HistoryList)->Name("history-list/report");
BENCHMARK(BM_HistoryListSize)->Name("history-list-size/report");
BENCHMARK(BM_HistoryListMemory)->Name("history-list-memory/report");
BENCHMARK(BM_SaveAttempt)->Name("save-attempt/report");

int main(int argc, char **argv)
{
#ifdef M_ARENA_MAX
    // As the application should start: with glibc's default of many per-thread
    // arenas (64 MB heaps each), the tens of megabytes that an encode or a save
    // of a big exam allocates on a worker thread are mapped and faulted in afresh
    // every time, which costs more than the encode itself on this kind of machine.
    mallopt(M_ARENA_MAX, 2);
#endif
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--list-peak") == 0) {
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.store.info=false"));
        return listPeakGrowthChild(QString::fromLocal8Bit(argv[2]));
    }
    qSetMessagePattern(QStringLiteral("%{message}"));
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.store.info=false"));
    return BenchSupport::runBenchmarks(argc, argv, setUp, [] { delete fx; });
}
