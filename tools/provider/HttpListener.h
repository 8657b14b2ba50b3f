#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>

class QTcpServer;
class QTcpSocket;

/// @brief One HTTP request as it arrived.
struct HttpRequest
{
    QByteArray method;
    QByteArray target;  ///< the request target exactly as sent ("//login?email=a%40b")
    QString path;       ///< the decoded path with leading slashes collapsed to one
    QUrlQuery query;    ///< the query of the target
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /// @brief The first value of a header (name compared without regard to case).
    QByteArray header(const QByteArray &name) const;
    /// @brief A decoded query value.
    QString queryValue(const QString &key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
};

/// @brief One HTTP answer.
struct HttpReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = QByteArrayLiteral("text/plain; charset=utf-8"); ///< empty: no Content-Type header
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpReply text(int status, const QByteArray &body) { return {status, body, QByteArrayLiteral("text/plain; charset=utf-8"), {}}; }
};

/// @brief A small HTTP/1.1 server (keep-alive, Content-Length bodies) that hands each request to one function.
///
/// A connection that sends nothing for the idle time (a request sent half, or a
/// kept-alive connection left unused) is closed, so idle clients hold nothing for ever.
///
/// Qt HTTP Server 6.4 reads a target such as "//login" as an authority and loses
/// the path, while the account client sends exactly that; this listener keeps the
/// target as sent.
class HttpListener : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<HttpReply(const HttpRequest &)>;

    explicit HttpListener(Handler handler, QObject *parent = nullptr);
    ~HttpListener() override;

    /// @brief Starts listening; returns the port, 0 on failure. Port 0 picks a free one.
    quint16 listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    /// @brief The port listened on, 0 when not listening.
    quint16 port() const;
    /// @brief Stops listening and drops every open connection.
    void close();
    /// @brief How long a connection may stay silent before it is closed (milliseconds).
    void setIdleTimeout(int ms) { m_idleMs = ms; }
    static constexpr int kIdleMs = 5000;

    static QByteArray reasonPhrase(int status);

private:
    void onConnection();
    void onReadyRead(QTcpSocket *socket);

    Handler m_handler;
    QTcpServer *m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_idleMs = kIdleMs;
};
