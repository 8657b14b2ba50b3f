/*
 * Tests the account client end to end against local HTTP servers. A RecordingServer captures each
 * request, so the tests can check the method, path, query order and encoding, and the token for
 * each operation. Data rows map a server's status, body and content type to the result each
 * operation reports. A raw server drives the size, stall and deadline limits and cancellation
 * through its context. Further tests check CookieManager's per-host rules and run a full account
 * cycle against an in-process provider. Every test calls configure() before building a UrlUtils,
 * so Global holds that test's base address and token key.
 */
#include "HttpListener.h"
#include "ProcStatus.h"
#include "ProviderServer.h"
#include "RawHttpServer.h"
#include "TestWait.h"

#include "app/Global.h"
#include "exam/EncryptUtils.h"
#include "net/AccountToken.h"
#include "net/CookieManager.h"
#include "net/HttpUtil.h"
#include "net/UrlUtils.h"
#include "text/S.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Token key used by most tests; tokens() decrypts with it, and failuresGiveMessages compares a
// row's key against it to pick out the rows where only the key is bad.
const QString kAccessToken = QStringLiteral("TokenKey-0123456789abcdef-TOKEN!");

/// Answers every request with the reply set last and keeps what it received.
class RecordingServer
{
public:
    // The handler appends each request and returns the reply current at that moment, so assigning
    // reply between calls changes only later answers. Port 0 lets the system choose a free port;
    // tests check that port is non-zero before using the server.
    explicit RecordingServer(const QHostAddress &address = QHostAddress::LocalHost)
        : m_listener([this](const HttpRequest &r) {
              requests.append(r);
              return reply;
          }),
          m_address(address)
    {
        port = m_listener.listen(address, 0);
    }
    QString base() const { return QStringLiteral("http://%1:%2/").arg(m_address.toString()).arg(port); }
    // Replaces the whole reply with one that has no extra headers; tests that need Set-Cookie
    // headers assign reply directly instead.
    void answer(int status, const QByteArray &body, const QByteArray &contentType = "text/plain; charset=utf-8")
    {
        reply = HttpReply{status, body, contentType, {}};
    }

    // requests and reply are declared before m_listener, so they are built before the handler can
    // run and destroyed after the listener is gone.
    QList<HttpRequest> requests;
    // Until answer() is called, every request gets status 200 with body "true".
    HttpReply reply = HttpReply::text(200, "true");
    quint16 port = 0;

private:
    HttpListener m_listener;
    QHostAddress m_address;
};

/// A port on 127.0.0.1 that nobody listens on.
quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

// Uses QUrl::toPercentEncoding's defaults, which leave only letters, digits and "-._~" as they
// are; e.g. "a+b@c" becomes "a%2Bb%40c".
QByteArray enc(const QString &s) { return QUrl::toPercentEncoding(s); }

// The token the client is expected to send: the plain token of the password, encoded with the
// configured token key. value() assumes encoding succeeded, so configure() must already have run
// with a valid key.
QString tokenOf(const QString &password)
{
    return AccountToken::EncodeToken(UrlUtils::plainToken(password)).value();
}

} // namespace

class TstUrlUtils : public QObject
{
    Q_OBJECT

    QTemporaryDir m_profile;

    // Global::reset() drops the previous test's state before configure(). The AES key is fixed
    // while the base and token key vary per test, and every test shares the one temporary profile
    // directory.
    void configure(const QString &base, const QString &accessToken = kAccessToken)
    {
        DeploymentSettings s;
        s.ApiBaseUrl = base;
        s.AccessToken = accessToken;
        s.AesKey = QStringLiteral("ExamKey-0123456789abcdef-EXAMKEY");
        Global::reset();
        Global::configure(s, m_profile.path());
    }

private Q_SLOTS:
    // English strings are loaded once so that S::err_* and S::api_err_* expectations match the
    // client's messages.
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        S::load(QStringLiteral("en"));
    }
    // The cookie jar is shared by the whole process; clearing it keeps cookies set in cookieRules
    // from reaching later servers, whose requests are checked for an empty Cookie header.
    void init() { CookieManager::instance()->clear(); }

    // What goes on the wire: POST, no body, the query in order, every value percent-encoded,
    // the base joined to the path as text (hence "//"), the right token for each endpoint.
    void requestForm_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");
        // The port is never contacted; only the token key matters here, because tokenOf runs while
        // the rows are built.
        configure(QStringLiteral("http://127.0.0.1:1/")); // the token key, for the expected tokens

        const QString email = QStringLiteral("Ann+tag@ex-ample.test");
        // Leading and trailing blanks, reserved characters and a non-ASCII letter show that the
        // password is neither trimmed nor sent unencoded.
        const QString password = QStringLiteral(" p+/=&@ \u00e4x1 ");
        // "&" and "=" would split the query into extra items if the name were not encoded.
        const QString name = QStringLiteral("Ann & Bo = \u738b");
        const QString e = QStringLiteral("email"), t = QStringLiteral("token");
        // login sends the encoded token, while register below sends the plain token, the base64 of
        // the password.
        QTest::newRow("login") << "login" << QByteArray("//login") << QStringList{e, t} << QStringList{email, tokenOf(password)};
        QTest::newRow("register") << "Register" << QByteArray("//register") << QStringList{e, QStringLiteral("name"), t}
                                  << QStringList{email, name, UrlUtils::plainToken(password)};
        QTest::newRow("hasuser") << "CkExistEmail" << QByteArray("//hasuser") << QStringList{e} << QStringList{email};
        // ResetPwd uses the key "em". The expected value is the bare email, while requestForm
        // passes it padded with a tab and spaces, so the row checks that the client trims.
        QTest::newRow("resetpwd trims") << "ResetPwd" << QByteArray("//resetpwd") << QStringList{QStringLiteral("em")}
                                        << QStringList{email};
        QTest::newRow("modifypwd") << "ModifyPwd" << QByteArray("//modifypwd") << QStringList{e, t}
                                   << QStringList{email, tokenOf(password)};
        QTest::newRow("deleteaccount") << "Deleteaccount" << QByteArray("//deleteaccount") << QStringList{e, t}
                                       << QStringList{email, tokenOf(password)};
    }
    void requestForm()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, path);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);
        RecordingServer server;
        // Configured after the server exists, so the base carries the port that was actually
        // chosen.
        configure(server.base());
        QVERIFY(server.port);
        CookieManager::instance()->clear();

        const QString email = QStringLiteral("Ann+tag@ex-ample.test");
        const QString password = QStringLiteral(" p+/=&@ \u00e4x1 ");
        const QString name = QStringLiteral("Ann & Bo = \u738b");
        const UrlUtils api;
        // One branch per row; each awaits the future and only checks that a result arrived, since
        // this test judges the request, not the answer.
        if (operation == QLatin1String("login"))
            QVERIFY(awaitPumped(api.login(email, password)));
        else if (operation == QLatin1String("Register"))
            QVERIFY(awaitPumped(api.Register(email, password, name)));
        else if (operation == QLatin1String("CkExistEmail"))
            QVERIFY(awaitPumped(api.CkExistEmail(email)));
        else if (operation == QLatin1String("ResetPwd"))
            QVERIFY(awaitPumped(api.ResetPwd(QStringLiteral(" \t") + email + QStringLiteral("  "))));
        else if (operation == QLatin1String("ModifyPwd"))
            QVERIFY(awaitPumped(api.ModifyPwd(email, password)));
        else
            QVERIFY(awaitPumped(api.Deleteaccount(email, password)));

        // Exactly one request per operation: no retries or preflight calls.
        QCOMPARE(server.requests.size(), 1);
        const HttpRequest &r = server.requests.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QVERIFY(r.body.isEmpty());
        // With no body there is no Content-Type, and account requests send no Cookie header.
        QVERIFY(r.header("Content-Type").isEmpty());
        QVERIFY(r.header("Cookie").isEmpty());
        // Builds the expected query in row order, e.g.
        // "?email=Ann%2Btag%40ex-ample.test&token=...", with keys raw and values passed through
        // enc().
        QByteArray query;
        for (int i = 0; i < keys.size(); ++i)
            query += (i ? '&' : '?') + keys.at(i).toUtf8() + '=' + enc(values.at(i));
        // The address is the base and the path joined as text; Qt sends "//x" as "/x".
        QList<QPair<QString, QString>> pairs;
        for (int i = 0; i < keys.size(); ++i)
            pairs.append({keys.at(i), values.at(i)});
        // path.mid(1) turns "//login" into "/login"; appended to the base's trailing slash, this
        // gives ".../login" with a doubled slash, and the encoded URL must equal the base, that
        // path and the query byte for byte.
        QCOMPARE(UrlUtils::requestUrl(server.base(), QString::fromLatin1(path.mid(1)), pairs)->toEncoded(),
                 server.base().toLatin1() + path.mid(1) + query);
        // The server sees the path with a single slash, so it is compared with "/login" and not
        // the doubled form.
        QCOMPARE(r.path, QString::fromLatin1(path.mid(1)));
        // The raw target from "?" on is compared as bytes, so both order and exact encoding are
        // checked, not just the decoded values.
        QCOMPARE(r.target.mid(r.target.indexOf('?')), query);
        // Decoded, every value is exactly what was typed (no trimming except ResetPwd's).
        const auto items = r.query.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(items.at(i).first, keys.at(i));
            QCOMPARE(items.at(i).second, values.at(i));
        }
        // None of these characters may appear raw; a raw "+" in a query is commonly decoded as a
        // space.
        for (const char *raw : {"+", "/", "@", " "})
            QVERIFY2(!query.contains(raw), raw);
    }

    void tokens()
    {
        configure(QStringLiteral("http://127.0.0.1:1/"));
        // The plain token is the base64 of the UTF-8 bytes with no trimming: " aä1 " is encoded as
        // the six bytes 20 61 C3 A4 31 20.
        QCOMPARE(UrlUtils::plainToken(QStringLiteral(" a\u00e41 ")), QString::fromLatin1(QByteArray(" a\xc3\xa4" "1 ").toBase64()));
        // Decrypting the encoded token with the token key gives back the plain token, so the
        // encoded form is the plain token encrypted with that key.
        const auto plain = EncryptUtils::decrypt(kAccessToken.toUtf8(), tokenOf(QStringLiteral("secret12")).toLatin1());
        QVERIFY(plain);
        QCOMPARE(plain.value(), QByteArray("secret12").toBase64());
    }

    // Under status 200, only a body that reads false in any letter case, as text or as a JSON
    // string, means the email is free. An empty body, "0" or "false " with a trailing blank counts
    // as existing. The 201 row counts as existing with any body, and the 500 row as not existing
    // even when it says true.
    void ckExistEmail_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("exists");
        const QByteArray text = "text/plain", json = "application/json; charset=utf-8";
        QTest::newRow("false") << 200 << QByteArray("false") << text << false;
        QTest::newRow("False") << 200 << QByteArray("False") << text << false;
        QTest::newRow("FALSE") << 200 << QByteArray("FALSE") << text << false;
        QTest::newRow("JSON false") << 200 << QByteArray("false") << json << false;
        QTest::newRow("JSON string False") << 200 << QByteArray("\"False\"") << json << false;
        QTest::newRow("true") << 200 << QByteArray("true") << text << true;
        QTest::newRow("empty") << 200 << QByteArray() << text << true;
        QTest::newRow("0") << 200 << QByteArray("0") << text << true;
        QTest::newRow("JSON 0") << 200 << QByteArray("0") << json << true;
        QTest::newRow("false with a blank") << 200 << QByteArray("false ") << text << true;
        QTest::newRow("201 anything") << 201 << QByteArray("yes") << text << true;
        QTest::newRow("500 true") << 500 << QByteArray("true") << text << false;
    }
    void ckExistEmail()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, exists);
        RecordingServer server;
        server.answer(status, body, contentType);
        configure(server.base());
        // UrlUtils() takes its base from the configured deployment; r holds the answer and *r is
        // the existence flag.
        const auto r = awaitPumped(UrlUtils().CkExistEmail(QStringLiteral("a@b.test")));
        QVERIFY(r);
        QCOMPARE(*r, exists);
    }

    // Deleting succeeds only with status 200 and the exact text "true", or the JSON string "true".
    // A JSON boolean true, "True", status 201 and status 401 all fail.
    void deleteaccount_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("deleted");
        const QByteArray text = "text/plain", json = "application/json";
        QTest::newRow("200 true") << 200 << QByteArray("true") << text << true;
        QTest::newRow("200 JSON string true") << 200 << QByteArray("\"true\"") << json << true;
        QTest::newRow("200 JSON boolean true") << 200 << QByteArray("true") << json << false;
        QTest::newRow("200 True") << 200 << QByteArray("True") << text << false;
        QTest::newRow("200 false") << 200 << QByteArray("false") << text << false;
        QTest::newRow("201 true") << 201 << QByteArray("true") << text << false;
        QTest::newRow("401 true") << 401 << QByteArray("true") << text << false;
    }
    void deleteaccount()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, deleted);
        RecordingServer server;
        server.answer(status, body, contentType);
        configure(server.base());
        const auto r = awaitPumped(UrlUtils().Deleteaccount(QStringLiteral("a@b.test"), QStringLiteral("secret12")));
        QVERIFY(r);
        QCOMPARE(r->ok, deleted);
        QCOMPARE(r->status, status);
        // A 401 reports the generic server-status message with the code as text.
        if (status == 401)
            QCOMPARE(r->message, S::err_server_status(QStringLiteral("401")));
    }

    void loginAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("signedIn");
        const QByteArray json = "application/json";
        // total_exmas is text, and the two dates use different forms; createtime keeps its
        // milliseconds.
        const QByteArray full = R"({"email":"a@b.test","name":"Ann","token":"server","total_exmas":"3",)"
                                R"("createtime":"2023-03-05 09:07:00.123","lastLogin":"2024-01-01T10:00:00Z"})";
        QTest::newRow("complete") << 200 << full << json << true << true;
        // A well-formed answer without email is accepted but leaves the user signed out.
        QTest::newRow("no email") << 200 << QByteArray(R"({"name":"Ann","createtime":"2023-03-05 09:07:00","lastLogin":"2023-03-05 09:07:00"})")
                                  << json << true << false;
        // The content type must be JSON; the same complete body sent as text/plain is refused.
        QTest::newRow("not JSON content type") << 200 << full << QByteArray("text/plain") << false << false;
        // A numeric total_exmas makes the whole answer unreadable.
        QTest::newRow("number total") << 200 << QByteArray(R"({"email":"a@b.test","total_exmas":3,"createtime":"2023-03-05 09:07:00","lastLogin":"2023-03-05 09:07:00"})")
                                      << json << false << false;
        QTest::newRow("empty object") << 200 << QByteArray("{}") << json << false << false;
        QTest::newRow("JSON false") << 200 << QByteArray("false") << json << false << false;
        QTest::newRow("201 complete") << 201 << full << json << false << false;
        QTest::newRow("401") << 401 << QByteArray("no") << QByteArray("text/plain") << false << false;
    }
    // The same answer is checked for login and Register, so both parse the user in the same way.
    void loginAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, ok);
        QFETCH(bool, signedIn);
        RecordingServer server;
        server.answer(status, body, contentType);
        configure(server.base());
        const QString password = QStringLiteral("secret12");
        // A fresh UrlUtils per operation; the server keeps returning the same reply.
        for (int op = 0; op < 2; ++op) {
            const UrlUtils api;
            const auto r = awaitPumped(op == 0 ? api.login(QStringLiteral("a@b.test"), password)
                                         : api.Register(QStringLiteral("a@b.test"), password, QStringLiteral("Ann")));
            QVERIFY(r);
            QCOMPARE(r->ok(), ok);
            if (!ok) {
                QVERIFY(!r->error().isEmpty());
                continue;
            }
            QCOMPARE(r->value().isSignedIn(), signedIn);
            // The client's own token, whatever the server sent, for both operations.
            QCOMPARE(r->value().token, tokenOf(password));
            if (signedIn) {
                QCOMPARE(r->value().login, QStringLiteral("a@b.test"));
                // The text "3" is read as the number 3.
                QCOMPARE(*r->value().total_exmas, 3);
                // createtime is written back with exactly the milliseconds it was sent with.
                QCOMPARE(r->value().createtime->toText(), QStringLiteral("2023-03-05 09:07:00.123"));
            }
        }
        // Only the 401 row checks the failure code and that the message carries the status.
        if (status == 401) {
            const auto r = awaitPumped(UrlUtils().login(QStringLiteral("a@b.test"), password));
            QCOMPARE(r->code(), int(UrlUtils::BadStatus));
            QCOMPARE(r->error(), S::err_server_status(QStringLiteral("401")));
        }
    }

    // The token changes on any 200, whatever the body says. A 202 counts as an answer but keeps
    // the old token, and a 500 is no answer at all.
    void modifyPwdReplacesTheTokenOnlyOn200_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("answered");
        QTest::newRow("200 true") << 200 << QByteArray("true") << true << true;
        QTest::newRow("200 false") << 200 << QByteArray("false") << true << true;
        QTest::newRow("202 true") << 202 << QByteArray("true") << false << true;
        QTest::newRow("500") << 500 << QByteArray("boom") << false << false;
    }
    void modifyPwdReplacesTheTokenOnlyOn200()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, replaced);
        QFETCH(bool, answered);
        RecordingServer server;
        server.answer(status, body);
        configure(server.base());
        // A known old token shows whether the operation replaced it.
        Global::user.token = QStringLiteral("old");
        const auto r = awaitPumped(UrlUtils().ModifyPwd(QStringLiteral("a@b.test"), QStringLiteral("newpass99")));
        QVERIFY(r);
        QCOMPARE(Global::user.token, replaced ? tokenOf(QStringLiteral("newpass99")) : QStringLiteral("old"));
        QCOMPARE(r->answered, answered);
        // Answered requests report the server's body as their message, and unanswered ones the
        // status message.
        QCOMPARE(r->message, answered ? QString::fromLatin1(body) : S::err_server_status(QString::number(status)));
        // Nothing is saved by the client.
        QVERIFY(!Global::prefs().contains(Global::cache_name_proflie));
    }

    void resetPwdReturnsTheText()
    {
        RecordingServer server;
        server.answer(200, "mail sent");
        configure(server.base());
        auto r = awaitPumped(UrlUtils().ResetPwd(QStringLiteral("a@b.test")));
        QVERIFY(r && r->ok);
        QCOMPARE(r->message, QStringLiteral("mail sent"));
        // The same server now answers 404, so the second call sees a failure.
        server.answer(404, "unknown");
        r = awaitPumped(UrlUtils().ResetPwd(QStringLiteral("a@b.test")));
        QVERIFY(r && !r->ok);
        QCOMPARE(r->message, S::err_server_status(QStringLiteral("404")));
    }

    // No server, no base address, no token key: every operation completes with a
    // readable reason and the "empty" answer, none throws or hangs.
    void failuresGiveMessages_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        // Connecting to a refused port gives the network-error message.
        QTest::newRow("closed port") << QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()) << kAccessToken << S::err_network();
        QTest::newRow("no base address") << QString() << kAccessToken << S::err_not_configured();
        // Text that is not a usable address counts as not configured, like an empty base.
        QTest::newRow("not an address") << QStringLiteral("127.0.0.1 api") << kAccessToken << S::err_not_configured();
        // The base is usable, but a key this short means the client counts as not configured.
        QTest::newRow("no token key") << QStringLiteral("http://127.0.0.1:1/") << QStringLiteral("short") << S::err_not_configured();
    }
    void failuresGiveMessages()
    {
        QFETCH(QString, base);
        QFETCH(QString, key);
        QFETCH(QString, message);
        configure(base, key);
        // UrlUtils() falls back to the deployment's address; pass it explicitly so that
        // an empty one stays empty.
        const UrlUtils api(base.isEmpty() ? QStringLiteral(" ") : base);
        const auto login = awaitPumped(api.login(QStringLiteral("a@b.test"), QStringLiteral("secret12")));
        QVERIFY(login && !login->ok());
        QCOMPARE(login->error(), message);
        const auto reg = awaitPumped(api.Register(QStringLiteral("a@b.test"), QStringLiteral("secret12"), QString()));
        QVERIFY(reg && !reg->ok());
        const auto exists = awaitPumped(api.CkExistEmail(QStringLiteral("a@b.test")));
        // CkExistEmail reports only false on failure, with no message to compare.
        QVERIFY(exists && !*exists);
        const auto modify = awaitPumped(api.ModifyPwd(QStringLiteral("a@b.test"), QStringLiteral("secret12")));
        QVERIFY(modify && !modify->ok && !modify->answered);
        QCOMPARE(modify->message, message);
        const auto del = awaitPumped(api.Deleteaccount(QStringLiteral("a@b.test"), QStringLiteral("secret12")));
        QVERIFY(del && !del->ok);
        QCOMPARE(del->message, message);
        // ResetPwd sends no token, so its message is compared only in rows whose key is valid.
        if (key == kAccessToken) {
            const auto reset = awaitPumped(api.ResetPwd(QStringLiteral("a@b.test")));
            QVERIFY(reset && !reset->ok);
            QCOMPARE(reset->message, message);
        }
    }

    // Hostile answers end within their limits, with what happened as the message (never
    // a wrong-password failure), after one request and a bounded number of bytes.
    void hostileAnswersAreBounded_data()
    {
        QTest::addColumn<RawHttpServer::Answer>("answer");
        QTest::addColumn<bool>("holdRequest");
        QTest::addColumn<int>("failure");
        const QByteArray json = "application/json";
        // 2LL << 30 is 2147483648 bytes announced, far above the shipped size limit.
        QTest::newRow("2 GiB announced") << RawHttpServer::Answer{RawHttpServer::head(2LL << 30, json), -1, true, -1}
                                         << false << int(UrlUtils::TooLarge);
        QTest::newRow("endless, no length") << RawHttpServer::Answer{RawHttpServer::head(-1, json), -1, true, -1}
                                            << false << int(UrlUtils::TooLarge);
        // A 500 with an endless body ends as BadStatus and not TooLarge; the status is judged
        // first.
        QTest::newRow("endless 500") << RawHttpServer::Answer{RawHttpServer::response(500, QByteArray(), false), -1, true, -1}
                                     << false << int(UrlUtils::BadStatus);
        QTest::newRow("headers, then silence") << RawHttpServer::Answer{RawHttpServer::head(-1, json), -1, true, 0, true}
                                               << false << int(UrlUtils::Stalled);
        // The server holds the request and never answers, so only the stall limit ends it.
        QTest::newRow("no answer at all") << RawHttpServer::Answer{} << true << int(UrlUtils::Stalled);
        const QByteArray whole = RawHttpServer::response(200, "{\"email\":\"a@b.test\",\"name\":\"Ann\"}", true, json);
        // The announced response is sent 10 bytes short, which the client reports as Unreachable.
        QTest::newRow("body cut short") << RawHttpServer::Answer{whole, int(whole.size()) - 10}
                                        << false << int(UrlUtils::Unreachable);
    }
    void hostileAnswersAreBounded()
    {
        QFETCH(RawHttpServer::Answer, answer);
        QFETCH(bool, holdRequest);
        QFETCH(int, failure);
        // Every request gets this row's answer; the target is ignored.
        RawHttpServer server([answer](const QByteArray &, const QByteArray &) { return answer; });
        server.setHolding(holdRequest);
        configure(server.base());
        UrlUtils::Limits limits; // the shipped size limit, short waits
        limits.stallMs = 400;
        limits.deadlineMs = 5000;
        // The limits are process-wide for new requests, so they are set before the request is
        // made.
        UrlUtils::setDefaultLimits(limits);
        // VmHWM is the process's peak resident memory in kB; it is read before the request to
        // measure growth.
        const qint64 peakBefore = procStatusKb("VmHWM:");

        const auto r = awaitPumped(UrlUtils().login(QStringLiteral("a@b.test"), QStringLiteral("secret12")));
        // Reset before any check can return early, so a failing row cannot leave short limits for
        // later tests.
        UrlUtils::setDefaultLimits({});
        QVERIFY2(r, "the request did not end");
        QVERIFY(!r->ok());
        QCOMPARE(r->code(), failure);
        // The message comes from failureText for the same failure and limits, with status 500
        // passed.
        QCOMPARE(r->error(), UrlUtils::failureText(UrlUtils::Failure(failure), 500, limits));
        // Every failure except BadStatus counts as no answer.
        QCOMPARE(UrlUtils::noAnswer(r->code()), failure != UrlUtils::BadStatus);
        QCOMPARE(server.targets.size(), 1);
        // The client stops reading soon after the limit, so the server has sent less than maxBytes
        // plus 16 MiB.
        QVERIFY2(server.bytesSent < limits.maxBytes + 16 * 1024 * 1024, QByteArray::number(server.bytesSent));
        // The peak grows by less than 100 * 1024 kB, about 100 MiB, so the announced 2 GiB is
        // never buffered.
        QVERIFY(procStatusKb("VmHWM:") - peakBefore < 100 * 1024);
        // The client let go of the connection.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 3000);
    }

    // The size limit takes an answer of exactly the limit and refuses one byte more, with
    // or without an announced length; the deadline ends an answer that keeps the stall
    // limit alive.
    void limitsAtTheirEdges()
    {
        // The answer is chosen from the request target, which carries the email as the "em" or
        // "email" query value.
        RawHttpServer server([](const QByteArray &, const QByteArray &target) {
            // "em=exact" gets a body of exactly the limit, 1000 bytes; every other target gets
            // 1001.
            const QByteArray body(target.contains("em=exact") ? 1000 : 1001, 'x');
            if (target.contains("chunked"))
                return RawHttpServer::Answer{RawHttpServer::chunked(body, 100)};
            if (target.contains("slow"))
                return RawHttpServer::Answer{RawHttpServer::head(-1), -1, true, 0, true};
            return RawHttpServer::Answer{RawHttpServer::response(200, body)};
        });
        configure(server.base());
        UrlUtils::Limits limits;
        // maxBytes equals the exact body's size. stallMs is far above deadlineMs, so only the
        // deadline can end the slow answer.
        limits.maxBytes = 1000;
        limits.stallMs = 5000;
        limits.deadlineMs = 300;
        UrlUtils::setDefaultLimits(limits);
        const auto exact = awaitPumped(UrlUtils().ResetPwd(QStringLiteral("exact")));
        const auto over = awaitPumped(UrlUtils().ResetPwd(QStringLiteral("over")));
        // "over-chunked" contains "chunked", so the 1001 bytes arrive in pieces of 100 with no
        // announced length.
        const auto overChunked = awaitPumped(UrlUtils().ResetPwd(QStringLiteral("over-chunked")));
        // The email "slow" puts "slow" into the target, which selects the answer that keeps
        // trickling.
        const auto slow = awaitPumped(UrlUtils().Deleteaccount(QStringLiteral("slow"), QStringLiteral("secret12")));
        // Reset before the checks, so a failed check cannot leave these limits in place.
        UrlUtils::setDefaultLimits({});
        QVERIFY(exact && over && overChunked && slow);
        QVERIFY(exact->ok);
        // A body of exactly the limit is accepted whole.
        QCOMPARE(exact->message, QString(1000, QLatin1Char('x')));
        const QString tooLarge = UrlUtils::failureText(UrlUtils::TooLarge, 0, limits);
        QCOMPARE(tooLarge, S::api_err_too_large(QStringLiteral("1")));
        // Both the announced and the chunked 1001-byte answers fail as unanswered, with the same
        // too-large message.
        for (const auto &o : {*over, *overChunked}) {
            QVERIFY(!o.ok && !o.answered);
            QCOMPARE(o.message, tooLarge);
        }
        QVERIFY(!slow->ok);
        QCOMPARE(slow->message, S::api_err_timeout(QStringLiteral("1")));
    }

    // A request made for a screen ends with it: the connection closes and the answer
    // says Canceled.
    void requestEndsWithItsContext()
    {
        // With holding on and an empty answer, the server keeps the request open and never
        // replies.
        RawHttpServer server([](const QByteArray &, const QByteArray &) { return RawHttpServer::Answer{}; });
        server.setHolding(true);
        configure(server.base());
        auto *screen = new QObject;
        // The UrlUtils temporary is gone after this statement, yet the request stays open; it is
        // bound to the screen object, not to the UrlUtils.
        const QFuture<Result<User>> login = UrlUtils(screen).login(QStringLiteral("a@b.test"), QStringLiteral("secret12"));
        // Waits until the server holds the request, so the deletion below lands while it is still
        // in flight.
        QTRY_COMPARE(server.heldCount(), 1);
        QCOMPARE(server.openConnections(), 1);
        // Deleting the context object is what cancels the request.
        delete screen;
        const auto r = awaitPumped(login);
        QVERIFY(r && !r->ok());
        QCOMPARE(r->code(), int(UrlUtils::Canceled));
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 3000);
    }

    // The shared client: the first "set-cookie" of a 200 answer is held in memory and sent
    // back as name=value to the host that set it only; other statuses are ignored; nothing
    // reaches the preferences.
    void cookieRules()
    {
        RecordingServer server;
        // A second loopback address is a different host to the cookie jar while staying on this
        // machine.
        RecordingServer other(QHostAddress(QStringLiteral("127.0.0.2"))); // another host on the loopback
        QVERIFY(other.port);
        configure(server.base());
        CookieManager *cookies = CookieManager::instance();
        QSignalSpy changed(cookies, &CookieManager::cookieChanged);
        // Pumps events for up to 10 seconds until the reply finishes, then frees it with
        // deleteLater; the result tells whether it finished in time.
        const auto run = [](QNetworkReply *reply) {
            QDeadlineTimer deadline(10000);
            while (!reply->isFinished() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            const bool done = reply->isFinished();
            reply->deleteLater();
            return done;
        };
        const QUrl url(server.base() + QStringLiteral("file"));
        const QString host = QStringLiteral("127.0.0.1");

        // A Set-Cookie on a 404 is ignored.
        server.reply = HttpReply{404, "no", "text/plain", {{"Set-Cookie", "s=404"}}};
        QVERIFY(run(HttpUtil::get(url)));
        QVERIFY(cookies->cookie(host).isEmpty());

        // Of two Set-Cookie headers only the first is kept, reduced to its name=value.
        server.reply = HttpReply{200, "ok", "text/plain", {{"Set-Cookie", "s=one; Path=/; HttpOnly"}, {"Set-Cookie", "t=two"}}};
        QVERIFY(run(HttpUtil::get(url)));
        QCOMPARE(cookies->cookie(host), QByteArray("s=one"));
        QCOMPARE(changed.count(), 1);

        // A POST to the same host sends the stored cookie.
        QVERIFY(run(HttpUtil::post(url)));
        QCOMPARE(server.requests.last().header("Cookie"), QByteArray("s=one"));
        // Storing an unchanged value emits no second cookieChanged.
        QCOMPARE(changed.count(), 1); // the same value again is no change

        // Another host gets nothing of it, and what it sets stays its own.
        other.reply = HttpReply{200, "ok", "text/plain", {{"Set-Cookie", "evil=planted; Path=/"}}};
        const QUrl otherUrl(other.base() + QStringLiteral("exam.ulk"));
        QVERIFY(run(HttpUtil::get(otherUrl)));
        // The first request to the other host carries nothing from 127.0.0.1.
        QVERIFY(other.requests.last().header("Cookie").isEmpty());
        QVERIFY(run(HttpUtil::get(otherUrl)));
        // The other host's own cookie goes back only to it.
        QCOMPARE(other.requests.last().header("Cookie"), QByteArray("evil=planted"));
        QVERIFY(run(HttpUtil::get(url)));
        QCOMPARE(server.requests.last().header("Cookie"), QByteArray("s=one"));

        // Account requests neither send nor keep cookies.
        server.reply = HttpReply{200, "true", "text/plain", {{"Set-Cookie", "s=account"}}};
        QVERIFY(awaitPumped(UrlUtils().CkExistEmail(QStringLiteral("a@b.test"))));
        QVERIFY(server.requests.last().header("Cookie").isEmpty());
        // The stored cookie is still "s=one": the account request did not keep what it was sent.
        QCOMPARE(cookies->cookie(host), QByteArray("s=one"));

        // Flushed first, so the file on disk is complete before it is searched.
        Global::prefs().sync();
        QVERIFY(!Global::prefs().contains(QStringLiteral("cookie")));
        QFile prefsFile(QDir(m_profile.path()).filePath(QStringLiteral("preferences.ini")));
        // The file is searched only if it exists; a missing file holds no cookie either.
        if (prefsFile.open(QIODevice::ReadOnly))
            QVERIFY(!prefsFile.readAll().contains("s=one"));
    }

    // nameValue keeps what comes before the first ";", trimmed. An empty name, no name=value part,
    // or a control character yields an empty array, so nothing is sent.
    void cookieNameValue_data()
    {
        QTest::addColumn<QByteArray>("setCookie");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("attributes dropped") << QByteArray("sid=abc; Path=/; Secure") << QByteArray("sid=abc");
        QTest::newRow("blanks trimmed") << QByteArray("  sid=abc  ;Max-Age=3") << QByteArray("sid=abc");
        QTest::newRow("empty value") << QByteArray("sid=") << QByteArray("sid=");
        QTest::newRow("no name") << QByteArray("=abc") << QByteArray();
        QTest::newRow("only attributes") << QByteArray("; Path=/") << QByteArray();
        QTest::newRow("control character") << QByteArray("sid=a\rb") << QByteArray();
    }

    void cookieNameValue()
    {
        QFETCH(QByteArray, setCookie);
        QFETCH(QByteArray, sent);
        QCOMPARE(CookieManager::nameValue(setCookie), sent);
    }

    // The whole account life against the local provider, in-process.
    void againstTheProvider()
    {
        QTemporaryDir root;
        // The provider stores its data under the temporary root and gets the same token key as the
        // client.
        ProviderServer provider(root.path(), kAccessToken.toUtf8());
        QVERIFY(provider.open());
        // start() gives the listening port, checked to be non-zero before use.
        const quint16 port = provider.start();
        QVERIFY(port);
        configure(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        const UrlUtils api;
        // The "+" in the email must survive encoding for the provider to find the account again.
        const QString email = QStringLiteral("new+user@velmora.test");

        QCOMPARE(*awaitPumped(api.CkExistEmail(email)), false);
        // "+", "/" and "=" in the password make a wrong encoding show up as a failed login later.
        const auto reg = awaitPumped(api.Register(email, QStringLiteral("first+/=1"), QStringLiteral("New User")));
        QVERIFY(reg && reg->ok());
        QCOMPARE(reg->value().login, email);
        QCOMPARE(reg->value().name, QStringLiteral("New User"));
        QCOMPARE(*awaitPumped(api.CkExistEmail(email)), true);

        auto login = awaitPumped(api.login(email, QStringLiteral("first+/=1")));
        QVERIFY(login && login->ok() && login->value().isSignedIn());
        // Login reports the same creation time as registration, to the microsecond.
        QCOMPARE(login->value().createtime->usecs, reg->value().createtime->usecs);
        // A wrong password gives the 401 status message.
        login = awaitPumped(api.login(email, QStringLiteral("wrong+/=1")));
        QVERIFY(login && !login->ok());
        QCOMPARE(login->error(), S::err_server_status(QStringLiteral("401")));

        const auto modified = awaitPumped(api.ModifyPwd(email, QStringLiteral("second22")));
        QVERIFY(modified && modified->ok);
        // The provider's body for a successful change is the text "true", which becomes the
        // message.
        QCOMPARE(modified->message, QStringLiteral("true"));
        QVERIFY(awaitPumped(api.login(email, QStringLiteral("second22")))->ok());

        // After the change the old password can no longer delete the account; only the new one
        // can.
        QVERIFY(!awaitPumped(api.Deleteaccount(email, QStringLiteral("first+/=1")))->ok);
        QVERIFY(awaitPumped(api.Deleteaccount(email, QStringLiteral("second22")))->ok);
        QCOMPARE(*awaitPumped(api.CkExistEmail(email)), false);
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order; the .moc include
// is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstUrlUtils)
#include "tst_urlutils.moc"
