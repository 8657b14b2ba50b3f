#include "ui/library/ImportLocalPageState.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "library/ExamImporter.h"
#include "text/S.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

ImportLocalPageState::ImportLocalPageState(QObject *parent) : BasePage(parent) {}

QString ImportLocalPageState::firstExistingFolder(const QString &lastUsed, const QStringList &standard,
                                                 const QString &home)
{
    for (const QString &folder : QStringList{lastUsed} + standard) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return home;
}

QUrl ImportLocalPageState::startFolder() const
{
    // Exam files mostly arrive through a browser, so the downloads folder comes first.
    const QString folder = firstExistingFolder(
        Global::prefs().value(lastFolderKey).toString(),
        {QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
        QDir::homePath());
    return QUrl::fromLocalFile(folder);
}

void ImportLocalPageState::DecodeULK(const QUrl &chosen)
{
    if (chosen.isLocalFile())
        Global::prefs().setValue(lastFolderKey, QFileInfo(chosen.toLocalFile()).absolutePath());
    importPath(chosen.isLocalFile() ? chosen.toLocalFile() : chosen.toString());
}

void ImportLocalPageState::importPath(const QString &path)
{
    if (m_busy)
        return;
    if (path.isEmpty()) {
        m_picked = false;
        qCInfo(lcUi).noquote() << "no files";
        pushHomepage();
        return;
    }
    m_busy = true;
    Q_EMIT changed();
    // Decoded and checked before anything is copied; the copy keeps the chosen name.
    ExamImporter::run({path, QFileInfo(path).fileName(), false}, this, [this](const Result<ExamImporter::Outcome> &r) {
        m_busy = false;
        m_picked = r.ok();
        Q_EMIT changed();
        if (r.ok())
            pushHomepage();
        else
            Q_EMIT importFailed(S::import_failed(), ExamImporter::message(r.code(), r.error()));
    });
}

void ImportLocalPageState::leave()
{
    pushHomepage();
}
