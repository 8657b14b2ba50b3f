/*
 * Runs the download screen: importFile checks the address and starts _download, which picks a
 * direct transfer for an address ending in ".ulk" and a plain document request for any other.
 * receive wraps the reply in a Download writing into the data directory's incoming folder. When
 * that Download finishes, its temporary file goes to DecodeULK, which runs ExamImporter and goes
 * home on success. The flags m_downloading, m_waiting and m_indeterminate drive the button and the
 * bar; fail and the destructor drop any transfer and return everything to idle, and the QPointer
 * m_download holds the one live transfer.
 */
#include "ui/library/ImportPageState.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "exam/SafeName.h"
#include "net/HttpUtil.h"
#include "text/Common.h"
#include "text/S.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Progress is a fraction from 0 to 1, shown with two decimals: 0.4567 becomes "45.67%".
QString percentText(double progress)
{
    return QString::number(progress * 100, 'f', 2) + QLatin1Char('%');
}

} // namespace

// The bar has a label ("0.00%") before any download starts.
ImportPageState::ImportPageState(QObject *parent) : BasePage(parent), m_progressText(percentText(0)) {}

ImportPageState::~ImportPageState()
{
    // Leaving the screen cancels a transfer that is still running.
    dropTransfer();
}

void ImportPageState::setUrl(const QString &url)
{
    m_url = url;
    validate();
}

bool ImportPageState::validate()
{
    // urlChanged is emitted on every check, even when the error text stays the same.
    const bool ok = Common::CkURL(m_url);
    m_urlError = ok ? QString() : QString(17, QLatin1Char(' ')) + S::please_enter_a_valid_url();
    Q_EMIT urlChanged();
    return ok;
}

QString ImportPageState::buttonText() const
{
    if (m_downloading)
        return S::donwloading();
    if (m_waiting)
        return S::waiting();
    return S::import_ulk();
}

void ImportPageState::paste()
{
    // Surrounding whitespace, such as a copied newline, never reaches the address check.
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (text.isEmpty())
        return;
    setUrl(text);
}

void ImportPageState::importFile()
{
    // While the file is being imported the button does nothing either, so one
    // screen never runs two imports at once.
    if (!validate() || m_downloading || m_waiting)
        return;
    // Set before the transfer starts, so a second press is refused by the guard above.
    m_downloading = true;
    qCInfo(lcUi).noquote() << "_downloading = true";
    Q_EMIT changed();
    _download();
}

void ImportPageState::_download()
{
    // The test ignores case, so ".ULK" is also direct; progress is reset because an earlier
    // attempt may have left it full or indeterminate.
    m_direct = m_url.toLower().endsWith(QLatin1String(".ulk"));
    m_progress = 0;
    m_indeterminate = false;
    m_progressText = percentText(0);
    if (m_direct) {
        _downloadFile();
    } else {
        // No progress comes for a document body: the bar stands at 90 % meanwhile.
        m_progress = 0.9;
        m_progressText = QStringLiteral("99.00%");
        Q_EMIT changed();
        _downloadURL();
    }
}

void ImportPageState::_downloadFile()
{
    m_fileName = m_url.mid(m_url.lastIndexOf(QLatin1Char('/')) + 1);
    if (!SafeName::isSafe(m_fileName, SafeName::kMaxFileNameBytes)) {
        fail(S::download_failed(), S::download_err_name());
        return;
    }
    receive(HttpUtil::get(QUrl(m_url)));
}

void ImportPageState::_downloadURL()
{
    m_fileName.clear(); // named after the exam's unique code once decoded
    // The client is parented to this page and reused by later document downloads.
    if (!m_plainClient)
        m_plainClient = new QNetworkAccessManager(this);
    receive(m_plainClient->get(QNetworkRequest(QUrl(m_url))));
}

void ImportPageState::receive(QNetworkReply *reply)
{
    const QString incoming = QDir(Global::dataDirectory()).filePath(ExamImporter::kIncomingFolder);
    m_download = new Download(reply, incoming, m_limits, this);
    // Only direct downloads report progress; a document body keeps the bar at its fixed value.
    if (m_direct)
        connect(m_download, &Download::progress, this, &ImportPageState::onProgress);
    connect(m_download, &Download::finished, this, [this, download = m_download.data()]() {
        // Every finished Download is freed, but only the current one is acted on; a finish from a
        // replaced or dropped transfer is ignored.
        download->deleteLater();
        if (download != m_download)
            return;
        m_download = nullptr;
        // A cancelled transfer ends silently; any other error is shown through fail.
        if (download->error() == Download::NoError)
            DecodeULK(download->filePath());
        else if (download->error() != Download::Canceled)
            fail(S::download_failed(), download->message());
    });
}

void ImportPageState::onProgress(qint64 received, qint64 total)
{
    // Reports that arrive after fail, or after the bar reached 100%, change nothing.
    if (!m_downloading)
        return;
    if (total < 0) {
        // The server announced no length: the file is still taken, without a percentage.
        m_indeterminate = true;
        m_progressText.clear();
        Q_EMIT changed();
        return;
    }
    // A total of zero is skipped to avoid dividing by zero.
    if (total == 0)
        return;
    m_indeterminate = false;
    // 512 of 2048 bytes gives 0.25, shown as "25.00%"; at 1.0 the button switches to waiting.
    m_progress = double(received) / double(total);
    if (m_progress >= 1.0) {
        m_progress = 1.0;
        // The import starts when the transfer has ended (Download::finished).
        m_downloading = false;
        m_waiting = true;
    }
    m_progressText = percentText(m_progress);
    Q_EMIT changed();
}

void ImportPageState::DecodeULK(const QString &downloaded)
{
    m_downloading = false;
    m_waiting = true;
    // A transfer of unknown length is shown as complete once it is here.
    if (m_indeterminate) {
        m_indeterminate = false;
        m_progress = 1.0;
        m_progressText = percentText(1.0);
    }
    Q_EMIT changed();

    // From here the importer owns the downloaded file: it removes it once read.
    ExamImporter::run({downloaded, m_direct ? m_fileName : QString(), true}, this,
                      [this](const Result<ExamImporter::Outcome> &r) {
                          if (r.ok()) {
                              pushHomepage();
                              return;
                          }
                          fail(S::import_failed(), ExamImporter::message(r.code(), r.error()));
                      });
}

void ImportPageState::fail(const QString &title, const QString &message)
{
    // Resetting every flag lets importFile accept the next press.
    dropTransfer();
    m_downloading = false;
    m_waiting = false;
    m_indeterminate = false;
    m_progress = 0;
    m_progressText = percentText(0);
    Q_EMIT changed();
    Q_EMIT errorNotice(title, message);
}

void ImportPageState::dropTransfer()
{
    // Deleting the transfer aborts it and removes its temporary file.
    delete m_download.data();
    m_download = nullptr;
}
