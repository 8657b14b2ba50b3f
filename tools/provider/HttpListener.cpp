/*
 * Serves HTTP/1.1 over QTcpServer: each accepted socket gets a buffer in m_buffers and an idle
 * timer, and onReadyRead appends incoming bytes, cuts complete requests off the front and passes
 * each to m_handler. A request is complete once its blank line and its Content-Length body bytes
 * have arrived. The reply goes out with a computed Content-Length, and the connection stays open
 * unless the client asked for close or spoke HTTP/1.0. On disconnect the buffer is dropped and the
 * socket deleted later.
 */
#include "HttpListener.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

constexpr qsizetype maxHeaderBytes = 64 * 1024;
constexpr qsizetype maxBodyBytes = 1024 * 1024;

} // namespace

QByteArray HttpRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpListener::HttpListener(Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler)), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpListener::onConnection);
}

HttpListener::~HttpListener() = default;

quint16 HttpListener::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port) ? m_server->serverPort() : 0;
}

quint16 HttpListener::port() const
{
    return m_server->isListening() ? m_server->serverPort() : 0;
}

void HttpListener::close()
{
    m_server->close();
    // The keys are copied first because abort can emit disconnected, whose handler removes the
    // socket from m_buffers during the loop.
    const auto sockets = m_buffers.keys();
    for (QTcpSocket *s : sockets)
        s->abort();
}

QByteArray HttpListener::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

void HttpListener::onConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_buffers.insert(socket, {});
        // The timer is a child of the socket, so it goes with it; m_idleMs is read here, so
        // setIdleTimeout affects only later connections.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(m_idleMs);
        connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
        idle->start();
        // Both reading and writing restart the countdown, so a slow but active transfer is not cut
        // off.
        connect(socket, &QTcpSocket::bytesWritten, idle, qOverload<>(&QTimer::start));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, idle]() {
            idle->start();
            onReadyRead(socket);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpListener::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();

    const auto send = [socket](const HttpReply &reply, bool close) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
        if (!reply.contentType.isEmpty())
            out += "Content-Type: " + reply.contentType + "\r\n";
        for (const auto &[name, value] : reply.headers)
            out += name + ": " + value + "\r\n";
        // Content-Length is always sent, 0 for an empty body, so a keep-alive client can find
        // where the reply ends.
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        if (close)
            out += "Connection: close\r\n";
        out += "\r\n" + reply.body;
        socket->write(out);
        if (close)
            socket->disconnectFromHost();
    };

    // Several requests may sit in the buffer (pipelining); answer them in order.
    while (socket->state() == QAbstractSocket::ConnectedState) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            // Only a buffer with no blank line yet is measured, so 70000 bytes of unfinished
            // headers give 413 and a close.
            if (buffer.size() > maxHeaderBytes)
                send(HttpReply::text(413, "header too large"), true);
            return;
        }
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
            send(HttpReply::text(400, "bad request line"), true);
            return;
        }
        HttpRequest request;
        request.method = requestLine.at(0);
        request.target = requestLine.at(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            // Lines without a colon, or with one at the start, are skipped; repeated names are all
            // kept and header() returns the first.
            if (colon > 0)
                request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        bool lengthOk = true;
        const QByteArray lengthText = request.header("Content-Length");
        // A missing Content-Length means no body; 'abc', -1 or more than 1 MiB each end the
        // connection with 413.
        const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthOk);
        if (!lengthOk || length < 0 || length > maxBodyBytes) {
            send(HttpReply::text(413, "bad body length"), true);
            return;
        }
        // With end = 100 and length = 10 the request needs 114 bytes; fewer leave the buffer
        // untouched until the next readyRead.
        if (buffer.size() < end + 4 + length)
            return; // the body is still on its way
        request.body = buffer.mid(end + 4, length);
        // Removing the consumed bytes leaves any pipelined next request at the front for the next
        // pass of the loop.
        buffer.remove(0, end + 4 + length);

        const qsizetype q = request.target.indexOf('?');
        static const QRegularExpression leadingSlashes(QStringLiteral("^/+"));
        request.path = QUrl::fromPercentEncoding(q < 0 ? request.target : request.target.left(q));
        // The target '//login?email=a%40b' gives path '/login', while target keeps the raw form.
        request.path.replace(leadingSlashes, QStringLiteral("/"));
        if (q >= 0)
            request.query.setQuery(QString::fromUtf8(request.target.mid(q + 1)));

        // Replying with close calls disconnectFromHost, which takes the socket out of
        // ConnectedState and ends the loop.
        const bool close = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0
                           || requestLine.at(2) == "HTTP/1.0";
        send(m_handler(request), close);
    }
}
