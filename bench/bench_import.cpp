// Import benchmark.
//
// import: importing the 5,000-question exam from a local file (read, decode,
// names checked, copy into the data directory, library row written; pictures
// not counted: the exam names none), against the floor of decoding the same
// file with UlkHandle::decodeExam plus a raw sqlite3 insert of its text into the
// same database with the same settings (WAL, synchronous=FULL).
//
// Each import needs a new unique code (a second import of one exam writes no
// row), so every round imports its own file and removes its row afterwards
// (untimed); the floor reads the same files.
// Process CPU time (all threads): decoding and the database run on workers.

#include "BenchSupport.h"
#include "ExamFixtures.h"
#include "app/Global.h"
#include "exam/EncryptUtils.h"
#include "exam/UlkHandle.h"
#include "library/ExamImporter.h"
#include "store/DbHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <ctime>
#include <optional>

namespace {

using BenchSupport::cpuMs;

constexpr int rounds = 5;

struct Fixture
{
    QTemporaryDir root;
    QStringList files; ///< one container per round (and one to warm up), each its own unique code
};

Fixture *fx = nullptr;

void setUp()
{
    fx = new Fixture;
    const QByteArray key = ExamFixtures::testKey();
    for (int i = 0; i <= rounds; ++i) {
        // VELMORA_BENCH_QUESTIONS sets another size for a one-off look (the goal is at 5,000).
        const int questions = qEnvironmentVariableIntValue("VELMORA_BENCH_QUESTIONS") > 0
                                  ? qEnvironmentVariableIntValue("VELMORA_BENCH_QUESTIONS") : 5000;
        const QByteArray json = ExamFixtures::generatedExamJson(questions, "GEN-5000-" + QByteArray::number(i));
        const QString path = fx->root.filePath(QStringLiteral("sources/gen-%1.ulk").arg(i));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(EncryptUtils::encrypt(key, json).value()) < 0)
            std::abort();
        fx->files.append(path);
    }
    DeploymentSettings s;
    s.AesKey = QString::fromLatin1(key);
    Global::configure(s, fx->root.filePath(QStringLiteral("profile")));
    DbHelper::resetForTests();
}

/// Imports one file and forgets its row again (untimed by the caller's choice), so that
/// the library can run the benchmark function more than once in one process.
bool importOurs(const QString &path)
{
    std::optional<bool> ok;
    QObject receiver;
    ExamImporter::run({path, QFileInfo(path).fileName(), false, false}, &receiver,
                      [&ok](const Result<ExamImporter::Outcome> &r) { ok = r.ok() && r.value().id > 0; });
    while (!ok)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *ok;
}

void forget(int round)
{
    DbHelper::instance().deleteExam(QStringLiteral("GEN-5000-%1").arg(round)).waitForFinished();
}

void importFloor(sqlite3 *db, const QString &path, int round)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray text = f.readAll();
    auto exam = UlkHandle::decodeExam(ExamFixtures::testKey(), text);
    if (!exam)
        std::abort();
    const QByteArray code = "FLOOR-" + QByteArray::number(round) + "-" + QByteArray::number(qint64(cpuMs() * 1000));
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO exam_list (exam_uniquecode, full_exam) VALUES (?, ?)", -1, &st, nullptr);
    sqlite3_bind_text64(st, 1, code.constData(), sqlite3_uint64(code.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_text64(st, 2, text.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8);
    if (sqlite3_step(st) != SQLITE_DONE)
        std::abort();
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(exam->questions->size());
}

void BM_Import(benchmark::State &state)
{
    // The first import creates the database; the raw connection opens it afterwards.
    // The library calls this function again when a run was shorter than its minimum
    // time, so every import here leaves no row behind.
    const bool warmed = importOurs(fx->files.at(0));
    forget(0);
    if (!warmed) {
        state.SkipWithError("import failed: GEN-5000-0");
        return;
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(Global::databasePath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    importFloor(db, fx->files.at(0), 0);

    double oursMs = 0, floorMs = 0;
    bool failed = false;
    for (auto _ : state) {
        oursMs = floorMs = 0;
        for (int i = 1; i <= rounds && !failed; ++i) {
            double t = cpuMs();
            const bool ok = importOurs(fx->files.at(i));
            oursMs += cpuMs() - t;
            // Untimed: forget the row, so that a further iteration imports anew.
            forget(i);
            if (!ok) {
                state.SkipWithError(qPrintable(QStringLiteral("import failed: GEN-5000-%1").arg(i)));
                failed = true;
                break;
            }
            t = cpuMs();
            importFloor(db, fx->files.at(i), i);
            floorMs += cpuMs() - t;
        }
        if (failed)
            break;
    }
    state.counters["ours"] = oursMs / rounds;
    state.counters["floor"] = floorMs / rounds;
    state.SetLabel("ms of process CPU per import of the 5,000-question exam");
    sqlite3_close_v2(db);
}

} // namespace

// One report of process CPU time. No Iterations: it would add a suffix to the name scripts/bench reads.
BENCHMARK(BM_Import)->Name("import/report");

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{message}"));
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.store.info=false\nvelmora.exam.info=false"));
    return BenchSupport::runBenchmarks(argc, argv, setUp, [] { delete fx; });
}
