#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

/// @brief A loopback HTTP server that answers with raw bytes, so tests can send
/// what a well-behaved server never does: no length, chunked bodies, cut connections.
class RawHttpServer
{
public:
    /// @brief What to send for one request.
    struct Answer
    {
        QByteArray raw;     ///< status line, headers and body, exactly as sent
        int cutAfter = -1;  ///< send only this many bytes, then drop the connection
        bool close = true;  ///< close the connection after the answer
        qint64 stream = 0;  ///< after `raw`, this many more body bytes, sent as the client takes them; -1: endless
        bool hold = false;  ///< once sent, keep the connection open and send nothing more (a stalled server)
    };
    using Handler = std::function<Answer(const QByteArray &method, const QByteArray &target)>;

    explicit RawHttpServer(Handler handler);
    ~RawHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }

    /// @brief While held, complete requests wait unanswered (to count what a client has in flight).
    void setHolding(bool holding);
    int heldCount() const { return int(m_held.size()); }
    /// @brief Request targets in arrival order.
    QList<QByteArray> targets;
    /// @brief Bytes written to clients so far (heads and bodies).
    qint64 bytesSent = 0;
    /// @brief Connections that the client has not closed yet.
    int openConnections() const { return int(m_buffers.size()); }

    static QByteArray response(int status, const QByteArray &body, bool withLength = true,
                               const QByteArray &contentType = "application/octet-stream");
    static QByteArray chunked(const QByteArray &body, int chunkSize = 1000);
    /// @brief Status line and headers of a 200 answer whose body follows as a stream.
    static QByteArray head(qint64 contentLength = -1, const QByteArray &contentType = "application/octet-stream");

private:
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &method, const QByteArray &target);
    void pump(QTcpSocket *socket);

    struct Stream
    {
        qint64 left = 0; ///< -1: endless
        bool hold = false;
        bool close = true;
    };
    QHash<QTcpSocket *, Stream> m_streams;

    Handler m_handler;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    struct Held
    {
        QPointer<QTcpSocket> socket;
        QByteArray method, target;
    };
    QList<Held> m_held;
    bool m_holding = false;
};

Q_DECLARE_METATYPE(RawHttpServer::Answer)
