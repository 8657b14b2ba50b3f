#pragma once

#include <QList>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

/// @brief Fetches the pictures of imported exams in the background, a few at a time.
///
/// One process-wide instance outlives the import screens, so the pictures keep
/// coming after the home screen has replaced them. Each picture is written whole
/// or not at all (a temporary file renamed on success); a picture already on disk
/// is not fetched again, so importing an exam again fetches only what is missing.
/// Failures are not reported to the user: the exam is listed without the picture.
class ImageFetcher : public QObject
{
    Q_OBJECT

public:
    /// @brief How many pictures are downloaded at the same time.
    static constexpr int kMaxInFlight = 4;
    /// @brief A transfer that stalls this long is given up (milliseconds).
    static constexpr int kTransferTimeout = 30000;

    /// @brief The process-wide fetcher, made on the first call (on the UI thread).
    static ImageFetcher *instance();

    explicit ImageFetcher(QObject *parent = nullptr);
    ~ImageFetcher() override;

    /// @brief Queues one picture; skipped when the file exists or is already queued.
    void fetch(const QUrl &url, const QString &targetFile);

    /// @brief Transfers running now.
    int inFlight() const { return m_inFlight.size(); }
    /// @brief Pictures waiting for a free transfer.
    int pending() const { return int(m_queue.size()); }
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
    };
    void startNext();
    void start(const Job &job);
    void done(QNetworkReply *reply, const QString &target, bool ok);

    QNetworkAccessManager *m_nam;
    QQueue<Job> m_queue;
    QSet<QString> m_known; ///< targets queued or running
    QSet<QNetworkReply *> m_inFlight;
    int m_peak = 0;
};
