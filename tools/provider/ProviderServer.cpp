/*
 * Serves the provider's account API and, through ProviderFiles, its file routes. The constructor
 * wires an HttpListener to dispatch and fills the route table with the account routes first and
 * the file routes after them. open() must then create the root and open the account database,
 * because dispatch answers 503 on every matched route until it has succeeded. Passwords arrive as
 * base64 tokens: /register takes that base64 as it is, while the other routes get it encrypted
 * with the access token. A login or a register returns the account as JSON with a fresh session
 * cookie, and a password reset is written into the outbox folder.
 */
#include "ProviderServer.h"
#include "PasswordHash.h"
#include "ProviderFiles.h"

#include "exam/EncryptUtils.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrlQuery>

#include <cstdio>

namespace {

QString queryValue(const HttpRequest &request, const QString &key)
{
    return request.queryValue(key);
}

bool plausibleEmail(const QString &email)
{
    static const QRegularExpression re(QStringLiteral("^[^@\\s/\\\\]+@[^@\\s/\\\\]+\\.[^@\\s/\\\\]+$"));
    return re.match(email).hasMatch();
}

void say(const QString &line)
{
    // The console of the provider is stderr; stdout carries only the "listening" line.
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    // Flushed at once so each console line appears as soon as the request is handled, even when
    // stderr is redirected to a file.
    std::fflush(stderr);
}

} // namespace

// m_root is made absolute so every later filePath is independent of the working directory. The
// listener hands each request to dispatch. Account routes are added before the file routes, and
// dispatch scans them in that order.
ProviderServer::ProviderServer(const QString &rootDir, const QByteArray &accessToken, QObject *parent)
    : QObject(parent), m_root(QDir(rootDir).absolutePath()), m_accessToken(accessToken),
      m_listener(new HttpListener([this](const HttpRequest &r) { return dispatch(r); }, this))
{
    addAccountRoutes();
    ProviderFiles::install(*this);
}

Status ProviderServer::open()
{
    // mkpath also succeeds when the folder already exists. m_open becomes true only when the
    // database opened, and a failed open turns it back to false.
    if (!QDir().mkpath(m_root))
        return Status::failure(QStringLiteral("cannot create %1").arg(m_root));
    const Status s = m_accounts.open(QDir(m_root).filePath(QStringLiteral("accounts.db")));
    m_open = s.ok();
    return s;
}

quint16 ProviderServer::start(const QHostAddress &address, quint16 port)
{
    return m_listener->listen(address, port);
}

QString ProviderServer::outboxDir() const
{
    return QDir(m_root).filePath(QStringLiteral("outbox"));
}

void ProviderServer::addRoute(const QByteArray &method, const QString &path, Handler handler)
{
    m_routes.append({method, path, false, std::move(handler)});
}

void ProviderServer::addPrefixRoute(const QByteArray &method, const QString &prefix, Handler handler)
{
    m_routes.append({method, prefix, true, std::move(handler)});
}

// The first route that matches both path and method wins. A path match with the wrong method only
// sets pathKnown, so GET /login answers 405 while GET /nothing answers 404. The 503 check comes
// after matching, so an unknown path gets 404 even before open().
ProviderReply ProviderServer::dispatch(const HttpRequest &request)
{
    bool pathKnown = false;
    for (const Route &route : std::as_const(m_routes)) {
        const bool match = route.prefix ? request.path.startsWith(route.path) : request.path == route.path;
        if (!match)
            continue;
        pathKnown = true;
        if (route.method != request.method)
            continue;
        if (!m_open)
            return ProviderReply::text(503, "not ready");
        // For the prefix "/imgs/" and the path "/imgs/X/a.jpg", the handler's rest is "X/a.jpg".
        // Exact routes get an empty rest.
        return route.handler(request, route.prefix ? request.path.mid(route.path.size()) : QString());
    }
    return pathKnown ? ProviderReply::text(405, "method not allowed") : ProviderReply::text(404, "not found");
}

// Gives nullopt when the token is empty, fails checkBase64, fails strict decoding or decodes to
// zero bytes. Otherwise it returns the decoded bytes read as UTF-8, so "YWJj" gives the password
// "abc".
std::optional<QString> ProviderServer::passwordFromPlainToken(const QString &plain)
{
    const QByteArray bytes = plain.toLatin1();
    if (plain.isEmpty() || !EncryptUtils::checkBase64(bytes).ok())
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(decoded.decoded);
}

// A sound token is the encryption, under the access token, of base64(password). Decryption failure
// and a bad inner base64 both give nullopt, which the routes answer with 400.
std::optional<QString> ProviderServer::passwordFromToken(const QString &token) const
{
    const auto plain = EncryptUtils::decrypt(m_accessToken, token.toLatin1());
    if (!plain)
        return std::nullopt;
    return passwordFromPlainToken(QString::fromLatin1(plain.value()));
}

// The token field is always sent empty, and total_exmas is sent as a string. With withSession, the
// cookie carries 16 random bytes in hex, that is 32 characters, and this class keeps no copy of
// it.
ProviderReply ProviderServer::userReply(const AccountStore::Account &account, bool withSession)
{
    QJsonObject o;
    o.insert(QStringLiteral("email"), account.email);
    o.insert(QStringLiteral("name"), account.name);
    o.insert(QStringLiteral("token"), QString());
    o.insert(QStringLiteral("total_exmas"), QString::number(account.total_exmas));
    o.insert(QStringLiteral("createtime"), account.createtime.toText());
    o.insert(QStringLiteral("lastLogin"), account.lastLogin.toText());
    ProviderReply r{200, QJsonDocument(o).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"), {}};
    if (withSession) {
        r.headers.append({QByteArrayLiteral("Set-Cookie"),
                          "velmora_session=" + PasswordHash::randomBytes(16).toHex() + "; Path=/; HttpOnly; SameSite=Strict"});
    }
    return r;
}

// For an existing account, the name is set only after the password was set successfully. The first
// failing Status is returned, and an empty name is stored as given.
Status ProviderServer::addOrUpdateUser(const QString &email, const QString &password, const QString &name)
{
    if (!plausibleEmail(email) || password.isEmpty())
        return Status::failure(QStringLiteral("an e-mail address and a password are needed"));
    if (m_accounts.exists(email)) {
        const Status s = m_accounts.setPassword(email, password);
        return s ? m_accounts.setName(email, name) : s;
    }
    const auto added = m_accounts.add(email, name, password);
    return added ? Status::success() : Status::failure(added.error());
}

// Every account route is POST and reads its fields with queryValue, from the query string rather
// than a body.
void ProviderServer::addAccountRoutes()
{
    const QByteArray post = QByteArrayLiteral("POST");

    // A token that does not decode gives 400, and a wrong e-mail or password gives 401. On success
    // the new lastLogin goes both into the store and into the returned JSON.
    addRoute(post, QStringLiteral("/login"), [this](const HttpRequest &rq, const QString &) {
        const QString email = queryValue(rq, QStringLiteral("email"));
        const auto password = passwordFromToken(queryValue(rq, QStringLiteral("token")));
        if (!password)
            return ProviderReply::text(400, "bad token");
        auto account = m_accounts.verify(email, *password);
        if (!account)
            return ProviderReply::text(401, "email or password error");
        account->lastLogin = DateTime::now();
        m_accounts.touchLogin(account->email, account->lastLogin);
        return userReply(*account, true);
    });

    // Unlike /login, the token here is only base64-encoded, not encrypted. Any failure of add, for
    // instance an existing e-mail, is answered with 400.
    addRoute(post, QStringLiteral("/register"), [this](const HttpRequest &rq, const QString &) {
        const QString email = queryValue(rq, QStringLiteral("email"));
        const QString name = queryValue(rq, QStringLiteral("name"));
        const auto password = passwordFromPlainToken(queryValue(rq, QStringLiteral("token")));
        if (!plausibleEmail(email) || !password)
            return ProviderReply::text(400, "bad request");
        const auto account = m_accounts.add(email, name, *password);
        if (!account)
            return ProviderReply::text(400, "Email is already exists");
        say(QStringLiteral("register: %1").arg(email));
        return userReply(account.value(), true);
    });

    // Always answers 200, with "true" or "false", even for an address that plausibleEmail would
    // refuse.
    addRoute(post, QStringLiteral("/hasuser"), [this](const HttpRequest &rq, const QString &) {
        return ProviderReply::text(200, m_accounts.exists(queryValue(rq, QStringLiteral("email"))) ? "true" : "false");
    });

    addRoute(post, QStringLiteral("/resetpwd"), [this](const HttpRequest &rq, const QString &) {
        // This route reads the address from the field "em", not "email".
        const QString email = queryValue(rq, QStringLiteral("em"));
        if (!m_accounts.exists(email))
            return ProviderReply::text(400, "no such account");
        // No mail server: the new password goes to a file of the outbox instead.
        const QString password = PasswordHash::randomPassword();
        if (!QDir().mkpath(outboxDir()))
            return ProviderReply::text(500, "outbox not writable");
        // The name joins the UTC time, down to milliseconds, with 6 hex characters from 3 random
        // bytes. Two resets in the same millisecond therefore usually still get separate files.
        const QString file = QDir(outboxDir()).filePath(
            QStringLiteral("resetpwd-%1-%2.txt")
                .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")),
                     QString::fromLatin1(PasswordHash::randomBytes(3).toHex())));
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return ProviderReply::text(500, "outbox not writable");
        // Owner-only read and write, because the file holds the new password in clear.
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        out.write(QStringLiteral("To: %1\nSubject: Your new password\n\nYour new password is: %2\n").arg(email, password).toUtf8());
        // The password is changed only after the file was committed, so a failed write leaves the
        // old password working.
        if (!out.commit() || !m_accounts.setPassword(email, password))
            return ProviderReply::text(500, "reset failed");
        say(QStringLiteral("resetpwd: a new password for %1 was written to %2").arg(email, file));
        return ProviderReply::text(200, "true");
    });

    addRoute(post, QStringLiteral("/modifypwd"), [this](const HttpRequest &rq, const QString &) {
        const QString email = queryValue(rq, QStringLiteral("email"));
        const auto password = passwordFromToken(queryValue(rq, QStringLiteral("token")));
        if (!password)
            return ProviderReply::text(400, "bad token");
        // Any failure of setPassword is reported as "no such account" with 400.
        if (!m_accounts.setPassword(email, *password))
            return ProviderReply::text(400, "no such account");
        say(QStringLiteral("modifypwd: %1").arg(email));
        return ProviderReply::text(200, "true");
    });

    addRoute(post, QStringLiteral("/deleteaccount"), [this](const HttpRequest &rq, const QString &) {
        const QString email = queryValue(rq, QStringLiteral("email"));
        const auto password = passwordFromToken(queryValue(rq, QStringLiteral("token")));
        if (!password)
            return ProviderReply::text(400, "bad token");
        // The password must verify before removal, giving 401 "false". A failing remove gives 500.
        if (!m_accounts.verify(email, *password))
            return ProviderReply::text(401, "false");
        if (!m_accounts.remove(email))
            return ProviderReply::text(500, "false");
        say(QStringLiteral("deleteaccount: %1").arg(email));
        return ProviderReply::text(200, "true");
    });
}
