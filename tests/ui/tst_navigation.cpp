#include "QuickItems.h"
#include "TestWait.h"
#include "app/FirstFrame.h"
#include "app/Global.h"
#include "app/SignInRule.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "ui/library/MainPageState.h"
#include "ui/shell/IndexpageState.h"
#include "ui/shell/RouteUtils.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

class TstNavigation : public QObject
{
    Q_OBJECT

    static DateTime at(const char *text) { return *DateTime::fromText(QString::fromLatin1(text)); }

    // Starts the interface on a fresh profile and returns the splash controller.
    QObject *startApp(QQmlApplicationEngine &engine)
    {
        engine.load(Screens::windowUrl());
        if (engine.rootObjects().isEmpty())
            return nullptr;
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        return window ? window->findChild<QObject *>(QStringLiteral("indexpageState")) : nullptr;
    }

    // Starts the interface, waits until its window is shown and has the splash run its gate
    // at once; the window, or null when the interface did not start.
    QQuickWindow *startPastTheGate(QQmlApplicationEngine &engine)
    {
        QObject *splash = startApp(engine);
        auto *window = splash ? qobject_cast<QQuickWindow *>(engine.rootObjects().first()) : nullptr;
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        QMetaObject::invokeMethod(splash, "runGate");
        return window;
    }

    static QString currentPage(QQmlApplicationEngine &engine)
    {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        auto *stack = window->findChild<QQuickItem *>(QStringLiteral("stack"));
        auto *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return top ? top->objectName() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        S::load(QStringLiteral("en"));
    }
    void cleanup()
    {
        FirstFrame::release();
        Clock::setNowFunction({});
        DbHelper::resetForTests(); // each test has its own profile
        QmlGuard::verifyClean();
    }

    // A damaged library database is named at start, with where it went; the splash moves on
    // only once the message was closed, and the library works.
    void damagedLibraryIsNamedAtStart()
    {
        QTemporaryDir profile;
        Global::reset();
        Global::configure(DeploymentSettings(), profile.path());
        QFile text(Global::databasePath());
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a database") > 0);
        text.close();
        const DateTime now = at("2026-12-15 10:20:30.000");
        Clock::setNowFunction([now]() { return now; });

        QQmlApplicationEngine engine;
        QQuickWindow *window = startPastTheGate(engine);
        QVERIFY(window);
        QObject *alert = nullptr;
        QTRY_VERIFY((alert = window->contentItem()->findChild<QObject *>(QStringLiteral("alertDialog")))
                    && alert->property("opened").toBool());
        const QString moved = Global::databasePath() + QStringLiteral(".damaged-2026-12-15-102030");
        QCOMPARE(alert->property("title").toString(), S::db_start_title());
        QCOMPARE(alert->property("message").toString(),
                 S::db_start_recovered(QDir::toNativeSeparators(Global::databasePath()), QDir::toNativeSeparators(moved)));
        QVERIFY(QFile::exists(moved));
        QTest::qWait(300);
        QCOMPARE(currentPage(engine), QStringLiteral("indexpage"));

        auto *ok = findItem(window->contentItem(), QStringLiteral("alertOk"));
        QVERIFY(ok);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        QTRY_COMPARE(currentPage(engine), QStringLiteral("loginpage"));
        QVERIFY(await(DbHelper::instance().queryAllExams()).ok());
    }

    // The library opens only once the program says its first frame is up: until then the
    // database is not even made from its template, and the gate waits for it.
    void theLibraryOpensAfterTheFirstFrame()
    {
        QTemporaryDir profile;
        Global::reset();
        Global::configure(DeploymentSettings(), profile.path());
        FirstFrame::hold();

        QQmlApplicationEngine engine;
        QQuickWindow *window = startPastTheGate(engine);
        QVERIFY(window);
        QTest::qWait(300);
        QCOMPARE(currentPage(engine), QStringLiteral("indexpage"));
        QVERIFY(!QFile::exists(Global::databasePath()));

        FirstFrame::release();
        QTRY_COMPARE(currentPage(engine), QStringLiteral("loginpage"));
        QVERIFY(QFile::exists(Global::databasePath()));
        QVERIFY(await(DbHelper::instance().queryAllExams()).ok());
    }

    // Fifty trips to the download screen and back home, by its buttons, leave one screen:
    // a new home screen never piles up on the old ones.
    void returningHomeLeavesOneScreen()
    {
        QTemporaryDir profile;
        Global::reset();
        Global::configure(DeploymentSettings(), profile.path());
        Global::user.email = Global::user.login = QStringLiteral("ada@example.org");
        Global::user.lastLogin = Clock::now();
        Global::saveProfile();

        QQmlApplicationEngine engine;
        QQuickWindow *window = startPastTheGate(engine);
        QVERIFY(window);
        QTRY_COMPARE(currentPage(engine), QStringLiteral("mainpage"));
        auto *stack = window->findChild<QQuickItem *>(QStringLiteral("stack"));
        QTRY_VERIFY(!stack->property("busy").toBool());
        const auto clickOn = [&](const char *page, const char *button) {
            QQuickItem *top = stack->property("currentItem").value<QQuickItem *>();
            QQuickItem *item = findItem(top, QString::fromLatin1(button));
            QVERIFY2(item && top->objectName() == QLatin1String(page), button);
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(item));
        };
        for (int trip = 0; trip < 50; ++trip) {
            clickOn("mainpage", "mainImportButton");
            QTRY_COMPARE(currentPage(engine), QStringLiteral("importpage"));
            QTRY_VERIFY(!stack->property("busy").toBool());
            clickOn("importpage", "importHome");
            QTRY_COMPARE(currentPage(engine), QStringLiteral("mainpage"));
            QTRY_VERIFY(!stack->property("busy").toBool());
        }
        QCOMPARE(RouteUtils::instance()->stack(), QStringList{QStringLiteral("MainPage")});
        QCOMPARE(stack->property("depth").toInt(), 1);
        QTRY_COMPARE(window->findChildren<MainPageState *>().size(), 1);
    }

    void stackMoves()
    {
        RouteUtils *r = RouteUtils::instance();
        r->resetTo(QStringLiteral("Indexpage"));
        QSignalSpy pushes(r, &RouteUtils::pushRequested);
        QSignalSpy replaces(r, &RouteUtils::replaceRequested);
        QSignalSpy pops(r, &RouteUtils::popRequested);
        QSignalSpy resets(r, &RouteUtils::resetRequested);

        r->pushLoginpage();
        QCOMPARE(r->stack(), QStringList{QStringLiteral("Loginpage")});
        r->pushHomepage();
        QCOMPARE(r->stack(), QStringList{QStringLiteral("MainPage")});
        QCOMPARE(resets.last().at(1).toMap().value(QStringLiteral("initialTab")).toInt(), 0);
        r->pushPage(QStringLiteral("MemberCenter"));
        r->pushPage(QStringLiteral("ChangePWdStep1"));
        r->pushRePage(QStringLiteral("ChangePWdStep2"));
        QCOMPARE(r->stack(), (QStringList{QStringLiteral("MainPage"), QStringLiteral("MemberCenter"), QStringLiteral("ChangePWdStep2")}));
        r->popPage();
        QCOMPARE(r->current(), QStringLiteral("MemberCenter"));
        r->popPage();
        r->popPage(); // the last screen is never closed
        QCOMPARE(r->stack(), QStringList{QStringLiteral("MainPage")});
        QCOMPARE(pushes.count(), 2);
        QCOMPARE(replaces.count(), 2);
        QCOMPARE(pops.count(), 2);
        // Home from deep in the stack leaves the home screen alone.
        r->pushPage(QStringLiteral("MemberCenter"));
        r->pushPage(QStringLiteral("ChangePWdStep1"));
        r->pushHomepage();
        QCOMPARE(r->stack(), QStringList{QStringLiteral("MainPage")});
        QCOMPARE(resets.count(), 2);
        QCOMPARE(pushes.first().at(0).toUrl(), QUrl(QStringLiteral("qrc:/Velmora/account/MemberCenter.qml")));
    }

    void splashGate_data()
    {
        QTest::addColumn<bool>("hasProfile");
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no profile") << false << qint64(0) << QStringLiteral("loginpage");
        QTest::newRow("6 days") << true << qint64(6 * 86400) << QStringLiteral("mainpage");
        QTest::newRow("exactly 7 days") << true << qint64(7 * 86400) << QStringLiteral("mainpage");
        QTest::newRow("7 days and a second") << true << qint64(7 * 86400 + 1) << QStringLiteral("loginpage");
    }
    void splashGate()
    {
        QFETCH(bool, hasProfile);
        QFETCH(qint64, ageSeconds);
        QFETCH(QString, expected);

        QTemporaryDir profile;
        Global::reset();
        Global::configure(DeploymentSettings(), profile.path());
        const DateTime last = at("2026-12-01 09:00:00.000");
        if (hasProfile) {
            Global::user.email = Global::user.login = QStringLiteral("ada@example.org");
            Global::user.createtime = at("2026-01-01 00:00:00.000");
            Global::user.lastLogin = last;
            Global::saveProfile();
            Global::user = User();
        }
        Global::init();
        Global::waitForFirstRunFlag(); // written on a worker; the profile may go right after
        const DateTime now = last.addSecs(ageSeconds);
        Clock::setNowFunction([now]() { return now; });

        QQmlApplicationEngine engine;
        QObject *splash = startApp(engine);
        QVERIFY(splash);
        QCOMPARE(currentPage(engine), QStringLiteral("indexpage"));
        QCOMPARE(splash->property("gateDelay").toInt(), 2000);
        QMetaObject::invokeMethod(splash, "runGate");
        QTRY_COMPARE(currentPage(engine), expected);
        QCOMPARE(RouteUtils::instance()->stack().size(), 1); // the splash was replaced, not covered

        if (expected == QLatin1String("mainpage")) {
            // A valid sign-in moves lastLogin to now and saves it.
            Global::reset();
            Global::init();
            Global::waitForFirstRunFlag(); // written on a worker; the profile may go right after
            QCOMPARE(Global::user.lastLogin->usecs, now.usecs);
        }
    }

    void splashWaitsTwoSecondsByItself()
    {
        QTemporaryDir profile;
        Global::reset();
        Global::configure(DeploymentSettings(), profile.path());
        Global::init();
        Global::waitForFirstRunFlag(); // written on a worker; the profile may go right after
        // On a test clock: the gate's two seconds last 200 ms.
        IndexpageState::setTimeScale(0.1);
        QQmlApplicationEngine engine;
        QObject *splash = startApp(engine);
        QVERIFY(splash);
        QCOMPARE(splash->property("gateDelay").toInt(), 2000);
        QTest::qWait(150); // a second and a half of the gate's time
        QCOMPARE(currentPage(engine), QStringLiteral("indexpage"));
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(engine), QStringLiteral("loginpage"), 2000);
        IndexpageState::setTimeScale(1);
    }
};

VELMORA_UI_TEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
