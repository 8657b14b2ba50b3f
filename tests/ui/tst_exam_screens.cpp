// The exam screens in the real window, driven through their controls: the ready screen,
// the test screen with its keys and navigator, suspending and resuming, the report,
// the review, retaking, and closing the window during a test.
#include <QColor>
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "LibraryFixture.h"
#include "QmlGuard.h"
#include "QuickItems.h"
#include "RawSql.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/UlkSetting.h"
#include "text/Common.h"
#include "text/S.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Toast.h"
#include "ui/common/UlkColors.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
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

QList<ExamHistory> attempts(bool paused)
{
    auto rows = paused ? await(DbHelper::instance().queryPausedExamsHistory())
                       : await(DbHelper::instance().queryDoneExamsHistory());
    return rows.value();
}

} // namespace

class TstExamScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *stackView() const { return findItem(m_window->contentItem(), QStringLiteral("stack")); }
    QQuickItem *page() const { return stackView()->property("currentItem").value<QQuickItem *>(); }
    /// An item of the screen on top, else of the window (popups live in its overlay).
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *top = page();
        QQuickItem *item = top ? findItem(top, name) : nullptr;
        return item ? item : findItem(m_window->contentItem(), name);
    }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }

    /// Waits until the screen with that object name is on top and settled.
    bool onScreen(const QString &name)
    {
        const auto there = [&] {
            return page() && page()->objectName() == name && !stackView()->property("busy").toBool();
        };
        QDeadlineTimer deadline(5000);
        while (!there() && !deadline.hasExpired())
            QTest::qWait(20);
        if (!there())
            qWarning("not on %s but on %s", qPrintable(name), qPrintable(page() ? page()->objectName() : QString()));
        return there();
    }

    /// Whether the popup (dialog, navigator) of that object name is fully open.
    bool popupOpen(const QString &name) const
    {
        QObject *popup = m_window->findChild<QObject *>(name);
        return popup && popup->property("opened").toBool();
    }
    /// Whether it is gone from the screen (its closing finished).
    bool popupGone(const QString &name) const
    {
        QObject *popup = m_window->findChild<QObject *>(name);
        return !popup || !popup->property("visible").toBool();
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTRY_VERIFY(item->isEnabled());
        // An item still sliding in (another tab of a swipe view) is clicked once it stands
        // still inside the window: a busy machine can leave the slide half done.
        const auto centre = [&] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
        QPointF before = centre();
        QDeadlineTimer deadline(5000);
        for (;;) {
            QTest::qWait(20);
            const QPointF now = centre();
            const bool inside = QRectF(0, 0, m_window->width(), m_window->height()).contains(now);
            if ((inside && now == before) || deadline.hasExpired())
                break;
            before = now;
        }
        clickItem(item);
    }
    void clickNamed(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = find(name)) && item->isVisible());
        click(item);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(m_window, Qt::Key(k), mods);
    }
    /// An item of the pager's page of the question on screen.
    QQuickItem *onPage(const QString &name) const
    {
        const int at = page()->property("run").value<QObject *>()->property("currentIndex").toInt();
        return findItem(findItem(page(), QStringLiteral("questionPage%1").arg(at)), name);
    }
    QString pageText(const QString &name) const
    {
        QQuickItem *item = onPage(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    bool answerBoxShown() const
    {
        QQuickItem *box = onPage(QStringLiteral("answerBox"));
        return box && box->isVisible();
    }
    /// The option row of a label on the page of the question on screen.
    QQuickItem *option(const QString &label) const { return onPage(QStringLiteral("option") + label); }
    bool selected(const QString &label) const
    {
        QQuickItem *row = option(label);
        return row && row->property("selected").toBool();
    }
    /// The option rows read as checked (what assistive tools are told) exactly where the
    /// question has them chosen, also after the rows' own toggling by a tap.
    bool checkedAsChosen() const
    {
        for (const QString &label : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}) {
            QQuickItem *row = option(label);
            if (!row || row->property("checked").toBool() != row->property("selected").toBool())
                return false;
        }
        return true;
    }

    void openHome()
    {
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
    }

    void quickStart()
    {
        openHome();
        QTRY_VERIFY(find(QStringLiteral("examRowMenu0")));
        clickNamed(QStringLiteral("examRowMenu0"));
        clickNamed(QStringLiteral("menuQuickStart"));
        QVERIFY(onScreen(QStringLiteral("testReadyPage")));
        QTRY_VERIFY(find(QStringLiteral("readyStart"))->isEnabled());
    }

    /// From the home screen: the paused tab, and its first attempt opened on the test screen.
    void openFirstPaused()
    {
        find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 1);
        QTRY_VERIFY(find(QStringLiteral("examPausedWidgetOpen0")));
        clickNamed(QStringLiteral("examPausedWidgetOpen0"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
    }

    /// A new attempt on a generated exam of that many questions, on the test screen.
    void startNewTest(const QString &code, int questions)
    {
        addRealExam(code, questions);
        quickStart();
        clickNamed(QStringLiteral("readyStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
    }

    void expectNoWarnings()
    {
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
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

    // Questions of the generated exam: 1 single (A right), 2 multiple (B and C right),
    // 3 drag and drop, 4 hot area, 5 single (A), 6 multiple (B and C).
    void journey()
    {
        addRealExam(QStringLiteral("JRN"), 6);
        quickStart();
        QCOMPARE(text(QStringLiteral("readyHeading")), QStringLiteral("Exam: GEN-100"));
        QCOMPARE(text(QStringLiteral("readyQuestions")), QStringLiteral("Questions6"));
        QCOMPARE(text(QStringLiteral("readyRangeText")), QStringLiteral("1 - 6"));
        QVERIFY(!find(QStringLiteral("readyShowAnswer"))->property("checked").toBool());

        // "Start" has the focus: Return starts.
        QTRY_VERIFY(find(QStringLiteral("readyStart"))->hasActiveFocus());
        key(Qt::Key_Return);
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QCOMPARE(RouteUtils::instance()->stack(), (QStringList{QStringLiteral("MainPage"), QStringLiteral("TestMainPage")}));
        QCOMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 6"));
        QVERIFY(!find(QStringLiteral("BackBtn"))->isVisible());
        QTRY_COMPARE(pageText(QStringLiteral("questionHeader")), QStringLiteral("Question 1 of 6"));

        // Question 1: a tap on B, then the key A; the bookmark.
        click(option(QStringLiteral("B")));
        QTRY_VERIFY(selected(QStringLiteral("B")));
        QVERIFY(checkedAsChosen());
        key(Qt::Key_A);
        QTRY_VERIFY(selected(QStringLiteral("A")) && !selected(QStringLiteral("B")));
        QVERIFY(checkedAsChosen());
        click(option(QStringLiteral("A"))); // the chosen one stays chosen
        QVERIFY(selected(QStringLiteral("A")) && checkedAsChosen());
        click(onPage(QStringLiteral("markButton")));
        QCOMPARE(Toast::instance()->message(), QStringLiteral("Marked"));
        // The bookmark reads as checked (what assistive tools are told) while the question is
        // marked, by a tap or by the key.
        QVERIFY(onPage(QStringLiteral("markButton"))->property("checked").toBool());
        key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(Toast::instance()->message(), QStringLiteral("Mark removed"));
        QVERIFY(!onPage(QStringLiteral("markButton"))->property("checked").toBool());
        key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(onPage(QStringLiteral("markButton"))->property("checked").toBool());

        // Question 2 by "Next"; B and C by keys; the eye shows the answer box.
        clickNamed(QStringLiteral("NextBtn"));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("2 / 6"));
        key(Qt::Key_B);
        key(Qt::Key_C);
        QTRY_VERIFY(selected(QStringLiteral("B")) && selected(QStringLiteral("C")));
        QVERIFY(checkedAsChosen());
        click(option(QStringLiteral("C")));
        QTRY_VERIFY(!selected(QStringLiteral("C")));
        QVERIFY(checkedAsChosen());
        key(Qt::Key_C);
        QTRY_VERIFY(selected(QStringLiteral("C")));
        QVERIFY(checkedAsChosen());
        key(Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(answerBoxShown());
        QCOMPARE(pageText(QStringLiteral("yourAnswer")), QStringLiteral("B C "));
        QCOMPARE(pageText(QStringLiteral("correctAnswers")), QStringLiteral("B C "));

        // Right arrow to question 3, which hides the answer again; Left and back.
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Left);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("3 / 6"));
        QVERIFY(!page()->property("run").value<QObject *>()->property("answersShown").toBool());
        key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(Toast::instance()->message(), QStringLiteral("Marked"));

        // The navigator: "Marked" lists questions 1 and 3; a row jumps by position.
        clickNamed(QStringLiteral("testNavigatorButton"));
        QTRY_VERIFY(popupOpen(QStringLiteral("examListSelect")));
        clickNamed(QStringLiteral("segment2"));
        QQuickItem *list = find(QStringLiteral("navigatorList"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        // "Unanswered": questions 3 to 6; every row says whether its question is answered.
        clickNamed(QStringLiteral("segment3"));
        QTRY_COMPARE(list->property("count").toInt(), 4);
        QTRY_VERIFY(find(QStringLiteral("navigatorRow0")));
        QCOMPARE(find(QStringLiteral("navigatorRow0"))->property("number").toString(), QStringLiteral("3"));
        clickNamed(QStringLiteral("segment3")); // the chosen segment stays chosen
        clickNamed(QStringLiteral("segment0"));
        QTRY_COMPARE(list->property("count").toInt(), 6);
        // Only the chosen segment reads as the checked tab.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(find(QStringLiteral("segment%1").arg(i))->property("checked").toBool(), i == 0);
        QTRY_VERIFY(find(QStringLiteral("navigatorRow1")));
        QCOMPARE(find(QStringLiteral("navigatorRow1"))->property("answerText").toString(), QStringLiteral("B C "));
        QCOMPARE(findItem(find(QStringLiteral("navigatorRow1")), QStringLiteral("answeredMark"))->property("role").toString(), QStringLiteral("answered"));
        QCOMPARE(findItem(find(QStringLiteral("navigatorRow2")), QStringLiteral("answeredMark"))->property("role").toString(), QStringLiteral("unanswered"));
        QVERIFY(accessibleName(find(QStringLiteral("navigatorRow2"))).endsWith(QStringLiteral(", Unanswered")));
        clickNamed(QStringLiteral("navigatorRow4"));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("5 / 6"));
        QTRY_VERIFY(popupGone(QStringLiteral("examListSelect")));
        key(Qt::Key_B); // question 5 answered wrong
        // Back to question 4, and suspend there.
        key(Qt::Key_PageUp);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("4 / 6"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("suspendExam"));
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QCOMPARE(RouteUtils::instance()->stack(), QStringList{QStringLiteral("MainPage")});
        QTRY_COMPARE(attempts(true).size(), 1);
        QCOMPARE(attempts(true).first().incomplete_count, 3);

        // Resume from the paused tab: at the farthest question, answers kept.
        openFirstPaused();
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("4 / 6"));
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 6"));
        QTRY_VERIFY(selected(QStringLiteral("A")));
        // Question 5 right after all, 6 answered B and C; "Submit" at the last question.
        key(Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(find(QStringLiteral("navigatorRow4")));
        clickNamed(QStringLiteral("navigatorRow4"));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("5 / 6"));
        QTRY_VERIFY(popupGone(QStringLiteral("examListSelect")));
        key(Qt::Key_A);
        key(Qt::Key_PageDown);
        key(Qt::Key_B);
        key(Qt::Key_C);
        QTRY_COMPARE(text(QStringLiteral("NextBtn")), QStringLiteral("Submit"));
        clickNamed(QStringLiteral("NextBtn"));
        // Two picture questions are left and two marked: "Submit" asks first.
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        QCOMPARE(text(QStringLiteral("confirmMessage")), QStringLiteral("Unanswered: 2\nMarked: 2\nSubmit the test now?"));
        clickNamed(QStringLiteral("confirmAccept"));

        // The report: drag and drop and hot area unanswered, the rest right: 4 of 6.
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QCOMPARE(RouteUtils::instance()->stack(), (QStringList{QStringLiteral("MainPage"), QStringLiteral("TestReportsPage")}));
        QCOMPARE(text(QStringLiteral("reportScore")), QStringLiteral("66.67%"));
        QCOMPARE(text(QStringLiteral("reportCorrect")), QStringLiteral("4/6"));
        QCOMPARE(text(QStringLiteral("reportMode")), QStringLiteral("Entire Exam"));
        QCOMPARE(text(QStringLiteral("reportHeading")), QStringLiteral("GEN-100  Test"));
        QVERIFY(find(QStringLiteral("reportPicture"))->property("source").toString().endsWith(QStringLiteral("failed.png")));
        QCOMPARE(accessibleName(find(QStringLiteral("reportPicture"))), QStringLiteral("Failed"));
        // The bar of a failed score is red (the palette's scoreFail).
        QCOMPARE(find(QStringLiteral("reportBarFill"))->property("color").value<QColor>(), UlkColors::instance()->scoreFail());
        QTRY_COMPARE(attempts(false).size(), 1);
        QVERIFY(attempts(true).isEmpty());

        // "Exam Details": a review from the first question, answers shown, read-only, ending
        // with "Exit", which returns to the report.
        clickNamed(QStringLiteral("reportDetails"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 6"));
        QTRY_VERIFY(answerBoxShown());
        // The bookmark shows the stored mark and keeps it, against a click and Ctrl+M.
        QQuickItem *mark = onPage(QStringLiteral("markButton"));
        const auto markRole = [&] { return mark->property("contentItem").value<QQuickItem *>()->property("role").toString(); };
        QVERIFY(mark->isVisible());
        QCOMPARE(markRole(), QStringLiteral("bookmarked"));
        Toast::instance()->reset();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(mark));
        key(Qt::Key_M, Qt::ControlModifier);
        QTest::qWait(50);
        QCOMPARE(markRole(), QStringLiteral("bookmarked"));
        QCOMPARE(page()->property("run").value<QObject *>()->property("markedCount").toInt(), 2);
        QCOMPARE(Toast::instance()->message(), QString());
        click(option(QStringLiteral("B")));
        key(Qt::Key_C);
        QTest::qWait(50);
        QVERIFY(selected(QStringLiteral("A")) && !selected(QStringLiteral("B")) && !selected(QStringLiteral("C")));
        QCOMPARE(pageText(QStringLiteral("yourAnswer")), QStringLiteral("A"));
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Right);
        QTRY_COMPARE(text(QStringLiteral("NextBtn")), QStringLiteral("Exit"));
        clickNamed(QStringLiteral("NextBtn"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QCOMPARE(RouteUtils::instance()->stack(), (QStringList{QStringLiteral("MainPage"), QStringLiteral("TestReportsPage")}));
        QVERIFY(!UlkSetting::AnswerIsShowAnswer);
        QCOMPARE(text(QStringLiteral("reportCorrect")), QStringLiteral("4/6"));
        // Again, left by "End" this time: the report once more; its home icon goes home.
        clickNamed(QStringLiteral("reportDetails"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        key(Qt::Key_Escape);
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QVERIFY(!UlkSetting::AnswerIsShowAnswer);
        clickNamed(QStringLiteral("reportHome"));
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QCOMPARE(RouteUtils::instance()->stack(), QStringList{QStringLiteral("MainPage")});
        QCOMPARE(attempts(false).size(), 1); // a review saves nothing
        auto stored = await(attempts(false).first().full_exam());
        QCOMPARE(stored->questions->first().answer(), QStringLiteral("A"));
        expectNoWarnings();
    }

    // "Submit" asks while questions are unanswered or marked, and says how many of each;
    // "Cancle Exam" asks once answers or marks would be lost. Nothing asks when nothing is lost.
    void askBeforeThrowingWorkAway()
    {
        startNewTest(QStringLiteral("ASK"), 2); // a single and a multiple choice
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("cancleExam")); // nothing given yet: gone at once
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QVERIFY(popupGone(QStringLiteral("confirmDialog")));

        quickStart();
        clickNamed(QStringLiteral("readyStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        key(Qt::Key_M, Qt::ControlModifier);
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("cancleExam"));
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        QCOMPARE(text(QStringLiteral("confirmAccept")), QStringLiteral("Cancle Exam"));
        QCOMPARE(text(QStringLiteral("confirmMessage")), S::cancel_confirm());
        clickNamed(QStringLiteral("confirmCancel"));
        QTRY_VERIFY(popupGone(QStringLiteral("confirmDialog")));
        QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("TestMainPage"));

        // "Submit" with one unanswered and one marked; its "Cancel" keeps the test going.
        key(Qt::Key_A);
        key(Qt::Key_Right);
        QTRY_COMPARE(text(QStringLiteral("NextBtn")), QStringLiteral("Submit"));
        clickNamed(QStringLiteral("NextBtn"));
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        QCOMPARE(text(QStringLiteral("confirmMessage")), QStringLiteral("Unanswered: 1\nMarked: 1\nSubmit the test now?"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupGone(QStringLiteral("confirmDialog")));
        QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("TestMainPage"));
        QVERIFY(attempts(false).isEmpty());

        // All answered, the mark taken off: "Submit" goes straight to the report.
        key(Qt::Key_B);
        key(Qt::Key_C);
        key(Qt::Key_Left);
        key(Qt::Key_M, Qt::ControlModifier);
        key(Qt::Key_Right);
        QTRY_COMPARE(text(QStringLiteral("NextBtn")), QStringLiteral("Submit"));
        clickNamed(QStringLiteral("NextBtn"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QVERIFY(popupGone(QStringLiteral("confirmDialog")));
        QCOMPARE(text(QStringLiteral("reportCorrect")), QStringLiteral("2/2"));
        expectNoWarnings();
    }

    // After answers were given, "Cancle Exam" goes home only once confirmed, and leaves no record.
    void cancelAfterAnswersAsks()
    {
        startNewTest(QStringLiteral("CNL"), 3);
        key(Qt::Key_A);
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("cancleExam"));
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        clickNamed(QStringLiteral("confirmAccept"));
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QVERIFY(attempts(true).isEmpty() && attempts(false).isEmpty());
        expectNoWarnings();
    }

    // A finished attempt opened from the history tab is a review: its options do not change,
    // and "Exit" returns to the history tab. Its report opens from its own button, and its back
    // arrow returns there too.
    void reviewFromHistoryReturnsThere()
    {
        addRealExam(QStringLiteral("HIS"), 2);
        addAttempt(QStringLiteral("HIS"), false, 2, 2, 0, true);
        openHome();
        find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 2);
        QTRY_VERIFY(find(QStringLiteral("examHistoryWidgetOpen0")));
        clickNamed(QStringLiteral("examHistoryWidgetOpen0"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_VERIFY(option(QStringLiteral("B")));
        click(option(QStringLiteral("B")));
        QTest::qWait(50);
        QVERIFY(!selected(QStringLiteral("B")));
        key(Qt::Key_Right);
        QTRY_COMPARE(text(QStringLiteral("NextBtn")), QStringLiteral("Exit"));
        clickNamed(QStringLiteral("NextBtn"));
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QCOMPARE(RouteUtils::instance()->stack(), QStringList{QStringLiteral("MainPage")});
        QCOMPARE(find(QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 2);
        QTRY_VERIFY(find(QStringLiteral("examHistoryWidgetReport0")));
        clickNamed(QStringLiteral("examHistoryWidgetReport0"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        clickNamed(QStringLiteral("reportBack"));
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QCOMPARE(RouteUtils::instance()->stack(), QStringList{QStringLiteral("MainPage")});
        QCOMPARE(find(QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 2);
        QVERIFY(!UlkSetting::AnswerIsShowAnswer);
        expectNoWarnings();
    }

    // A question taller than the window scrolls with Up, Down, Home and End (PageDown is still
    // "Next"); Ctrl+R shows the answer and brings it into view.
    void questionScrollsByKeys()
    {
        startNewTest(QStringLiteral("SCR"), 2);
        m_window->resize(420, 420);
        QQuickItem *scroll = nullptr;
        QTRY_VERIFY((scroll = onPage(QStringLiteral("questionScroll"))));
        const auto y = [&] { return scroll->property("contentY").toReal(); };
        QTRY_VERIFY(scroll->property("contentHeight").toReal() > scroll->height() + 100);
        key(Qt::Key_Down);
        QVERIFY(y() > 0);
        key(Qt::Key_Up);
        QCOMPARE(y(), 0.0);
        key(Qt::Key_Up);
        QCOMPARE(y(), 0.0);
        key(Qt::Key_End);
        QVERIFY(scroll->property("atYEnd").toBool());
        key(Qt::Key_Home);
        QCOMPARE(y(), 0.0);

        key(Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(answerBoxShown());
        QQuickItem *box = onPage(QStringLiteral("answerBox"));
        const auto boxInView = [&] {
            const QRectF r = box->mapRectToItem(scroll, QRectF(0, 0, box->width(), box->height()));
            return r.top() >= -0.5 && (r.bottom() <= scroll->height() + 0.5 || r.height() > scroll->height());
        };
        QTRY_VERIFY(y() > 0 && boxInView());
        key(Qt::Key_PageDown);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("2 / 2"));
        QTRY_VERIFY(onPage(QStringLiteral("questionScroll")));
        QCOMPARE(onPage(QStringLiteral("questionScroll"))->property("contentY").toReal(), 0.0);
        expectNoWarnings();
    }

    // One ring shows the keyboard's place on the navigator's rows and on the report's controls;
    // the key list closes with Return.
    void focusRingsAndKeyListReturn()
    {
        startNewTest(QStringLiteral("FOC"), 2);
        const auto ring = [](QQuickItem *item) {
            QQuickItem *r = item ? findItem(item, QStringLiteral("focusRing")) : nullptr;
            return r && r->isVisible();
        };
        key(Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(popupOpen(QStringLiteral("examListSelect")));
        QTRY_VERIFY(ring(find(QStringLiteral("navigatorRow0"))));
        key(Qt::Key_Down);
        QVERIFY(ring(find(QStringLiteral("navigatorRow1"))));
        QVERIFY(!ring(find(QStringLiteral("navigatorRow0"))));
        key(Qt::Key_Return);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("2 / 2"));
        QTRY_VERIFY(popupGone(QStringLiteral("examListSelect")));

        key(Qt::Key_F1);
        QTRY_VERIFY(popupOpen(QStringLiteral("keyMapDialog")));
        key(Qt::Key_Return);
        QTRY_VERIFY(popupGone(QStringLiteral("keyMapDialog")));

        key(Qt::Key_B);
        key(Qt::Key_C);
        key(Qt::Key_Left);
        key(Qt::Key_A);
        key(Qt::Key_Right);
        key(Qt::Key_Return, Qt::ControlModifier); // all answered, nothing marked: no question asked
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        // Round the report once, back to "Exam Details": every stop shows its ring.
        QSet<QString> reached;
        for (int i = 0; i < 16 && !reached.contains(QStringLiteral("reportDetails")); ++i) {
            key(Qt::Key_Tab);
            QQuickItem *f = m_window->activeFocusItem();
            QVERIFY2(ring(f), qPrintable(f ? f->objectName() : QStringLiteral("nothing")));
            reached << f->objectName();
        }
        QVERIFY(reached.contains(QStringLiteral("reportDetails")) && reached.contains(QStringLiteral("reportRetake")));
        QVERIFY2(reached.contains(QStringLiteral("reportSavePdf")) && reached.contains(QStringLiteral("resultRow0")),
                 qPrintable(QStringList(reached.begin(), reached.end()).join(QLatin1Char(' '))));
        expectNoWarnings();
    }

    // "Show Answer" on the ready screen holds for the whole attempt, across a suspension.
    void resumedAttemptKeepsShowAnswer()
    {
        addRealExam(QStringLiteral("SHW"), 3);
        quickStart();
        clickNamed(QStringLiteral("readyShowAnswer"));
        QTRY_VERIFY(find(QStringLiteral("readyShowAnswer"))->property("checked").toBool());
        clickNamed(QStringLiteral("readyStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_VERIFY(answerBoxShown());
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("suspendExam"));
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QVERIFY(!UlkSetting::AnswerIsShowAnswer); // home forgets the switch; the attempt keeps it

        openFirstPaused();
        QTRY_VERIFY(answerBoxShown());
        clickNamed(QStringLiteral("NextBtn"));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("2 / 3"));
        QTRY_VERIFY(answerBoxShown());
        key(Qt::Key_R, Qt::ControlModifier); // the eye does nothing while shown throughout
        QVERIFY(answerBoxShown());
        expectNoWarnings();
    }

    // Escape leaves the ready screen the way its title bar's back button does.
    void escapeLeavesTheReadyScreen()
    {
        addRealExam(QStringLiteral("ESC"), 3);
        quickStart();
        key(Qt::Key_Escape);
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        expectNoWarnings();
    }

    void readyScreenRange()
    {
        addRealExam(QStringLiteral("RNG"), 10);
        UlkSetting::AnswerIsShowAnswer = true; // left on by an earlier test
        quickStart();
        QVERIFY(!find(QStringLiteral("readyShowAnswer"))->property("checked").toBool());

        const auto chooseRange = [this](double first, double second, const QString &button) {
            clickNamed(QStringLiteral("readyRangeSetting"));
            QQuickItem *slider = nullptr;
            QTRY_VERIFY((slider = find(QStringLiteral("rangeSlider"))) && slider->isVisible());
            QTRY_VERIFY(popupOpen(QStringLiteral("rangeDialog")));
            slider->property("first").value<QObject *>()->setProperty("value", first);
            slider->property("second").value<QObject *>()->setProperty("value", second);
            clickNamed(button);
            QTRY_VERIFY(popupGone(QStringLiteral("rangeDialog")));
        };
        chooseRange(4.4, 4.6, QStringLiteral("rangeAccept"));
        QCOMPARE(text(QStringLiteral("readyRangeText")), QStringLiteral("4 - 5"));
        chooseRange(1.0, 10.0, QStringLiteral("rangeCancel"));
        QCOMPARE(text(QStringLiteral("readyRangeText")), QStringLiteral("4 - 5"));

        click(find(QStringLiteral("readyRandom")));
        clickNamed(QStringLiteral("readyStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 2"));
        const InitExam &attempt = Global::initExam();
        QCOMPARE(attempt.examSetting.isRandom, true);
        QCOMPARE(attempt.examHistory.test_range, QStringLiteral("4-5"));
        QCOMPARE(attempt.examHistory.test_mode, 0);
        QList<qint64> ids;
        for (const Questions &q : *attempt.exam.questions)
            ids << *q.iD;
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint64>{4, 5}));

        // F1 lists the keys; Escape closes it, a second Escape is "End" and "Cancle Exam" leaves no record.
        key(Qt::Key_F1);
        QTRY_VERIFY(popupOpen(QStringLiteral("keyMapDialog")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupGone(QStringLiteral("keyMapDialog")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("cancleExam"));
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QVERIFY(attempts(true).isEmpty() && attempts(false).isEmpty());
        expectNoWarnings();
    }

    void unreadableExamGoesHome()
    {
        addExam(QStringLiteral("BAD")); // its text is no container
        openHome();
        clickNamed(QStringLiteral("examRowMenu0"));
        clickNamed(QStringLiteral("menuQuickStart"));
        QTRY_VERIFY(popupOpen(QStringLiteral("alertDialog")));
        QCOMPARE(text(QStringLiteral("alertMessage")), S::exam_unreadable());
        clickNamed(QStringLiteral("alertOk"));
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QCOMPARE(RouteUtils::instance()->stack(), QStringList{QStringLiteral("MainPage")});
    }

    void retakeAfterResumedAttempt()
    {
        const ExamList one = addRealExam(QStringLiteral("ONE"), 4);
        const ExamList two = addRealExam(QStringLiteral("TWO"), 3);
        addAttempt(QStringLiteral("TWO"), true, 3, 0, 1, true); // paused at its last question
        Global::initExam().readyWithList(one); // the exam this run last started
        openHome();

        openFirstPaused();
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("3 / 3"));
        key(Qt::Key_Return, Qt::ControlModifier); // "Submit" on the last question, which asks first
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        key(Qt::Key_Return);
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QCOMPARE(Global::initExam().examList.exam_uniquecode, QStringLiteral("ONE"));

        // The exam leaves the library: retaking says so and stays on the report.
        await(DbHelper::instance().deleteExam(QStringLiteral("TWO")));
        clickNamed(QStringLiteral("reportRetake"));
        QTRY_VERIFY(popupOpen(QStringLiteral("alertDialog")));
        QCOMPARE(text(QStringLiteral("alertMessage")), S::retake_exam_gone());
        clickNamed(QStringLiteral("alertOk"));
        QTRY_VERIFY(popupGone(QStringLiteral("alertDialog")));
        QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("TestReportsPage"));

        // Back in the library: "Retake Exam" offers TWO, not the row the run last started.
        await(DbHelper::instance().insertExam(two));
        clickNamed(QStringLiteral("reportRetake"));
        QVERIFY(onScreen(QStringLiteral("testReadyPage")));
        QTRY_COMPARE(text(QStringLiteral("readyQuestions")), QStringLiteral("Questions3"));
        QCOMPARE(Global::initExam().examList.exam_uniquecode, QStringLiteral("TWO"));
        QCOMPARE(RouteUtils::instance()->stack(), (QStringList{QStringLiteral("MainPage"), QStringLiteral("TestReadyPage")}));
        expectNoWarnings();
    }

    // A resumed attempt: the clock and the report count its whole time, not the last stretch.
    void resumedAttemptCountsItsWholeTime()
    {
        addRealExam(QStringLiteral("TIM"), 3);
        const ExamHistory paused = addAttempt(QStringLiteral("TIM"), true, 3, 0, 1, true);
        QCOMPARE(execRawSql(Global::databasePath(),
                            QStringLiteral("UPDATE exam_history SET elapsed_sec = 80 WHERE id = %1").arg(*paused.id)),
                 QString());
        openHome();
        openFirstPaused();
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("3 / 3"));
        QVERIFY2(text(QStringLiteral("testClock")) >= QStringLiteral("00:01:20"), qPrintable(text(QStringLiteral("testClock"))));
        key(Qt::Key_Return, Qt::ControlModifier); // "Submit", which asks first: a question is unanswered
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        key(Qt::Key_Return);
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        const QList<ExamHistory> done = attempts(false);
        QCOMPARE(done.size(), 1);
        QVERIFY(*done.first().elapsed_sec >= 80);
        QCOMPARE(text(QStringLiteral("reportTakes")), Common::ConstructTime(*done.first().elapsed_sec));
        expectNoWarnings();
    }

    // The time is read from a monotonic clock: minutes without a single repaint are all counted,
    // and the report says what the clock said.
    void stalledInterfaceLosesNoTime()
    {
        startNewTest(QStringLiteral("FRZ"), 3);
        auto *run = qobject_cast<ExamRun *>(page()->property("run").value<QObject *>());
        QVERIFY(run);
        const auto now = std::make_shared<qint64>(0);
        run->setTimeSource([now] { return *now; });
        const qint64 at = run->elapsedSeconds();
        *now += 290000; // no event is handled meanwhile
        QTRY_COMPARE(text(QStringLiteral("testClock")), Common::ConstructTime(at + 290));
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("endExam"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QCOMPARE(text(QStringLiteral("reportTakes")), Common::ConstructTime(at + 290));
        QCOMPARE(attempts(false).first().elapsed_sec, at + 290);
        expectNoWarnings();
    }

    // Tab cycles through the controls of the screen in view (not those of the page the pager
    // keeps beside it), each showing its focus and named for assistive tools; Space and Return
    // work them, and Ctrl+Return on a focused option is still "Submit".
    void everyControlByTab()
    {
        addRealExam(QStringLiteral("TAB"), 5); // the last one a single choice
        quickStart();
        const auto cycle = [this](int presses) {
            QStringList names;
            for (int i = 0; i < presses; ++i) {
                key(Qt::Key_Tab);
                QQuickItem *f = m_window->activeFocusItem();
                // A ring shows the focus, except on an option row and on "Start", whose edges do.
                QQuickItem *ring = f ? findItem(f, QStringLiteral("focusRing")) : nullptr;
                const bool ownEdge = f && (f->objectName().startsWith(QLatin1String("option")) || f->objectName() == QLatin1String("readyStart"));
                const bool shown = f && f->property("visualFocus").toBool() && (ownEdge || (ring && ring->isVisible()));
                if (!f || !f->isVisible() || !shown || accessibleName(f).isEmpty())
                    return QStringList{QStringLiteral("unfit: %1 %2 visible %3 focus shown %4 name '%5'")
                                           .arg(names.join(QLatin1Char(' ')), f ? f->objectName() : QStringLiteral("none"))
                                           .arg(f && f->isVisible())
                                           .arg(shown)
                                           .arg(accessibleName(f))};
                names << f->objectName();
            }
            return names;
        };
        const QStringList ready{QStringLiteral("readyBack"), QStringLiteral("readyShowAnswer"), QStringLiteral("readyRangeSetting"),
                                QStringLiteral("readyRandom"), QStringLiteral("readyTimeLimit"), QStringLiteral("readyStart")};
        QCOMPARE(cycle(12).join(QLatin1Char(' ')), (ready + ready).join(QLatin1Char(' ')));
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("readyRandom"));
        key(Qt::Key_Space);
        QTRY_VERIFY(find(QStringLiteral("readyRandom"))->property("checked").toBool());
        key(Qt::Key_Return); // in file order again
        QTRY_VERIFY(!find(QStringLiteral("readyRandom"))->property("checked").toBool());
        key(Qt::Key_Backtab);
        QCOMPARE(m_window->activeFocusItem()->objectName(), QStringLiteral("readyRangeSetting"));
        key(Qt::Key_Return);
        QTRY_VERIFY(popupOpen(QStringLiteral("rangeDialog")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupGone(QStringLiteral("rangeDialog")));

        clickNamed(QStringLiteral("readyStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_COMPARE(pageText(QStringLiteral("questionHeader")), QStringLiteral("Question 1 of 5"));
        const QStringList first{QStringLiteral("NextBtn"), QStringLiteral("testEnd"), QStringLiteral("testNavigatorButton"),
                                QStringLiteral("eyeButton"), QStringLiteral("markButton"), QStringLiteral("optionA"),
                                QStringLiteral("optionB"), QStringLiteral("optionC"), QStringLiteral("optionD")};
        QCOMPARE(cycle(18).join(QLatin1Char(' ')), (first + first).join(QLatin1Char(' ')));
        // The options reached are the question's own, on screen.
        for (int i = 0; i < 7; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(m_window->activeFocusItem(), option(QStringLiteral("B")));
        QVERIFY(accessibleName(option(QStringLiteral("B"))).startsWith(QStringLiteral("B. ")));
        key(Qt::Key_Space);
        QTRY_VERIFY(selected(QStringLiteral("B")));
        key(Qt::Key_Tab);
        key(Qt::Key_Return);
        QTRY_VERIFY(selected(QStringLiteral("C")) && !selected(QStringLiteral("B")));
        key(Qt::Key_Backtab);
        key(Qt::Key_Backtab);
        key(Qt::Key_Backtab);
        QCOMPARE(m_window->activeFocusItem(), onPage(QStringLiteral("markButton")));
        key(Qt::Key_Return);
        QCOMPARE(Toast::instance()->message(), QStringLiteral("Marked"));

        // The arrows still move from a focused control, and Tab then starts on the new question.
        key(Qt::Key_Right);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("2 / 5"));
        key(Qt::Key_C);
        QTRY_VERIFY(selected(QStringLiteral("C")));
        const QStringList second{QStringLiteral("BackBtn"), QStringLiteral("NextBtn"), QStringLiteral("testEnd"),
                                 QStringLiteral("testNavigatorButton"), QStringLiteral("eyeButton"), QStringLiteral("markButton"),
                                 QStringLiteral("optionA"), QStringLiteral("optionB"), QStringLiteral("optionC"), QStringLiteral("optionD")};
        const QStringList reached = cycle(10);
        QCOMPARE(QSet<QString>(reached.begin(), reached.end()), QSet<QString>(second.begin(), second.end()));

        // On the last question, Ctrl+Return with an option focused submits and leaves the option as it was.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Right);
        QTRY_COMPARE(text(QStringLiteral("NextBtn")), QStringLiteral("Submit"));
        key(Qt::Key_A);
        for (int i = 0; i < 12 && m_window->activeFocusItem() != option(QStringLiteral("A")); ++i)
            key(Qt::Key_Tab);
        QCOMPARE(m_window->activeFocusItem(), option(QStringLiteral("A")));
        key(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        clickNamed(QStringLiteral("confirmAccept"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QTRY_COMPARE(attempts(false).size(), 1);
        auto exam = await(attempts(false).first().full_exam());
        QCOMPARE(exam->questions->at(4).answer(), QStringLiteral("A"));
        expectNoWarnings();
    }

    // "End Exam" scores what was answered; a save the database refuses says why and leaves the
    // test as it was, and the same action goes through once the database takes writes again.
    void endExamAndARefusedSave()
    {
        startNewTest(QStringLiteral("END"), 6);
        key(Qt::Key_A); // right
        key(Qt::Key_Right);
        key(Qt::Key_B); // half of the answer: wrong
        QTRY_VERIFY(selected(QStringLiteral("B")));
        const QString refuse = execRawSql(Global::databasePath(),
                                          QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON exam_history "
                                                         "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        QVERIFY2(refuse.isEmpty(), qPrintable(refuse));

        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("endExam"));
        QTRY_VERIFY(popupOpen(QStringLiteral("alertDialog")));
        QVERIFY2(text(QStringLiteral("alertMessage")).contains(QStringLiteral("disk is full")), qPrintable(text(QStringLiteral("alertMessage"))));
        // The log says it too, and nothing else.
        QCOMPARE(g_warnings, QStringList{QStringLiteral("Could not save the attempt: insert: disk is full")});
        g_warnings.clear();
        clickNamed(QStringLiteral("alertOk"));
        QTRY_VERIFY(popupGone(QStringLiteral("alertDialog")));
        QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("TestMainPage"));
        QCOMPARE(text(QStringLiteral("Pross")), QStringLiteral("2 / 6"));
        QVERIFY(selected(QStringLiteral("B")));
        QVERIFY(attempts(true).isEmpty() && attempts(false).isEmpty());
        // The keys are the test's again.
        key(Qt::Key_Left);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 6"));
        QVERIFY(selected(QStringLiteral("A")));

        // While another program holds the database the save waits, and the keys wait with it.
        QCOMPARE(execRawSql(Global::databasePath(), QStringLiteral("DROP TRIGGER refuse")), QString());
        auto lock = std::make_unique<WriteLock>(Global::databasePath());
        QVERIFY(lock->held());
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
        clickNamed(QStringLiteral("endExam"));
        QTRY_VERIFY(!popupGone(QStringLiteral("savingOverlay")));
        QTRY_VERIFY(popupGone(QStringLiteral("interruptedDialog")));
        key(Qt::Key_Right);
        key(Qt::Key_B);
        key(Qt::Key_L, Qt::ControlModifier);
        key(Qt::Key_Escape);
        QTest::qWait(200);
        QCOMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 6"));
        QVERIFY(selected(QStringLiteral("A")) && !selected(QStringLiteral("B")));
        QVERIFY(popupGone(QStringLiteral("examListSelect")));
        QVERIFY(popupGone(QStringLiteral("interruptedDialog")));
        lock.reset();
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QCOMPARE(text(QStringLiteral("reportCorrect")), QStringLiteral("1/6"));
        QCOMPARE(text(QStringLiteral("reportScore")), QStringLiteral("16.67%"));
        const QList<ExamHistory> done = attempts(false);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().not_finish, 0);
        QVERIFY(attempts(true).isEmpty());
        expectNoWarnings();
    }

    // Two windows resumed one paused attempt and the other ended it first: this window's save is
    // refused, not written over it; the answers stay and are saved as a test of their own, or
    // discarded, and what was under way (submit, suspend, closing) goes on.
    void savedElsewhere_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("paused");
        QTest::newRow("end exam, save as new") << "endExam" << "confirmAccept" << 2 << 0;
        QTest::newRow("suspend, save as new") << "suspendExam" << "confirmAccept" << 1 << 1;
        QTest::newRow("close the window, discard") << "close" << "confirmDiscard" << 1 << 0;
    }
    void savedElsewhere()
    {
        QFETCH(QString, leave);
        QFETCH(QString, choice);
        QFETCH(int, done);
        QFETCH(int, paused);
        addRealExam(QStringLiteral("TWO"), 3);
        const ExamHistory stored = addAttempt(QStringLiteral("TWO"), true, 3, 0, 2, true);
        openHome();
        openFirstPaused();
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("2 / 3"));
        key(Qt::Key_C); // a multiple-choice question
        QTRY_VERIFY(selected(QStringLiteral("C")));
        // The other window ends the attempt.
        QCOMPARE(execRawSql(Global::databasePath(),
                            QStringLiteral("UPDATE exam_history SET not_finish = 0, incomplete_count = 0, elapsed_sec = 99 "
                                           "WHERE id = %1").arg(*stored.id)),
                 QString());

        if (leave == QLatin1String("close")) {
            m_window->close();
        } else {
            key(Qt::Key_Escape);
            QTRY_VERIFY(popupOpen(QStringLiteral("interruptedDialog")));
            clickNamed(leave);
        }
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        QCOMPARE(text(QStringLiteral("confirmMessage")), S::attempt_changed_elsewhere());
        QCOMPARE(text(QStringLiteral("confirmAccept")), S::save_as_new_attempt());
        QVERIFY(find(QStringLiteral("confirmDiscard"))->isVisible());
        QVERIFY(m_window->isVisible());
        QCOMPARE(g_warnings.size(), 1); // the refusal, in the log
        g_warnings.clear();
        // Nothing was written over the other window's result, and the answer is still here.
        QCOMPARE(attempts(false).size(), 1);
        QVERIFY(selected(QStringLiteral("C")));

        clickNamed(choice);
        if (leave == QLatin1String("close"))
            QTRY_VERIFY(!m_window->isVisible());
        else
            QVERIFY(onScreen(leave == QLatin1String("endExam") ? QStringLiteral("testReportsPage") : QStringLiteral("mainpage")));
        const QList<ExamHistory> finished = attempts(false);
        QCOMPARE(finished.size(), done);
        QCOMPARE(attempts(true).size(), paused);
        for (const ExamHistory &h : finished) {
            if (h.id == stored.id)
                QCOMPARE(h.elapsed_sec, 99); // the other window's result stands
        }
        const QList<ExamHistory> mine = leave == QLatin1String("endExam") ? finished : attempts(true);
        for (const ExamHistory &h : mine) {
            if (h.id != stored.id) {
                QVERIFY(h.exam_test_uniquecode != stored.exam_test_uniquecode);
                QCOMPARE(await(h.full_exam())->questions->at(1).answer().trimmed(), QStringLiteral("C"));
            }
        }
        expectNoWarnings();
    }

    // The test screen, its navigator and the report in English, German and Japanese, small
    // and large, for looking at (set VELMORA_SCREENSHOTS to a folder).
    void screenshots()
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        QDir().mkpath(out);
        const auto save = [&](const QString &name) { QVERIFY(saveScreenshot(m_window, out, name, 500)); };
        addRealExam(QStringLiteral("SHT"), 12);
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("jp")}) {
            m_engine.reset();
            S::load(language);
            m_engine = std::make_unique<QQmlApplicationEngine>();
            m_window = showAppWindow(*m_engine, QSize(420, 700));
            QVERIFY(m_window);
            for (const QSize size : {QSize(420, 700), QSize(1280, 800)}) {
                m_window->resize(size);
                const QString prefix = QStringLiteral("%1-%2-").arg(size.width()).arg(language);
                quickStart();
                clickNamed(QStringLiteral("readyStart"));
                QVERIFY(onScreen(QStringLiteral("testMainPage")));
                for (int i = 0; i < 7; ++i)
                    key(Qt::Key_Right);
                key(Qt::Key_L, Qt::ControlModifier);
                QTRY_VERIFY(popupOpen(QStringLiteral("examListSelect")));
                save(prefix + QStringLiteral("navigator"));
                key(Qt::Key_Escape);
                QTRY_VERIFY(popupGone(QStringLiteral("examListSelect")));
                for (int i = 0; i < 4; ++i)
                    key(Qt::Key_Right);
                save(prefix + QStringLiteral("last"));
                clickNamed(QStringLiteral("NextBtn"));
                QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
                save(prefix + QStringLiteral("confirm"));
                clickNamed(QStringLiteral("confirmAccept"));
                QVERIFY(onScreen(QStringLiteral("testReportsPage")));
                key(Qt::Key_Tab);
                save(prefix + QStringLiteral("report"));
                clickNamed(QStringLiteral("reportDetails"));
                QVERIFY(onScreen(QStringLiteral("testMainPage")));
                for (int i = 0; i < 11; ++i)
                    key(Qt::Key_Right);
                save(prefix + QStringLiteral("review-last"));
                clickNamed(QStringLiteral("NextBtn"));
                QVERIFY(onScreen(QStringLiteral("testReportsPage")));
            }
        }
        g_warnings.clear();
    }

    void closingTheWindowSuspends()
    {
        startNewTest(QStringLiteral("CLS"), 5);
        key(Qt::Key_C);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("3 / 5"));

        QSignalSpy closing(m_window, &QQuickWindow::closing);
        m_window->close();
        // The first close waits for the save; the window closes once the attempt is stored.
        QTRY_VERIFY(!m_window->isVisible());
        QVERIFY(closing.size() >= 2);
        const QList<ExamHistory> paused = attempts(true);
        QCOMPARE(paused.size(), 1);
        QCOMPARE(paused.first().incomplete_count, 3);
        auto exam = await(paused.first().full_exam());
        QCOMPARE(exam->questions->first().answer(), QStringLiteral("C"));
    }
};

VELMORA_UI_TEST_MAIN(TstExamScreens)
#include "tst_exam_screens.moc"
