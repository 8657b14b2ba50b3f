#pragma once

#include "app/Result.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct sqlite3;

/// @brief Daily copies of the library database, made with SQLite's online backup, so a
/// copy is consistent even while the library is in use.
///
/// Backups are named `ulksimulator-YYYY-MM-DD.db` in their own folder; the newest
/// kKeep are kept. To restore one, quit the program and copy it over the database
/// file (README).
class DbBackup
{
public:
    static constexpr int kKeep = 7;

    /// @brief Backs the open database up into `dir` unless a backup of `today` is there or the
    /// library is empty (an empty copy would only push a useful one out). Returns the file
    /// written, or an empty text when none was due. A library that fails quick_check is not
    /// copied (failure SQLITE_CORRUPT), a copy that fails it is dropped, and rotation never
    /// removes the copy just written, so the newest checked backup always stays.
    static Result<QString> daily(sqlite3 *db, const QString &dir, const QDate &today, int keep = kKeep);

    /// @brief SQLite's quick_check of every page: SQLITE_OK, or SQLITE_CORRUPT with the first
    /// finding in `why`. Other trouble (a lock held by another program) counts as no finding.
    static int quickCheck(sqlite3 *db, QString *why);

    /// @brief The backup files in `dir`, oldest first.
    static QStringList list(const QString &dir);
    /// @brief The name of the backup of one day.
    static QString fileName(const QDate &day);
};
