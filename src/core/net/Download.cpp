/*
 * Streams one HTTP reply into a temporary file in the given folder, ending it on a size limit, a
 * stall limit, a write failure or a network failure. The constructor prepares the folder and file
 * and wires the reply's signals. metadata, data and progress each restart the stall timer;
 * onMetaData records the status, onReadyRead counts and writes the body, and onFinished classifies
 * the end or keeps the file. stop is the single failure exit and, like a success, sets m_finished
 * and emits finished once. message turns the stored error into user text afterwards.
 */
#include "net/Download.h"

#include "app/Logging.h"
#include "exam/FileHelper.h"
#include "text/S.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTemporaryFile>

namespace {

// The reply keeps at most this much unread; the rest waits in the socket.
constexpr qint64 kReadBuffer = 256 * 1024;

// Whole mebibytes by integer division: 5.5 MiB gives "5", anything under 1 MiB gives "0".
QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

Download::Download(QNetworkReply *reply, const QString &folder, const Limits &limits, QObject *parent)
    : QObject(parent), m_reply(reply), m_folder(folder), m_host(reply->url().host()), m_limits(limits)
{
    // The reply is deleted with this object; m_reply is a QPointer, so it reads null once the
    // reply is gone.
    reply->setParent(this);
    reply->setReadBufferSize(kReadBuffer);
    // QTemporaryFile replaces the XXXXXX with unique characters; the object is parented here, so
    // it is destroyed with the Download.
    m_file = new QTemporaryFile(QDir(folder).filePath(QStringLiteral("download-XXXXXX")), this);
    Status ready = FileHelper::makeFolder(folder);
    if (ready && !m_file->open())
        ready = Status::failure(FileHelper::reason(*m_file), FileHelper::writeError(*m_file));
    if (!ready) {
        // The Status code picks the kind: only a full disk is reported apart, every other setup
        // failure is WriteFailed.
        const Error kind = ready.code() == FileHelper::DiskFull ? DiskFull : WriteFailed;
        // Reported from the event loop, like every other outcome.
        QMetaObject::invokeMethod(this, [this, kind, reason = ready.error()]() { stop(kind, reason); },
                                  Qt::QueuedConnection);
        // No reply signals are connected on this path, so only the queued stop ends the transfer.
        return;
    }
    m_stall.setSingleShot(true);
    m_stall.setInterval(limits.stallMs);
    // Single-shot and restarted on every arrival, so it fires only after stallMs of silence, e.g.
    // 30000 ms with no data at all.
    connect(&m_stall, &QTimer::timeout, this, [this]() {
        stop(Stalled, QStringLiteral("nothing received for %1 ms").arg(m_limits.stallMs));
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &Download::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &Download::onReadyRead);
    // Progress is hidden until a 2xx status is known, so a redirect's body never shows as progress
    // of the file.
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_stall.start();
        if (statusOk())
            Q_EMIT progress(received, total);
    });
    connect(reply, &QNetworkReply::finished, this, &Download::onFinished);
    // Started before any answer, so a server that never replies also ends as Stalled.
    m_stall.start();
}

Download::~Download()
{
    // Disconnecting first keeps the signals that abort raises from reaching this object while it
    // is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void Download::cancel()
{
    stop(Canceled, QStringLiteral("canceled"));
}

bool Download::statusOk() const
{
    return m_status >= 200 && m_status < 300;
}

void Download::onMetaData()
{
    m_stall.start();
    // A redirect first reports its own status (e.g. 302); this signal comes again with the final
    // one.
    m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect answers first; its body is not the file.
    if (!statusOk())
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced length over the limit stops before any body arrives: maxBytes 10 MiB and
    // Content-Length 20 MiB end as TooLarge at once.
    if (length.isValid() && length.toLongLong() > m_limits.maxBytes)
        stop(TooLarge, QStringLiteral("announced %1 bytes").arg(length.toLongLong()));
}

void Download::onReadyRead()
{
    // After stop, m_file is null and later data must be ignored.
    if (m_finished)
        return;
    m_stall.start();
    const QByteArray chunk = m_reply->readAll();
    // An error page is counted too, so an endless one stops as well.
    m_received += chunk.size();
    // maxBytes 1000, 900 bytes held and a 200-byte chunk give 1100 and stop; reaching exactly 1000
    // still passes.
    if (m_received > m_limits.maxBytes) {
        stop(TooLarge, QStringLiteral("more than %1 bytes").arg(m_limits.maxBytes));
        return;
    }
    if (statusOk())
        writeChunk(chunk);
}

bool Download::writeChunk(const QByteArray &chunk)
{
    // A short write counts as a failure, not only a returned -1.
    if (chunk.isEmpty() || m_file->write(chunk) == chunk.size())
        return true;
    stop(FileHelper::writeError(*m_file) == FileHelper::DiskFull ? DiskFull : WriteFailed, FileHelper::reason(*m_file));
    return false;
}

void Download::onFinished()
{
    if (m_finished)
        return;
    // Read again, as the status after redirects is the one that counts.
    m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError e = m_reply->error();
    // Status 0 means no HTTP answer came, so the network error below decides; a 404 stops here as
    // HttpStatus even though the reply also has an error.
    if (m_status != 0 && !statusOk()) {
        stop(HttpStatus, QStringLiteral("HTTP %1").arg(m_status));
        return;
    }
    if (e != QNetworkReply::NoError) {
        // Network errors not mapped below end as ConnectionLost.
        Error kind = ConnectionLost;
        switch (e) {
        case QNetworkReply::ConnectionRefusedError:
            kind = Refused;
            break;
        case QNetworkReply::HostNotFoundError:
            kind = HostNotFound;
            break;
        case QNetworkReply::SslHandshakeFailedError:
            kind = Tls;
            break;
        case QNetworkReply::TimeoutError:
            kind = Stalled;
            break;
        default:
            break;
        }
        stop(kind, m_reply->errorString());
        return;
    }
    // Drains the bytes still buffered; this can itself stop with TooLarge or a write failure,
    // hence the check that follows.
    onReadyRead(); // the rest of the body
    if (m_finished)
        return;
    // Flushing now lets a full disk surface as a failure before the file is handed over.
    if (!m_file->flush()) {
        stop(FileHelper::writeError(*m_file) == FileHelper::DiskFull ? DiskFull : WriteFailed, FileHelper::reason(*m_file));
        return;
    }
    m_stall.stop();
    // Keeping the file must precede close, and the name is taken while the object still holds it.
    m_file->setAutoRemove(false);
    m_path = m_file->fileName();
    m_file->close();
    m_finished = true;
    // Once deleted, the QPointer reads null and the destructor skips the abort.
    m_reply->deleteLater();
    Q_EMIT finished();
}

void Download::stop(Error error, const QString &text)
{
    // Whichever ending comes first wins; later calls, including a success after a stop, return
    // here.
    if (m_finished)
        return;
    m_finished = true;
    m_error = error;
    m_errorText = text;
    m_stall.stop();
    if (m_reply) {
        // Disconnecting before abort keeps the finished signal raised by abort from reaching
        // onFinished.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    // The temporary file goes with its object (it is removed unless kept on success).
    delete m_file;
    m_file = nullptr;
    // A cancel is not logged; every other failure is logged with its technical text.
    if (error != Canceled)
        qCInfo(lcNet).noquote() << "download failed:" << text;
    Q_EMIT finished();
}

QString Download::message() const
{
    switch (m_error) {
    case NoError:
    case Canceled:
        return QString();
    case Refused:
        return S::download_err_refused();
    case HostNotFound:
        return S::download_err_host(m_host);
    case Tls:
        return S::download_err_tls();
    case ConnectionLost:
        return S::download_err_network();
    case HttpStatus:
        return S::download_err_status(QString::number(m_status));
    case TooLarge:
        return S::download_err_too_large(megabytes(m_limits.maxBytes));
    case Stalled:
        // stallMs in whole seconds: 30000 gives "30".
        return S::download_err_stalled(QString::number(m_limits.stallMs / 1000));
    case WriteFailed:
        return S::import_err_copy(QDir::toNativeSeparators(m_folder), m_errorText);
    case DiskFull:
        return S::err_disk_full();
    }
    // Reached only for a value outside the enumerators.
    return S::download_err_network();
}
