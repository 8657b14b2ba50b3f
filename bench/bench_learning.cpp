// Learning-record benchmarks.
//
// learning-update: saving a finished 5,000-question attempt with the learning records of
// all its questions (DbHelper::saveFinishedAttempt: the attempt's row, one read of the
// exam's records, the rule, 5,000 upserts, one transaction), against a hand-written sqlite3
// upsert of the same 5,000 rows in one transaction on the same file and table. Every
// question has a record already, and the answers change every round on both sides, so
// every round rewrites every row; the floor writes the values ours does. Goal: at most 1.5x.
//
// progress-compute: the progress of an exam with 10,000 finished attempts (each with the
// exam text of a 10-question attempt, about 30 KB, as real rows have) and 5,000 learning
// records (DbHelper::examProgress), against one raw sqlite3 pass that reads the same
// columns of the same rows. Goal: at most 2x.
//
// Both report the median process CPU time (all threads) of interleaved rounds: our
// database work runs on its own thread.

#include "BenchSupport.h"
#include "ExamFixtures.h"
#include "app/Global.h"
#include "store/DbHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

using BenchSupport::compare;
using BenchSupport::exec;
using BenchSupport::openRaw;
using BenchSupport::readAllRows;
using BenchSupport::useProfile;

constexpr int questions = 5000;
constexpr int attempts = 10000;

struct Fixture
{
    QTemporaryDir root;
    QString updateProfile, progressProfile;
    QList<QuestionOutcome> outcomes; ///< one per question
    std::vector<QByteArray> keys;    ///< the same keys, UTF-8, for the floor
    qint64 attemptId = 0;
    int round = 0; ///< changes the answers every round, on both sides
};

Fixture *fx = nullptr;

template<typename T>
T await(QFuture<T> f)
{
    f.waitForFinished();
    return f.result();
}

bool passes(double score)
{
    return score >= 80;
}

QuestionResult resultOf(int question, int round)
{
    switch ((question + round) % 3) {
    case 0: return QuestionResult::Wrong;
    case 1: return QuestionResult::Right;
    default: return (question % 2) ? QuestionResult::Right : QuestionResult::Unanswered;
    }
}

ExamHistory finishedAttempt(const QString &code)
{
    ExamHistory h;
    h.exam_uniquecode = code;
    h.exam_count = questions;
    h.incorrect_count = questions / 3;
    h.not_finish = 0;
    h.full_exam_str = QStringLiteral("");
    h.exam_setting_str = QStringLiteral("{}");
    return h;
}

/// Makes the profile's database from the template and opens it with DbHelper.
void createLibrary(const QString &profile)
{
    QDir().mkpath(profile);
    useProfile(profile);
    await(DbHelper::instance().queryAllExams());
}

void setUp()
{
    fx = new Fixture;
    fx->updateProfile = fx->root.filePath(QStringLiteral("update"));
    fx->progressProfile = fx->root.filePath(QStringLiteral("progress"));
    for (int i = 1; i <= questions; ++i) {
        const QString key = QStringLiteral("id:%1").arg(i);
        fx->outcomes.append({key, QuestionResult::Wrong});
        fx->keys.push_back(key.toUtf8());
    }

    // learning-update: the attempt's row and a record for every question, for ours ("OURS")
    // and for the floor ("FLOOR"), in the same table.
    createLibrary(fx->updateProfile);
    fx->attemptId = await(DbHelper::instance().saveFinishedAttempt(finishedAttempt(QStringLiteral("OURS")), fx->outcomes)).value();
    await(DbHelper::instance().saveFinishedAttempt(finishedAttempt(QStringLiteral("FLOOR")), fx->outcomes));

    // progress-compute: 10,000 finished attempts of one exam and 5,000 records, written raw.
    createLibrary(fx->progressProfile);
    DbHelper::resetForTests();
    const QByteArray text = BenchSupport::containerOf(10, "PROG");
    sqlite3 *db = openRaw(Global::databasePath());
    exec(db, "PRAGMA synchronous=OFF");
    exec(db, "BEGIN");
    // Numbers that vary as real attempts' do: seconds, start an hour apart, wrong answers.
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2) "
                       "INSERT INTO exam_history (candidate_score, elapsed_sec, exam_code, exam_count, exam_filename, "
                       "exam_test_datetime, exam_test_uniquecode, exam_title, exam_uniquecode, exam_version, full_exam, "
                       "full_exam_answer, full_exam_is_saved, incomplete_count, incorrect_count, marked_count, not_finish, "
                       "passing_score, test_mode, test_range, exam_import_date, exam_imagepath, exam_setting) "
                       "SELECT 0, 600 + i % 900, '200-301', 40, '/home/user/ulkdata/PROG.ulk', 1700000000000 + i * 3600000, "
                       "'d5311e30d7ed8325239bde5baa4bcf41', 'Generated Networking Exam — Übung', 'PROG', '1.0', ?1, '', 1, 0, "
                       "i % 17, 0, 0, 0, 1, '1-40', 1700000000000, '/home/user/ulkdata/imgs/PROG', '{}' FROM n",
                       -1, &st, nullptr);
    sqlite3_bind_text64(st, 1, text.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(st, 2, attempts);
    if (sqlite3_step(st) != SQLITE_DONE)
        std::abort();
    sqlite3_finalize(st);
    const QByteArray records = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
        + QByteArray::number(questions)
        + ") INSERT INTO learning_record SELECT 'PROG', 'id:' || i, 1 + i % 5, 0, 10 + i % 7, i % 11, 0 FROM n";
    exec(db, records.constData());
    exec(db, "COMMIT");
    sqlite3_close_v2(db);
}

// ---- learning-update

void BM_LearningUpdate(benchmark::State &state)
{
    useProfile(fx->updateProfile);
    sqlite3 *db = openRaw(Global::databasePath());
    exec(db, "PRAGMA synchronous=FULL"); // as DbHelper's connection

    const auto ours = [] {
        ++fx->round;
        for (int i = 0; i < questions; ++i)
            fx->outcomes[i].result = resultOf(i, fx->round);
        ExamHistory h = finishedAttempt(QStringLiteral("OURS"));
        h.id = fx->attemptId;
        auto saved = await(DbHelper::instance().saveFinishedAttempt(h, fx->outcomes));
        if (!saved || saved.value() != 1)
            std::abort();
    };
    // The floor writes the rows ours writes: the same keys, and the values the same answers
    // give (the rule on a copy of the states costs microseconds), so both touch the same pages.
    std::vector<LearningState> states(size_t(questions),
                                      LeitnerRule::next({}, QuestionResult::Wrong, Clock::now().toMSecsSinceEpoch()));
    const auto floor = [db, &states] {
        const qint64 now = Clock::now().toMSecsSinceEpoch();
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO learning_record (exam_uniquecode, question_key, box, due_date, times_seen, "
                           "times_wrong, last_seen) VALUES ('FLOOR', ?, ?, ?, ?, ?, ?) "
                           "ON CONFLICT (exam_uniquecode, question_key) DO UPDATE SET box = excluded.box, "
                           "due_date = excluded.due_date, times_seen = excluded.times_seen, "
                           "times_wrong = excluded.times_wrong, last_seen = excluded.last_seen",
                           -1, &st, nullptr);
        for (int i = 0; i < questions; ++i) {
            const QByteArray &key = fx->keys[size_t(i)];
            const LearningState &s = states[size_t(i)] = LeitnerRule::next(states[size_t(i)], resultOf(i, fx->round), now);
            sqlite3_bind_text64(st, 1, key.constData(), sqlite3_uint64(key.size()), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(st, 2, s.box);
            sqlite3_bind_int64(st, 3, s.due);
            sqlite3_bind_int64(st, 4, s.timesSeen);
            sqlite3_bind_int64(st, 5, s.timesWrong);
            sqlite3_bind_int64(st, 6, s.lastSeen);
            if (sqlite3_step(st) != SQLITE_DONE)
                std::abort();
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        exec(db, "COMMIT");
    };
    // More rounds than the others: a WAL checkpoint lands on one commit of either side.
    compare(state, ours, floor, "ms of process CPU per finished 5,000-question attempt's records", 15);
    sqlite3_close_v2(db);
}

// ---- progress-compute

void BM_ProgressCompute(benchmark::State &state)
{
    useProfile(fx->progressProfile);
    sqlite3 *db = openRaw(Global::databasePath());
    const auto ours = [] {
        auto p = await(DbHelper::instance().examProgress(QStringLiteral("PROG"), passes));
        if (!p || p->attempts != attempts || p->mostMissed.size() != ExamProgress::kMostMissed)
            std::abort();
        benchmark::DoNotOptimize(p->average);
    };
    const auto floor = [db] {
        const int attemptRows = readAllRows(db, "SELECT exam_count, incorrect_count, elapsed_sec, exam_test_datetime "
                                                "FROM exam_history WHERE not_finish = 0 AND exam_uniquecode = 'PROG'");
        const int recordRows = readAllRows(db, "SELECT box, times_wrong, times_seen, question_key FROM learning_record "
                                               "WHERE exam_uniquecode = 'PROG'");
        if (attemptRows != attempts || recordRows != questions)
            std::abort();
    };
    compare(state, ours, floor, "ms of process CPU per progress of 10,000 attempts and 5,000 records");
    sqlite3_close_v2(db);
}

} // namespace

// No MinTime or Iterations: they would add suffixes to the names that scripts/bench reads.
BENCHMARK(BM_LearningUpdate)->Name("learning-update/report");
BENCHMARK(BM_ProgressCompute)->Name("progress-compute/report");

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{message}"));
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.store.info=false"));
    return BenchSupport::runBenchmarks(argc, argv, setUp, [] { delete fx; });
}
