/*
 * Client of the account API: each endpoint method builds a URL from base, path and percent-encoded
 * query, sends a cookie-less POST, and hands the answer to its own interpret function through a
 * QFuture. post streams the body into a shared Answer under three limits: size, stall and overall
 * deadline. Any handler or timer can end the request, and a shared flag lets only the first ending
 * resolve the promise. The limits are process-wide defaults, copied into each client when it is
 * built. Helpers in the anonymous namespace turn an Answer into a Result<User>, an ApiOutcome or
 * text.
 */
#include "net/UrlUtils.h"

#include "app/Global.h"
#include "net/AccountToken.h"
#include "net/HttpUtil.h"
#include "text/S.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPromise>
#include <QTimer>

#include <memory>

namespace {

using Query = QList<QPair<QString, QString>>;

// One copy per process; setDefaultLimits replaces it, and only clients built afterwards copy the
// new values.
UrlUtils::Limits &limitsInForce()
{
    static UrlUtils::Limits limits;
    return limits;
}

// The reply keeps at most this much unread; the rest waits in the socket.
constexpr qint64 kReadBuffer = 64 * 1024;

QString failureOf(const UrlUtils::Answer &a)
{
    return UrlUtils::failureText(UrlUtils::Failure(a.failure), a.status, a.limits);
}

/// The decoded JSON value of a body, read as the one element of an array so that
/// scalars ("false", "\"text\"") decode too.
std::optional<QJsonValue> decodeJson(const QByteArray &body)
{
    // Bracketing makes any single JSON value a valid document: "false" becomes [false], a
    // one-element array. An empty body gives [] and "1,2" gives two elements; both return nullopt.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

/// The token key must be usable, or requests would go out under another key.
std::optional<QString> tokenOf(const QString &password)
{
    // The plain token is encoded with AccountToken; a failure makes the callers answer
    // NotConfigured without sending anything.
    auto token = AccountToken::EncodeToken(UrlUtils::plainToken(password));
    if (!token)
        return std::nullopt;
    return token.value();
}

Result<User> userFrom(const UrlUtils::Answer &a)
{
    if (!a.ok())
        return Result<User>::failure(failureOf(a), a.failure);
    const auto value = a.json ? decodeJson(a.body) : std::nullopt;
    // Only status exactly 200 with a JSON content type and a non-empty object is accepted: a 201,
    // a text/plain body or {} all become BadAnswer.
    if (a.status != 200 || !value || !value->isObject() || value->toObject().isEmpty())
        return Result<User>::failure(UrlUtils::failureText(UrlUtils::BadAnswer), UrlUtils::BadAnswer);
    auto user = User::fromJson(value->toObject());
    if (!user)
        return Result<User>::failure(UrlUtils::failureText(UrlUtils::BadAnswer), UrlUtils::BadAnswer);
    return user;
}

/// The outcome of a request: its failure, or the server's answer (`ok` as the
/// server answered at all; callers that need more narrow it).
ApiOutcome outcomeOf(const UrlUtils::Answer &a)
{
    // Only a BadStatus carries the HTTP status into the outcome; other failures pass 0.
    if (!a.ok())
        return ApiOutcome::failure(failureOf(a), a.failure == UrlUtils::BadStatus ? a.status : 0);
    ApiOutcome o;
    // Any completed 2xx answer counts as ok here, whatever its text says.
    o.ok = o.answered = true;
    o.status = a.status;
    o.message = a.text();
    return o;
}

} // namespace

QString UrlUtils::Answer::text() const
{
    // A JSON string answer "\"done\"" gives done without quotes, true gives "true" and null gives
    // "null"; numbers, objects and arrays fall through to the raw body.
    if (json) {
        if (const auto v = decodeJson(body)) {
            switch (v->type()) {
            case QJsonValue::Bool: return v->toBool() ? QStringLiteral("true") : QStringLiteral("false");
            case QJsonValue::String: return v->toString();
            case QJsonValue::Null: return QStringLiteral("null");
            default: break;
            }
        }
    }
    return QString::fromUtf8(body);
}

bool UrlUtils::Answer::isJsonBool() const
{
    // A body "true" sent as plain text is not a JSON bool; only the content type decides.
    if (!json)
        return false;
    const auto v = decodeJson(body);
    return v && v->isBool();
}

// An empty base address means the deployment's address from Global::ApiBaseUrl.
UrlUtils::UrlUtils(QString baseUrl) : m_base(baseUrl.isEmpty() ? Global::ApiBaseUrl() : std::move(baseUrl)) {}

UrlUtils::UrlUtils(QObject *context, QString baseUrl) : UrlUtils(std::move(baseUrl))
{
    m_context = context;
}

UrlUtils::Limits UrlUtils::defaultLimits()
{
    return limitsInForce();
}

void UrlUtils::setDefaultLimits(const Limits &limits)
{
    limitsInForce() = limits;
}

// "abc" has the UTF-8 bytes 61 62 63 and gives "YWJj"; nothing is trimmed or normalised.
QString UrlUtils::plainToken(const QString &password)
{
    return QString::fromLatin1(password.toUtf8().toBase64());
}

std::optional<QUrl> UrlUtils::requestUrl(const QString &base, const QString &path, const Query &query)
{
    // A blank base ends as nullopt, which post reports as NotConfigured.
    if (base.trimmed().isEmpty())
        return std::nullopt;
    // Joined as text, as the API expects ("https://host/" + "/login"), but every
    // value percent-encoded so that "+", "&", "=" and "@" arrive as they were typed.
    QByteArray text = base.toUtf8() + path.toUtf8();
    char sep = '?';
    for (const auto &[key, value] : query) {
        text += sep + key.toUtf8() + '=' + QUrl::toPercentEncoding(value);
        sep = '&';
    }
    // StrictMode rejects malformed text, and the host and scheme checks refuse anything but an
    // http or https address with a host.
    const QUrl url = QUrl::fromEncoded(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    return url;
}

QString UrlUtils::failureText(Failure failure, int status, const Limits &limits)
{
    // Milliseconds rounded up to whole seconds, at least 1: 1500 gives "2", 0 gives "1".
    const auto seconds = [](int ms) { return QString::number(std::max(1, (ms + 999) / 1000)); };
    switch (failure) {
    case NotConfigured: return S::err_not_configured();
    case Unreachable:
    case Canceled: return S::err_network();
    case BadStatus: return S::err_server_status(QString::number(status));
    case BadAnswer: return S::err_bad_answer();
    // The default 4 MiB shows as "4"; a limit under 1 MiB still shows as "1".
    case TooLarge: return S::api_err_too_large(QString::number(std::max<qint64>(1, limits.maxBytes / (1024 * 1024))));
    case Stalled: return S::api_err_stalled(seconds(limits.stallMs));
    case TimedOut: return S::api_err_timeout(seconds(limits.deadlineMs));
    }
    return S::err_network();
}

template<typename T>
QFuture<T> UrlUtils::post(const QString &path, const Query &query, std::function<T(const Answer &)> interpret) const
{
    // Shared so every copy of finish keeps the promise alive until the single result is added.
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    const auto finish = [promise, interpret](const Answer &a) {
        promise->addResult(interpret(a));
        promise->finish();
    };

    const auto url = requestUrl(m_base, path, query);
    // A URL that cannot be built resolves the future at once with NotConfigured, without touching
    // the network.
    if (!url) {
        Answer a;
        a.failure = NotConfigured;
        finish(a);
        return future;
    }
    // send leaves cookies out of these requests.
    QNetworkReply *reply = HttpUtil::send(*url, QByteArrayLiteral("POST"));
    reply->setReadBufferSize(kReadBuffer);

    // The answer is read as it comes, counted against the size limit; the stall
    // limit restarts with every arrival, the deadline runs from the start.
    auto answer = std::make_shared<Answer>();
    answer->limits = m_limits;
    // Both timers are children of the reply and are deleted with it.
    auto *stall = new QTimer(reply);
    auto *deadline = new QTimer(reply);
    // stall, deadline, metadata, finished and the context's destruction can all call end; the flag
    // lets only the first one resolve the promise.
    auto ended = std::make_shared<bool>(false);
    const auto end = [reply, finish, answer, stall, deadline, ended](int failure) {
        if (std::exchange(*ended, true))
            return;
        stall->stop();
        deadline->stop();
        // Only this request's own handlers (the manager keeps its bookkeeping).
        QObject::disconnect(reply, nullptr, reply, nullptr);
        answer->failure = failure;
        // A failed request never hands a partial body to interpret.
        if (failure != 0)
            answer->body.clear();
        reply->abort();
        reply->deleteLater();
        // interpret runs right here, inside whichever handler ended the request.
        finish(*answer);
    };
    const auto statusOf = [reply]() { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    // A redirect's own body is not the answer; an error status needs none of its body.
    const auto wanted = [](int status) { return status >= 200 && status <= 299; };
    // Returns false only when it has ended the request. Chunks of a non-2xx answer are still read,
    // to empty the buffer, then dropped. With 4 MiB allowed, a body of exactly 4 MiB passes and
    // one byte more ends as TooLarge.
    const auto take = [reply, answer, end, wanted]() {
        const QByteArray chunk = reply->readAll();
        if (!wanted(answer->status))
            return true;
        if (answer->body.size() + chunk.size() > answer->limits.maxBytes) {
            end(TooLarge);
            return false;
        }
        answer->body += chunk;
        return true;
    };

    stall->setSingleShot(true);
    stall->setInterval(m_limits.stallMs);
    QObject::connect(stall, &QTimer::timeout, reply, [end]() { end(Stalled); });
    deadline->setSingleShot(true);
    deadline->setInterval(m_limits.deadlineMs);
    QObject::connect(deadline, &QTimer::timeout, reply, [end]() { end(TimedOut); });

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, answer, end, stall, statusOf]() {
        stall->start();
        answer->status = statusOf();
        // A 3xx waits for the answer after the redirect; a status of 400 or more ends at once as
        // BadStatus without reading its body.
        if (answer->status >= 300 && answer->status <= 399)
            return;
        if (answer->status >= 400) {
            end(BadStatus);
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > answer->limits.maxBytes)
            end(TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [stall, take]() {
        stall->start();
        take();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer, end, statusOf, take, wanted]() {
        // The status is read again as after redirects; take drains what is left and may end the
        // request as TooLarge.
        answer->status = statusOf();
        if (!take())
            return;
        const QNetworkReply::NetworkError error = reply->error();
        // A transport error (below 100) on a 2xx answer means its body was cut short.
        if (answer->status == 0 || (error != QNetworkReply::NoError && error < 100)) {
            end(Unreachable);
        } else if (!wanted(answer->status)) {
            end(BadStatus);
        } else {
            // Any content type containing "json", such as "application/json; charset=utf-8", marks
            // the body for JSON decoding.
            answer->json = reply->header(QNetworkRequest::ContentTypeHeader).toString().contains(
                QLatin1String("json"), Qt::CaseInsensitive);
            end(0);
        }
    });
    if (m_context) {
        // The connection's context is the reply, so it goes away with the reply and a context
        // destroyed later cannot reach a finished request.
        QObject::connect(m_context, &QObject::destroyed, reply, [end]() { end(Canceled); });
    }
    stall->start();
    // The deadline starts once and is never restarted, unlike the stall timer.
    deadline->start();
    return future;
}

QFuture<Result<User>> UrlUtils::login(const QString &email, const QString &password) const
{
    const auto token = tokenOf(password);
    if (!token)
        return QtFuture::makeReadyFuture(Result<User>::failure(failureText(NotConfigured), NotConfigured));
    // The query carries the encoded token, and a successful user keeps that same token.
    return post<Result<User>>(login_path, {{QStringLiteral("email"), email}, {QStringLiteral("token"), *token}},
                              [token = *token](const Answer &a) {
                                  auto user = userFrom(a);
                                  if (user)
                                      user->token = token;
                                  return user;
                              });
}

QFuture<Result<User>> UrlUtils::Register(const QString &email, const QString &password, const QString &name) const
{
    const QString plain = plainToken(password);
    const auto token = tokenOf(password);
    if (!token)
        return QtFuture::makeReadyFuture(Result<User>::failure(failureText(NotConfigured), NotConfigured));
    // tokenOf is still checked so an unusable key fails before sending; the query carries the
    // plain token while the returned user keeps the encoded one.
    return post<Result<User>>(register_path,
                              {{QStringLiteral("email"), email}, {QStringLiteral("name"), name},
                               {QStringLiteral("token"), plain}},
                              [token = *token](const Answer &a) {
                                  auto user = userFrom(a);
                                  if (user)
                                      user->token = token;
                                  return user;
                              });
}

QFuture<bool> UrlUtils::CkExistEmail(const QString &email) const
{
    return post<bool>(hasuser_path, {{QStringLiteral("email"), email}}, [](const Answer &a) {
        // Any completed answer other than "false" in any case means yes: "False" gives false,
        // "yes" gives true; every failure gives false.
        return a.ok() && a.text().toLower() != QLatin1String("false");
    });
}

QFuture<ApiOutcome> UrlUtils::ResetPwd(const QString &email) const
{
    // This endpoint takes the address under the key "em".
    return post<ApiOutcome>(resetpwd_path, {{QStringLiteral("em"), email.trimmed()}}, outcomeOf);
}

QFuture<ApiOutcome> UrlUtils::ModifyPwd(const QString &email, const QString &newPassword) const
{
    const auto token = tokenOf(newPassword);
    if (!token)
        return QtFuture::makeReadyFuture(ApiOutcome::failure(failureText(NotConfigured)));
    return post<ApiOutcome>(modifypwd_path, {{QStringLiteral("email"), email}, {QStringLiteral("token"), *token}},
                            [token = *token](const Answer &a) {
                                // The stored token changes only for status exactly 200, while the
                                // outcome is ok for any 2xx answer.
                                if (a.ok() && a.status == 200)
                                    Global::user.token = token;
                                return outcomeOf(a);
                            });
}

QFuture<ApiOutcome> UrlUtils::Deleteaccount(const QString &email, const QString &password) const
{
    const auto token = tokenOf(password);
    if (!token)
        return QtFuture::makeReadyFuture(ApiOutcome::failure(failureText(NotConfigured)));
    return post<ApiOutcome>(deleteaccount_path, {{QStringLiteral("email"), email}, {QStringLiteral("token"), *token}},
                            [](const Answer &a) {
                                ApiOutcome o = outcomeOf(a);
                                // Failures are left as they are; an answered request is ok only
                                // for status 200 with the plain-text body "true", so a JSON true
                                // answer is not ok.
                                if (o.answered)
                                    o.ok = a.status == 200 && !a.isJsonBool() && o.message == QLatin1String("true");
                                return o;
                            });
}
