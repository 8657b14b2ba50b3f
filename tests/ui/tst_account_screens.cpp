/*
 * Drives the account screens (sign-in, registration, password reset and change, member center,
 * account deletion, menu drawer) against a provider server started once per run. Some tests call
 * the page-state objects directly; others load the real QML window and type and click into it.
 * Before each test, init points the settings at the provider's base URL with an empty profile
 * store, adds the test account again, fixes the clock at m_now and resets the route stack; cleanup
 * unfixes the clock and runs QmlGuard's check. Tests that need another server (silent, stalled or
 * a closed port) call configure again with its base. All log output passes through capture into
 * g_log, which signInOnScreen searches for leaked secrets.
 */
#include <QtQml/QQmlExtensionPlugin>
// Imports the statically linked QML plugin so that its types are registered before any engine
// loads the window.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "ProviderServer.h"
#include "RawHttpServer.h"
#include "QuickItems.h"
#include "ui/account/ChangePWdStepState.h"
#include "ui/account/ChangePWdStepState2.h"
#include "ui/account/DeleteAccountpageState.h"
#include "ui/account/LoginpageState.h"
#include "ui/account/MemberCenterState.h"
#include "ui/account/RegisterComfirmPageState.h"
#include "ui/account/RegisterPageState.h"
#include "ui/account/ResetPwdPageState.h"
#include "ui/shell/MyDrawerState.h"
#include "ui/shell/RouteUtils.h"

#include "net/UrlUtils.h"

#include "app/Global.h"
#include "app/SignInRule.h"
#include "text/S.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The same value is given to the provider server as bytes and to the deployment settings in
// configure, so the client and the provider share one access token.
const QString kAccessToken = QStringLiteral("TokenKey-0123456789abcdef-TOKEN!");
// init adds this account to the provider with kPassword and the name Ann, and signIn uses it as
// both login and email.
const QString kEmail = QStringLiteral("ann@velmora.test");
// Besides signing in, signInOnScreen checks that no captured log line contains this text.
const QString kPassword = QStringLiteral("Secret123");

// Every message logged since init, of any type; init clears it, so each test sees only its own
// output.
QStringList g_log;
// The handler that was active before capture was installed; capture forwards each message to it,
// so output still appears.
QtMessageHandler g_previous = nullptr;
// Unlike QmlWarnings::record, this keeps every message regardless of type or category.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

// Validation errors are expected as the message preceded by 17 spaces: an error "x" is compared as
// 17 blanks followed by "x", 18 characters in all.
QString blanks17(const QString &message) { return QString(17, QLatin1Char(' ')) + message; }

} // namespace

// One test object for the whole run. The provider server, its port and the two temporary
// directories last from initTestCase to the end; Global, the clock and RouteUtils are process-wide
// and set up again in each init.
class TstAccountScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_profile;
    // The provider server's data directory, given to its constructor; resetOnScreen counts the
    // files in its outbox. m_profile is the profile path handed to Global::configure.
    QTemporaryDir m_root;
    // Created in initTestCase; it must have been opened and started before any test reaches
    // base().
    std::unique_ptr<ProviderServer> m_provider;
    // Stays 0 until start() returns; initTestCase fails the run on 0.
    quint16 m_port = 0;
    // A fixed instant returned by the clock during every test, so stored times such as lastLogin
    // can be compared exactly. The parse is dereferenced without a check.
    const DateTime m_now = *DateTime::fromText(QStringLiteral("2026-12-15 10:00:00.000"));

    // Global::reset comes before configure so nothing carries over from an earlier test, and
    // clearing prefs removes any saved profile. Tests call this again to point the client at
    // another server.
    void configure(const QString &base)
    {
        DeploymentSettings s;
        s.ApiBaseUrl = base;
        s.AccessToken = kAccessToken;
        Global::reset();
        Global::configure(s, m_profile.path());
        Global::prefs().clear();
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

    /// Signs the account in, as a finished sign-in leaves things.
    void signIn()
    {
        // Starting from a default User leaves no field set by an earlier test. The in-memory token
        // lets changePassword tell a newly issued token from this one, and saveProfile writes the
        // profile that savedProfile later reads.
        Global::user = User();
        Global::user.email = Global::user.login = kEmail;
        Global::user.name = QStringLiteral("Ann");
        Global::user.createtime = Global::user.lastLogin = m_now;
        Global::user.token = QStringLiteral("token-in-memory");
        Global::saveProfile();
    }

    // Syncing first makes the read reflect the latest writes. The profile is stored as JSON text;
    // if that text is missing or not a JSON object, the result is an empty object and every field
    // reads as empty.
    static QJsonObject savedProfile()
    {
        Global::prefs().sync();
        return QJsonDocument::fromJson(Global::prefs().value(Global::cache_name_proflie).toString().toUtf8()).object();
    }

    // Screen names from the bottom of the stack to the top: after a push onto MemberCenter it
    // reads {MemberCenter, ChangePWdStep1}.
    static QStringList stack() { return RouteUtils::instance()->stack(); }

    // The interface, taken past the splash to the sign-in screen.
    QQuickWindow *startApp(QQmlApplicationEngine &engine)
    {
        // Loads the window without resizing it or waiting for it to be exposed; the tests that
        // need a size or exposure do that themselves.
        engine.load(Screens::windowUrl());
        if (engine.rootObjects().isEmpty())
            return nullptr;
        // Null if the root object is not a window; only some callers check.
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        // The push comes after the load so the loaded window's StackView follows it to the sign-in
        // screen.
        RouteUtils::instance()->pushLoginpage();
        return window;
    }

    // QObject::findChild searches object children recursively and returns the first match of type
    // T. Unlike findItem, it does not walk the visual tree. Pass QObject for popups such as
    // alertDialog or myDrawer, which are not items.
    template<typename T = QQuickItem>
    static T *find(QQuickWindow *window, const QString &name)
    {
        return window->findChild<T *>(name);
    }

    // Within the class, this static member hides the header's free currentPage of the same name;
    // it finds the stack through findChild rather than the visual tree.
    static QQuickItem *currentPage(QQuickWindow *window)
    {
        auto *stackView = find(window, QStringLiteral("stack"));
        return stackView ? stackView->property("currentItem").value<QQuickItem *>() : nullptr;
    }

    // Forcing focus sends the keys to this field. Select-all followed by Backspace clears its old
    // text, so each call replaces the content; then each character goes as its own key click, so
    // "ann@" is four clicks and validation runs as it would for a person typing.
    static void typeInto(QQuickWindow *window, QQuickItem *field, const QString &text)
    {
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        QTest::keyClick(window, Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }


private Q_SLOTS:
    // The style is set before any engine exists. The provider must open before it starts, and a
    // port of 0 from start fails the run. The message handler goes in last.
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        S::load(QStringLiteral("en"));
        m_provider = std::make_unique<ProviderServer>(m_root.path(), kAccessToken.toUtf8());
        QVERIFY(m_provider->open());
        m_port = m_provider->start();
        QVERIFY(m_port);
        g_previous = qInstallMessageHandler(capture);
    }
    // addOrUpdateUser restores the account each time, because changePassword sets another password
    // and deleteAccount removes it. Clearing g_log last drops the messages from this setup.
    void init()
    {
        configure(base());
        QVERIFY(m_provider->addOrUpdateUser(kEmail, kPassword, QStringLiteral("Ann")));
        Clock::setNowFunction([this]() { return m_now; });
        RouteUtils::instance()->resetTo(QStringLiteral("Indexpage"));
        g_log.clear();
    }
    // An empty function puts the clock back to real time before QmlGuard's check runs.
    void cleanup() { Clock::setNowFunction({}); QmlGuard::verifyClean(); }

    // The sign-in screen as the user meets it: errors under the fields as they type,
    // Enter in the password field signs in, the profile is stored, home replaces it.
    void signInOnScreen()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        QVERIFY(window);
        // QTRY is needed because the sign-in screen reaches the StackView after pushLoginpage, not
        // at once.
        QTRY_COMPARE(currentPage(window) ? currentPage(window)->objectName() : QString(), QStringLiteral("loginpage"));
        auto *email = find(window, QStringLiteral("loginEmailInput"));
        auto *password = find(window, QStringLiteral("loginPasswordInput"));
        QVERIFY(email && password);
        QTRY_VERIFY(email->hasActiveFocus());
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
        // The screen's state object is a child of the window, so findChild reaches it without
        // knowing where the page sits.
        auto *state = window->findChild<LoginpageState *>();

        // The error must be set as soon as the keys arrive (plain QCOMPARE, no waiting); only the
        // error label's visibility is polled.
        typeInto(window, email, QStringLiteral("ann@"));
        QCOMPARE(state->emailError(), blanks17(S::txt_login_usrname_err()));
        QTRY_VERIFY(find(window, QStringLiteral("loginEmailError"))->isVisible());
        typeInto(window, email, kEmail);
        QCOMPARE(state->emailError(), QString());
        // A password of six spaces is rejected in the same way as the bad address above.
        typeInto(window, password, QStringLiteral("      "));
        QCOMPARE(state->passwordError(), blanks17(S::txt_login_pwd_err()));

        // Tab moves from the password to the sign-in button.
        password->forceActiveFocus();
        // The password field is focused again first, because the Tab has to start from it.
        QTest::keyClick(window, Qt::Key_Tab);
        QTRY_VERIFY(find(window, QStringLiteral("loginButton"))->hasActiveFocus());

        typeInto(window, password, kPassword);
        // Return in the password field submits. Home then replaces the sign-in screen, so the
        // stack holds MainPage alone.
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(stack(), QStringList{QStringLiteral("MainPage")});

        QCOMPARE(Global::user.login, kEmail);
        QVERIFY(!Global::user.token.isEmpty());
        // After a real sign-in, lastLogin is stored as the fixed clock, createtime comes from the
        // server and so differs from it, the token is stored empty, and no cookie key is written.
        const QJsonObject profile = savedProfile();
        QCOMPARE(profile.value(QStringLiteral("login")).toString(), kEmail);
        QCOMPARE(profile.value(QStringLiteral("lastLogin")).toString(), m_now.toText());
        QVERIFY(profile.value(QStringLiteral("createtime")).toString() != m_now.toText()); // the server's
        QCOMPARE(profile.value(QStringLiteral("token")).toString(), QString());
        QVERIFY(!Global::prefs().contains(QStringLiteral("cookie")));

        // One log line must name the user, and no captured line may contain the password or the
        // token issued by the server.
        QVERIFY(g_log.contains(QStringLiteral("Login: username=") + kEmail));
        for (const QString &line : std::as_const(g_log)) {
            QVERIFY2(!line.contains(kPassword) && !line.contains(Global::user.token), qPrintable(line));
        }
    }

    // In a narrow window (480 px, or the narrowest) the errors under the fields wrap inside their column: each
    // fits its field, and the long password error takes more than one line, none cut.
    void signInErrorsWrapWhenNarrow_data()
    {
        // Each row gives a language and a window width; the last row uses 360 px with German.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("English") << QStringLiteral("en") << 480;
        QTest::newRow("German") << QStringLiteral("de") << 480;
        QTest::newRow("Japanese") << QStringLiteral("jp") << 480;
        QTest::newRow("German, narrowest window") << QStringLiteral("de") << 360;
    }
    void signInErrorsWrapWhenNarrow()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        S::load(language);
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        QVERIFY(window);
        // Width comes from the row; 700 px of height is chosen for all rows.
        window->resize(width, 700);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(settledPage(window), QStringLiteral("loginpage"));
        // A partial address and a three-character password make both error labels appear.
        typeInto(window, find(window, QStringLiteral("loginEmailInput")), QStringLiteral("ann@"));
        typeInto(window, find(window, QStringLiteral("loginPasswordInput")), QStringLiteral("abc"));
        S::load(QStringLiteral("en"));

        // For each error label: it lies within its field, its painted text fits its width without
        // truncation, and the field ends inside the window.
        for (const char *name : {"loginEmailError", "loginPasswordError"}) {
            QQuickItem *error = find(window, QString::fromLatin1(name));
            QVERIFY2(error, name);
            QTRY_VERIFY2(error->isVisible(), name);
            // Once the layouts have placed it: they do so when polished, before the next frame.
            for (QQuickItem *up = error; up; up = up->parentItem())
                up->ensurePolished();
            // The field is taken to be the error label's parent item, so the checks below measure
            // in that item's coordinates.
            QQuickItem *field = error->parentItem();
            // For example, a label 200 px wide placed at x 10 in its field gives the rectangle 10
            // to 210, which must lie within 0 and the field's width.
            const QRectF inField = error->mapRectToItem(field, QRectF(0, 0, error->width(), error->height()));
            // The message is printed only when a check fails and gives each measured width and
            // edge.
            const QString where = QStringLiteral("%1: %2 px wide (%3 painted) at %4 in a field of %5 px ending at %6 of %7")
                                      .arg(QLatin1String(name)).arg(error->width()).arg(error->property("contentWidth").toReal())
                                      .arg(inField.x()).arg(field->width())
                                      .arg(field->mapToScene(QPointF(field->width(), 0)).x()).arg(window->width());
            // Allows half a pixel of rounding at the right edge.
            QVERIFY2(inField.left() >= 0 && inField.right() <= field->width() + 0.5, qPrintable(where));
            QVERIFY2(error->property("contentWidth").toReal() <= error->width() + 0.5, qPrintable(where));
            QVERIFY2(!error->property("truncated").toBool(), qPrintable(where));
            QVERIFY2(field->mapToScene(QPointF(field->width(), 0)).x() <= window->width(), qPrintable(where));
        }
        // If the long password error takes more than one line, it has wrapped rather than
        // stretched its field.
        QVERIFY(find(window, QStringLiteral("loginPasswordError"))->property("lineCount").toInt() > 1);
    }

    // A server that does not answer: the screen says the sign-in is under way, and further
    // presses and Returns send nothing more.
    void signInAgainstASilentServer()
    {
        // The reply would be a 500 with a short body. With holding switched on, the server keeps
        // each request unanswered until holding is switched off.
        RawHttpServer silent([](const QByteArray &, const QByteArray &) {
            return RawHttpServer::Answer{RawHttpServer::response(500, "late")};
        });
        silent.setHolding(true);
        configure(silent.base());
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        QVERIFY(window);
        QTRY_COMPARE(currentPage(window) ? currentPage(window)->objectName() : QString(), QStringLiteral("loginpage"));
        auto *password = find(window, QStringLiteral("loginPasswordInput"));
        auto *button = find(window, QStringLiteral("loginButton"));
        auto *busy = find(window, QStringLiteral("loginBusy"));
        QVERIFY(password && button && busy);
        QCOMPARE(button->property("text").toString(), S::txt_login_btn());
        QVERIFY(!busy->isVisible());
        typeInto(window, find(window, QStringLiteral("loginEmailInput")), kEmail);
        typeInto(window, password, kPassword);
        QTest::keyClick(window, Qt::Key_Return);

        // One held request means the sign-in has reached the server and is now waiting for its
        // answer.
        QTRY_COMPARE(silent.heldCount(), 1);
        QCOMPARE(button->property("text").toString(), S::signing_in());
        QVERIFY(busy->isVisible());
        // A second Return and a click while the first request is held; after 300 ms the server
        // must still have seen only one target and the screen must not have moved.
        password->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Return);
        clickItem(button);
        QTest::qWait(300);
        QCOMPARE(silent.targets.size(), 1);
        QCOMPARE(stack(), QStringList{QStringLiteral("Loginpage")});

        // The answer comes at last: a failure, and the form is ready again.
        auto *state = window->findChild<LoginpageState *>();
        // The spy is attached before the answer is released, so it sees the single alert that the
        // 500 produces.
        QSignalSpy alerts(state, &AccountPage::alertRequested);
        // Releasing the held request delivers the 500, which must produce one alert and restore
        // the button text and the hidden busy indicator.
        silent.setHolding(false);
        QTRY_COMPARE(alerts.count(), 1);
        QCOMPARE(button->property("text").toString(), S::txt_login_btn());
        QVERIFY(!busy->isVisible());
        clickItem(find(window, QStringLiteral("alertOk")));
    }

    // An answer that stops after its headers: the sign-in ends at the stall limit and says so
    // (not a wrong password); leaving the screen while a sign-in runs closes its connection.
    void signInAgainstAStalledServer()
    {
        RawHttpServer stalled([](const QByteArray &, const QByteArray &) {
            return RawHttpServer::Answer{RawHttpServer::head(-1, "application/json"), -1, true, 0, true};
        });
        configure(stalled.base());
        // A 300 ms stall limit makes the stalled answer fail quickly instead of waiting out the
        // default limit.
        UrlUtils::Limits limits;
        limits.stallMs = 300;
        UrlUtils::setDefaultLimits(limits);
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        QVERIFY(window);
        QTRY_VERIFY(window->findChild<LoginpageState *>());
        auto *state = window->findChild<LoginpageState *>();
        auto *button = find(window, QStringLiteral("loginButton"));
        QSignalSpy alerts(state, &AccountPage::alertRequested);
        typeInto(window, find(window, QStringLiteral("loginEmailInput")), kEmail);
        typeInto(window, find(window, QStringLiteral("loginPasswordInput")), kPassword);
        QTest::keyClick(window, Qt::Key_Return);

        // Exactly one alert, carrying the stall message rather than the wrong-password one, shown
        // in the alert dialog's text.
        QTRY_COMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(1).toString(), S::api_err_stalled(QStringLiteral("1")));
        QTRY_VERIFY(find<QObject>(window, QStringLiteral("alertDialog")));
        QCOMPARE(find(window, QStringLiteral("alertMessage"))->property("text").toString(), alerts.first().at(1).toString());
        clickItem(find(window, QStringLiteral("alertOk")));
        QTRY_VERIFY(!find<QObject>(window, QStringLiteral("alertDialog")));
        QCOMPARE(button->property("text").toString(), S::txt_login_btn());
        // Once the stall ends the sign-in, its connection to the server is closed.
        QTRY_COMPARE(stalled.openConnections(), 0);

        // With the default limits back, the second sign-in stays open: a second target and one
        // open connection. Leaving for the register screen must close that connection without
        // raising another alert.
        UrlUtils::setDefaultLimits({});
        clickItem(button);
        QTRY_COMPARE(stalled.targets.size(), 2);
        QTRY_COMPARE(stalled.openConnections(), 1);
        clickItem(find(window, QStringLiteral("loginRegister")));
        QTRY_COMPARE(stack(), QStringList{QStringLiteral("RegisterPage")});
        QTRY_COMPARE(stalled.openConnections(), 0);
        QCOMPARE(alerts.count(), 1);
    }

    // A refused sign-in shows its dialog and changes nothing; no server says so instead.
    void signInFailures_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("wrong password") << true;
        QTest::newRow("no server") << false;
    }
    void signInFailures()
    {
        QFETCH(bool, reachable);
        // Listening on port 0 gets a free port from the system; closing it at once leaves a local
        // address with nothing behind it, so the sign-in fails to connect.
        if (!reachable) {
            QTcpServer s;
            s.listen(QHostAddress::LocalHost, 0);
            const quint16 closed = s.serverPort();
            s.close();
            configure(QStringLiteral("http://127.0.0.1:%1/").arg(closed));
        }
        // A saved profile exists before the attempt, and its raw bytes are kept so the end of the
        // test can prove the failed sign-in wrote nothing.
        signIn();
        const QByteArray before = Global::prefs().value(Global::cache_name_proflie).toByteArray();

        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        QTRY_VERIFY(window->findChild<LoginpageState *>());
        auto *state = window->findChild<LoginpageState *>();
        QSignalSpy alerts(state, &AccountPage::alertRequested);
        // The state object is driven directly; the dialog is still checked on screen.
        state->setEmail(kEmail);
        state->setPassword(QStringLiteral("Wrong1234"));
        state->login();
        QTRY_COMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(0).toString(), S::txt_login_failed_title());
        // Title and message come from the alert's arguments 0 and 1; the message depends on
        // whether the server could be reached.
        QCOMPARE(alerts.first().at(1).toString(), reachable ? S::txt_login_failed_msg() : S::err_network());
        QTRY_VERIFY(find<QObject>(window, QStringLiteral("alertDialog")));
        QCOMPARE(find(window, QStringLiteral("alertMessage"))->property("text").toString(), alerts.first().at(1).toString());
        clickItem(find(window, QStringLiteral("alertOk")));
        QTRY_VERIFY(!find<QObject>(window, QStringLiteral("alertDialog")));
        QCOMPARE(stack(), QStringList{QStringLiteral("Loginpage")});
        // Byte for byte the same profile as before the attempt.
        QCOMPARE(Global::prefs().value(Global::cache_name_proflie).toByteArray(), before);
    }

    void registration()
    {
        // No window here: the state objects are constructed directly and work against RouteUtils'
        // stack alone.
        RouteUtils::instance()->pushRePage(QStringLiteral("RegisterPage"));
        RegisterPageState first;
        QSignalSpy alerts(&first, &AccountPage::alertRequested);
        // Both entries are rejected locally: both errors are set and the state never becomes busy,
        // so nothing is sent.
        first.setProperty("email", QStringLiteral("new@velmora"));
        first.setProperty("password", QStringLiteral("abcdefgh"));
        first.next();
        QCOMPARE(first.emailError(), blanks17(S::txt_login_usrname_err()));
        QCOMPARE(first.passwordError(), blanks17(S::txt_login_pwd_err()));
        QVERIFY(!first.busy());

        // Valid entries with an address the provider already has: the refusal arrives as an alert
        // and the screen stays.
        first.setProperty("email", kEmail);
        first.setProperty("password", QStringLiteral("abcd1234"));
        first.next();
        QTRY_COMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(1).toString(), S::email_is_already_exists());
        QCOMPARE(stack(), QStringList{QStringLiteral("RegisterPage")});

        // A double press opens the second step once.
        first.setProperty("email", QStringLiteral("New@velmora.test"));
        // Two quick calls must open the second step only once; the 100 ms wait gives a duplicate
        // push time to show up before the count is checked.
        first.next();
        first.next();
        QTRY_COMPARE(stack(), (QStringList{QStringLiteral("RegisterPage"), QStringLiteral("RegisterComfirmPage")}));
        QTest::qWait(100);
        QCOMPARE(stack().size(), 2);
        // The first step hands its address and password to the second through Global::tempStr, as
        // a two-item list.
        QCOMPARE(Global::tempStr.toStringList(), (QStringList{QStringLiteral("New@velmora.test"), QStringLiteral("abcd1234")}));

        RegisterComfirmPageState second;
        QSignalSpy secondAlerts(&second, &AccountPage::alertRequested);
        // An address differing only in letter case and a password with a trailing space both fail
        // to match the first step's entries.
        second.setProperty("email", QStringLiteral("new@velmora.test")); // letter case differs
        second.setProperty("password", QStringLiteral("abcd1234 "));
        second.next();
        QCOMPARE(second.property("emailError").toString(), blanks17(S::txt_login_usrname_err()));
        QCOMPARE(second.property("passwordError").toString(), blanks17(S::txt_login_pwd_err()));

        second.setProperty("email", QStringLiteral("New@velmora.test"));
        second.setProperty("password", QStringLiteral("abcd1234"));
        second.setProperty("name", QString());
        // The first call goes out and leaves the state busy; the second call made while it is busy
        // must send nothing.
        second.next();
        QVERIFY(second.busy());
        second.next(); // in flight: sends nothing
        QTRY_COMPARE(stack(), QStringList{QStringLiteral("MainPage")}); // home alone, nothing under it
        QTest::qWait(200);
        // No alert within 200 ms means only one registration reached the server; a second one
        // would have been refused with an alert.
        QCOMPARE(secondAlerts.count(), 0); // a second registration would have been refused
        QCOMPARE(Global::user.login, QStringLiteral("New@velmora.test"));
        QCOMPARE(Global::user.name, QString());
        // A new account's lastLogin is the fixed clock, and the profile is stored with the new
        // login and an empty token.
        QCOMPARE(*Global::user.lastLogin, m_now);
        QCOMPARE(savedProfile().value(QStringLiteral("login")).toString(), QStringLiteral("New@velmora.test"));
        QCOMPARE(savedProfile().value(QStringLiteral("token")).toString(), QString());

        // The same address again is refused by the server: the dialog, nothing stored.
        second.next();
        QTRY_COMPARE(secondAlerts.count(), 1);
        QCOMPARE(secondAlerts.first().at(0).toString(), S::register_failed());
        QCOMPARE(secondAlerts.first().at(1).toString(), S::reregistration_please());
    }

    void resetOnScreen()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        QTRY_VERIFY(window->findChild<LoginpageState *>());
        // Waiting for the stack to stop moving keeps the click from landing during the transition.
        QTRY_VERIFY(!find(window, QStringLiteral("stack"))->property("busy").toBool());
        clickItem(find(window, QStringLiteral("loginResetPwd")));
        QTRY_COMPARE(currentPage(window) ? currentPage(window)->objectName() : QString(), QStringLiteral("resetpwdpage"));
        QTRY_VERIFY(!find(window, QStringLiteral("stack"))->property("busy").toBool());
        auto *state = window->findChild<ResetPwdPageState *>();
        QSignalSpy confirms(state, &AccountPage::confirmRequested);
        QSignalSpy alerts(state, &AccountPage::alertRequested);

        // With no address entered, reset only sets the address error and asks for no confirmation.
        state->reset();
        QCOMPARE(state->emailError(), blanks17(S::txt_login_usrname_err()));
        QCOMPARE(confirms.count(), 0);

        // "Cancel" sends nothing.
        state->setEmail(kEmail);
        // Cancelling the confirmation dialog must leave the provider's outbox without files.
        clickItem(find(window, QStringLiteral("resetButton")));
        QTRY_VERIFY(find<QObject>(window, QStringLiteral("baseDialog")));
        QCOMPARE(find(window, QStringLiteral("baseDialogContent"))->property("text").toString(), S::txt_resetpwd_ok());
        clickItem(find(window, QStringLiteral("baseDialogCancel")));
        QTRY_VERIFY(!find<QObject>(window, QStringLiteral("baseDialog")));
        QTest::qWait(100);
        QVERIFY(QDir(m_provider->outboxDir()).entryList(QDir::Files).isEmpty());

        // An unknown address: the failure is said, the screen stays.
        state->setEmail(QStringLiteral("nobody@velmora.test"));
        // confirmReset skips the dialog; an unknown address gives an alert whose text starts with
        // the reset failure message, and the screen stays.
        state->confirmReset();
        QTRY_COMPARE(alerts.count(), 1);
        QVERIFY(alerts.first().at(1).toString().startsWith(S::reset_failed()));
        QCOMPARE(stack(), QStringList{QStringLiteral("ResetPwdPage")});
        QTRY_VERIFY(find(window, QStringLiteral("alertOk")));
        clickItem(find(window, QStringLiteral("alertOk")));
        QTRY_VERIFY(!find<QObject>(window, QStringLiteral("alertDialog")));

        state->setEmail(kEmail);
        // Confirming with the known address returns to the sign-in screen and puts exactly one
        // file in the outbox.
        clickItem(find(window, QStringLiteral("resetButton")));
        QTRY_VERIFY(find<QObject>(window, QStringLiteral("baseDialogConfirm")));
        clickItem(find(window, QStringLiteral("baseDialogConfirm")));
        QTRY_COMPARE(stack(), QStringList{QStringLiteral("Loginpage")});
        QCOMPARE(QDir(m_provider->outboxDir()).entryList(QDir::Files).size(), 1);
    }

    void changePassword()
    {
        signIn();
        RouteUtils *r = RouteUtils::instance();
        r->pushRePage(QStringLiteral("MemberCenter"));
        MemberCenterState center;
        // The first step is pushed above the member center, which stays beneath it.
        center.changePassword();
        QCOMPARE(stack(), (QStringList{QStringLiteral("MemberCenter"), QStringLiteral("ChangePWdStep1")}));

        ChangePWdStepState step1;
        // A password padded with spaces is rejected.
        step1.setProperty("password", QStringLiteral("  abcd  "));
        step1.next();
        QCOMPARE(step1.passwordError(), blanks17(S::txt_login_pwd_err()));
        step1.setProperty("password", QStringLiteral("New+pw"));
        // The accepted password goes into Global::tempStr, and the second step replaces the first
        // on the stack.
        step1.next();
        QCOMPARE(Global::tempStr.toString(), QStringLiteral("New+pw"));
        QCOMPARE(stack(), (QStringList{QStringLiteral("MemberCenter"), QStringLiteral("ChangePWdStep2")}));

        ChangePWdStepState2 step2;
        QSignalSpy alerts(&step2, &AccountPage::alertRequested);
        // A repeat with a trailing space does not match: only the field error is set, with no
        // alert and no request.
        step2.setProperty("password", QStringLiteral("New+pw "));
        step2.change();
        QCOMPARE(step2.passwordError(), blanks17(S::txt_login_pwd_err()));
        QCOMPARE(alerts.count(), 0);
        step2.setProperty("password", QStringLiteral("New+pw"));
        // Success alert, a token different from signIn's in-memory one, and the provider accepting
        // the new password; outcomeClosed then takes the step off, leaving the member center.
        step2.change();
        QTRY_COMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(1).toString(), S::txt_modify_pwd_done());
        QVERIFY(Global::user.token != QStringLiteral("token-in-memory"));
        QVERIFY(m_provider->accounts().verify(kEmail, QStringLiteral("New+pw")));
        step2.outcomeClosed();
        QCOMPARE(stack(), QStringList{QStringLiteral("MemberCenter")});

        // A failed request shows why, not "Password Changed!".
        configure(QStringLiteral("http://127.0.0.1:1/"));
        signIn();
        Global::tempStr = QStringLiteral("New+pw");
        step2.change();
        QTRY_COMPARE(alerts.count(), 2);
        QCOMPARE(alerts.last().at(1).toString(), S::err_network());
        // A failed change reports the network error and keeps the old in-memory token.
        QCOMPARE(Global::user.token, QStringLiteral("token-in-memory"));
    }

    // The first step's entries reach the second step through Global::tempStr, which the second
    // step empties as it opens: no password stays in a process-wide static once the step has it.
    void handOverLeavesNoPasswordBehind()
    {
        signIn();
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        // Waits until the named screen is on top and the stack has stopped moving, so the next
        // lookups and clicks hit the screen in view.
        auto shown = [&](const char *objectName) {
            QTRY_COMPARE(currentPage(window) ? currentPage(window)->objectName() : QString(), QString::fromLatin1(objectName));
            QTRY_VERIFY(!find(window, QStringLiteral("stack"))->property("busy").toBool());
        };
        auto showPage = [&](const char *page, const char *objectName) {
            RouteUtils::instance()->pushRePage(QString::fromLatin1(page));
            shown(objectName);
        };

        showPage("ChangePWdStep1", "changepwdstep1");
        typeInto(window, find(window, QStringLiteral("changePwd1PasswordInput")), QStringLiteral("Next+pw9"));
        clickItem(find(window, QStringLiteral("changePwd1Next")));
        shown("changepwdstep2");
        // Once the second step is open, the handed-over value is gone from Global::tempStr.
        QVERIFY(!Global::tempStr.isValid());
        typeInto(window, find(window, QStringLiteral("changePwd2PasswordInput")), QStringLiteral("Next+pw9"));
        clickItem(find(window, QStringLiteral("changePwd2Change")));
        QTRY_VERIFY(find<QObject>(window, QStringLiteral("alertDialog")));
        QCOMPARE(find(window, QStringLiteral("alertMessage"))->property("text").toString(), S::txt_modify_pwd_done());
        clickItem(find(window, QStringLiteral("alertOk")));
        QTRY_VERIFY(!find<QObject>(window, QStringLiteral("alertDialog")));

        showPage("RegisterPage", "registerpage");
        typeInto(window, find(window, QStringLiteral("registerEmailInput")), QStringLiteral("fresh@velmora.test"));
        typeInto(window, find(window, QStringLiteral("registerPasswordInput")), QStringLiteral("abcd1234"));
        clickItem(find(window, QStringLiteral("registerNext")));
        shown("registercomfirmpage");
        // The register confirmation step empties tempStr on opening in the same way as the
        // password step.
        QVERIFY(!Global::tempStr.isValid());
        typeInto(window, find(window, QStringLiteral("comfirmEmailInput")), QStringLiteral("fresh@velmora.test"));
        typeInto(window, find(window, QStringLiteral("comfirmPasswordInput")), QStringLiteral("abcd1234"));
        clickItem(find(window, QStringLiteral("comfirmNext")));
        QTRY_COMPARE(stack(), QStringList{QStringLiteral("MainPage")}); // home alone, nothing under it
        QCOMPARE(Global::user.login, QStringLiteral("fresh@velmora.test"));
    }

    void logout()
    {
        signIn();
        RouteUtils::instance()->pushRePage(QStringLiteral("MemberCenter"));
        MemberCenterState center;
        // Logging out clears the signed-in state at once and leaves the sign-in screen alone on
        // the stack.
        center.logout();
        QVERIFY(!Global::user.isSignedIn());
        QCOMPARE(stack(), QStringList{QStringLiteral("Loginpage")});
        // Reset followed by init reloads the user from storage, as a restart would; the signed-in
        // state must not come back.
        Global::reset();
        Global::init();
        Global::waitForFirstRunFlag(); // written on a worker; the profile may go right after
        QVERIFY(!SignInRule::isValid(Global::user, m_now));
    }

    void deleteAccount()
    {
        signIn();
        RouteUtils::instance()->pushRePage(QStringLiteral("MemberCenter"));
        MemberCenterState center;
        // Opening the cancellation screen replaces the member center rather than stacking above
        // it.
        center.openCancellation();
        QCOMPARE(stack(), QStringList{QStringLiteral("DeleteAccountpage")});

        DeleteAccountpageState page;
        QSignalSpy confirms(&page, &AccountPage::confirmRequested);
        QSignalSpy alerts(&page, &AccountPage::alertRequested);
        page.setEmail(kEmail);
        // A password with spaces inside is rejected before any confirmation is asked for.
        page.setPassword(QStringLiteral(" 12 45 "));
        page.deleteAccount();
        QCOMPARE(page.passwordError(), blanks17(S::txt_login_pwd_err()));
        QCOMPARE(confirms.count(), 0);

        // Refused: said in a dialog, still signed in, nothing stored.
        page.setPassword(QStringLiteral("Wrong1234"));
        // A well-formed password asks for confirmation, sending nothing; confirmDelete then sends
        // the request.
        page.deleteAccount();
        QCOMPARE(confirms.count(), 1);
        QCOMPARE(confirms.first().at(1).toString(), S::txt_cancellation_content());
        page.confirmDelete();
        QTRY_COMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(1).toString(), S::delete_account_failed());
        QVERIFY(Global::user.isSignedIn());
        QCOMPARE(savedProfile().value(QStringLiteral("login")).toString(), kEmail);
        QCOMPARE(stack(), QStringList{QStringLiteral("DeleteAccountpage")});
        QVERIFY(m_provider->accounts().exists(kEmail));

        // confirmDelete can be called again without a new confirmation prompt. With the right
        // password the account is removed from the provider, the user is signed out and the stored
        // login is empty.
        page.setPassword(kPassword);
        page.confirmDelete();
        QTRY_COMPARE(stack(), QStringList{QStringLiteral("Loginpage")});
        QVERIFY(!Global::user.isSignedIn());
        QCOMPARE(savedProfile().value(QStringLiteral("login")).toString(), QString());
        QVERIFY(!m_provider->accounts().exists(kEmail));

        // Leaving by the sign-in icon keeps the user signed in.
        signIn();
        RouteUtils::instance()->pushRePage(QStringLiteral("DeleteAccountpage"));
        page.openLogin();
        QCOMPARE(stack(), QStringList{QStringLiteral("Loginpage")});
        QVERIFY(Global::user.isSignedIn());
    }

    // The member center's buttons and the account deletion, clicked as a person does.
    void memberCenterByItsButtons()
    {
        signIn();
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        // 800 by 800 gives the member center and the deletion screen room for their buttons.
        window->resize(800, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto shown = [&](const char *objectName) {
            QTRY_COMPARE(currentPage(window) ? currentPage(window)->objectName() : QString(), QString::fromLatin1(objectName));
            QTRY_VERIFY(!find(window, QStringLiteral("stack"))->property("busy").toBool());
        };
        // On the screen in view: a replaced screen may linger a moment before it is deleted.
        auto onPage = [&](const char *name) { return currentPage(window)->findChild<QQuickItem *>(QString::fromLatin1(name)); };
        auto showCenter = [&]() {
            RouteUtils::instance()->pushRePage(QStringLiteral("MemberCenter"));
            shown("membercenter");
        };

        showCenter();
        clickItem(onPage("memberChangePassword"));
        shown("changepwdstep1");

        showCenter();
        clickItem(onPage("memberCancellation"));
        shown("deleteaccountpage");
        typeInto(window, onPage("deleteEmailInput"), kEmail);
        typeInto(window, onPage("deletePasswordInput"), kPassword);
        clickItem(onPage("deleteButton"));
        QQuickItem *confirm = nullptr;
        // The confirmation button must exist and be visible before it is clicked.
        QTRY_VERIFY((confirm = find(window, QStringLiteral("baseDialogConfirm"))) && confirm->isVisible());
        clickItem(confirm);
        shown("loginpage");
        QVERIFY(!Global::user.isSignedIn());
        QVERIFY(!m_provider->accounts().exists(kEmail));

        // The deletion signed the user out, so signIn runs again before the logout button is
        // tried.
        signIn();
        showCenter();
        clickItem(onPage("memberLogout"));
        shown("loginpage");
        QVERIFY(!Global::user.isSignedIn());
    }

    void drawer()
    {
        signIn();
        MyDrawerState menu;
        // The header shows the user's name, or the email when the name is empty.
        QCOMPARE(menu.headerText(), QStringLiteral("Ann"));
        Global::user.name = QString();
        QCOMPARE(menu.headerText(), kEmail);

        RouteUtils *r = RouteUtils::instance();
        r->resetTo(QStringLiteral("MainPage"));
        QSignalSpy pushes(r, &RouteUtils::pushRequested);
        // Each entry page is opened in turn, then a screen that is not an entry, which must not be
        // pushed.
        for (const QString &page : MyDrawerState::entryPages())
            menu.openEntry(page);
        menu.openEntry(QStringLiteral("Loginpage")); // a screen, but not an entry
        // Screens that are not built in are skipped, never pushed.
        QStringList expected{QStringLiteral("MainPage")};
        for (const QString &page : MyDrawerState::entryPages()) {
            // An entry whose URL comes back empty is not built in and is expected to be skipped.
            if (!RouteUtils::urlFor(page).isEmpty())
                expected.append(page);
        }
        QCOMPARE(stack(), expected);
        QVERIFY(expected.contains(QStringLiteral("MemberCenter")));
        // The first push's second argument is a map carrying initialTab 0.
        QCOMPARE(pushes.first().at(1).toMap().value(QStringLiteral("initialTab")).toInt(), 0);
        // An unknown screen name leaves the stack unchanged.
        r->pushPage(QStringLiteral("NoSuchScreen"));
        QCOMPARE(stack(), expected);
    }

    // The window's StackView holds what RouteUtils holds: a replaced screen leaves the ones beneath.
    void stackViewFollowsRoutes()
    {
        signIn();
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        auto *stackView = find(window, QStringLiteral("stack"));
        RouteUtils *r = RouteUtils::instance();
        r->pushPage(QStringLiteral("MemberCenter"));
        r->pushPage(QStringLiteral("ChangePWdStep1"));
        // The replacing push swaps the first step for the second, so the StackView depth must
        // still match the route stack's size.
        r->pushRePage(QStringLiteral("ChangePWdStep2"));
        QTRY_COMPARE(currentPage(window)->objectName(), QStringLiteral("changepwdstep2"));
        QCOMPARE(stackView->property("depth").toInt(), r->stack().size());
        ChangePWdStepState2 *step2 = window->findChild<ChangePWdStepState2 *>();
        // Closing the outcome takes the second step off in both the routes and the view.
        step2->outcomeClosed();
        QTRY_COMPARE(currentPage(window)->objectName(), QStringLiteral("membercenter"));
        QCOMPARE(stackView->property("depth").toInt(), r->stack().size());
    }

    // The menu on screen: the user's name in its header, an entry opens its screen on top.
    void drawerOnScreen()
    {
        signIn();
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        RouteUtils::instance()->pushRePage(QStringLiteral("MemberCenter"));
        QTRY_COMPARE(currentPage(window) ? currentPage(window)->objectName() : QString(), QStringLiteral("membercenter"));
        QTRY_VERIFY(!find(window, QStringLiteral("stack"))->property("busy").toBool());
        // Opening the menu from the member center; a position of 1.0 means the drawer has finished
        // sliding open.
        clickItem(find(window, QStringLiteral("memberCenterMenu")));
        auto *drawer = find<QObject>(window, QStringLiteral("myDrawer"));
        QVERIFY(drawer);
        QTRY_COMPARE(drawer->property("position").toDouble(), 1.0);
        QCOMPARE(find(window, QStringLiteral("drawerUser"))->property("text").toString(), QStringLiteral("Ann"));
        // The drawer's entry is found by walking the visual tree from the content item.
        clickItem(findItem(window->contentItem(), QStringLiteral("drawerMemberCenter")));
        // The entry pushes a second member center on top of the first instead of going back to it.
        QTRY_COMPARE(stack(), (QStringList{QStringLiteral("MemberCenter"), QStringLiteral("MemberCenter")}));
        QTRY_VERIFY(!drawer->property("visible").toBool());
    }

    // Every account screen builds in the real window.
    void screensBuild_data()
    {
        // Each row pairs a route name with the object name its screen's root item carries.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("objectName");
        QTest::newRow("register") << "RegisterPage" << "registerpage";
        QTest::newRow("register confirm") << "RegisterComfirmPage" << "registercomfirmpage";
        QTest::newRow("reset") << "ResetPwdPage" << "resetpwdpage";
        QTest::newRow("change 1") << "ChangePWdStep1" << "changepwdstep1";
        QTest::newRow("change 2") << "ChangePWdStep2" << "changepwdstep2";
        QTest::newRow("member center") << "MemberCenter" << "membercenter";
        QTest::newRow("delete") << "DeleteAccountpage" << "deleteaccountpage";
    }
    void screensBuild()
    {
        QFETCH(QString, page);
        QFETCH(QString, objectName);
        signIn();
        QQmlApplicationEngine engine;
        QQuickWindow *window = startApp(engine);
        QTRY_VERIFY(currentPage(window));
        // Replacing the current screen with each route must bring up a page with the expected
        // object name.
        RouteUtils::instance()->pushRePage(page);
        QTRY_COMPARE(currentPage(window)->objectName(), objectName);
    }
};

VELMORA_UI_TEST_MAIN(TstAccountScreens)
#include "tst_account_screens.moc"
