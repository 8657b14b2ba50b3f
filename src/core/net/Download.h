#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkReply;
class QTemporaryFile;

/// @brief One HTTP transfer streamed into a temporary file, with a size limit and a stall limit.
///
/// The body never stays in memory: each chunk goes to a temporary file in the
/// folder given, which is kept only when the transfer succeeds (the caller then
/// moves or reads it; filePath names it). A body over the limit (announced or
/// counted), a transfer that receives nothing for the stall limit, a failed write
/// and every network failure end the transfer with a kind of error of their own
/// and remove the temporary file.
class Download : public QObject
{
    Q_OBJECT

public:
    enum Error {
        NoError = 0,
        Refused,        ///< the server refused the connection
        HostNotFound,   ///< the host name is unknown
        Tls,            ///< no secure connection could be made
        ConnectionLost, ///< the connection broke, or another network failure
        HttpStatus,     ///< the server answered with a status outside 200 to 299
        TooLarge,       ///< the body is over the size limit
        Stalled,        ///< nothing arrived for the stall limit
        WriteFailed,    ///< the temporary file could not be written
        DiskFull,       ///< no space left for the temporary file
        Canceled,       ///< cancel() was called
    };
    Q_ENUM(Error)

    /// @brief A transfer that receives nothing this long fails (milliseconds).
    static constexpr int kStallMs = 30000;

    struct Limits
    {
        qint64 maxBytes = 0;   ///< the largest body taken
        int stallMs = kStallMs;
    };

    /// @brief Takes over a reply that was just started; the temporary file goes into `folder`.
    Download(QNetworkReply *reply, const QString &folder, const Limits &limits, QObject *parent = nullptr);
    ~Download() override;

    /// @brief Stops the transfer; finished follows with Canceled.
    void cancel();

    bool isFinished() const { return m_finished; }
    Error error() const { return m_error; }
    /// @brief The HTTP status of the answer, 0 when none came.
    int httpStatus() const { return m_status; }
    /// @brief The temporary file holding the whole body after a success (the caller owns it then).
    QString filePath() const { return m_path; }
    /// @brief Body bytes received so far.
    qint64 received() const { return m_received; }
    const Limits &limits() const { return m_limits; }
    /// @brief The technical reason, for the log.
    QString errorText() const { return m_errorText; }
    /// @brief The translated message for a failure; empty for success and for a cancel.
    QString message() const;

Q_SIGNALS:
    /// @brief Bytes received and the total announced (-1 when none was).
    void progress(qint64 received, qint64 total);
    /// @brief The transfer ended, with or without error.
    void finished();

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void stop(Error error, const QString &text);
    bool statusOk() const;
    bool writeChunk(const QByteArray &chunk);

    QPointer<QNetworkReply> m_reply;
    QTemporaryFile *m_file = nullptr;
    QString m_path;
    QString m_folder;
    QString m_host;
    Limits m_limits;
    QTimer m_stall;
    qint64 m_received = 0;
    int m_status = 0;
    Error m_error = NoError;
    QString m_errorText;
    bool m_finished = false;
};
