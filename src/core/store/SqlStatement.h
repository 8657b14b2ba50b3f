#pragma once

#include "app/Result.h"
#include "store/RecordIo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include "store/SqliteLibrary.h"

#include <optional>

// The statement and transaction helpers of the database thread: a failed call carries
// SQLite's extended result code as its code, and SQLite's own text for the log.

namespace Sql {

/// @brief "what: SQLite's message" for the log and the Result's error text.
QString sqliteError(sqlite3 *db, const char *what);

/// @brief A failed statement: its text, and SQLite's extended result code as the code.
template<typename T>
Result<T> dbFail(sqlite3 *db, const char *what)
{
    return Result<T>::failure(sqliteError(db, what), Sqlite::sqlite3_extended_errcode(db));
}

/// @brief Runs SQL without values; whether it succeeded.
bool exec(sqlite3 *db, const char *sql);

/// @brief A prepared statement, finalized when it goes out of scope; keeps bound texts alive until then.
class Statement
{
public:
    Statement(sqlite3 *db, const QByteArray &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_rc == SQLITE_OK && m_stmt; }
    sqlite3_stmt *get() const { return m_stmt; }

    /// @brief Binds a value: NULL for an invalid or null variant, texts as UTF-8, reals, else integers.
    bool bind(int index, const QVariant &v);
    /// @brief Binds UTF-8 bytes that the caller keeps, unchanged, until the next reset or the end
    /// of the statement (for statements stepped many times: no copy per row).
    bool bindUtf8(int index, const QByteArray &text)
    {
        return Sqlite::sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC,
                                           SQLITE_UTF8)
            == SQLITE_OK;
    }
    bool bindInt(int index, qint64 v) { return Sqlite::sqlite3_bind_int64(m_stmt, index, v) == SQLITE_OK; }
    int step() { return Sqlite::sqlite3_step(m_stmt); }
    /// @brief Makes the statement ready to step again; the bound values stay.
    bool reset() { return Sqlite::sqlite3_reset(m_stmt) == SQLITE_OK; }
    /// @brief A text column of the current row (a null or empty one is an empty text).
    QByteArrayView utf8(int column) const
    {
        const auto *p = reinterpret_cast<const char *>(Sqlite::sqlite3_column_text(m_stmt, column));
        return QByteArrayView(p, p ? Sqlite::sqlite3_column_bytes(m_stmt, column) : 0);
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = SQLITE_ERROR;
    static constexpr qsizetype bigText = 256 * 1024;
    QList<QByteArray> m_texts;
    bool m_usesScratch = false;
};

/// @brief An immediate transaction that rolls back unless committed.
class Transaction
{
public:
    explicit Transaction(sqlite3 *db) : m_db(db) { m_open = exec(db, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (m_open)
            exec(m_db, "ROLLBACK");
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool begun() const { return m_open; }
    /// @brief On failure, the failure of the COMMIT (before the rollback that follows it).
    template<typename T>
    std::optional<Result<T>> commit(const char *what)
    {
        m_open = false;
        if (exec(m_db, "COMMIT"))
            return std::nullopt;
        Result<T> failed = dbFail<T>(m_db, what);
        exec(m_db, "ROLLBACK");
        return failed;
    }

private:
    sqlite3 *m_db;
    bool m_open = false;
};

/// @brief The values of a statement row by record column; columns the statement leaves out are absent.
class StatementFieldSource final : public FieldSource
{
public:
    StatementFieldSource(sqlite3_stmt *stmt, const QList<int> &map) : m_stmt(stmt), m_map(map) {}

    Kind kind(int column) const override;
    qint64 integer(int column) const override { return Sqlite::sqlite3_column_int64(m_stmt, m_map.at(column)); }
    QString text(int column) const override;

private:
    sqlite3_stmt *m_stmt;
    const QList<int> &m_map;
};

/// @brief A listing of a record's columns without one of them (`full_exam`), and where each
/// record column lands in the statement (-1 for the one left out).
struct ListColumns
{
    QByteArray sql;
    QList<int> map;

    /// @brief `present` columns are read (all when -1); the ones after them are absent.
    ListColumns(const char *const *names, int count, int skipped, int present = -1);
};

/// @brief Inserts a row (its `id` only when `keepId`); the new row's id.
Result<qint64> insertRow(sqlite3 *db, const char *table, const Row &row, bool keepId);
/// @brief Runs a statement with bound values; the number of rows it changed.
Result<int> changeRows(sqlite3 *db, const QByteArray &sql, const QList<QVariant> &values);

} // namespace Sql
