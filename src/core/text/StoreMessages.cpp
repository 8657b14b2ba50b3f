/*
 * Turns outcome codes of the library database into user texts from the message tables. failure
 * classifies a code through DbHelper::failureOf. startup maps the state of the opening at start.
 * saveFailed separates a failure before the database, DbHelper's attempt codes and all other
 * codes, and wraps failure's text around the last. Paths are shown with native separators.
 */
#include "text/StoreMessages.h"
#include "app/Global.h"
#include "text/S.h"

#include <QDir>
#include <QFileInfo>

namespace StoreMessages {

QString failure(int code, const QString &detail)
{
    // Other, and any kind not listed, leaves the switch and shows detail; every known kind ignores
    // it.
    switch (DbHelper::failureOf(code)) {
    case DbHelper::Failure::Busy:
        return S::db_err_busy();
    case DbHelper::Failure::ReadOnly:
        // The path shown is always the configured database path, not one carried by the code.
        return S::db_err_readonly(QDir::toNativeSeparators(Global::databasePath()));
    case DbHelper::Failure::DiskFull:
        return S::err_disk_full();
    case DbHelper::Failure::Damaged:
        return S::db_err_damaged(QDir::toNativeSeparators(Global::databasePath()));
    case DbHelper::Failure::Other:
        break;
    }
    return S::db_err_other(detail);
}

QString startup(const DbHelper::Startup &started)
{
    using Startup = DbHelper::Startup;
    const QString file = QDir::toNativeSeparators(started.path);
    switch (started.state) {
    case Startup::Ready:
    case Startup::Created:
        // An empty text tells the caller there is no notice to show.
        return QString();
    case Startup::Recovered:
        return S::db_start_recovered(file, QDir::toNativeSeparators(started.movedTo));
    case Startup::ReadOnlyFile:
        return S::db_start_readonly_file(file);
    case Startup::ReadOnlyFolder:
        // The folder holding the file is named here, not the file itself.
        return S::db_start_readonly_folder(QDir::toNativeSeparators(QFileInfo(started.path).absolutePath()));
    case Startup::Failed:
        break;
    }
    return S::db_start_failed(file, started.detail);
}

QString saveFailed(int code, const QString &reason)
{
    switch (code) {
    case 0:
        return S::save_failed(reason);
    case DbHelper::AttemptChanged:
        return S::save_err_attempt_changed();
    case DbHelper::AttemptGone:
        return S::save_err_attempt_gone();
    default:
        // Any other code, including SQLite's, is worded by failure, with reason passed as the
        // detail it shows only for an unknown kind.
        return S::save_err_store(failure(code, reason));
    }
}

} // namespace StoreMessages
