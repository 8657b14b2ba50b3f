#pragma once

#include <QList>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QUrl>

class Download;
class QNetworkAccessManager;

/// @brief Fetches the pictures of imported exams in the background, a few at a time.
///
/// One process-wide instance outlives the import screens, so the pictures keep
/// coming after the home screen has replaced them. Each picture is written whole
/// or not at all (a temporary file renamed on success); a picture already on disk
/// is not fetched again, so importing an exam again fetches only what is missing.
/// Failures are not reported to the user: the exam is listed without the picture.
/// A picture is bounded like every download: over kMaxPictureBytes, or silent for
/// the stall limit, it is given up and leaves no file.
/// A transfer whose connection was closed under it is tried again a moment later:
/// once when the answer was cut, up to three times when no answer had come at all
/// (a dropped connection also fails the requests that were still waiting for one).
class ImageFetcher : public QObject
{
    Q_OBJECT

public:
    /// @brief How many pictures are downloaded at the same time.
    static constexpr int kMaxInFlight = 4;
    /// @brief The largest picture taken: 16 MB, far over any question picture.
    static constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;
    /// @brief The pause before a dropped transfer is tried again (milliseconds).
    static constexpr int kRetryDelay = 200;
    /// @brief Further tries of a transfer whose answer was cut.
    static constexpr int kCutRetries = 1;
    /// @brief Further tries of a request dropped before any answer.
    static constexpr int kUnansweredRetries = 3;

    /// @brief The process-wide fetcher, made on the first call (on the UI thread).
    static ImageFetcher *instance();

    explicit ImageFetcher(QObject *parent = nullptr);
    ~ImageFetcher() override;

    /// @brief Queues one picture; skipped when the file exists or is already queued.
    void fetch(const QUrl &url, const QString &targetFile);

    /// @brief Changes the size and stall limits of later transfers (tests).
    void setLimits(qint64 maxBytes, int stallMs);

    /// @brief Transfers running now.
    int inFlight() const { return m_inFlight.size(); }
    /// @brief Pictures waiting for a free transfer, or for another try.
    int pending() const { return int(m_queue.size()) + m_retrying; }
    /// @brief The most transfers that ran at once since the last reset (for diagnostics and tests).
    int peakInFlight() const { return m_peak; }
    void resetPeak() { m_peak = m_inFlight.size(); }

Q_SIGNALS:
    /// @brief One picture is done: `ok` when its file was written.
    void finished(const QString &targetFile, bool ok);
    /// @brief Nothing is running or waiting any more.
    void idle();

private:
    struct Job
    {
        QUrl url;
        QString target;
        int cut = 0;        ///< tries whose answer was cut
        int unanswered = 0; ///< tries dropped before any answer
    };
    void startNext();
    void start(const Job &job);
    void done(Download *download, const QString &target, bool ok);
    /// Schedules another try of a dropped transfer; false when it gets none.
    bool retryLater(Download *download, Job job);

    QNetworkAccessManager *m_nam;
    QQueue<Job> m_queue;
    QSet<QString> m_known; ///< targets queued or running
    QSet<Download *> m_inFlight;
    qint64 m_maxBytes = kMaxPictureBytes;
    int m_stallMs;
    int m_peak = 0;
    int m_retrying = 0; ///< dropped transfers waiting for another try
};
