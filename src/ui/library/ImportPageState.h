#pragma once

#include "library/ExamImporter.h"
#include "net/Download.h"
#include "ui/shell/BasePage.h"

#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

/// @brief The download screen: an address, a progress bar, then the import of
/// the downloaded exam file as from disk.
///
/// An address ending in ".ulk" (any case) is a file saved under its last path
/// segment; any other address is a document whose body is the exam file, saved
/// under the exam's unique code. The body streams to a temporary file (Download)
/// with the size limit of an exam file and a stall limit, and is imported from
/// there, so a failed or cut download leaves nothing behind. Leaving the screen
/// cancels the transfer. A failure is shown until the user closes it.
class ImportPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString urlError READ urlError NOTIFY urlChanged)
    Q_PROPERTY(bool downloading READ downloading NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool indeterminate READ indeterminate NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)

public:
    explicit ImportPageState(QObject *parent = nullptr);
    ~ImportPageState() override;

    QString url() const { return m_url; }
    /// @brief A change by the user: the address is checked at once.
    void setUrl(const QString &url);
    QString urlError() const { return m_urlError; }
    bool downloading() const { return m_downloading; }
    bool waiting() const { return m_waiting; }
    double progress() const { return m_progress; }
    bool indeterminate() const { return m_indeterminate; }
    QString progressText() const { return m_progressText; }
    /// @brief "Donwloading...", "Waiting..." or "Import .ulk".
    QString buttonText() const;

    /// @brief "Paste": the clipboard's text, trimmed; an empty clipboard changes nothing.
    Q_INVOKABLE void paste();
    /// @brief The import button: checks the address and starts the download when idle.
    Q_INVOKABLE void importFile();

    /// @brief One progress report of a direct download (bytes so far, total or -1).
    void onProgress(qint64 received, qint64 total);

    /// @brief The limits of later downloads (the size limit of an exam file and 30 s unless set).
    void setLimits(const Download::Limits &limits) { m_limits = limits; }

Q_SIGNALS:
    void urlChanged();
    void changed();
    /// @brief A download or import failed; the screen is idle again. The view shows it until closed.
    void errorNotice(const QString &title, const QString &message);

private:
    bool validate();
    void _download();
    void _downloadFile();
    void _downloadURL();
    void receive(QNetworkReply *reply);
    void DecodeULK(const QString &downloaded);
    void fail(const QString &title, const QString &message);
    void dropTransfer();

    QString m_url, m_urlError;
    bool m_downloading = false;
    bool m_waiting = false;
    bool m_direct = false;
    bool m_indeterminate = false;
    double m_progress = 0;
    QString m_progressText;
    QString m_fileName;

    QNetworkAccessManager *m_plainClient = nullptr; ///< for document bodies, made on first use
    Download::Limits m_limits{ExamImporter::kMaxExamBytes};
    QPointer<Download> m_download;
};
