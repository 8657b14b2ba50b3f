#include "store/DbOpen.h"
#include "app/DateTime.h"
#include "app/Logging.h"
#include "exam/FileHelper.h"
#include "store/DbBackup.h"
#include "store/LearningSql.h"
#include "store/SchemaMigration.h"
#include "store/SqlStatement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "store/SqliteLibrary.h"

using namespace Sql;

namespace {

const QString templateAsset = QStringLiteral(":/assets/ulksimulator.db");

void say(const QString &line)
{
    qCInfo(lcStore).noquote() << line;
}

/// Whether the file holds the tables of its schema version with every column the records
/// use (a version before ours: the columns it had). A file that is not a database, or is cut
/// short, fails already when its schema is read.
/// SQLITE_OK, SQLITE_CORRUPT for a database without the tables, or the error met.
int checkSchema(sqlite3 *db, int version, QString *why)
{
    struct Table
    {
        const char *name;
        const char *const *columns;
        int count;
    };
    const bool learning = version >= 1;
    const Table tables[] = {
        {"exam_list", ExamList::columns, ExamList::columnCount},
        {"exam_history", ExamHistory::columns, learning ? ExamHistory::columnCount : ExamHistory::originColumn},
        {"learning_record", LearningSql::columns, learning ? LearningSql::columnCount : 0}};
    for (const Table &t : tables) {
        if (t.count == 0)
            continue;
        Statement st(db, "SELECT name FROM pragma_table_info(?)");
        if (!st.prepared() || !st.bind(1, QString::fromLatin1(t.name))) {
            *why = sqliteError(db, "cannot read the database");
            return Sqlite::sqlite3_extended_errcode(db);
        }
        QSet<QByteArray> have;
        int rc;
        while ((rc = st.step()) == SQLITE_ROW)
            have.insert(QByteArray(reinterpret_cast<const char *>(Sqlite::sqlite3_column_text(st.get(), 0))));
        if (rc != SQLITE_DONE) {
            *why = sqliteError(db, "cannot read the database");
            return Sqlite::sqlite3_extended_errcode(db);
        }
        for (int c = 0; c < t.count; ++c) {
            if (!have.contains(QByteArray(t.columns[c]))) {
                *why = have.isEmpty() ? QStringLiteral("no table %1").arg(QLatin1String(t.name))
                                      : QStringLiteral("table %1 lacks the column %2")
                                            .arg(QLatin1String(t.name), QLatin1String(t.columns[c]));
                return SQLITE_CORRUPT;
            }
        }
    }
    return SQLITE_OK;
}

bool isDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool folderWritable(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

/// Moves a damaged database and its journal files to "<path>.damaged-<date>"; the new name, or empty.
QString moveAside(const QString &path)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::now().toMSecsSinceEpoch());
    const QString base = path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(path, target))
        return QString();
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, target + suffix);
    }
    return target;
}

/// A failed opening: the handle (if any) closed, the state and SQLite's code of the failure.
DbOpen::Opened fail(DbHelper::Startup r, DbHelper::Startup::State state, const QString &detail, int code,
                    sqlite3 *handle = nullptr)
{
    if (handle)
        Sqlite::sqlite3_close_v2(handle);
    r.state = state;
    r.detail = detail;
    return {r, nullptr, code};
}

} // namespace

DbOpen::Opened DbOpen::open(const QString &path, bool recover, int busyTimeoutMs)
{
    using Startup = DbHelper::Startup;
    Startup r;
    r.path = path;
    r.state = Startup::Ready;
    say(path);
    const QFileInfo info(path);
    const bool exists = info.exists();
    say(QStringLiteral("exists = ") + (exists ? QStringLiteral("true") : QStringLiteral("false")));
    const QString folder = info.absolutePath();
    // A file of zero bytes is a database that was never written: it simply gets the template.
    const bool empty = exists && info.isFile() && info.size() == 0;
    if (!exists || empty) {
        if (!exists && QDir().mkpath(folder))
            say(QStringLiteral("create  ") + path);
        if (!folderWritable(folder))
            return fail(r, Startup::ReadOnlyFolder, QStringLiteral("%1: the folder is read-only").arg(folder),
                        SQLITE_READONLY);
        QFile asset(templateAsset);
        if (!asset.open(QIODevice::ReadOnly))
            return fail(r, Startup::Failed, QStringLiteral("the template database is missing"), SQLITE_ERROR);
        const QByteArray bytes = asset.readAll();
        say(QStringLiteral("load  assets/db"));
        const Status written = FileHelper::writeWhole(path, bytes, empty);
        if (!written)
            return fail(r, Startup::Failed, written.error(),
                        written.code() == FileHelper::DiskFull ? SQLITE_FULL : SQLITE_CANTOPEN);
        say(QStringLiteral("copy  db"));
        r.state = Startup::Created;
    }

    if (!sqliteLibrary().get())
        return fail(r, Startup::Failed,
                    QStringLiteral("the database library could not be loaded (%1)").arg(sqliteLibrary().error()),
                    SQLITE_ERROR);
    sqlite3 *handle = nullptr;
    // No CREATE flag: a file that vanished meanwhile is an error, not a new empty database.
    int rc = Sqlite::sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString error = handle ? sqliteError(handle, "cannot open the database")
                                     : QStringLiteral("cannot open the database");
        if (!folderWritable(folder))
            return fail(r, Startup::ReadOnlyFolder, error, SQLITE_READONLY, handle);
        return fail(r, Startup::Failed, error, rc, handle);
    }
    Sqlite::sqlite3_busy_timeout(handle, busyTimeoutMs);
    int version = 0;
    std::string versionWhy;
    rc = SchemaMigration::version(handle, &version, &versionWhy);
    QString why = QString::fromStdString(versionWhy);
    // SQLite falls back to reading when the file cannot be written: the library is
    // shown, and every write fails with SQLITE_READONLY. One of an earlier version stays
    // as it is (it cannot be migrated) and is read as that version.
    if (Sqlite::sqlite3_db_readonly(handle, "main") == 1) {
        r.state = Startup::ReadOnlyFile;
        r.detail = QStringLiteral("%1: the file is read-only").arg(path);
        r.schemaVersion = rc == SQLITE_OK ? version : 0;
        return {r, handle, SQLITE_OK};
    }

    // A damaged file is moved aside, never deleted, and the template takes its place once.
    const auto recoverFrom = [&](int code) -> Opened {
        Sqlite::sqlite3_close_v2(handle);
        qCWarning(lcStore).noquote() << "library database damaged:" << why;
        const QString movedTo = moveAside(path);
        if (movedTo.isEmpty())
            return fail(r, Startup::Failed, QStringLiteral("%1 is damaged (%2) and cannot be moved aside").arg(path, why),
                        code);
        Opened fresh = open(path, false, busyTimeoutMs);
        if (!fresh.report.usable())
            return fresh;
        fresh.report.state = Startup::Recovered;
        fresh.report.movedTo = movedTo;
        fresh.report.detail = why;
        return fresh;
    };
    if (rc == SQLITE_OK)
        rc = checkSchema(handle, version, &why);
    // A damaged page under a sound schema would read as an empty library: look at every page.
    if (rc == SQLITE_OK)
        rc = DbBackup::quickCheck(handle, &why);
    if (rc != SQLITE_OK && isDamage(rc) && recover)
        return recoverFrom(rc);
    if (rc != SQLITE_OK) {
        if (!folderWritable(folder))
            return fail(r, Startup::ReadOnlyFolder, why, SQLITE_READONLY, handle);
        return fail(r, Startup::Failed, why, rc, handle);
    }

    // A save reported complete is on the disk; a killed process leaves a whole database.
    bool walOk;
    {
        // Finalised before the migration, whose DROP TABLE a live statement would lock out.
        Statement wal(handle, "PRAGMA journal_mode=WAL");
        walOk = wal.prepared() && wal.step() == SQLITE_ROW
            && qstrcmp(reinterpret_cast<const char *>(Sqlite::sqlite3_column_text(wal.get(), 0)), "wal") == 0;
    }
    if (!walOk || !exec(handle, "PRAGMA synchronous=FULL")) {
        const QString error = sqliteError(handle, "cannot set up the database");
        const int code = Sqlite::sqlite3_extended_errcode(handle);
        if (!folderWritable(folder))
            return fail(r, Startup::ReadOnlyFolder, error, SQLITE_READONLY, handle);
        if ((code & 0xff) == SQLITE_READONLY)
            return fail(r, Startup::ReadOnlyFile, error, SQLITE_READONLY, handle);
        return fail(r, Startup::Failed, error, code, handle);
    }

    // A library of an earlier version gains the new parts, all in one transaction: one that
    // fails leaves the file as it was, and the next opening tries again.
    if (version < SchemaMigration::current()) {
        std::string migrateWhy;
        rc = SchemaMigration::migrate(handle, version, &migrateWhy);
        if (rc != SQLITE_OK) {
            why = QStringLiteral("the library could not be brought to version %1: %2")
                      .arg(SchemaMigration::current())
                      .arg(QString::fromStdString(migrateWhy));
            if (isDamage(rc) && recover)
                return recoverFrom(rc);
            if (!folderWritable(folder))
                return fail(r, Startup::ReadOnlyFolder, why, SQLITE_READONLY, handle);
            if ((rc & 0xff) == SQLITE_READONLY)
                return fail(r, Startup::ReadOnlyFile, why, SQLITE_READONLY, handle);
            return fail(r, Startup::Failed, why, rc, handle);
        }
        say(QStringLiteral("schema  %1 -> %2").arg(version).arg(SchemaMigration::current()));
        r.migratedFrom = version;
        version = SchemaMigration::current();
    }
    r.schemaVersion = version;
    return {r, handle, SQLITE_OK};
}

void DbOpen::removeLeftoverCopies(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // FileHelper::writeWhole names its temporary file "<path>.<pid>.part".
    for (const QString &name : QDir(folder).entryList({QFileInfo(path).fileName() + QStringLiteral(".*.part")},
                                                       QDir::Files | QDir::Hidden))
        QFile::remove(QDir(folder).filePath(name));
}
