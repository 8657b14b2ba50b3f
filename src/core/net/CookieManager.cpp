/*
 * Keeps one cookie per host in memory: onResponse takes the first Set-Cookie of a 200 answer, cuts
 * it to its name=value pair and stores it under the lower-cased host, emitting cookieChanged only
 * when the value differs; onRequest sends the held pair back as the Cookie header.
 */
#include "net/CookieManager.h"

#include <QNetworkReply>
#include <QNetworkRequest>

CookieManager::CookieManager(QObject *parent) : QObject(parent) {}

CookieManager *CookieManager::instance()
{
    static CookieManager *manager = new CookieManager();
    return manager;
}

QByteArray CookieManager::nameValue(const QByteArray &setCookie)
{
    const qsizetype semicolon = setCookie.indexOf(';');
    // For "sid=abc; Path=/" this yields "sid=abc"; "=abc" or "abc" give an empty result.
    const QByteArray pair = (semicolon < 0 ? setCookie : setCookie.left(semicolon)).trimmed();
    const qsizetype eq = pair.indexOf('=');
    if (eq <= 0 || pair.left(eq).trimmed().isEmpty())
        return {};
    for (const char c : pair) {
        // Any control byte, including a line feed, refuses the whole pair, so it cannot break the
        // request's header lines.
        if (uchar(c) < 0x20 || c == 0x7f)
            return {};
    }
    return pair;
}

void CookieManager::onRequest(QNetworkRequest &request) const
{
    const QByteArray held = cookie(request.url().host());
    if (!held.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Cookie"), held);
}

void CookieManager::onResponse(const QNetworkReply *reply)
{
    // Any other status, redirects included, leaves the held cookie as it was.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    // Qt joins repeated "set-cookie" headers with a line feed; the first one counts.
    const QByteArray all = reply->rawHeader(QByteArrayLiteral("set-cookie"));
    if (all.isEmpty())
        return;
    const qsizetype lf = all.indexOf('\n');
    const QByteArray pair = nameValue(lf < 0 ? all : all.left(lf));
    const QString host = reply->url().host().toLower();
    if (!pair.isEmpty() && !host.isEmpty())
        _persistCookie(host, pair);
}

void CookieManager::_persistCookie(const QString &host, const QByteArray &cookie)
{
    if (m_cookies.value(host) == cookie)
        return;
    m_cookies.insert(host, cookie);
    Q_EMIT cookieChanged();
}
