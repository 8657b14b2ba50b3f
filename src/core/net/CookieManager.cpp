#include "net/CookieManager.h"

#include <QNetworkReply>
#include <QNetworkRequest>

CookieManager::CookieManager(QObject *parent) : QObject(parent) {}

CookieManager *CookieManager::instance()
{
    static CookieManager *manager = new CookieManager();
    return manager;
}

void CookieManager::onRequest(QNetworkRequest &request) const
{
    if (!m_cookie.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Cookie"), m_cookie);
}

void CookieManager::onResponse(const QNetworkReply *reply)
{
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    // Qt joins repeated "set-cookie" headers with a line feed; the first one counts.
    const QByteArray all = reply->rawHeader(QByteArrayLiteral("set-cookie"));
    if (all.isEmpty())
        return;
    const qsizetype lf = all.indexOf('\n');
    _persistCookie(lf < 0 ? all : all.left(lf));
}

void CookieManager::_persistCookie(const QByteArray &cookie)
{
    if (cookie == m_cookie)
        return;
    m_cookie = cookie;
    Q_EMIT cookieChanged();
}
