#include "library/ImageFetcher.h"

#include "app/Logging.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

ImageFetcher *ImageFetcher::instance()
{
    static ImageFetcher *fetcher = new ImageFetcher();
    return fetcher;
}

ImageFetcher::ImageFetcher(QObject *parent) : QObject(parent), m_nam(new QNetworkAccessManager(this)) {}

ImageFetcher::~ImageFetcher()
{
    // Unfinished pictures are dropped; their temporary files go with their QSaveFile.
    for (QNetworkReply *reply : std::as_const(m_inFlight)) {
        reply->disconnect(this);
        reply->abort();
    }
}

void ImageFetcher::fetch(const QUrl &url, const QString &targetFile)
{
    if (m_known.contains(targetFile) || QFileInfo::exists(targetFile))
        return;
    m_known.insert(targetFile);
    m_queue.enqueue({url, targetFile});
    startNext();
}

void ImageFetcher::startNext()
{
    while (m_inFlight.size() < kMaxInFlight && !m_queue.isEmpty())
        start(m_queue.dequeue());
    if (m_inFlight.isEmpty() && m_queue.isEmpty() && m_retrying == 0)
        Q_EMIT idle();
}

void ImageFetcher::start(const Job &job)
{
    QNetworkRequest request(job.url);
    request.setTransferTimeout(kTransferTimeout);
    QNetworkReply *reply = m_nam->get(request);
    m_inFlight.insert(reply);
    m_peak = std::max(m_peak, int(m_inFlight.size()));

    // The file is opened only once the body starts; QSaveFile writes beside the
    // target and renames on commit, so a cut transfer leaves nothing behind.
    auto *file = new QSaveFile(job.target, reply);
    auto open = [file, target = job.target]() {
        if (file->isOpen())
            return true;
        QDir().mkpath(QFileInfo(target).absolutePath());
        return file->open(QIODevice::WriteOnly);
    };
    auto ok = [reply]() {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    };
    connect(reply, &QNetworkReply::readyRead, this, [reply, file, open, ok]() {
        if (!ok()) {
            reply->readAll(); // an error page is not a picture
            return;
        }
        const QByteArray chunk = reply->readAll();
        if (!open() || file->write(chunk) != chunk.size())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, open, ok, job]() {
        bool written = false;
        if (ok()) {
            const QByteArray rest = reply->readAll();
            written = open() && file->write(rest) == rest.size() && file->commit();
        }
        if (!written && file->isOpen())
            file->cancelWriting();
        if (written || !retryLater(reply, job))
            done(reply, job.target, written);
    });
}

bool ImageFetcher::retryLater(QNetworkReply *reply, Job job)
{
    if (reply->error() != QNetworkReply::RemoteHostClosedError)
        return false;
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    int &tries = answered ? job.cut : job.unanswered;
    if (tries >= (answered ? kCutRetries : kUnansweredRetries))
        return false;
    ++tries;
    m_inFlight.remove(reply);
    reply->deleteLater();
    ++m_retrying;
    QTimer::singleShot(kRetryDelay, this, [this, job]() {
        --m_retrying;
        m_queue.enqueue(job);
        startNext();
    });
    return true;
}

void ImageFetcher::done(QNetworkReply *reply, const QString &target, bool ok)
{
    m_inFlight.remove(reply);
    m_known.remove(target);
    reply->deleteLater();
    if (!ok)
        qCDebug(lcNet).noquote() << "picture not fetched:" << reply->url().toString()
                                 << QStringLiteral("(%1)").arg(reply->errorString());
    Q_EMIT finished(target, ok);
    startNext();
}
