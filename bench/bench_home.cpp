// Home screen benchmarks.
//
// history-tab: the "History" tab's model over 10,000 finished attempts, from the
// database through DbHelper into ExamHistoryModel, until the rows are in the
// model, against raw sqlite3 stepping over the same rows and reading every
// listed column. Every attempt carries the text of a 10-question exam, which
// neither side reads. Both sides count the CPU time of the whole process, since
// our read runs on the database thread.

#include "BenchSupport.h"
#include "ExamFixtures.h"
#include "app/Global.h"
#include "exam/UlkHandle.h"
#include "store/DbHelper.h"
#include "ui/library/ExamHistoryModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

using BenchSupport::useProfile;
using BenchSupport::openRaw;
using BenchSupport::readAllRows;
using BenchSupport::exec;

constexpr int historyRows = 10000;

QTemporaryDir *root = nullptr;

/// The template database with 10,000 finished attempts, written in one transaction.
void setUp()
{
    root = new QTemporaryDir;
    useProfile(root->path());
    DbHelper::instance().queryAllExams().waitForFinished(); // creates the file from the template
    DbHelper::resetForTests();
    const QByteArray text = UlkHandle::encodeExam(ExamFixtures::testKey(),
                                                  Exam::fromJson(ExamFixtures::generatedExamJson(10)).value())
                                .value();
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
                       "'d5311e30d7ed8325239bde5baa4bcf41', 'Generated Networking Exam', ?, '1.0', ?, '', "
                       "1, 0, ?, 0, 0, 0, 1, '1-40', 1700000000000, '/home/user/ulkdata/imgs/GEN-5000', "
                       "'{\"isRandom\":false,\"rangeIndexStart\":1,\"rangeIndexEnd\":40,\"isShowanswer\":false}')",
                       -1, &st, nullptr);
    for (int i = 0; i < historyRows; ++i) {
        const QByteArray code = "GEN-" + QByteArray::number(i % 50);
        sqlite3_bind_text(st, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text64(st, 2, text.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(st, 3, i % 9);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
    sqlite3_close_v2(db);
}

void BM_HistoryTabOurs(benchmark::State &state)
{
    useProfile(root->path());
    DbHelper::instance().queryAllExams().waitForFinished(); // opening is not part of the list
    ExamHistoryModel model(ExamHistoryModel::Done);
    QEventLoop loop;
    QObject::connect(&model, &ExamHistoryModel::loaded, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        model.reload();
        loop.exec();
        if (model.rowCount() != historyRows)
            state.SkipWithError("wrong row count");
    }
}

void BM_HistoryTabFloor(benchmark::State &state)
{
    useProfile(root->path());
    DbHelper::resetForTests();
    sqlite3 *db = openRaw(Global::databasePath());
    const char *sql = "SELECT id, candidate_score, elapsed_sec, exam_code, exam_count, exam_filename, exam_test_datetime, "
                      "exam_test_uniquecode, exam_title, exam_uniquecode, exam_version, full_exam_answer, "
                      "full_exam_is_saved, incomplete_count, incorrect_count, marked_count, not_finish, passing_score, "
                      "test_mode, test_range, exam_import_date, exam_imagepath, exam_setting, origin_test_uniquecode, "
                      "attempt_kind FROM exam_history "
                      "WHERE not_finish = 0 ORDER BY id DESC";
    for (auto _ : state) {
        if (readAllRows(db, sql) != historyRows)
            state.SkipWithError("wrong row count");
    }
    sqlite3_close_v2(db);
}

} // namespace

BENCHMARK(BM_HistoryTabOurs)->Name("history-tab/ours")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);
BENCHMARK(BM_HistoryTabFloor)->Name("history-tab/floor")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{message}"));
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.store.info=false"));
    return BenchSupport::runBenchmarks(argc, argv, setUp, [] { delete root; });
}
