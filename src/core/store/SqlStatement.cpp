/*
 * Thin wrappers over SQLite for the database thread. `Statement` owns a prepared statement and
 * keeps the UTF-8 bytes of its bound texts alive, since they are bound `SQLITE_STATIC`.
 * `StatementFieldSource` reads a result row through the column map that `ListColumns` builds.
 * `insertRow` and `changeRows` combine these into one-shot writes that report failures through
 * `dbFail`.
 */
#include "store/SqlStatement.h"

#include <QStringEncoder>

namespace Sql {

QString sqliteError(sqlite3 *db, const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(Sqlite::sqlite3_errmsg(db)));
}

bool exec(sqlite3 *db, const char *sql)
{
    return Sqlite::sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement::Statement(sqlite3 *db, const QByteArray &sql)
{
    // `m_rc` keeps the prepare result for `prepared()`, which also needs a non-null statement: SQL
    // with no statement in it prepares to null with `SQLITE_OK`.
    m_rc = Sqlite::sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr);
}

Statement::~Statement()
{
    // Finalizing a null statement after a failed prepare does nothing.
    Sqlite::sqlite3_finalize(m_stmt);
}

bool Statement::bind(int index, const QVariant &v)
{
    int rc;
    if (!v.isValid() || v.isNull()) {
        rc = Sqlite::sqlite3_bind_null(m_stmt, index);
    } else if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString();
        // Only the first big text of a statement uses the thread's scratch buffer. A second one
        // would overwrite bytes still bound `SQLITE_STATIC`, so it goes to `m_texts`. The scratch
        // is shared by every `Statement` on the thread, so its bytes last only until another
        // statement there binds a big text.
        if (text.size() >= bigText && !m_usesScratch) {
            // An exam text is megabytes: convert it into a buffer that the
            // database thread keeps, rather than fault in a fresh one per save.
            m_usesScratch = true;
            static thread_local QByteArray scratch;
            // One UTF-16 unit never needs more than three UTF-8 bytes, so 300,000 units need at
            // most 900,000 bytes; the buffer only grows.
            const qsizetype need = text.size() * 3;
            if (scratch.size() < need)
                scratch.resize(need);
            QStringEncoder toUtf8(QStringEncoder::Utf8);
            // `appendToBuffer` returns the end of what it wrote, so the bound length is the
            // encoded size, not the buffer's size.
            const char *end = toUtf8.appendToBuffer(scratch.data(), text);
            rc = Sqlite::sqlite3_bind_text64(m_stmt, index, scratch.constData(),
                                             sqlite3_uint64(end - scratch.constData()), SQLITE_STATIC, SQLITE_UTF8);
        } else {
            // The bytes are held by `m_texts` until the statement is destroyed, which is what
            // `SQLITE_STATIC` requires.
            m_texts.append(text.toUtf8());
            const QByteArray &t = m_texts.constLast();
            rc = Sqlite::sqlite3_bind_text64(m_stmt, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_STATIC,
                                             SQLITE_UTF8);
        }
    } else if (v.typeId() == QMetaType::Double) {
        rc = Sqlite::sqlite3_bind_double(m_stmt, index, v.toDouble());
    } else {
        // Everything else, booleans included, binds as an integer; a variant that does not convert
        // binds 0.
        rc = Sqlite::sqlite3_bind_int64(m_stmt, index, v.toLongLong());
    }
    return rc == SQLITE_OK;
}

FieldSource::Kind StatementFieldSource::kind(int column) const
{
    // -1 marks a record column the statement does not read.
    const int i = m_map.at(column);
    if (i < 0)
        return Absent;
    switch (Sqlite::sqlite3_column_type(m_stmt, i)) {
    case SQLITE_NULL: return Absent;
    case SQLITE_INTEGER: return Integer;
    case SQLITE_TEXT: return Text;
    // A real holding a whole number inside the `qint64` range is reported as an integer: 3.0 is
    // `Integer`, 2.5 is `Other`.
    case SQLITE_FLOAT: {
        const double v = Sqlite::sqlite3_column_double(m_stmt, i);
        return (v == double(qint64(v)) && v >= -9.2e18 && v <= 9.2e18) ? Integer : Other;
    }
    default: return Other;
    }
}

QString StatementFieldSource::text(int column) const
{
    const int i = m_map.at(column);
    // The text is fetched before its length, so the byte count is that of the UTF-8 form.
    const auto *p = reinterpret_cast<const char *>(Sqlite::sqlite3_column_text(m_stmt, i));
    const int n = Sqlite::sqlite3_column_bytes(m_stmt, i);
    // Both NULL and empty texts give 0 bytes; the result is a non-null empty `QString` either way.
    if (n == 0)
        return QString(QLatin1String("")); // present but empty stays present
    return QString::fromUtf8(p, n);
}

ListColumns::ListColumns(const char *const *names, int count, int skipped, int present)
{
    int at = 0;
    for (int c = 0; c < count; ++c) {
        // For names a, b, c, d with `skipped` 2 this gives "a, b, d" and map [0, 1, -1, 2]; with
        // `present` 2 as well it gives "a, b" and [0, 1, -1, -1].
        if (c == skipped || (present >= 0 && c >= present)) {
            map.append(-1);
            continue;
        }
        if (at > 0)
            sql += ", ";
        sql += names[c];
        map.append(at++);
    }
}

Result<qint64> insertRow(sqlite3 *db, const char *table, const Row &row, bool keepId)
{
    QByteArray names, marks;
    QList<QVariant> values;
    for (const auto &[name, value] : row) {
        // Without `keepId` the id column is left out, so SQLite assigns the new id.
        if (name == QLatin1String("id") && !keepId)
            continue;
        if (!values.isEmpty()) {
            names += ", ";
            marks += ", ";
        }
        // Column names go into the SQL as they are, and values are bound by position in the same
        // order.
        names += name.toLatin1();
        marks += '?';
        values.append(value);
    }
    Statement st(db, "INSERT INTO " + QByteArray(table) + " (" + names + ") VALUES (" + marks + ")");
    if (!st.prepared())
        return dbFail<qint64>(db, "insert");
    for (int i = 0; i < values.size(); ++i)
        if (!st.bind(i + 1, values.at(i)))
            return dbFail<qint64>(db, "insert");
    if (st.step() != SQLITE_DONE)
        return dbFail<qint64>(db, "insert");
    // The rowid of this insert, whether it was assigned or kept.
    return qint64(Sqlite::sqlite3_last_insert_rowid(db));
}

Result<int> changeRows(sqlite3 *db, const QByteArray &sql, const QList<QVariant> &values)
{
    Statement st(db, sql);
    if (!st.prepared())
        return dbFail<int>(db, "statement");
    for (int i = 0; i < values.size(); ++i)
        if (!st.bind(i + 1, values.at(i)))
            return dbFail<int>(db, "bind");
    if (st.step() != SQLITE_DONE)
        return dbFail<int>(db, "statement");
    // The rows changed by this statement alone.
    return Sqlite::sqlite3_changes(db);
}

} // namespace Sql
