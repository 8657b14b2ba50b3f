#pragma once

#include <QByteArray>
#include <QObject>

class QNetworkReply;
class QNetworkRequest;

/// @brief Holds the session cookie of the shared HTTP client.
///
/// The cookie lives in memory only: it is a credential, so it is neither written
/// to the preferences nor printed.
class CookieManager : public QObject
{
    Q_OBJECT

public:
    /// @brief The one instance of the process, created at first use.
    static CookieManager *instance();

    /// @brief The text of the last "set-cookie" received, empty when none.
    QByteArray cookie() const { return m_cookie; }

    /// @brief Outgoing hook: puts the held cookie into the request's "Cookie" header.
    void onRequest(QNetworkRequest &request) const;
    /// @brief Incoming hook: a status-200 answer with "set-cookie" gives its first value.
    void onResponse(const QNetworkReply *reply);

    /// @brief Forgets the cookie (tests start from a clean state).
    void clear() { m_cookie.clear(); }

Q_SIGNALS:
    /// @brief The held cookie took a new value.
    void cookieChanged();

private:
    explicit CookieManager(QObject *parent = nullptr);
    void _persistCookie(const QByteArray &cookie);

    QByteArray m_cookie;
};
