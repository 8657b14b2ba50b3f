/*
 * Makes at most one checked copy of the library per day and rotates older copies. daily returns
 * early when today's file already exists or both exam tables are empty. It refuses a library that
 * quickCheck finds damaged, copies through SQLite's online backup into a ".part" file, checks that
 * copy and renames it into place. Only then does it remove the oldest dated files. fileName and
 * list share the dated name pattern, and that pattern makes name order the same as date order.
 */
#include "store/DbBackup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "store/SqliteLibrary.h"

namespace {

const QRegularExpression &backupName()
{
    // The glob in list also matches names such as extra files starting with the same prefix; this
    // pattern keeps only exact dated names, so rotation never deletes anything else.
    static const QRegularExpression re(QStringLiteral("^ulksimulator-\\d{4}-\\d{2}-\\d{2}\\.db$"));
    return re;
}

bool libraryIsEmpty(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    bool empty = false;
    // One query answers both tables. A failed prepare or step leaves the library counted as not
    // empty, so the backup goes ahead.
    if (Sqlite::sqlite3_prepare_v2(
            db, "SELECT NOT EXISTS (SELECT 1 FROM exam_list) AND NOT EXISTS (SELECT 1 FROM exam_history)", -1, &st,
            nullptr)
            == SQLITE_OK
        && Sqlite::sqlite3_step(st) == SQLITE_ROW)
        empty = Sqlite::sqlite3_column_int(st, 0) != 0;
    Sqlite::sqlite3_finalize(st);
    return empty;
}

} // namespace

int DbBackup::quickCheck(sqlite3 *db, QString *why)
{
    // Extended result codes carry the primary code in their low byte, so the mask makes every
    // extended corruption variant count as SQLITE_CORRUPT.
    const auto damage = [](int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; };
    sqlite3_stmt *st = nullptr;
    int result = SQLITE_OK;
    // quick_check(1) stops after one finding, and a sound database yields the single row "ok".
    if (Sqlite::sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr) != SQLITE_OK) {
        // A failed prepare counts as damage only for corrupt or not-a-database codes; a lock or
        // busy error returns SQLITE_OK with `why` untouched.
        if (damage(Sqlite::sqlite3_extended_errcode(db))) {
            *why = QStringLiteral("quick_check: ") + QString::fromUtf8(Sqlite::sqlite3_errmsg(db));
            result = SQLITE_CORRUPT;
        }
    } else if (Sqlite::sqlite3_step(st) == SQLITE_ROW) {
        const QString finding = QString::fromUtf8(reinterpret_cast<const char *>(Sqlite::sqlite3_column_text(st, 0)));
        if (finding != QLatin1String("ok")) {
            *why = QStringLiteral("quick_check: ") + finding;
            result = SQLITE_CORRUPT;
        }
    } else if (damage(Sqlite::sqlite3_extended_errcode(db))) {
        *why = QStringLiteral("quick_check: ") + QString::fromUtf8(Sqlite::sqlite3_errmsg(db));
        result = SQLITE_CORRUPT;
    }
    Sqlite::sqlite3_finalize(st);
    return result;
}

QString DbBackup::fileName(const QDate &day)
{
    return QStringLiteral("ulksimulator-%1.db").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QStringList DbBackup::list(const QString &dir)
{
    QStringList names = QDir(dir).entryList({QStringLiteral("ulksimulator-*.db")}, QDir::Files, QDir::Name);
    names = names.filter(backupName());
    QStringList out;
    for (const QString &name : std::as_const(names))
        out.append(QDir(dir).filePath(name));
    return out;
}

Result<QString> DbBackup::daily(sqlite3 *db, const QString &dir, const QDate &today, int keep)
{
    const QString target = QDir(dir).filePath(fileName(today));
    if (QFile::exists(target) || libraryIsEmpty(db))
        return QString();
    // A damaged library is never copied: its copy would push good backups out.
    QString why;
    if (quickCheck(db, &why) != SQLITE_OK)
        return Result<QString>::failure(QStringLiteral("library not backed up, it is damaged (%1)").arg(why),
                                        SQLITE_CORRUPT);
    if (!QDir().mkpath(dir))
        return Result<QString>::failure(QStringLiteral("cannot create %1").arg(dir));

    // Into a temporary name first: a backup cut short never looks like a good one.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    sqlite3 *dest = nullptr;
    int rc = Sqlite::sqlite3_open_v2(QFile::encodeName(part).constData(), &dest,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = Sqlite::sqlite3_backup_init(dest, "main", db, "main");
        if (backup) {
            // A page count of -1 copies every page in one step, and SQLITE_DONE means the whole
            // database was copied.
            rc = Sqlite::sqlite3_backup_step(backup, -1);
            Sqlite::sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        } else {
            rc = Sqlite::sqlite3_errcode(dest);
        }
    }
    // The message is taken before checking the copy; quickCheck replaces it only when it has a
    // finding.
    QString error = dest ? QString::fromUtf8(Sqlite::sqlite3_errmsg(dest)) : QString();
    if (rc == SQLITE_OK && quickCheck(dest, &error) != SQLITE_OK)
        rc = SQLITE_CORRUPT;
    Sqlite::sqlite3_close_v2(dest);
    // The rename runs only after the copy passed its check. On any failure the partial file is
    // removed, so only whole, checked copies carry a dated name.
    if (rc != SQLITE_OK || !QFile::rename(part, target)) {
        QFile::remove(part);
        return Result<QString>::failure(QStringLiteral("backup into %1 failed: %2").arg(target, error), rc);
    }

    // Oldest first by name; the copy just made stays even when the clock went back.
    QStringList all = list(dir);
    all.removeAll(target);
    // `keep` counts the new copy. With keep 7 and 9 older files, removal stops at 6 older ones,
    // leaving 7 in all. The emptiness test ends the loop when keep is 0 or less.
    while (all.size() >= keep && !all.isEmpty())
        QFile::remove(all.takeFirst());
    return target;
}
