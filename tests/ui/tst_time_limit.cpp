// The time limit in the real window: switched on and set on the ready screen by mouse and keys,
// counted down in the test screen's title with its two notices, and the end of the time on a
// test clock, which lands on the report saying so. VELMORA_SCREENSHOTS=folder keeps pictures.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "LibraryFixture.h"
#include "QmlGuard.h"
#include "QuickItems.h"
#include "RawSql.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "store/ExamSetting.h"
#include "text/S.h"
#include "ui/exam/ReportPdf.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Toast.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

using namespace LibraryFixture;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        g_warnings.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

QAccessible::Role accessibleRole(QQuickItem *item)
{
    QAccessibleInterface *face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->role() : QAccessible::NoRole;
}

} // namespace

class TstTimeLimitScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *page() const { return currentPage(m_window); }
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *top = page();
        QQuickItem *item = top ? findItem(top, name) : nullptr;
        return item ? item : findItem(m_window, name);
    }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    bool onScreen(const QString &name)
    {
        QDeadlineTimer deadline(5000);
        while (settledPage(m_window) != name && !deadline.hasExpired())
            QTest::qWait(20);
        return settledPage(m_window) == name;
    }
    void clickNamed(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = find(name)) && item->isVisible() && item->isEnabled());
        clickItem(item);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(m_window, Qt::Key(k), mods); }
    QString focused() const
    {
        QQuickItem *f = m_window->activeFocusItem();
        // The spin box's text field has the keys; the spin box is what is named.
        while (f && f->objectName().isEmpty())
            f = f->parentItem();
        return f ? f->objectName() : QString();
    }
    void chooseRange(double first, double second)
    {
        clickNamed(QStringLiteral("readyRangeSetting"));
        QVERIFY(openedPopup(m_window, QStringLiteral("rangeDialog")));
        QQuickItem *slider = find(QStringLiteral("rangeSlider"));
        QVERIFY(slider);
        slider->property("first").value<QObject *>()->setProperty("value", first);
        slider->property("second").value<QObject *>()->setProperty("value", second);
        clickNamed(QStringLiteral("rangeAccept"));
        QTRY_VERIFY(popupGone(QStringLiteral("rangeDialog")));
    }
    /// Whether the popup is gone from the screen (its closing finished).
    bool popupGone(const QString &name) const
    {
        QObject *popup = m_window->findChild<QObject *>(name);
        return !popup || !popup->property("visible").toBool();
    }
    int minutes() const { return find(QStringLiteral("readyTimeMinutes"))->property("value").toInt(); }
    void screenshot(const QString &name)
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            return;
        QDir().mkpath(out);
        QVERIFY(saveScreenshot(m_window, out, name, 300));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        g_previous = qInstallMessageHandler(capture);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        S::load(QStringLiteral("en"));
        Toast::instance()->reset();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, QSize(800, 700));
        QVERIFY(m_window);
        g_warnings.clear();
    }
    void cleanup()
    {
        QmlGuard::verifyClean();
        m_engine.reset();
        m_window = nullptr;
        DbHelper::resetForTests();
        delete m_profile;
        m_profile = nullptr;
    }

    // Questions of the generated exam: 1 single (A right), 2 multiple (B and C right), ...
    void limitRunsOutOnTheReport()
    {
        addRealExam(QStringLiteral("LIM"), 4);
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        clickNamed(QStringLiteral("examRowMenu0"));
        clickNamed(QStringLiteral("menuQuickStart"));
        QVERIFY(onScreen(QStringLiteral("testReadyPage")));
        QTRY_VERIFY(find(QStringLiteral("readyStart"))->isEnabled());

        // Off at first; switched on, the minutes offer a minute and a half a question, rounded up.
        QVERIFY(!find(QStringLiteral("readyTimeLimit"))->property("checked").toBool());
        QVERIFY(!shown(QStringLiteral("readyTimeMinutes")));
        clickNamed(QStringLiteral("readyTimeLimit"));
        QTRY_VERIFY(shown(QStringLiteral("readyTimeMinutes")));
        QCOMPARE(minutes(), 6);
        QCOMPARE(text(QStringLiteral("readyTimeSuggestion")), QStringLiteral("Suggested: 6 min"));
        QCOMPARE(accessibleName(find(QStringLiteral("readyTimeMinutes"))), QStringLiteral("Minutes"));
        chooseRange(1, 2); // the suggestion follows the range until minutes are set by hand
        QCOMPARE(minutes(), 3);
        chooseRange(1, 4);
        QCOMPARE(minutes(), 6);

        // By keys: Tab from the switch to the minutes, Up and Down set them.
        find(QStringLiteral("readyTimeLimit"))->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("readyTimeMinutes"));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Down);
        QCOMPARE(minutes(), 7);
        key(Qt::Key_A, Qt::ControlModifier); // typed: Return takes the value and types nothing
        key(Qt::Key_1);
        key(Qt::Key_2);
        key(Qt::Key_Return);
        QCOMPARE(minutes(), 12);
        QCOMPARE(find(QStringLiteral("readyTimeMinutes"))->property("displayText").toString(), QStringLiteral("12"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(minutes(), 7);
        chooseRange(1, 2);
        QCOMPARE(minutes(), 7); // set by hand: kept
        screenshot(QStringLiteral("time-ready"));
        clickNamed(QStringLiteral("readyStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QCOMPARE(Global::initExam().examSetting.timeLimitSec, 420);

        // The title counts down on a clock the test moves.
        auto *run = qobject_cast<ExamRun *>(page()->property("run").value<QObject *>());
        QVERIFY(run);
        const auto now = std::make_shared<qint64>(0);
        run->setTimeSource([now] { return *now; });
        QTRY_COMPARE(text(QStringLiteral("testClock")), QStringLiteral("07:00"));
        QCOMPARE(accessibleName(find(QStringLiteral("testClock"))), QStringLiteral("Time left: 7 min"));
        QVERIFY(!shown(QStringLiteral("timeNotice")));
        key(Qt::Key_A);

        // Assistive tools read the clock in whole minutes (a name that changed every second
        // would be read out every second); no notice yet.
        *now += 119000;
        QTRY_COMPARE(text(QStringLiteral("testClock")), QStringLiteral("05:01"));
        QCOMPARE(accessibleName(find(QStringLiteral("testClock"))), QStringLiteral("Time left: 6 min"));
        QVERIFY(!shown(QStringLiteral("timeNotice")));

        *now += 1000;
        QTRY_VERIFY(shown(QStringLiteral("timeNotice")));
        QCOMPARE(text(QStringLiteral("timeNoticeText")), QStringLiteral("5 minutes left"));
        QCOMPARE(accessibleRole(find(QStringLiteral("timeNotice"))), QAccessible::AlertMessage);
        QCOMPARE(accessibleName(find(QStringLiteral("timeNotice"))), QStringLiteral("5 minutes left"));
        QCOMPARE(text(QStringLiteral("testClock")), QStringLiteral("05:00"));
        QCOMPARE(accessibleName(find(QStringLiteral("testClock"))), QStringLiteral("Time left: 5 min"));
        screenshot(QStringLiteral("time-countdown"));
        *now += ExamRun::kNoticeMs;
        QTRY_VERIFY(!shown(QStringLiteral("timeNotice")));

        *now += 230000;
        QTRY_COMPARE(text(QStringLiteral("timeNoticeText")), QStringLiteral("1 minute left"));
        QVERIFY(shown(QStringLiteral("timeNotice")));

        // Zero with the "End" dialog open: it closes, the attempt is submitted, the report says why.
        key(Qt::Key_Escape);
        QVERIFY(openedPopup(m_window, QStringLiteral("interruptedDialog")));
        *now += 60000;
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QTRY_VERIFY(popupGone(QStringLiteral("interruptedDialog")));
        QTRY_VERIFY(shown(QStringLiteral("reportNote")));
        QCOMPARE(text(QStringLiteral("reportNote")), QStringLiteral("Time ran out"));
        QCOMPARE(text(QStringLiteral("reportTakes")), QStringLiteral("00:07:00"));
        QCOMPARE(text(QStringLiteral("reportCorrect")), QStringLiteral("1/2"));
        screenshot(QStringLiteral("time-report"));

        const auto done = await(DbHelper::instance().queryDoneExamsHistory()).value();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().elapsed_sec, 420);
        QVERIFY(ExamSetting::fromMap(done.first().examSetting()).value().timeRanOut);
        QVERIFY(await(DbHelper::instance().queryPausedExamsHistory())->isEmpty());
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    }

    // A paused attempt with under a second of its limit left ends as soon as it is opened, and
    // the report says the time ran out.
    void resumedWithNoTimeLeft()
    {
        addRealExam(QStringLiteral("END"), 3);
        const ExamHistory paused = addAttempt(QStringLiteral("END"), true, 3, 0, 3, true);
        QCOMPARE(execRawSql(Global::databasePath(),
                            QStringLiteral("UPDATE exam_history SET elapsed_sec = 299, exam_setting = '{\"isRandom\":false,"
                                           "\"rangeIndexStart\":1,\"rangeIndexEnd\":3,\"isShowanswer\":false,"
                                           "\"timeLimitSec\":300,\"timeLeftMs\":400}' WHERE id = %1")
                                .arg(*paused.id)),
                 QString());
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 1);
        clickNamed(QStringLiteral("examPausedWidgetOpen0"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QCOMPARE(text(QStringLiteral("reportNote")), QStringLiteral("Time ran out"));
        QCOMPARE(text(QStringLiteral("reportTakes")), QStringLiteral("00:05:00"));
        const auto done = await(DbHelper::instance().queryDoneExamsHistory()).value();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().id, paused.id);
        QCOMPARE(done.first().elapsed_sec, 300);
        // The report as a document, as a finished attempt of the history makes it, says so too.
        QCOMPARE(ReportPdf::contentOf(done.first(), {}).note, QStringLiteral("Time ran out"));
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstTimeLimitScreens)
#include "tst_time_limit.moc"
