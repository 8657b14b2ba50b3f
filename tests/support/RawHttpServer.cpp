/*
 * Serves raw HTTP on a local port for tests. A handler supplied by the test turns each request's
 * method and target into bytes to send. onReadyRead splits the incoming bytes into requests and
 * records each target. It then answers each request at once, or keeps it while holding is on until
 * setHolding(false). answer can send a truncated reply and abort, or register a stream. pump tops
 * up each stream with filler whenever bytes get written. Per-socket buffers and streams are
 * dropped on disconnect.
 */
#include "RawHttpServer.h"

RawHttpServer::RawHttpServer(Handler handler) : m_handler(std::move(handler))
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this]() {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            m_buffers.insert(socket, {});
            QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket]() { onReadyRead(socket); });
            QObject::connect(socket, &QTcpSocket::bytesWritten, &m_server, [this, socket]() { pump(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, &m_server, [this, socket]() {
                m_buffers.remove(socket);
                m_streams.remove(socket);
                socket->deleteLater();
            });
        }
    });
    // Port 0 lets the system choose a free port.
    m_server.listen(QHostAddress::LocalHost, 0);
}

RawHttpServer::~RawHttpServer()
{
    m_server.close();
}

void RawHttpServer::setHolding(bool holding)
{
    m_holding = holding;
    if (holding)
        return;
    // The list is taken out first, so m_held is already empty while the kept requests are
    // answered.
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held &h : held) {
        if (h.socket)
            answer(h.socket, h.method, h.target);
    }
}

void RawHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Requests of the tests carry no body: a request ends with its headers.
    for (qsizetype end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        // A request line such as "GET /x HTTP/1.1" gives method "GET" and target "/x". Missing
        // parts come back empty.
        const QList<QByteArray> parts = head.left(head.indexOf("\r\n")).split(' ');
        const QByteArray method = parts.value(0), target = parts.value(1);
        targets.append(target);
        if (m_holding)
            m_held.append({socket, method, target});
        else
            answer(socket, method, target);
    }
}

void RawHttpServer::answer(QTcpSocket *socket, const QByteArray &method, const QByteArray &target)
{
    const Answer a = m_handler(method, target);
    // Sending only the first cutAfter bytes and then aborting lets tests see a connection broken
    // mid-reply.
    if (a.cutAfter >= 0) {
        bytesSent += socket->write(a.raw.left(a.cutAfter));
        socket->waitForBytesWritten(1000);
        socket->abort();
        return;
    }
    bytesSent += socket->write(a.raw);
    // A negative stream length streams without end. hold keeps the entry after the count runs out,
    // so the connection stays open.
    if (a.stream != 0 || a.hold) {
        m_streams.insert(socket, {a.stream, a.hold, a.close});
        pump(socket);
        return;
    }
    if (a.close)
        socket->disconnectFromHost();
}

void RawHttpServer::pump(QTcpSocket *socket)
{
    auto it = m_streams.find(socket);
    if (it == m_streams.end())
        return;
    static const QByteArray filler(64 * 1024, 'x');
    // Only as much as the client takes: the test process itself stays small.
    while (it->left != 0 && socket->bytesToWrite() < 512 * 1024) {
        // With 100,000 bytes left, the loop writes 65,536 bytes and then 34,464, and left reaches
        // zero.
        const qint64 n = it->left < 0 ? filler.size() : std::min<qint64>(it->left, filler.size());
        bytesSent += socket->write(filler.constData(), n);
        if (it->left > 0)
            it->left -= n;
    }
    if (it->left == 0 && !it->hold) {
        const bool close = it->close;
        m_streams.erase(it);
        if (close)
            socket->disconnectFromHost();
    }
}

QByteArray RawHttpServer::response(int status, const QByteArray &body, bool withLength, const QByteArray &contentType)
{
    // Any status of 400 or more gets the reason " Error", so 404 becomes "HTTP/1.1 404 Error".
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error") + "\r\n";
    out += "Content-Type: " + contentType + "\r\nConnection: close\r\n";
    if (withLength)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return out + "\r\n" + body;
}

QByteArray RawHttpServer::chunked(const QByteArray &body, int chunkSize)
{
    QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n"
                     "Connection: close\r\n\r\n";
    // chunkSize must be positive for the loop to advance. A 10-byte body in chunks of 4 yields
    // sizes 4, 4 and 2, written in hex, then the zero terminator.
    for (qsizetype i = 0; i < body.size(); i += chunkSize) {
        const QByteArray part = body.mid(i, chunkSize);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

QByteArray RawHttpServer::head(qint64 contentLength, const QByteArray &contentType)
{
    QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nConnection: close\r\n";
    // A negative length leaves out Content-Length, so the body ends when the connection closes.
    if (contentLength >= 0)
        out += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    return out + "\r\n";
}
