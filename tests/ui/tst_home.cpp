/*
 * Qt Test cases for the home area: the sign-in rule of the home screen, switching languages, the
 * home screen's tabs, filter and row removal, the screens for one exam, and how the lists react to
 * store writes, a locked database and a damaged database. Each test starts from a fresh temporary
 * profile, the English text table and a route stack reset to MainPage. Cleanup restores the clock
 * and the text table, resets DbHelper and deletes the profile. Most tests load the real window
 * through a QQmlApplicationEngine and drive RouteUtils to reach a screen. They wait with QTRY
 * until the page settles, find QML items by objectName through the item tree, and act on them with
 * clicks and key presses. Data is seeded with addExam and addAttempt, and results are checked both
 * on screen and through DbHelper queries.
 */
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "LibraryFixture.h"
#include "QuickItems.h"
#include "RawSql.h"
#include "text/S.h"
#include "ui/library/ExamListModel.h"
#include "ui/library/MainPageState.h"
#include "ui/shell/LanguageState.h"
#include "ui/shell/RouteUtils.h"
#include "ui/common/UlkColors.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <sqlite3.h>

using namespace LibraryFixture;

// Owns the temporary profile folder of the running test. init creates it and cleanup deletes it,
// so every test function sees an empty profile and database.
class TstHome : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;

    // Only text that parses may be passed in, because the optional that fromText returns is
    // dereferenced without a check.
    static DateTime at(const char *text) { return *DateTime::fromText(QString::fromLatin1(text)); }

    // Takes the engine's first root object as the window, finds the item named "stack" in its tree
    // and returns that item's currentItem property. It returns null when no stack item is found,
    // so callers wrapped in QTRY simply retry.
    static QQuickItem *currentPage(QQmlApplicationEngine &engine)
    {
        // The first root object is assumed to be the application window; a non-window root gives a
        // null window and the search below finds nothing.
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        auto *stack = find(window, QStringLiteral("stack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // Items made by repeaters, views and popups are found through the item tree, not the object tree.
    static QQuickItem *find(QObject *in, const QString &name)
    {
        // A QQuickItem is searched directly. A window is searched from its contentItem, and any
        // other object, such as a popup, is searched from whatever its contentItem property holds.
        auto *item = qobject_cast<QQuickItem *>(in);
        if (!item) {
            if (auto *window = qobject_cast<QQuickWindow *>(in))
                item = window->contentItem();
            else if (in)
                item = in->property("contentItem").value<QQuickItem *>();
            // For a non-window object the search climbs one level above its content item, so named
            // items that sit beside the content rather than inside it are found too.
            if (item && item->parentItem() && !qobject_cast<QQuickWindow *>(in))
                item = item->parentItem(); // a popup: search from its own item
        }
        if (!item)
            return nullptr;
        // The search is depth first in childItems order and returns the first match, so when two
        // items share a name the one met first wins.
        if (item->objectName() == name)
            return item;
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }


private Q_SLOTS:
    // The Material style is set once before any engine is created, because a style cannot change
    // after the first QML control is loaded.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    // Every test gets a new empty profile folder, the English text table and a route stack holding
    // only MainPage. Tests can therefore count route signals and rows from zero.
    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        S::load(QStringLiteral("en"));
        RouteUtils::instance()->resetTo(QStringLiteral("MainPage"));
    }
    // Clock::setNowFunction({}) undoes any fixed clock a test installed. DbHelper is reset before
    // the profile folder is deleted, and QmlGuard::verifyClean runs last, after everything the
    // test built has been torn down.
    void cleanup()
    {
        Clock::setNowFunction({});
        S::load(QStringLiteral("en"));
        DbHelper::resetForTests();
        delete m_profile;
        QmlGuard::verifyClean();
    }

    // Every new home screen forgets the prepared exam and re-checks the sign-in.
    void signInRule_data()
    {
        // The rows test the seven-day boundary. Exactly 7 × 86400 = 604800 seconds since the last
        // sign-in still stays on the home screen, while 604801 seconds sends the user to the
        // sign-in screen, as does having no signed-in user at all.
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("stays");
        QTest::newRow("signed out") << false << qint64(0) << false;
        QTest::newRow("6 days") << true << qint64(6 * 86400) << true;
        QTest::newRow("exactly 7 days") << true << qint64(7 * 86400) << true;
        QTest::newRow("7 days and a second") << true << qint64(7 * 86400 + 1) << false;
    }
    void signInRule()
    {
        QFETCH(bool, signedIn);
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, stays);
        // The last sign-in is saved to the profile before the clock is fixed, so the home state
        // reads a stored lastLogin and compares it with the fixed "now".
        const DateTime last = at("2026-12-01 09:00:00.000");
        if (signedIn) {
            Global::user.lastLogin = last;
            Global::saveProfile();
        } else {
            Global::user = User();
        }
        const DateTime now = last.addSecs(ageSeconds);
        // The clock returns the same instant on every call, which makes the elapsed time exactly
        // ageSeconds.
        Clock::setNowFunction([now]() { return now; });
        // The prepared exam is marked ready first, so the next check can show that merely
        // constructing MainPageState clears it.
        Global::initExam().isReady = true;

        MainPageState state;
        QVERIFY(!Global::initExam().isReady);
        // The tab labels come from the loaded English table.
        QCOMPARE(state.tabLabels(), (QStringList{QStringLiteral("Exams"), QStringLiteral("Paused"), QStringLiteral("History")}));
        // The spy is attached only after the constructor has run and still expects one signal, so
        // the sign-in check finishes after construction, not inside it.
        QSignalSpy checked(&state, &MainPageState::signedInChecked);
        // The route either stays on MainPage or is replaced by Loginpage; QTRY waits for the check
        // that runs after construction.
        QTRY_COMPARE(RouteUtils::instance()->current(), stays ? QStringLiteral("MainPage") : QStringLiteral("Loginpage"));
        if (!stays) {
            // When the user is sent away, signedInChecked is never emitted.
            QCOMPARE(checked.count(), 0);
            return;
        }
        QTRY_COMPARE(checked.count(), 1);
        // The new lastLogin is in the saved profile.
        Global::user = User();
        Global::reset();
        DeploymentSettings s;
        Global::configure(s, m_profile->path());
        Global::init();
        Global::waitForFirstRunFlag(); // written on a worker; the profile may go right after
        // On a successful check, lastLogin becomes the fixed "now", compared to the microsecond.
        QCOMPARE(Global::user.lastLogin->usecs, now.usecs);
    }

    // A signed-out user on the home screen: the screen and its three tabs each find it, and the
    // sign-in screen replaces the home screen once.
    void signedOutHomeLeavesOnce()
    {
        // An empty User counts as signed out.
        Global::user = User();
        QQmlApplicationEngine engine;
        engine.load(Screens::windowUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        QSignalSpy replaced(RouteUtils::instance(), &RouteUtils::replaceRequested);
        // pushRePage replaces the page rather than pushing it, which is why the spy counts
        // replaceRequested.
        RouteUtils::instance()->pushRePage(QStringLiteral("MainPage"));
        QTRY_COMPARE(currentPage(engine)->objectName(), QStringLiteral("loginpage"));
        // The extra wait lets any late replace requests from the screen or its tabs arrive before
        // the count is checked.
        QTest::qWait(200);
        QCOMPARE(replaced.count(), 2); // to the home screen, then away from it
        QCOMPARE(RouteUtils::instance()->stack(), QStringList{QStringLiteral("Loginpage")});
    }

    // A language choice loads its table before the next home screen reads its texts; nothing is stored.
    void languageSwitch()
    {
        // codes and labels are parallel lists indexed by the same choice number.
        QCOMPARE(LanguageState::codes().size(), LanguageState::labels().size());
        QSignalSpy toHome(RouteUtils::instance(), &RouteUtils::resetRequested);
        LanguageState language;
        // Choosing an entry loads its table at once and asks for a reset to MainPage on tab 0.
        language.choose(2); // 日本語
        QCOMPARE(S::currentCode(), QStringLiteral("jp"));
        QCOMPARE(toHome.count(), 1);
        QCOMPARE(toHome.first().at(0).toUrl(), RouteUtils::urlFor(QStringLiteral("MainPage")));
        // The reset carries its page arguments as a map; initialTab 0 opens the first tab.
        QCOMPARE(toHome.first().at(1).toMap().value(QStringLiteral("initialTab")).toInt(), 0);

        MainPageState home;
        // A MainPageState built after the switch reads its labels from the Japanese table.
        const QStringList jp = home.tabLabels();
        QCOMPARE(jp, (QStringList{QStringLiteral("試験"), QStringLiteral("一時停止中"), qtTrId("history")}));
        // The third label is taken through qtTrId rather than from the S table, and this check
        // confirms it did not fall back to the English word.
        QVERIFY(jp.at(2) != QLatin1String("History"));

        language.choose(1); // English
        MainPageState again;
        QCOMPARE(again.tabLabels().first(), QStringLiteral("Exams"));
        // Index 6 lies past the offered entries; the current code stays at en, the value set by
        // the previous choice.
        language.choose(6); // not offered
        QCOMPARE(S::currentCode(), QStringLiteral("en"));
        // No key in the stored preferences mentions the language, so a choice lasts only for the
        // running session.
        QVERIFY(!Global::prefs().allKeys().join(QLatin1Char(' ')).contains(QLatin1String("lang"), Qt::CaseInsensitive));
    }

    // The language screen as a person uses it: a click on a language, or Return on the
    // focused one, loads its table and goes home, whose texts are then in that language.
    // The screen marks the language in force, for the eye and for assistive tools.
    void languageOnScreen()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = showAppWindow(engine);
        QVERIFY(window);
        // Opens the language screen and checks entries 0 to 5. Only the entry at inForce shows its
        // marker and carries the "language in force" accessible description; every other entry has
        // an empty description.
        const auto openLanguages = [&](int inForce) {
            RouteUtils::instance()->pushPage(QStringLiteral("Language"));
            QTRY_COMPARE(settledPage(window), QStringLiteral("language"));
            for (int i = 0; i < 6; ++i) {
                const QString entry = QString::number(i);
                QCOMPARE(findItem(window, QStringLiteral("languageInForce") + entry)->isVisible(), i == inForce);
                QCOMPARE(accessibleDescription(findItem(window, QStringLiteral("languageChoice") + entry)),
                         i == inForce ? S::language_in_force() : QString());
            }
        };
        S::load(QStringLiteral("zh_TW")); // the seventh table shows the texts of 繁體中文
        RouteUtils::instance()->pushHomepage();
        QTRY_COMPARE(settledPage(window), QStringLiteral("mainpage"));
        // With the zh_TW table loaded, entry 5 is the one marked in force.
        openLanguages(5);
        // Clicking entry 1 chooses English and returns to the home screen, after which entry 1 is
        // marked.
        clickItem(findItem(window, QStringLiteral("languageChoice1")));
        QTRY_COMPARE(settledPage(window), QStringLiteral("mainpage"));
        openLanguages(1);
        clickItem(findItem(window, QStringLiteral("languageChoice2")));
        QTRY_COMPARE(settledPage(window), QStringLiteral("mainpage"));
        QCOMPARE(S::currentCode(), QStringLiteral("jp"));
        // The home screen's first tab shows the Japanese label, so the new table was loaded before
        // the page read its texts.
        QCOMPARE(findItem(::currentPage(window), QStringLiteral("mainTab0"))->property("text").toString(), QStringLiteral("試験"));

        openLanguages(2);
        // Tab focus and Return on entry 1 work like a click, switching back to English.
        findItem(window, QStringLiteral("languageChoice1"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(settledPage(window), QStringLiteral("mainpage"));
        QCOMPARE(S::currentCode(), QStringLiteral("en"));
        QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("MainPage"));
    }

    // The home screen on the real interface: tab, filter, swipe, and removal through the dialog.
    void homeScreen()
    {
        // Two exams, A and B, each get a paused attempt, and A also gets a finished attempt. The
        // finished attempt's values 20 and 4 give the 80.0% badge checked below.
        addExam(QStringLiteral("A"));
        addExam(QStringLiteral("B"));
        addAttempt(QStringLiteral("A"), true, 20, 0, 5);
        addAttempt(QStringLiteral("B"), true, 20, 0, 5);
        addAttempt(QStringLiteral("A"), false, 20, 4);

        QQmlApplicationEngine engine;
        engine.load(Screens::windowUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        window->resize(800, 600);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The home screen opens on tab 1 (Paused) and is filtered to exam A.
        RouteUtils::instance()->pushRePage(QStringLiteral("MainPage"),
                                           {{QStringLiteral("initialTab"), 1}, {QStringLiteral("uniquecode"), QStringLiteral("A")}});
        QTRY_COMPARE(currentPage(engine)->objectName(), QStringLiteral("mainpage"));
        QQuickItem *page = currentPage(engine);
        auto *swipe = find(page, QStringLiteral("mainSwipe"));
        // initialTab becomes the swipe view's currentIndex.
        QCOMPARE(swipe->property("currentIndex").toInt(), 1);

        auto *examList = find(page, QStringLiteral("examList"));
        auto *pausedList = find(page, QStringLiteral("examPausedWidgetList"));
        auto *historyList = find(page, QStringLiteral("examHistoryWidgetList"));
        QTRY_COMPARE(examList->property("count").toInt(), 2); // the library is never filtered
        // Only A's paused attempt is listed; B's paused attempt is hidden by the filter.
        QTRY_COMPARE(pausedList->property("count").toInt(), 1);
        QTRY_COMPARE(historyList->property("count").toInt(), 1);

        // The row shows the score in its colour: 80.0% passes, green as on the report.
        QQuickItem *badge = nullptr;
        QTRY_VERIFY((badge = find(historyList, QStringLiteral("rowBadge"))));
        QCOMPARE(badge->property("text").toString(), QStringLiteral("80.0%"));
        QCOMPARE(badge->property("color").value<QColor>(), UlkColors::instance()->scorePass());

        // Tapping a tab switches the page (once the bar has laid its tabs out).
        QQuickItem *tab = find(page, QStringLiteral("mainTab2"));
        // The tab bar lays its tabs out after the page appears. The test waits until tab 2 has a
        // width and its right edge lies inside the window, so the click lands on it.
        QTRY_VERIFY(tab->mapToScene(QPointF(tab->width(), 0)).x() <= window->width() && tab->width() > 0);
        clickItem(tab);
        QTRY_COMPARE(swipe->property("currentIndex").toInt(), 2);

        // Delete key on the current row asks first; Cancel keeps it, a tap outside keeps it, Delete removes it.
        historyList->setProperty("currentIndex", 0);
        historyList->forceActiveFocus();
        // Three Delete presses on the same row. The first is answered with Cancel, the second with
        // a click outside the dialog, and only the third with Delete, so the row must survive the
        // first two.
        for (const char *answer : {"deleteConfirmCancel", "outside", "deleteConfirmDelete"}) {
            QTest::keyClick(window, Qt::Key_Delete);
            QObject *dialog = nullptr;
            QTRY_VERIFY((dialog = window->contentItem()->findChild<QObject *>(QStringLiteral("deleteConfirmDialog"))));
            QTRY_VERIFY(dialog->property("opened").toBool());
            QCOMPARE(find(dialog, QStringLiteral("deleteConfirmText"))->property("text").toString(),
                     QStringLiteral("Delete the exam history?"));
            // Point (5, 590) lies near the bottom-left corner of the 800 × 600 window, outside the
            // dialog.
            if (qstrcmp(answer, "outside") == 0)
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 590));
            else
                clickItem(find(dialog, QString::fromLatin1(answer)));
            // The dialog object is destroyed after each answer rather than just hidden. Focus is
            // given back to the list because the dialog took it.
            QTRY_VERIFY(!window->contentItem()->findChild<QObject *>(QStringLiteral("deleteConfirmDialog")));
            historyList->forceActiveFocus();
        }
        QTRY_COMPARE(historyList->property("count").toInt(), 0);
        // The finished attempt is gone from the database, not only from the view.
        QCOMPARE(await(DbHelper::instance().queryDoneExamsHistory())->size(), 0);
        // Both paused attempts are still stored, including B's, which was only hidden by the
        // filter.
        QCOMPARE(await(DbHelper::instance().queryPausedExamsHistory())->size(), 2);
    }

    // "Paused sessions" and "History" of an exam open a screen of that exam's attempts,
    // named by its code, that goes back with its back button or Escape; the home screen
    // of the whole library has the menu and keeps Escape for nothing.
    void oneExamsScreenGoesBack()
    {
        addExam(QStringLiteral("A"));
        addAttempt(QStringLiteral("A"), true, 20, 0, 5);
        QQmlApplicationEngine engine;
        QQuickWindow *window = showAppWindow(engine);
        QVERIFY(window);
        RouteUtils::instance()->pushRePage(QStringLiteral("MainPage"));
        QTRY_COMPARE(settledPage(window), QStringLiteral("mainpage"));
        QQuickItem *home = ::currentPage(window);
        // The home screen of the whole library is titled with the application title and shows the
        // menu button, not the back button.
        QCOMPARE(find(home, QStringLiteral("mainTitle"))->property("text").toString(), S::appTitle());
        QVERIFY(find(home, QStringLiteral("mainMenuButton"))->isVisible());
        QVERIFY(!find(home, QStringLiteral("mainBackButton"))->isVisible());
        // Escape on the root screen leaves the stack at one page; the short wait gives a pop
        // request time to act.
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::qWait(100);
        QCOMPARE(RouteUtils::instance()->stack().size(), 1);

        QQuickItem *rows = find(home, QStringLiteral("examList"));
        QTRY_COMPARE(rows->property("count").toInt(), 1);
        // Opens row 0's menu, picks the named entry, and waits for a second page on the stack that
        // has settled as a mainpage.
        const auto openFromMenu = [&](const char *entry) {
            clickItem(find(home, QStringLiteral("examRowMenu0")));
            QObject *menu = openedPopup(window, QStringLiteral("examRowMenuPopup"));
            QVERIFY(menu);
            clickItem(findItem(window, QString::fromLatin1(entry)));
            QTRY_COMPARE(RouteUtils::instance()->stack().size(), 2);
            QTRY_COMPARE(settledPage(window), QStringLiteral("mainpage"));
        };

        openFromMenu("menuHistory");
        QQuickItem *one = ::currentPage(window);
        // The screen for one exam is a new MainPage item pushed on top of the home screen, not the
        // home screen reused.
        QVERIFY(one != home);
        // The title of the screen for one exam is the exam's code.
        QCOMPARE(find(one, QStringLiteral("mainTitle"))->property("text").toString(), QStringLiteral("EX-A"));
        QCOMPARE(find(one, QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 2);
        QVERIFY(!find(one, QStringLiteral("mainMenuButton"))->isVisible());
        QQuickItem *back = find(one, QStringLiteral("mainBackButton"));
        QCOMPARE(accessibleName(back), S::back());
        clickItem(back);
        QTRY_COMPARE(RouteUtils::instance()->stack().size(), 1);
        QTRY_COMPARE(settledPage(window), QStringLiteral("mainpage"));
        // Going back reveals the same home item that was there before, so it was kept alive under
        // the pushed page.
        QCOMPARE(::currentPage(window), home);

        openFromMenu("menuPausedSessions");
        one = ::currentPage(window);
        // "Paused sessions" opens on tab 1, and "History" above opened on tab 2.
        QCOMPARE(find(one, QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 1);
        QTRY_COMPARE(find(one, QStringLiteral("examPausedWidgetList"))->property("count").toInt(), 1);
        QCOMPARE(find(one, QStringLiteral("mainTitle"))->property("text").toString(), QStringLiteral("EX-A"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(RouteUtils::instance()->stack().size(), 1);
        QTRY_COMPARE(::currentPage(window), home);

        // A row without a code still says which exam: its unique code.
        MainPageState state;
        // With only a unique code set, the title falls back to it.
        state.setUniquecode(QStringLiteral("U-7"));
        QCOMPARE(state.title(), QStringLiteral("U-7"));
        // Once an exam code is set, it takes the title over the unique code.
        state.setExamCode(QStringLiteral("LNX-101"));
        QCOMPARE(state.title(), QStringLiteral("LNX-101"));
    }

    // A removal that the database refuses (another program holds it) says so and changes
    // nothing; once the database is free the same keys remove the exam, rows and files.
    void removalWhileTheLibraryIsBusy_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("exam"); // the row is an exam, else an attempt
        QTest::newRow("Exams tab") << QStringLiteral("MainPage") << QStringLiteral("examList") << true;
        QTest::newRow("downloaded files") << QStringLiteral("DownloadfilesPage") << QStringLiteral("downloadsList") << true;
        QTest::newRow("test history") << QStringLiteral("ExamHistoryPage") << QStringLiteral("examHistoryPageList") << false;
    }
    void removalWhileTheLibraryIsBusy()
    {
        QFETCH(QString, screen);
        QFETCH(QString, list);
        QFETCH(bool, exam);
        // The stored exam row gives the paths of its exam file and image folder, which are checked
        // before and after removal.
        const ExamList stored = addExam(QStringLiteral("A"));
        // For the history screen the row to remove is a finished attempt, so one is added; the
        // other screens remove the exam itself.
        if (!exam)
            addAttempt(QStringLiteral("A"), false, 20, 3);
        QQmlApplicationEngine engine;
        engine.load(Screens::windowUrl());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        window->resize(800, 600);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        RouteUtils::instance()->pushRePage(screen);
        // The page may exist before its list does, so both are awaited together.
        QTRY_VERIFY(currentPage(engine) && find(currentPage(engine), list));
        QQuickItem *rows = find(currentPage(engine), list);
        QTRY_COMPARE(rows->property("count").toInt(), 1);

        // Selects row 0 of the list, presses Delete and confirms in the dialog. The same steps run
        // while the database is locked and again once it is free.
        const auto removeByKeys = [&]() {
            rows->setProperty("currentIndex", 0);
            rows->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_Delete);
            QObject *confirm = nullptr;
            QTRY_VERIFY((confirm = window->contentItem()->findChild<QObject *>(QStringLiteral("deleteConfirmDialog")))
                        && confirm->property("opened").toBool());
            clickItem(find(confirm, QStringLiteral("deleteConfirmDelete")));
        };

        // A short busy timeout makes the locked delete fail after 200 ms instead of waiting up to
        // 5000 ms.
        DbHelper::setBusyTimeout(200);
        sqlite3 *other = nullptr;
        // A second, independent SQLite connection to the application's database file, opened
        // read-write.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(Global::databasePath()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // BEGIN IMMEDIATE takes SQLite's reserved write lock at once, so any write from the
        // application's connection waits out its busy timeout and then fails as busy.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        removeByKeys();
        QObject *alert = nullptr;
        QTRY_VERIFY((alert = window->contentItem()->findChild<QObject *>(QStringLiteral("alertDialog")))
                    && alert->property("opened").toBool());
        // The refused delete is reported with the busy message, and the row, the exam file and its
        // first picture all remain.
        QCOMPARE(alert->property("message").toString(), S::db_err_busy());
        QCOMPARE(rows->property("count").toInt(), 1);
        QVERIFY(QFile::exists(stored.exam_filename));
        QVERIFY(QFile::exists(QDir(stored.exam_imagepath).filePath(QStringLiteral("q1.png"))));
        clickItem(find(alert, QStringLiteral("alertOk")));
        QTRY_VERIFY(!window->contentItem()->findChild<QObject *>(QStringLiteral("alertDialog")));
        // Rolling back and closing releases the lock; the normal timeout is restored before the
        // second attempt.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
        DbHelper::setBusyTimeout(5000);

        removeByKeys();
        QTRY_COMPARE(rows->property("count").toInt(), 0);
        // Removing an exam deletes its file and its whole image folder.
        if (exam) {
            QTRY_VERIFY(!QFile::exists(stored.exam_filename));
            QTRY_VERIFY(!QFileInfo::exists(stored.exam_imagepath));
        } else {
            QCOMPARE(await(DbHelper::instance().queryAllExamsHistory())->size(), 0);
            QVERIFY(QFile::exists(stored.exam_filename));
        }
        QVERIFY(!window->contentItem()->findChild<QObject *>(QStringLiteral("alertDialog")));
    }

    // A library that turns out damaged while open is never shown as empty: each list says
    // that it could not be read.
    void damageIsNotAnEmptyLibrary()
    {
        addExam(QStringLiteral("A"));
        addAttempt(QStringLiteral("A"), false, 20, 3);
        QQmlApplicationEngine engine;
        QVERIFY(showAppWindow(engine));
        RouteUtils::instance()->pushRePage(QStringLiteral("MainPage"));
        QTRY_COMPARE(currentPage(engine)->objectName(), QStringLiteral("mainpage"));
        QQuickItem *page = currentPage(engine);
        auto *exams = find(page, QStringLiteral("examList"));
        auto *history = find(page, QStringLiteral("examHistoryWidgetList"));
        QVERIFY(exams && history);
        QTRY_COMPARE(exams->property("count").toInt(), 1);
        QTRY_COMPARE(history->property("count").toInt(), 1);

        // damageTable returns an empty string on success, so both tables are damaged before the
        // lists reload.
        QCOMPARE(damageTable(Global::databasePath(), QStringLiteral("exam_list")), QString());
        QCOMPARE(damageTable(Global::databasePath(), QStringLiteral("exam_history")), QString());
        // The message names the database by its native path, for example with backslashes on
        // Windows.
        const QString message = S::db_err_damaged(QDir::toNativeSeparators(Global::databasePath()));
        for (QQuickItem *list : {exams, history}) {
            // reload is called on each list's model by name through the meta-object system. This
            // makes the models re-read the damaged tables while the screen stays open.
            QMetaObject::invokeMethod(list->property("model").value<QObject *>(), "reload");
            QTRY_COMPARE(list->property("count").toInt(), 0);
            QQuickItem *text = find(list, QStringLiteral("listEmptyText"));
            QVERIFY(text);
            QTRY_VERIFY(text->isVisible());
            QCOMPARE(text->property("text").toString(), message);
        }
    }

    // Writes made straight through DbHelper, by no page, show in the open lists by themselves.
    void listsFollowTheStore()
    {
        QQmlApplicationEngine engine;
        engine.load(Screens::windowUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        RouteUtils::instance()->pushRePage(QStringLiteral("MainPage"));
        QTRY_COMPARE(currentPage(engine)->objectName(), QStringLiteral("mainpage"));
        QQuickItem *page = currentPage(engine);
        auto *exams = find(page, QStringLiteral("examList"));
        auto *paused = find(page, QStringLiteral("examPausedWidgetList"));
        auto *history = find(page, QStringLiteral("examHistoryWidgetList"));
        QVERIFY(exams && paused && history);
        // Waiting for the first load to finish keeps a count of 0 from being read before the query
        // has even returned.
        QTRY_VERIFY(!exams->property("model").value<QObject *>()->property("loading").toBool());
        QCOMPARE(exams->property("count").toInt(), 0);

        DbHelper &db = DbHelper::instance();
        // The fixture writes through the store, and the open list picks the change up with no
        // reload called.
        const ExamList a = addExam(QStringLiteral("A"));
        addExam(QStringLiteral("B"));
        QTRY_COMPARE(exams->property("count").toInt(), 2);
        ExamHistory h = addAttempt(QStringLiteral("A"), true, 20, 0, 5);
        addAttempt(QStringLiteral("B"), false, 20, 2);
        QTRY_COMPARE(paused->property("count").toInt(), 1);
        QTRY_COMPARE(history->property("count").toInt(), 1);

        // A paused attempt saved as finished moves from one tab to the other.
        h.not_finish = 0;
        // Saving the same history row with not_finish at 0 reports one row written and moves the
        // attempt from Paused to History, for 2 finished and 0 paused.
        QCOMPARE(await(db.insertExamHistory(h)).value(), 1);
        QTRY_COMPARE(history->property("count").toInt(), 2);
        QTRY_COMPARE(paused->property("count").toInt(), 0);

        // The id exists because the attempt was stored by addAttempt.
        QCOMPARE(await(db.deleteExamHistoryById(*h.id)).value(), 1);
        QTRY_COMPARE(history->property("count").toInt(), 1);
        QCOMPARE(await(db.deleteExam(a.exam_uniquecode)).value(), 1);
        QTRY_COMPARE(exams->property("count").toInt(), 1);
        // After A is deleted, the only row left in the exam model is B, read through
        // ExamUniquecodeRole.
        QCOMPARE(exams->property("model").value<QAbstractItemModel *>()->index(0, 0).data(ExamListModel::ExamUniquecodeRole).toString(),
                 QStringLiteral("B"));
    }

    // A walk through the screens of the home area on the real window, each one saved with
    // `import -window root` into $VELMORA_SCREENSHOTS (run under Xvfb with QT_QPA_PLATFORM=xcb).
    void screens()
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        // Without the variable the test is skipped, so normal runs take no screenshots.
        if (out.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        static const char *codes[] = {"200-301", "AZ-900", "SAA-C03", "CLF-C02"};
        // Four exams, each with one paused attempt and two finished ones, one of them with only 3
        // questions. The i offsets make the rows differ from one another.
        for (int i = 0; i < 4; ++i) {
            const QString code = QString::fromLatin1(codes[i]);
            ExamList e = addExam(code);
            addAttempt(code, true, 20, 0, 5 + i);
            addAttempt(code, false, 20, i + 2);
            addAttempt(code, false, 3, 1);
        }
        QQmlApplicationEngine engine;
        engine.load(Screens::windowUrl());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto shot = [&](const QString &name) {
            // The 700 ms wait lets page and popup animations finish before the whole screen is
            // captured into out/name.png.
            QTest::qWait(700);
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                        QDir(out).filePath(name + QStringLiteral(".png"))});
        };
        // Escape closes the menu, dialog, chooser or drawer opened just before; the 300 ms wait
        // lets it close.
        auto escape = [&]() { QTest::keyClick(window, Qt::Key_Escape); QTest::qWait(300); };
        // The same walk runs in English and then in Japanese, so each file name starts with the
        // language code.
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("jp")}) {
            S::load(lang);
            RouteUtils::instance()->pushHomepage();
            QTRY_COMPARE(currentPage(engine)->objectName(), QStringLiteral("mainpage"));
            QQuickItem *page = currentPage(engine);
            shot(lang + QStringLiteral("-home-exams"));
            clickItem(find(page, QStringLiteral("examRowMenu0")));
            shot(lang + QStringLiteral("-home-rowmenu"));
            escape();
            find(page, QStringLiteral("mainSwipe"))->setProperty("currentIndex", 1);
            shot(lang + QStringLiteral("-home-paused"));
            find(page, QStringLiteral("mainSwipe"))->setProperty("currentIndex", 2);
            shot(lang + QStringLiteral("-home-history"));
            QQuickItem *history = find(page, QStringLiteral("examHistoryWidgetList"));
            history->setProperty("currentIndex", 0);
            history->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_Delete);
            shot(lang + QStringLiteral("-home-delete-dialog"));
            escape();
            clickItem(find(page, QStringLiteral("mainAddButton")));
            shot(lang + QStringLiteral("-home-chooser"));
            escape();
            clickItem(find(page, QStringLiteral("mainMenuButton")));
            shot(lang + QStringLiteral("-home-drawer"));
            escape();
            // Each screen is pushed on top of home, captured and popped, so the next push starts
            // from home again.
            for (const char *name : {"ExamHistoryPage", "DownloadfilesPage", "Language"}) {
                RouteUtils::instance()->pushPage(QString::fromLatin1(name));
                shot(lang + QLatin1Char('-') + QString::fromLatin1(name));
                RouteUtils::instance()->popPage();
            }
            // A home screen filtered to one exam, opened on "Paused".
            RouteUtils::instance()->pushPage(QStringLiteral("MainPage"),
                                             {{QStringLiteral("initialTab"), 1}, {QStringLiteral("uniquecode"), QStringLiteral("AZ-900")}});
            // The filtered screen was pushed on top of home and is popped again before the next
            // language.
            shot(lang + QStringLiteral("-home-paused-filtered"));
            RouteUtils::instance()->popPage();
        }
    }
};

VELMORA_UI_TEST_MAIN(TstHome)
#include "tst_home.moc"
