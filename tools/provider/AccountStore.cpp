/*
 * Stores provider accounts in one SQLite table and answers lookups, sign-ups, password checks and
 * updates against it. Every method builds its own Statement on the handle that open sets, binds
 * values by position and steps once. setPassword, setName and remove count as done only when
 * sqlite3_changes reports exactly one row. Passwords pass through PasswordHash: add and
 * setPassword store a fresh salt, iteration count and hash, and verify reads them back through the
 * private read.
 */
#include "AccountStore.h"
#include "PasswordHash.h"

#include <sqlite3.h>

namespace {

/// A prepared statement that finalizes itself; every value is bound, never spliced.
class Statement
{
public:
    // When preparation fails the handle stays null, so ok() is false and step() answers
    // SQLITE_ERROR without calling sqlite.
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    bool ok() const { return m_stmt != nullptr; }
    void bind(int i, const QString &text)
    {
        const QByteArray u = text.toUtf8();
        // SQLITE_TRANSIENT makes sqlite copy the bytes at once, which is needed because u is
        // destroyed when this method returns.
        sqlite3_bind_text(m_stmt, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, const QByteArray &blob) { sqlite3_bind_blob(m_stmt, i, blob.constData(), int(blob.size()), SQLITE_TRANSIENT); }
    void bind(int i, qint64 v) { sqlite3_bind_int64(m_stmt, i, v); }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    QString text(int col) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col)),
                                 sqlite3_column_bytes(m_stmt, col));
    }
    QByteArray blob(int col) const
    {
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, col)), sqlite3_column_bytes(m_stmt, col));
    }
    qint64 integer(int col) const { return sqlite3_column_int64(m_stmt, col); }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

DateTime readDate(const QString &text)
{
    const auto d = DateTime::fromText(text);
    // A stored date that DateTime::fromText cannot parse becomes the current time instead of
    // failing the whole read.
    return d ? *d : DateTime::now();
}

} // namespace

AccountStore::~AccountStore()
{
    // Also reached when open was never called or failed, since sqlite3_close accepts a null
    // handle.
    sqlite3_close(m_db);
}

Status AccountStore::open(const QString &path)
{
    // sqlite3_open_v2 can hand back a handle even on failure, so the message is taken from it and
    // the handle closed before m_db is reset.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        return Status::failure(QStringLiteral("cannot open %1: %2").arg(path, error));
    }
    // A locked database is retried for up to 2000 ms before a statement gives up with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 2000);
    const char *schema = "CREATE TABLE IF NOT EXISTS accounts ("
                         " email TEXT PRIMARY KEY COLLATE NOCASE,"
                         " name TEXT NOT NULL,"
                         " salt BLOB NOT NULL,"
                         " iterations INTEGER NOT NULL,"
                         " hash BLOB NOT NULL,"
                         " createtime TEXT NOT NULL,"
                         " lastLogin TEXT NOT NULL,"
                         " total_exmas INTEGER NOT NULL DEFAULT 0)";
    char *err = nullptr;
    if (sqlite3_exec(m_db, schema, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString error = QString::fromUtf8(err);
        sqlite3_free(err);
        return Status::failure(QStringLiteral("cannot prepare %1: %2").arg(path, error));
    }
    return Status::success();
}

bool AccountStore::exists(const QString &email)
{
    Statement st(m_db, "SELECT 1 FROM accounts WHERE email = ?1");
    st.bind(1, email);
    return st.step() == SQLITE_ROW;
}

// The three out-pointers must be valid; they are written only when a row is found, and the column
// indices follow the SELECT list.
std::optional<AccountStore::Account> AccountStore::read(const QString &email, QByteArray *salt, int *iterations,
                                                        QByteArray *hash)
{
    Statement st(m_db, "SELECT email, name, createtime, lastLogin, total_exmas, salt, iterations, hash"
                       " FROM accounts WHERE email = ?1");
    st.bind(1, email);
    if (st.step() != SQLITE_ROW)
        return std::nullopt;
    Account a;
    a.email = st.text(0);
    a.name = st.text(1);
    a.createtime = readDate(st.text(2));
    a.lastLogin = readDate(st.text(3));
    a.total_exmas = st.integer(4);
    *salt = st.blob(5);
    *iterations = int(st.integer(6));
    *hash = st.blob(7);
    return a;
}

Result<AccountStore::Account> AccountStore::add(const QString &email, const QString &name, const QString &password)
{
    // A taken address gets a readable message here; if one slips past, the primary key makes step
    // fail and sqlite's own message is returned.
    if (exists(email))
        return Result<Account>::failure(QStringLiteral("the address already has an account"));
    const auto stored = PasswordHash::make(password);
    Account a;
    a.email = email;
    a.name = name;
    a.createtime = a.lastLogin = DateTime::now();
    Statement st(m_db, "INSERT INTO accounts (email, name, salt, iterations, hash, createtime, lastLogin, total_exmas)"
                       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)");
    st.bind(1, email);
    st.bind(2, name);
    st.bind(3, stored.salt);
    st.bind(4, qint64(stored.iterations));
    st.bind(5, stored.hash);
    st.bind(6, a.createtime.toText());
    st.bind(7, a.lastLogin.toText());
    if (st.step() != SQLITE_DONE)
        return Result<Account>::failure(QString::fromUtf8(sqlite3_errmsg(m_db)));
    return a;
}

std::optional<AccountStore::Account> AccountStore::verify(const QString &email, const QString &password)
{
    PasswordHash::Stored stored;
    const auto account = read(email, &stored.salt, &stored.iterations, &stored.hash);
    // A missing account and a wrong password both give nullopt, so callers cannot tell them apart.
    if (!account || !PasswordHash::verify(password, stored))
        return std::nullopt;
    return account;
}

Status AccountStore::setPassword(const QString &email, const QString &password)
{
    // Every change draws a new salt, so the same password stored twice gives different hashes.
    const auto stored = PasswordHash::make(password);
    Statement st(m_db, "UPDATE accounts SET salt = ?2, iterations = ?3, hash = ?4 WHERE email = ?1");
    st.bind(1, email);
    st.bind(2, stored.salt);
    st.bind(3, qint64(stored.iterations));
    st.bind(4, stored.hash);
    // An unknown address still steps to SQLITE_DONE, so the changed-row count of 1 is what shows
    // the account was found.
    if (st.step() != SQLITE_DONE || sqlite3_changes(m_db) != 1)
        return Status::failure(QStringLiteral("no such account"));
    return Status::success();
}

Status AccountStore::setName(const QString &email, const QString &name)
{
    Statement st(m_db, "UPDATE accounts SET name = ?2 WHERE email = ?1");
    st.bind(1, email);
    st.bind(2, name);
    if (st.step() != SQLITE_DONE || sqlite3_changes(m_db) != 1)
        return Status::failure(QStringLiteral("no such account"));
    return Status::success();
}

void AccountStore::touchLogin(const QString &email, const DateTime &when)
{
    Statement st(m_db, "UPDATE accounts SET lastLogin = ?2 WHERE email = ?1");
    st.bind(1, email);
    st.bind(2, when.toText());
    // The step result is ignored: an unknown address or a failed write leaves no trace.
    st.step();
}

Status AccountStore::remove(const QString &email)
{
    Statement st(m_db, "DELETE FROM accounts WHERE email = ?1");
    st.bind(1, email);
    if (st.step() != SQLITE_DONE || sqlite3_changes(m_db) != 1)
        return Status::failure(QStringLiteral("no such account"));
    return Status::success();
}
