/*
 * Creates the process-wide QNetworkAccessManager once and sends every request through it with Qt's
 * own cookie handling turned off. get and post pass the CookieManager hooks on the way out and in;
 * send skips them. The caller owns each returned reply.
 */
#include "net/HttpUtil.h"
#include "net/CookieManager.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

QNetworkAccessManager *HttpUtil::getClientInstance()
{
    // A function-local static is initialised once, on the first call; parented to the application
    // object, the client is destroyed with it.
    static QNetworkAccessManager *client = [] {
        // Cookies are handled by CookieManager alone (see request), never by Qt's own jar.
        return new QNetworkAccessManager(QCoreApplication::instance());
    }();
    return client;
}

QNetworkReply *HttpUtil::request(const QUrl &url, const QByteArray &verb, bool withCookie)
{
    QNetworkRequest request(url);
    // Manual in both directions means Qt neither adds stored cookies to the request nor stores
    // cookies from the answer.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (withCookie)
        CookieManager::instance()->onRequest(request);
    // No body: a POST goes out with "Content-Length: 0" and no content type.
    QNetworkReply *reply = verb == "GET" ? getClientInstance()->get(request)
                                         : getClientInstance()->sendCustomRequest(request, verb, QByteArray());
    if (withCookie) {
        // The hook runs on every metadata change, redirects included; onResponse decides what to
        // keep. Using the CookieManager as context drops the connection if it is destroyed.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, CookieManager::instance(),
                         [reply]() { CookieManager::instance()->onResponse(reply); });
    }
    return reply;
}

QNetworkReply *HttpUtil::get(const QUrl &url)
{
    return request(url, QByteArrayLiteral("GET"), true);
}

QNetworkReply *HttpUtil::post(const QUrl &url)
{
    return request(url, QByteArrayLiteral("POST"), true);
}

QNetworkReply *HttpUtil::send(const QUrl &url, const QByteArray &verb)
{
    return request(url, verb, false);
}
