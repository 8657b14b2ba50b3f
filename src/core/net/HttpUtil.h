#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

/// @brief The one shared HTTP client of the process and its cookie handling.
///
/// Requests made through get/post pass the CookieManager hooks; `send` leaves
/// cookies out (the account requests carry none). TLS certificates are always
/// verified: nothing here ignores SSL errors.
class HttpUtil
{
public:
    /// @brief The shared client, created at the first call and kept to the end of the process.
    static QNetworkAccessManager *getClientInstance();

    /// @brief GET through the shared client with the held cookie; the caller owns the reply.
    static QNetworkReply *get(const QUrl &url);
    /// @brief POST without a body through the shared client with the held cookie.
    static QNetworkReply *post(const QUrl &url);
    /// @brief A request on the shared client that neither sends nor keeps cookies.
    static QNetworkReply *send(const QUrl &url, const QByteArray &verb);

private:
    static QNetworkReply *request(const QUrl &url, const QByteArray &verb, bool withCookie);
};
