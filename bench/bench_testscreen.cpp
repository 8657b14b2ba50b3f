// Test screen benchmarks, in the real window (offscreen), a 5,000-question exam
// (ours) against a 10-question exam (floor), measured in the same run:
//
// test-open: from "Start" on the ready screen to the first frame that shows the
// first question (goal: ratio at most 1.5).
// test-next: one "Next" until the frame that shows the next question (at most 1.2).
// navigator-open: from opening the navigator to the first frame that shows its
// rows (at most 1.5).
// picture-question: from a jump to the first frame that shows a drag-and-drop question
// with 40 labels and 40 targets on a 1600x1200 picture (ours), against the same for a
// choice question of the same exam (floor); goal: ratio at most 2.
// test-memory: peak resident memory of the application with the attempt open on
// the test screen, each exam in a fresh process (goal: ours - floor <= 60 MiB).
//
// The times are medians of the UI thread's CPU time, which the other programs on a busy
// machine do not change; the wall-clock medians are printed beside them.

#include "BenchScreen.h"
#include "BenchSupport.h"
#include "ExamFixtures.h"
#include "PictureFixtures.h"
#include "ProcStatus.h"
#include "app/Global.h"
#include "app/SignInRule.h"
#include "exam/UlkHandle.h"
#include "session/InitExam.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Screens.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <malloc.h>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

using BenchScreen::await;
using BenchScreen::findItem;
using BenchScreen::Sample;
using BenchScreen::Stopwatch;
using BenchSupport::median;

// VELMORA_BENCH_QUESTIONS sets another size for a one-off look (the goals are at 5,000).
const int bigCount = qEnvironmentVariableIntValue("VELMORA_BENCH_QUESTIONS") > 10
                         ? qEnvironmentVariableIntValue("VELMORA_BENCH_QUESTIONS") : 5000;
constexpr int smallCount = 10;

/// Runs the event loop until `done` holds; aborts the program after a minute.
template<typename Pred>
void waitUntil(Pred done)
{
    QDeadlineTimer deadline(60000);
    while (!done()) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "bench_testscreen: timed out\n");
            std::abort();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

constexpr int pictureCount = 3; ///< the picture exam: choice, drag and drop, choice

/// An exam of a choice question, a drag-and-drop question of 40 labels and 40 targets on a
/// 1600x1200 picture, and another choice question; its pictures are written into `folder`.
Exam pictureExam(const QString &folder)
{
    Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(1, "PIC")).value();
    const Questions choice = exam.questions->first();
    QList<Coordinate> labels, targets;
    for (int i = 0; i < 40; ++i) {
        Coordinate c = PictureFixtures::rect(20 + 170 * (i % 4), 20 + 56 * (i / 4), 150, 40, QStringLiteral("Label %1").arg(i + 1));
        c.imgFileName = QStringLiteral("label-%1").arg(i + 1);
        labels << c;
        c.placeX = 800 + 190 * (i % 4);
        targets << c;
        QImage label(150, 40, QImage::Format_RGB32);
        label.fill(QColor(255, 245, 157));
        label.save(folder + QStringLiteral("/label-%1.jpg").arg(i + 1), "JPG");
    }
    const Questions drag = PictureFixtures::pictureQuestion(
        2, DragAndDrop, QStringLiteral("Drag each label onto its place."), QStringLiteral("board.jpg"), 1600, 1200,
        PictureFixtures::labelsTwice(labels), PictureFixtures::labelsTwice(targets));
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(QColor(236, 239, 241));
    picture.save(folder + QStringLiteral("/board.jpg"), "JPG");
    Questions last = choice;
    last.iD = 3;
    exam.questions = QList<Questions>{choice, drag, last};
    return exam;
}

/// The profile: a signed-in user and the exams in the library.
void configure(const QString &profile)
{
    DeploymentSettings s;
    s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
    Global::configure(s, profile);
    Global::init();
}

void fillProfile(const QString &profile)
{
    configure(profile);
    Global::user.email = Global::user.login = QStringLiteral("ada@example.org");
    Global::user.name = QStringLiteral("Ada");
    Global::user.createtime = Clock::now();
    Global::user.lastLogin = Clock::now();
    Global::saveProfile();
    for (int count : {bigCount, smallCount}) {
        const QByteArray code = count == bigCount ? "BIG" : "SMALL";
        const Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(count, code)).value();
        ExamList row;
        row.exam_uniquecode = QString::fromLatin1(code);
        row.exam_code = exam.examCode;
        row.exam_title = exam.examTitle;
        row.exam_version = exam.examVersion;
        row.exam_imagepath = Global::imageDirectory() + QLatin1Char('/') + row.exam_uniquecode;
        row.full_exam = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
        row.exam_length = count;
        await(DbHelper::instance().insertExam(row));
    }
    ExamList row;
    row.exam_uniquecode = QStringLiteral("PIC");
    row.exam_imagepath = Global::imageDirectory() + QStringLiteral("/PIC");
    QDir().mkpath(row.exam_imagepath);
    const Exam exam = pictureExam(row.exam_imagepath);
    row.exam_code = exam.examCode;
    row.exam_title = exam.examTitle;
    row.exam_version = exam.examVersion;
    row.full_exam = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
    row.exam_length = pictureCount;
    await(DbHelper::instance().insertExam(row));
    DbHelper::resetForTests();
}

/// The application's window on a prepared profile, past the splash.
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
        waitUntil([this] { return m_window->isExposed(); });
        waitSettled(QStringLiteral("mainpage"));
        const auto rows = await(DbHelper::instance().queryAllExams());
        for (const ExamList &row : rows.value())
            (row.exam_length == bigCount ? m_big : row.exam_length == smallCount ? m_small : m_picture) = row;
    }

    const ExamList &exam(int count) const
    {
        return count == bigCount ? m_big : count == smallCount ? m_small : m_picture;
    }
    QQuickItem *page() const
    {
        QQuickItem *stack = findItem(m_window->contentItem(), QStringLiteral("stack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    QObject *state(const QString &name) const { return page() ? page()->findChild<QObject *>(name) : nullptr; }
    QQuickItem *item(const QString &name) const { return findItem(m_window->contentItem(), name); }

    void waitSettled(const QString &pageName)
    {
        QQuickItem *stack = nullptr;
        waitUntil([&] {
            stack = findItem(m_window->contentItem(), QStringLiteral("stack"));
            return page() && page()->objectName() == pageName && !stack->property("busy").toBool();
        });
    }

    /// Waits for the next frame drawn after now.
    void waitFrame()
    {
        const quint64 seen = m_frames;
        m_window->update();
        waitUntil([&] { return m_frames > seen; });
    }

    /// The ready screen of an exam, decoded and showing its form.
    void openReady(int count)
    {
        Global::initExam().init();
        Global::initExam().readyWithList(exam(count));
        RouteUtils::instance()->pushPage(Screen::TestReadyPage);
        waitSettled(QStringLiteral("testReadyPage"));
        waitUntil([&] { return !state(QStringLiteral("testReadyState"))->property("loading").toBool(); });
        waitFrame();
    }

    /// "Start", until the first question is on screen; milliseconds.
    Sample start()
    {
        QObject *ready = state(QStringLiteral("testReadyState"));
        Stopwatch t;
        t.start();
        QMetaObject::invokeMethod(ready, "start");
        waitUntil([&] {
            QQuickItem *p = page();
            return p && p->objectName() == QLatin1String("testMainPage")
                   && findItem(p, QStringLiteral("questionPage0"));
        });
        waitFrame();
        return {t.cpuMs(), t.wallMs()};
    }

    void home()
    {
        RouteUtils::instance()->pushHomepage();
        waitSettled(QStringLiteral("mainpage"));
    }

    QObject *run() const { return page()->property("run").value<QObject *>(); }

    /// "Next", until the next question is on screen; milliseconds.
    Sample next()
    {
        QObject *r = run();
        const int to = r->property("currentIndex").toInt() + 1;
        Stopwatch t;
        t.start();
        QMetaObject::invokeMethod(r, "next");
        waitUntil([&] {
            QQuickItem *q = findItem(page(), QStringLiteral("questionPage%1").arg(to));
            return q && q->isVisible();
        });
        waitFrame();
        return {t.cpuMs(), t.wallMs()};
    }

    void jumpTo(int position)
    {
        QMetaObject::invokeMethod(run(), "jumpTo", Q_ARG(int, position));
        waitUntil([&] { return findItem(page(), QStringLiteral("questionPage%1").arg(position)); });
        waitFrame();
    }

    /// A jump to a question, until its page is drawn with its presenter; milliseconds.
    Sample jumpTimed(int position, const QString &presenter)
    {
        Stopwatch t;
        t.start();
        QMetaObject::invokeMethod(run(), "jumpTo", Q_ARG(int, position));
        waitUntil([&] {
            QQuickItem *q = findItem(page(), QStringLiteral("questionPage%1").arg(position));
            QQuickItem *shown = q ? findItem(q, presenter) : nullptr;
            return shown && shown->isVisible() && shown->height() > 0;
        });
        waitFrame();
        return {t.cpuMs(), t.wallMs()};
    }

    /// Opens the navigator, until its rows are on screen; milliseconds. Closes it afterwards.
    Sample openNavigator()
    {
        QObject *navigator = page()->findChild<QObject *>(QStringLiteral("examListSelect"));
        Stopwatch t;
        t.start();
        QMetaObject::invokeMethod(navigator, "open");
        waitUntil([&] { return item(QStringLiteral("navigatorRow0")) != nullptr; });
        waitFrame();
        const Sample ms{t.cpuMs(), t.wallMs()};
        QMetaObject::invokeMethod(navigator, "close");
        waitUntil([&] { return !navigator->property("visible").toBool(); });
        waitFrame();
        return ms;
    }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    quint64 m_frames = 0;
    ExamList m_big, m_small, m_picture;
};

QTemporaryDir *g_root = nullptr;
App *g_app = nullptr;

void report(benchmark::State &state, double ours, double floor, const char *label)
{
    state.counters["ours"] = ours;
    state.counters["floor"] = floor;
    state.SetLabel(label);
}

/// Reports the UI thread's CPU medians as the goal; the wall-clock medians go to the log.
void report(benchmark::State &state, const std::vector<Sample> &big, const std::vector<Sample> &small,
            const char *goal, const char *label)
{
    const auto med = [](const std::vector<Sample> &v, double Sample::*field) {
        std::vector<double> x;
        for (const Sample &s : v)
            x.push_back(s.*field);
        return median(x);
    };
    std::fprintf(stderr, "%s: UI-thread CPU %.1f / %.1f ms, wall clock %.1f / %.1f ms (5,000 / 10 questions)\n", goal,
                 med(big, &Sample::cpu), med(small, &Sample::cpu), med(big, &Sample::wall), med(small, &Sample::wall));
    report(state, med(big, &Sample::cpu), med(small, &Sample::cpu), label);
}

void BM_TestOpen(benchmark::State &state)
{
    std::vector<Sample> big, small;
    for (auto _ : state) {
        for (int round = 0; round < 6; ++round) {
            for (int count : {bigCount, smallCount}) {
                g_app->openReady(count);
                const Sample ms = g_app->start();
                if (round > 0) // the first round warms the caches of both
                    (count == bigCount ? big : small).push_back(ms);
                g_app->home();
            }
        }
    }
    report(state, big, small, "test-open", "ms of UI-thread CPU from Start to the first question drawn, 5,000 against 10 questions");
}

void BM_TestNext(benchmark::State &state)
{
    std::vector<Sample> big, small;
    for (auto _ : state) {
        // Rounds that take turns between the two exams, so that both meet the same load.
        for (int round = 0; round < 5; ++round) {
            for (int count : {bigCount, smallCount}) {
                g_app->openReady(count);
                g_app->start();
                for (int i = 0; i < 11; ++i) {
                    if (g_app->run()->property("currentIndex").toInt() >= smallCount - 1)
                        g_app->jumpTo(0);
                    const Sample ms = g_app->next();
                    if (i >= 2)
                        (count == bigCount ? big : small).push_back(ms);
                }
                g_app->home();
            }
        }
    }
    report(state, big, small, "test-next", "ms of UI-thread CPU per Next until the next question is drawn, 5,000 against 10 questions");
}

void BM_NavigatorOpen(benchmark::State &state)
{
    std::vector<Sample> big, small;
    for (auto _ : state) {
        // Rounds that take turns between the two exams, so that both meet the same load.
        for (int round = 0; round < 6; ++round) {
            for (int count : {bigCount, smallCount}) {
                g_app->openReady(count);
                g_app->start();
                for (int i = 0; i < 5; ++i) {
                    const Sample ms = g_app->openNavigator();
                    if (i >= 1)
                        (count == bigCount ? big : small).push_back(ms);
                }
                g_app->home();
            }
        }
    }
    report(state, big, small, "navigator-open", "ms of UI-thread CPU from opening the navigator to its rows drawn, 5,000 against 10 questions");
}

void BM_PictureQuestion(benchmark::State &state)
{
    std::vector<Sample> dragDrop, choice;
    for (auto _ : state) {
        g_app->openReady(pictureCount);
        g_app->start();
        for (int i = 0; i < 16; ++i) {
            // From a choice question to the picture question, and on to the other choice question.
            const Sample toDrag = g_app->jumpTimed(1, QStringLiteral("draggableWidget"));
            const Sample toChoice = g_app->jumpTimed(i % 2 ? 0 : 2, QStringLiteral("singleOptions"));
            if (i >= 2) {
                dragDrop.push_back(toDrag);
                choice.push_back(toChoice);
            }
        }
        g_app->home();
    }
    const auto med = [](const std::vector<Sample> &v, double Sample::*field) {
        std::vector<double> x;
        for (const Sample &s : v)
            x.push_back(s.*field);
        return median(x);
    };
    std::fprintf(stderr, "picture-question: UI-thread CPU %.1f / %.1f ms, wall clock %.1f / %.1f ms (drag and drop / choice)\n",
                 med(dragDrop, &Sample::cpu), med(choice, &Sample::cpu), med(dragDrop, &Sample::wall),
                 med(choice, &Sample::wall));
    report(state, med(dragDrop, &Sample::cpu), med(choice, &Sample::cpu),
           "ms of UI-thread CPU from a jump to the first frame of a 40-label drag-and-drop question, against a choice question");
}

/// Child mode: the application with an attempt on the exam of `count` questions open on the
/// test screen; prints its peak and current resident memory in kB.
int memoryChild(const QString &profile, int count)
{
    configure(profile);
    App app;
    app.openReady(count);
    app.start();
    app.waitFrame();
    std::printf("%lld %lld\n", static_cast<long long>(procStatusKb("VmHWM:")), static_cast<long long>(procStatusKb("VmRSS:")));
    return 0;
}

std::pair<double, double> childMemoryMb(int count)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), g_root->filePath(QStringLiteral("profile")), QString::number(count)});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return {-1, -1};
    const QList<QByteArray> kb = child.readAllStandardOutput().trimmed().split(' ');
    if (kb.size() != 2)
        return {-1, -1};
    return {kb[0].toDouble() / 1024.0, kb[1].toDouble() / 1024.0};
}

void BM_TestMemory(benchmark::State &state)
{
    std::pair<double, double> big, small;
    for (auto _ : state) {
        small = childMemoryMb(smallCount);
        big = childMemoryMb(bigCount);
    }
    if (big.first < 0 || small.first < 0)
        state.SkipWithError("measurement failed");
    std::fprintf(stderr, "test-memory: peak %.0f / %.0f MiB, resident now %.0f / %.0f MiB (5,000 / 10 questions)\n",
                 big.first, small.first, big.second, small.second);
    report(state, big.first, small.first,
           "MiB peak resident memory with the attempt on the test screen; goal: ours - floor <= 60");
}

} // namespace

// One report each; each takes seconds, so the library runs it once.
BENCHMARK(BM_TestOpen)->Name("test-open/report");
BENCHMARK(BM_TestNext)->Name("test-next/report");
BENCHMARK(BM_NavigatorOpen)->Name("navigator-open/report");
BENCHMARK(BM_PictureQuestion)->Name("picture-question/report");
BENCHMARK(BM_TestMemory)->Name("test-memory/report");

int main(int argc, char **argv)
{
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 2); // as the application does
#endif
    QGuiApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{message}"));
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.info=false"));
    if (argc == 4 && std::strcmp(argv[1], "--memory") == 0)
        return memoryChild(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));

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
