#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

/// @brief Runs SQL on a database file over a connection of the test's own, beside the program's
/// (to plant a trigger that refuses writes, say). Returns the error, empty on success.
inline QString execRawSql(const QString &databasePath, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return error.isEmpty() ? QStringLiteral("cannot open") : error;
    }
    sqlite3_busy_timeout(db, 5000);
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    QString error = rc == SQLITE_OK ? QString() : QString::fromUtf8(err ? err : sqlite3_errstr(rc));
    sqlite3_free(err);
    sqlite3_close_v2(db);
    return error;
}

/// @brief Runs one statement on a database file over a connection of the test's own: every row,
/// its values joined by "|" (each as "<SQLite type>:<text>" when `typed`), or "error: ..." when it
/// fails (writes return no rows).
inline QStringList queryRawSql(const QString &databasePath, const char *sql, bool typed = false)
{
    sqlite3 *db = nullptr;
    QStringList out;
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList values;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
                    values << (typed ? QString::number(sqlite3_column_type(st, c)) + QLatin1Char(':') + text : text);
                }
                out << values.join(QLatin1Char('|'));
            }
        } else {
            out << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return out;
}

/// @brief A second connection that holds the write lock, as another program would, until it goes.
class WriteLock
{
public:
    explicit WriteLock(const QString &databasePath)
    {
        sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        m_held = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;
    bool held() const { return m_held; }

private:
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};

/// @brief Damages one table of a database file as a failing disk would: its root page is
/// overwritten with bytes no page holds, while the schema still reads. The log is folded
/// into the file first (so a connection that is open meanwhile reads the damage from the
/// disk). Returns the error, empty on success.
inline QString damageTable(const QString &databasePath, const QString &table)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return QStringLiteral("cannot open");
    }
    sqlite3_busy_timeout(db, 5000);
    qint64 pageSize = 0, root = 0;
    sqlite3_stmt *st = nullptr;
    const QByteArray query = "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master WHERE name = '"
                             + table.toUtf8() + "'";
    if (sqlite3_prepare_v2(db, query.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        pageSize = sqlite3_column_int64(st, 0);
        root = sqlite3_column_int64(st, 1);
    }
    sqlite3_finalize(st);
    // A write of its own, so that every other connection drops the pages it has cached.
    const int rc = sqlite3_exec(db, "PRAGMA user_version = 7; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK || pageSize <= 0 || root <= 1)
        return QStringLiteral("no table %1").arg(table);
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((root - 1) * pageSize)
        || file.write(QByteArray(pageSize, '\xee')) != pageSize)
        return QStringLiteral("cannot write");
    return QString();
}
