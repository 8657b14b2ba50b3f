#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QNetworkReply;
class QNetworkRequest;

/// @brief Holds the session cookies of the shared HTTP client.
///
/// A cookie goes back only to the host that set it, as "name=value" (its
/// attributes are not replayed). The cookies live in memory only: they are
/// credentials, so they are neither written to the preferences nor printed.
class CookieManager : public QObject
{
    Q_OBJECT

public:
    /// @brief The one instance of the process, created at first use.
    static CookieManager *instance();

    /// @brief The "name=value" held for a host, empty when none.
    QByteArray cookie(const QString &host) const { return m_cookies.value(host.toLower()); }

    /// @brief Outgoing hook: puts the cookie of the request's host into its "Cookie" header.
    void onRequest(QNetworkRequest &request) const;
    /// @brief Incoming hook: a status-200 answer with "set-cookie" gives its first value,
    /// kept for the host that answered.
    void onResponse(const QNetworkReply *reply);

    /// @brief The "name=value" part of a "set-cookie" value; empty when it has none.
    static QByteArray nameValue(const QByteArray &setCookie);

    /// @brief Forgets the cookies (tests start from a clean state).
    void clear() { m_cookies.clear(); }

Q_SIGNALS:
    /// @brief The cookie held for a host took a new value.
    void cookieChanged();

private:
    explicit CookieManager(QObject *parent = nullptr);
    void _persistCookie(const QString &host, const QByteArray &cookie);

    QHash<QString, QByteArray> m_cookies;
};
