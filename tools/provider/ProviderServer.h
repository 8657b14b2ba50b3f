#pragma once

#include "AccountStore.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include "HttpListener.h"
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

using ProviderReply = HttpReply;

/// @brief The local provider: the account API over a SQLite file, answering on loopback.
///
/// Routes are a table of method and path (exact, or a prefix whose remainder the
/// handler receives), so the file servers can be added beside the account API.
/// Leading slashes are collapsed, because the client joins "http://host/" and "/login".
class ProviderServer : public QObject
{
    Q_OBJECT

public:
    /// @brief Handles a request; `rest` is what follows a prefix route's prefix (empty for exact routes).
    using Handler = std::function<ProviderReply(const HttpRequest &request, const QString &rest)>;

    /// @brief A server over `rootDir` whose tokens are made with `accessToken`.
    ProviderServer(const QString &rootDir, const QByteArray &accessToken, QObject *parent = nullptr);

    /// @brief Opens the account database; the server answers only once this succeeded.
    Status open();
    /// @brief Starts listening; returns the port, 0 on failure. Port 0 picks a free one.
    quint16 start(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);

    /// @brief Adds an exact route ("/login").
    void addRoute(const QByteArray &method, const QString &path, Handler handler);
    /// @brief Adds a prefix route ("/imgs/"); the handler gets the remainder of the path.
    void addPrefixRoute(const QByteArray &method, const QString &prefix, Handler handler);

    /// @brief Creates an account, or resets its password and name when it exists (for scripts).
    Status addOrUpdateUser(const QString &email, const QString &password, const QString &name);

    AccountStore &accounts() { return m_accounts; }
    QString rootDir() const { return m_root; }
    /// @brief Where password resets are written instead of being mailed.
    QString outboxDir() const;

    /// @brief The port listened on, 0 when not listening.
    quint16 port() const { return m_listener->port(); }

private:
    struct Route
    {
        QByteArray method;
        QString path;
        bool prefix;
        Handler handler;
    };

    void addAccountRoutes();
    ProviderReply dispatch(const HttpRequest &request);
    /// The password inside an encrypted token, if the token is sound.
    std::optional<QString> passwordFromToken(const QString &token) const;
    static std::optional<QString> passwordFromPlainToken(const QString &plain);
    ProviderReply userReply(const AccountStore::Account &account, bool withSession);

    QString m_root;
    QByteArray m_accessToken;
    AccountStore m_accounts;
    bool m_open = false;
    QList<Route> m_routes;
    HttpListener *m_listener;
};
