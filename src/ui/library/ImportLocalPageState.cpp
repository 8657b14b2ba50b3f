#include "ui/library/ImportLocalPageState.h"

#include "app/Logging.h"
#include "library/ExamImporter.h"
#include "text/S.h"

#include <QFileInfo>

ImportLocalPageState::ImportLocalPageState(QObject *parent) : BasePage(parent) {}

void ImportLocalPageState::DecodeULK(const QUrl &chosen)
{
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
