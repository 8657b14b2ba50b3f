#include "ui/library/ImportPageState.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "library/ExamImporter.h"
#include "library/SafeName.h"
#include "net/HttpUtil.h"
#include "text/Common.h"
#include "text/S.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>

namespace {

QString percentText(double progress)
{
    return QString::number(progress * 100, 'f', 2) + QLatin1Char('%');
}

} // namespace

ImportPageState::ImportPageState(QObject *parent) : BasePage(parent), m_progressText(percentText(0)) {}

ImportPageState::~ImportPageState()
{
    dropTransfer();
}

void ImportPageState::setUrl(const QString &url)
{
    m_url = url;
    validate();
}

bool ImportPageState::validate()
{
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
    m_downloading = true;
    qCInfo(lcUi).noquote() << "_downloading = true";
    Q_EMIT changed();
    _download();
}

void ImportPageState::_download()
{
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
    if (!SafeName::isSafe(m_fileName)) {
        fail(S::download_err_name());
        return;
    }
    QNetworkReply *reply = HttpUtil::get(QUrl(m_url));
    connect(reply, &QNetworkReply::downloadProgress, this, &ImportPageState::onProgress);
    receive(reply);
}

void ImportPageState::_downloadURL()
{
    m_fileName.clear(); // named after the exam's unique code once decoded
    if (!m_plainClient)
        m_plainClient = new QNetworkAccessManager(this);
    receive(m_plainClient->get(QNetworkRequest(QUrl(m_url))));
}

void ImportPageState::receive(QNetworkReply *reply)
{
    m_reply = reply;
    const QString dataDir = Global::dataDirectory();
    QDir().mkpath(dataDir);
    m_part = new QTemporaryFile(QDir(dataDir).filePath(QStringLiteral(".download-XXXXXX.part")), this);
    if (!m_part->open()) {
        fail(S::import_err_write());
        return;
    }
    auto status = [reply]() { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, status]() {
        const QByteArray chunk = reply->readAll();
        if (status() >= 200 && status() < 300 && m_part && m_part->write(chunk) != chunk.size())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, status]() {
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        const int code = status();
        if (reply->error() == QNetworkReply::NoError && code >= 200 && code < 300) {
            const QByteArray rest = reply->readAll();
            if (m_part->write(rest) == rest.size() && m_part->flush()) {
                DecodeULK();
                return;
            }
            fail(S::import_err_write());
        } else if (code >= 300) {
            fail(S::download_err_status(QString::number(code)));
        } else {
            qCInfo(lcNet).noquote() << "download failed:" << reply->errorString();
            fail(S::download_err_network());
        }
    });
}

void ImportPageState::onProgress(qint64 received, qint64 total)
{
    if (!m_downloading)
        return;
    if (total < 0) {
        // The server announced no length: the file is still taken, without a percentage.
        m_indeterminate = true;
        m_progressText.clear();
        Q_EMIT changed();
        return;
    }
    if (total == 0)
        return;
    m_indeterminate = false;
    m_progress = double(received) / double(total);
    if (m_progress >= 1.0) {
        m_progress = 1.0;
        // The import starts when the transfer has ended (the reply's finished).
        m_downloading = false;
        m_waiting = true;
    }
    m_progressText = percentText(m_progress);
    Q_EMIT changed();
}

void ImportPageState::DecodeULK()
{
    m_downloading = false;
    m_waiting = true;
    if (m_indeterminate) {
        m_indeterminate = false;
        m_progress = 1.0;
        m_progressText = percentText(1.0);
    }
    Q_EMIT changed();

    // From here the importer owns the temporary file: it removes it once read.
    m_part->setAutoRemove(false);
    const QString partPath = m_part->fileName();
    m_part->close();
    delete m_part;
    m_part = nullptr;
    ExamImporter::run({partPath, m_direct ? m_fileName : QString(), true}, this,
                      [this](const Result<ExamImporter::Outcome> &r) {
                          if (r.ok()) {
                              pushHomepage();
                              return;
                          }
                          fail(ExamImporter::message(r.code(), r.error()));
                      });
}

void ImportPageState::fail(const QString &message)
{
    dropTransfer();
    m_downloading = false;
    m_waiting = false;
    m_indeterminate = false;
    m_progress = 0;
    m_progressText = percentText(0);
    Q_EMIT changed();
    Q_EMIT errorNotice(message);
}

void ImportPageState::dropTransfer()
{
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    delete m_part; // removes the partial file
    m_part = nullptr;
}
