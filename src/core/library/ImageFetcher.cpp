/*
 * Downloads pictures from one process-wide queue, running at most kMaxInFlight at once. fetch
 * marks the target in m_known and queues a Job; startNext fills free slots and emits idle once
 * nothing is running, queued or waiting on a retry timer. Each Download writes into the incoming
 * folder; on success the file is renamed onto the target. A dropped connection may be rescheduled
 * by retryLater; otherwise done releases the target, emits finished and starts the next job.
 */
#include "library/ImageFetcher.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "exam/FileHelper.h"
#include "library/ExamImporter.h"
#include "net/Download.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QFile>
#include <QNetworkReply>
#include <QTimer>

ImageFetcher *ImageFetcher::instance()
{
    static ImageFetcher *fetcher = new ImageFetcher();
    return fetcher;
}

ImageFetcher::ImageFetcher(QObject *parent)
    : QObject(parent), m_nam(new QNetworkAccessManager(this)), m_stallMs(Download::kStallMs)
{
}

ImageFetcher::~ImageFetcher()
{
    // Unfinished pictures are dropped; their temporary files go with their transfers.
    for (Download *download : std::as_const(m_inFlight)) {
        download->disconnect(this);
        delete download;
    }
}

void ImageFetcher::setLimits(qint64 maxBytes, int stallMs)
{
    m_maxBytes = maxBytes;
    m_stallMs = stallMs;
}

void ImageFetcher::fetch(const QUrl &url, const QString &targetFile)
{
    // m_known is cleared in done, so a picture that failed can be asked for again later.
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
    // m_retrying is counted so idle is not emitted while a retry timer is still pending.
    if (m_inFlight.isEmpty() && m_queue.isEmpty() && m_retrying == 0)
        Q_EMIT idle();
}

void ImageFetcher::start(const Job &job)
{
    // The body goes to a temporary file among the library's incoming files (swept at
    // start), and takes the picture's name only when whole.
    const QString incoming = QDir(Global::dataDirectory()).filePath(ExamImporter::kIncomingFolder);
    auto *download = new Download(m_nam->get(QNetworkRequest(job.url)), incoming, {m_maxBytes, m_stallMs}, this);
    m_inFlight.insert(download);
    m_peak = std::max(m_peak, int(m_inFlight.size()));
    connect(download, &Download::finished, this, [this, download, job]() {
        bool written = false;
        if (download->error() == Download::NoError) {
            written = FileHelper::makeFolder(QFileInfo(job.target).absolutePath())
                      && QFile::rename(download->filePath(), job.target);
            if (!written)
                QFile::remove(download->filePath());
        }
        if (written || !retryLater(download, job))
            done(download, job.target, written);
    });
}

bool ImageFetcher::retryLater(Download *download, Job job)
{
    if (download->error() != Download::ConnectionLost)
        return false;
    const bool answered = download->httpStatus() != 0;
    // The Job is a copy, so the counts travel with the job that is queued again. A request that
    // gets no answer is retried after its first, second and third drops and given up on the
    // fourth.
    int &tries = answered ? job.cut : job.unanswered;
    if (tries >= (answered ? kCutRetries : kUnansweredRetries))
        return false;
    ++tries;
    m_inFlight.remove(download);
    // deleteLater is used because this runs inside the download's own finished handler; the target
    // stays in m_known, so a fetch made during the pause is skipped.
    download->deleteLater();
    ++m_retrying;
    QTimer::singleShot(kRetryDelay, this, [this, job]() {
        --m_retrying;
        m_queue.enqueue(job);
        startNext();
    });
    return true;
}

void ImageFetcher::done(Download *download, const QString &target, bool ok)
{
    m_inFlight.remove(download);
    m_known.remove(target);
    download->deleteLater();
    // The download is only scheduled for deletion, so its error text can still be read here.
    if (!ok)
        qCDebug(lcNet).noquote() << "picture not fetched:" << target << QStringLiteral("(%1)").arg(download->errorText());
    Q_EMIT finished(target, ok);
    startNext();
}
