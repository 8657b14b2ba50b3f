// Learning screens, in the real window (offscreen), measured in one run:
//
// progress-screen: the progress screen's figures of an exam with 10,000 finished attempts
// (each with the text of a 10-question attempt, as real rows have) and 5,000 learning
// records, from asking ProgressPageState to the figures, the chart's scores and the boxes in
// place (DbHelper::examProgress on its thread, then the screen's models), against one raw
// sqlite3 pass over the same columns of the same rows. Process CPU (all threads); goal: at
// most 2x.
// progress-frame: from pushing the progress screen of that exam to its first frame with the
// chart drawn, against pushing the test history (the same 10,000 attempts) to its first
// frame with rows. UI-thread CPU; goal: at most 1.5x.
// practice-open: "Practise due questions" on an exam of 5,000 questions, all due, from the
// choice to the first frame that shows the first question, against "Start" on the ready
// screen of a 10-question exam to its first question (the test-open floor). UI-thread CPU;
// goal: at most 1.5x.
//
// The wall-clock medians are printed beside the goals. A screen that never comes aborts the
// program (run-benchmarks names it); a wrong result is reported with SkipWithError.

#include "BenchScreen.h"
#include "BenchSupport.h"
#include "ExamFixtures.h"
#include "app/Global.h"
#include "exam/UlkHandle.h"
#include "session/InitExam.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "ui/library/ExamListWidgetState.h"
#include "ui/library/ProgressPageState.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Screens.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

using BenchScreen::await;
using BenchScreen::findItem;
using BenchScreen::Sample;
using BenchScreen::Stopwatch;
using BenchSupport::exec;
using BenchSupport::median;
using BenchSupport::openRaw;
using BenchSupport::readAllRows;

constexpr int attempts = 10000;
constexpr int records = 5000;
constexpr int dueCount = 5000;
constexpr int smallCount = 10;

/// Runs the event loop until `done` holds; aborts the program, saying what it waited for, after a
/// minute. It sleeps between events (a 10 ms timer wakes it to look again), so that a wait for
/// the database or a decode off this thread is not counted as this thread's work.
template<typename Pred>
void waitUntil(Pred done, const char *what)
{
    QDeadlineTimer deadline(60000);
    QTimer wake;
    wake.start(10);
    while (!done()) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "bench_learnscreen: timed out waiting for %s\n", what);
            std::abort();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

bool passes(double score)
{
    return score >= 80;
}

void configure(const QString &profile)
{
    DeploymentSettings s;
    s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
    Global::configure(s, profile);
    Global::init();
}

ExamList examRow(int count, const QByteArray &code)
{
    const Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(count, code)).value();
    ExamList row;
    row.exam_uniquecode = QString::fromLatin1(code);
    row.exam_code = exam.examCode;
    row.exam_title = exam.examTitle;
    row.exam_version = exam.examVersion;
    row.exam_imagepath = Global::imageDirectory() + QLatin1Char('/') + row.exam_uniquecode;
    row.full_exam = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
    row.exam_length = count;
    return row;
}

/// A signed-in user; the exams DUE (5,000 questions, all due), SMALL (10) and PROG (10,000
/// finished attempts, 5,000 records).
void fillProfile(const QString &profile)
{
    configure(profile);
    Global::user.email = Global::user.login = QStringLiteral("ada@example.org");
    Global::user.name = QStringLiteral("Ada");
    Global::user.createtime = Clock::now();
    Global::user.lastLogin = Clock::now();
    Global::saveProfile();
    await(DbHelper::instance().insertExam(examRow(dueCount, "DUE")));
    await(DbHelper::instance().insertExam(examRow(smallCount, "SMALL")));
    ExamList prog = examRow(smallCount, "PROG");
    await(DbHelper::instance().insertExam(prog));
    DbHelper::resetForTests();

    const QByteArray text = BenchSupport::containerOf(10, "PROG");
    sqlite3 *db = openRaw(Global::databasePath());
    exec(db, "PRAGMA synchronous=OFF");
    exec(db, "BEGIN");
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2) "
                       "INSERT INTO exam_history (candidate_score, elapsed_sec, exam_code, exam_count, exam_filename, "
                       "exam_test_datetime, exam_test_uniquecode, exam_title, exam_uniquecode, exam_version, full_exam, "
                       "full_exam_answer, full_exam_is_saved, incomplete_count, incorrect_count, marked_count, not_finish, "
                       "passing_score, test_mode, test_range, exam_import_date, exam_imagepath, exam_setting) "
                       "SELECT 0, 600 + i % 900, 'GEN-100', 40, '/home/user/ulkdata/PROG.ulk', 1700000000000 + i * 3600000, "
                       "lower(hex(randomblob(16))), 'Generated Networking Exam — Übung', 'PROG', '1.0', ?1, '', 1, 0, "
                       "i % 17, 0, 0, 0, 1, '1-40', 1700000000000, '/home/user/ulkdata/imgs/PROG', '{}' FROM n",
                       -1, &st, nullptr);
    sqlite3_bind_text64(st, 1, text.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(st, 2, attempts);
    if (sqlite3_step(st) != SQLITE_DONE)
        std::abort();
    sqlite3_finalize(st);
    const auto recordsOf = [&](const char *code, int count, const char *box, const char *due) {
        const QByteArray sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
            + QByteArray::number(count) + ") INSERT INTO learning_record SELECT '" + code + "', 'id:' || i, " + box
            + ", " + due + ", 10 + i % 7, i % 11, 0 FROM n";
        exec(db, sql.constData());
    };
    recordsOf("PROG", records, "1 + i % 5", "0");
    recordsOf("DUE", dueCount, "1", "0"); // all in box 1, due since the epoch
    exec(db, "COMMIT");
    sqlite3_close_v2(db);
}

class App
{
public:
    App()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        S::load(QStringLiteral("en"));
        m_engine.load(Screens::windowUrl());
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
        if (!m_window)
            std::abort();
        m_window->resize(1024, 720);
        QObject::connect(m_window, &QQuickWindow::frameSwapped, [this] { ++m_frames; });
        waitUntil([this] { return m_window->isExposed(); }, "the window");
        waitSettled(QStringLiteral("mainpage"));
    }

    QQuickItem *page() const
    {
        QQuickItem *stack = findItem(m_window->contentItem(), QStringLiteral("stack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    template<typename T = QObject>
    T *state(const QString &name) const { return page() ? page()->findChild<T *>(name) : nullptr; }

    void waitSettled(const QString &pageName)
    {
        waitUntil([&] {
            QQuickItem *stack = findItem(m_window->contentItem(), QStringLiteral("stack"));
            return page() && page()->objectName() == pageName && !stack->property("busy").toBool();
        }, qPrintable(pageName));
    }
    void waitFrame()
    {
        const quint64 seen = m_frames;
        m_window->update();
        waitUntil([&] { return m_frames > seen; }, "a frame");
    }
    void home()
    {
        RouteUtils::instance()->pushHomepage();
        waitSettled(QStringLiteral("mainpage"));
        // The exams tab's rows and due counts are read: the choice below finds its row.
        waitUntil([&] {
            auto *list = state<ExamListWidgetState>(QStringLiteral("examListState"));
            return list && list->model()->rowCount() == 3 && list->model()->property("ready").toBool();
        }, "the exams tab");
        // The home screen's other tabs (the history's 10,000 attempts) are read and shown, and the
        // screens left behind deleted, now rather than inside the next measure: the database runs
        // in order, so once a read issued now is back every earlier one is too.
        await(DbHelper::instance().queryAllExams());
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            waitFrame();
        }
    }

    /// Pushes a screen and waits for the first frame with `shown` on it.
    Sample pushUntilDrawn(Screen screen, const QVariantMap &properties, const QString &pageName, const QString &shown)
    {
        Stopwatch t;
        t.start();
        RouteUtils::instance()->pushPage(screen, properties);
        waitUntil([&] {
            QQuickItem *p = page();
            if (!p || p->objectName() != pageName)
                return false;
            QQuickItem *item = findItem(p, shown);
            return item && item->isVisible() && item->height() > 0;
        }, qPrintable(shown));
        waitFrame();
        return t.sample();
    }

    /// "Practise due questions" (after each question) on the DUE row, to its first question drawn.
    Sample practiseDue()
    {
        auto *list = state<ExamListWidgetState>(QStringLiteral("examListState"));
        int row = -1;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            if (list->model()->record(i).exam_uniquecode == QLatin1String("DUE"))
                row = i;
        if (row < 0 || list->model()->dueCount(row) != dueCount)
            std::abort();
        // The attempt before is cleared first, as the floor's ready screen clears it before "Start".
        Global::initExam().init();
        Stopwatch t;
        t.start();
        list->practiseDue(row, true);
        waitFirstQuestion();
        return t.sample();
    }

    /// "Start" on the ready screen of SMALL, to its first question drawn.
    Sample startSmall(const ExamList &small)
    {
        Global::initExam().init();
        Global::initExam().readyWithList(small);
        RouteUtils::instance()->pushPage(Screen::TestReadyPage);
        waitSettled(QStringLiteral("testReadyPage"));
        QObject *ready = state(QStringLiteral("testReadyState"));
        waitUntil([&] { return !ready->property("loading").toBool(); }, "the ready screen");
        waitFrame();
        Stopwatch t;
        t.start();
        QMetaObject::invokeMethod(ready, "start");
        waitFirstQuestion();
        return t.sample();
    }

    int questionCount() const { return page()->property("run").value<QObject *>()->property("count").toInt(); }

private:
    void waitFirstQuestion()
    {
        waitUntil([&] {
            QQuickItem *p = page();
            return p && p->objectName() == QLatin1String("testMainPage") && findItem(p, QStringLiteral("questionPage0"));
        }, "the first question");
        waitFrame();
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    quint64 m_frames = 0;
};

QTemporaryDir *g_root = nullptr;
App *g_app = nullptr;

double med(const std::vector<Sample> &v, double Sample::*field)
{
    std::vector<double> x;
    for (const Sample &s : v)
        x.push_back(s.*field);
    return median(x);
}

void reportSamples(benchmark::State &state, const std::vector<Sample> &ours, const std::vector<Sample> &floor,
                   const char *goal, const char *label)
{
    std::fprintf(stderr, "%s: UI-thread CPU %.1f / %.1f ms, wall clock %.1f / %.1f ms (ours / floor)\n", goal,
                 med(ours, &Sample::cpu), med(floor, &Sample::cpu), med(ours, &Sample::wall), med(floor, &Sample::wall));
    BenchSupport::report(state, med(ours, &Sample::cpu), med(floor, &Sample::cpu), label);
}

void BM_ProgressScreen(benchmark::State &state)
{
    sqlite3 *db = openRaw(Global::databasePath());
    bool wrong = false;
    const auto ours = [&wrong] {
        ProgressPageState progress;
        progress.setUniquecode(QStringLiteral("PROG"));
        waitUntil([&] { return progress.ready() && !progress.loading(); }, "the progress");
        benchmark::DoNotOptimize(progress.figures());
        benchmark::DoNotOptimize(progress.boxes());
        benchmark::DoNotOptimize(progress.mostMissed());
        wrong = wrong || progress.attempts() != attempts || progress.scores()->rowCount() != attempts
                || progress.progress().mostMissed.size() != ExamProgress::kMostMissed;
    };
    const auto floor = [db] {
        const int attemptRows = readAllRows(db, "SELECT exam_count, incorrect_count, elapsed_sec, exam_test_datetime "
                                                "FROM exam_history WHERE not_finish = 0 AND exam_uniquecode = 'PROG'");
        const int recordRows = readAllRows(db, "SELECT box, times_wrong, times_seen, question_key FROM learning_record "
                                               "WHERE exam_uniquecode = 'PROG'");
        if (attemptRows != attempts || recordRows != records)
            std::abort();
    };
    BenchSupport::compare(state, ours, floor, "ms of process CPU per progress screen of 10,000 attempts and 5,000 records");
    sqlite3_close_v2(db);
    if (wrong)
        state.SkipWithError("the progress screen did not show every attempt");
}

void BM_ProgressFrame(benchmark::State &state)
{
    std::vector<Sample> ours, floor;
    for (auto _ : state) {
        for (int round = 0; round < 7; ++round) {
            g_app->home();
            const Sample progress = g_app->pushUntilDrawn(
                Screen::ProgressPage, {{QStringLiteral("uniquecode"), QStringLiteral("PROG")}, {QStringLiteral("examCode"), QStringLiteral("GEN-100")}},
                QStringLiteral("progressPage"), QStringLiteral("scoreChartLine"));
            g_app->home();
            const Sample history = g_app->pushUntilDrawn(Screen::ExamHistoryPage, {}, QStringLiteral("examhistorypage"),
                                                         QStringLiteral("examHistoryPageRow0"));
            if (round > 0) { // the first round warms the caches of both
                ours.push_back(progress);
                floor.push_back(history);
            }
        }
    }
    g_app->home();
    reportSamples(state, ours, floor, "progress-frame",
                  "ms of UI-thread CPU to the first frame of the progress screen, against the test history, 10,000 attempts");
}

void BM_PracticeOpen(benchmark::State &state)
{
    const ExamList small = await(DbHelper::instance().queryExam(QStringLiteral("SMALL"))).value().value();
    std::vector<Sample> ours, floor;
    bool wrong = false;
    for (auto _ : state) {
        for (int round = 0; round < 6; ++round) {
            g_app->home();
            const Sample practice = g_app->practiseDue();
            wrong = wrong || g_app->questionCount() != dueCount;
            g_app->home();
            const Sample start = g_app->startSmall(small);
            wrong = wrong || g_app->questionCount() != smallCount;
            if (round > 0) {
                ours.push_back(practice);
                floor.push_back(start);
            }
        }
    }
    g_app->home();
    reportSamples(state, ours, floor, "practice-open",
                  "ms of UI-thread CPU from the choice to the first question drawn: 5,000 due against a 10-question Start");
    if (wrong)
        state.SkipWithError("an attempt did not hold the questions asked for");
}

} // namespace

// One report each; the library runs each once.
BENCHMARK(BM_ProgressScreen)->Name("progress-screen/report");
BENCHMARK(BM_ProgressFrame)->Name("progress-frame/report");
BENCHMARK(BM_PracticeOpen)->Name("practice-open/report");

int main(int argc, char **argv)
{
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 2); // as the application does
#endif
    QGuiApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{message}"));
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.info=false"));
    benchmark::Initialize(&argc, argv);
    g_root = new QTemporaryDir;
    fillProfile(g_root->filePath(QStringLiteral("profile")));
    configure(g_root->filePath(QStringLiteral("profile")));
    g_app = new App;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_app;
    DbHelper::resetForTests();
    delete g_root;
    return 0;
}
