#include "store/DbHelper.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "app/SignInRule.h"
#include "exam/FileHelper.h"
#include "store/DbBackup.h"
#include "store/StoreNotices.h"
#include "text/S.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QPromise>
#include <QThreadPool>

#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QString templateAsset = QStringLiteral(":/assets/ulksimulator.db");

void say(const QString &line)
{
    qCInfo(lcStore).noquote() << line;
}

QString sqliteError(sqlite3 *db, const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db)));
}

/// A failed statement: its text, and SQLite's extended result code as the code.
template<typename T>
Result<T> dbFail(sqlite3 *db, const char *what)
{
    return Result<T>::failure(sqliteError(db, what), sqlite3_extended_errcode(db));
}

/// Finalizes a statement when it goes out of scope; keeps bound texts alive until then.
class Statement
{
public:
    Statement(sqlite3 *db, const QByteArray &sql) : m_db(db)
    {
        m_rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_rc == SQLITE_OK && m_stmt; }
    sqlite3_stmt *get() const { return m_stmt; }

    bool bind(int index, const QVariant &v)
    {
        int rc;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
        } else if (v.typeId() == QMetaType::QString) {
            const QString text = v.toString();
            if (text.size() >= bigText && !m_usesScratch) {
                // An exam text is megabytes: convert it into a buffer that the
                // database thread keeps, rather than fault in a fresh one per save.
                m_usesScratch = true;
                static thread_local QByteArray scratch;
                const qsizetype need = text.size() * 3;
                if (scratch.size() < need)
                    scratch.resize(need);
                QStringEncoder toUtf8(QStringEncoder::Utf8);
                const char *end = toUtf8.appendToBuffer(scratch.data(), text);
                rc = sqlite3_bind_text64(m_stmt, index, scratch.constData(), sqlite3_uint64(end - scratch.constData()),
                                         SQLITE_STATIC, SQLITE_UTF8);
            } else {
                m_texts.append(text.toUtf8());
                const QByteArray &t = m_texts.constLast();
                rc = sqlite3_bind_text64(m_stmt, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_STATIC,
                                         SQLITE_UTF8);
            }
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(m_stmt, index, v.toDouble());
        } else {
            rc = sqlite3_bind_int64(m_stmt, index, v.toLongLong());
        }
        return rc == SQLITE_OK;
    }

    int step() { return sqlite3_step(m_stmt); }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = SQLITE_ERROR;
    static constexpr qsizetype bigText = 256 * 1024;
    QList<QByteArray> m_texts;
    bool m_usesScratch = false;
};

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Rolls back unless committed.
class Transaction
{
public:
    explicit Transaction(sqlite3 *db) : m_db(db) { m_open = exec(db, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (m_open)
            exec(m_db, "ROLLBACK");
    }
    bool begun() const { return m_open; }
    /// On failure, the failure of the COMMIT (before the rollback that follows it).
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

/// The values of a statement row by record column; columns the statement leaves out are absent.
class StatementFieldSource final : public FieldSource
{
public:
    StatementFieldSource(sqlite3_stmt *stmt, const QList<int> &map) : m_stmt(stmt), m_map(map) {}

    Kind kind(int column) const override
    {
        const int i = m_map.at(column);
        if (i < 0)
            return Absent;
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_NULL: return Absent;
        case SQLITE_INTEGER: return Integer;
        case SQLITE_TEXT: return Text;
        case SQLITE_FLOAT: {
            const double v = sqlite3_column_double(m_stmt, i);
            return (v == double(qint64(v)) && v >= -9.2e18 && v <= 9.2e18) ? Integer : Other;
        }
        default: return Other;
        }
    }
    qint64 integer(int column) const override { return sqlite3_column_int64(m_stmt, m_map.at(column)); }
    QString text(int column) const override
    {
        const int i = m_map.at(column);
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        const int n = sqlite3_column_bytes(m_stmt, i);
        if (n == 0)
            return QString(QLatin1String("")); // present but empty stays present
        return QString::fromUtf8(p, n);
    }

private:
    sqlite3_stmt *m_stmt;
    const QList<int> &m_map;
};

/// A listing of a record's columns without `full_exam`, and where each record column lands.
struct ListColumns
{
    QByteArray sql;
    QList<int> map;

    ListColumns(const char *const *names, int count, int skipped)
    {
        int at = 0;
        for (int c = 0; c < count; ++c) {
            if (c == skipped) {
                map.append(-1);
                continue;
            }
            if (at > 0)
                sql += ", ";
            sql += names[c];
            map.append(at++);
        }
    }
};

const ListColumns &examListColumns()
{
    static const ListColumns c(ExamList::columns, ExamList::columnCount, ExamList::fullExamColumn);
    return c;
}

const ListColumns &examHistoryColumns()
{
    static const ListColumns c(ExamHistory::columns, ExamHistory::columnCount, ExamHistory::fullExamColumn);
    return c;
}

/// Writes a file whole: a temporary file, flushed to the disk, then renamed into place.
/// Without `replace`, a file that appeared meanwhile (another process) is kept.
Status writeWhole(const QString &path, const QByteArray &bytes, bool replace)
{
    const QString tmp = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Status::failure(QStringLiteral("cannot write %1: %2").arg(tmp, FileHelper::reason(f)),
                               FileHelper::writeError(f) == FileHelper::DiskFull ? SQLITE_FULL : SQLITE_CANTOPEN);
    bool ok = f.write(bytes) == bytes.size() && f.flush();
#ifdef Q_OS_UNIX
    ok = ok && ::fsync(f.handle()) == 0;
#endif
    const QString writeError = FileHelper::reason(f);
    const bool full = !ok && FileHelper::writeError(f) == FileHelper::DiskFull;
    f.close();
    if (!ok) {
        QFile::remove(tmp);
        return Status::failure(QStringLiteral("cannot write %1: %2").arg(tmp, writeError), full ? SQLITE_FULL : SQLITE_IOERR);
    }
    if (replace)
        QFile::remove(path);
    if (!QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        if (!QFileInfo::exists(path))
            return Status::failure(QStringLiteral("cannot rename %1 to %2").arg(tmp, path), SQLITE_CANTOPEN);
    }
#ifdef Q_OS_UNIX
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
    return Status::success();
}

/// Whether the file holds our two tables with every column the records use. A file
/// that is not a database, or is cut short, fails already when its schema is read.
/// SQLITE_OK, SQLITE_CORRUPT for a database without the tables, or the error met.
int checkSchema(sqlite3 *db, QString *why)
{
    struct Table
    {
        const char *name;
        const char *const *columns;
        int count;
    };
    const Table tables[] = {{"exam_list", ExamList::columns, ExamList::columnCount},
                            {"exam_history", ExamHistory::columns, ExamHistory::columnCount}};
    for (const Table &t : tables) {
        Statement st(db, "SELECT name FROM pragma_table_info(?)");
        if (!st.prepared() || !st.bind(1, QString::fromLatin1(t.name))) {
            *why = sqliteError(db, "cannot read the database");
            return sqlite3_extended_errcode(db);
        }
        QSet<QByteArray> have;
        int rc;
        while ((rc = st.step()) == SQLITE_ROW)
            have.insert(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0))));
        if (rc != SQLITE_DONE) {
            *why = sqliteError(db, "cannot read the database");
            return sqlite3_extended_errcode(db);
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

} // namespace

struct DbHelper::Impl
{
    QThreadPool pool;
    sqlite3 *db = nullptr; ///< touched only on the database thread (or after waitForDone)
    Startup report;        ///< what the last opening found
    static inline std::atomic<int> busyTimeout{5000};

    Impl()
    {
        pool.setMaxThreadCount(1); // one thread: statements run one at a time, in order
        pool.setExpiryTimeout(-1);
    }

    ~Impl()
    {
        pool.waitForDone();
        close();
    }

    void close()
    {
        if (db) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    /// The open database, opening it when needed; the failure's code is SQLite's.
    Status database(const QString &path)
    {
        if (db)
            return Status::success();
        say(QStringLiteral("_initDatabase"));
        report = open(path, true);
        if (!report.usable()) {
            qCWarning(lcStore).noquote() << "library database unusable:" << report.detail;
            const int code = report.state == Startup::Failed ? m_openCode : SQLITE_READONLY;
            return Status::failure(report.detail, code);
        }
        return Status::success();
    }

    int m_openCode = SQLITE_ERROR;

    Startup fail(Startup r, Startup::State state, const QString &detail, int code, sqlite3 *handle = nullptr)
    {
        sqlite3_close_v2(handle);
        r.state = state;
        r.detail = detail;
        m_openCode = code;
        return r;
    }

    /// Opens `path` into `db`; with `recover`, a damaged file is moved aside and replaced once.
    Startup open(const QString &path, bool recover)
    {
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
            const Status written = writeWhole(path, bytes, empty);
            if (!written)
                return fail(r, Startup::Failed, written.error(), written.code());
            say(QStringLiteral("copy  db"));
            r.state = Startup::Created;
        }

        sqlite3 *handle = nullptr;
        // No CREATE flag: a file that vanished meanwhile is an error, not a new empty database.
        int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) {
            const QString error = handle ? sqliteError(handle, "cannot open the database")
                                         : QStringLiteral("cannot open the database");
            if (!folderWritable(folder))
                return fail(r, Startup::ReadOnlyFolder, error, SQLITE_READONLY, handle);
            return fail(r, Startup::Failed, error, rc, handle);
        }
        sqlite3_busy_timeout(handle, busyTimeout);
        // SQLite falls back to reading when the file cannot be written: the library is
        // shown, and every write fails with SQLITE_READONLY.
        if (sqlite3_db_readonly(handle, "main") == 1) {
            r.state = Startup::ReadOnlyFile;
            r.detail = QStringLiteral("%1: the file is read-only").arg(path);
            db = handle;
            return r;
        }

        QString why;
        rc = checkSchema(handle, &why);
        // A damaged page under a sound schema would read as an empty library: look at every page.
        if (rc == SQLITE_OK)
            rc = DbBackup::quickCheck(handle, &why);
        if (rc != SQLITE_OK && isDamage(rc) && recover) {
            sqlite3_close_v2(handle);
            qCWarning(lcStore).noquote() << "library database damaged:" << why;
            const QString movedTo = moveAside(path);
            if (movedTo.isEmpty())
                return fail(r, Startup::Failed, QStringLiteral("%1 is damaged (%2) and cannot be moved aside").arg(path, why),
                            rc);
            Startup fresh = open(path, false);
            if (!fresh.usable())
                return fresh;
            fresh.state = Startup::Recovered;
            fresh.movedTo = movedTo;
            fresh.detail = why;
            return fresh;
        }
        if (rc != SQLITE_OK) {
            if (!folderWritable(folder))
                return fail(r, Startup::ReadOnlyFolder, why, SQLITE_READONLY, handle);
            return fail(r, Startup::Failed, why, rc, handle);
        }

        // A save reported complete is on the disk; a killed process leaves a whole database.
        Statement wal(handle, "PRAGMA journal_mode=WAL");
        const bool walOk = wal.prepared() && wal.step() == SQLITE_ROW
            && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(wal.get(), 0)), "wal") == 0;
        if (!walOk || !exec(handle, "PRAGMA synchronous=FULL")) {
            const QString error = sqliteError(handle, "cannot set up the database");
            const int code = sqlite3_extended_errcode(handle);
            // sqlite3_close_v2 waits for the statement's finalisation at the end of this scope.
            if (!folderWritable(folder))
                return fail(r, Startup::ReadOnlyFolder, error, SQLITE_READONLY, handle);
            if ((code & 0xff) == SQLITE_READONLY)
                return fail(r, Startup::ReadOnlyFile, error, SQLITE_READONLY, handle);
            return fail(r, Startup::Failed, error, code, handle);
        }
        db = handle;
        return r;
    }

    /// Queues work for the database thread; it gets the open database or the opening's error.
    /// A plain promise, not QtConcurrent::run: a future of the latter lets a thread that waits
    /// on it run the task itself, which would break the one-thread order.
    template<typename T, typename F>
    QFuture<Result<T>> run(F work)
    {
        auto promise = std::make_shared<QPromise<Result<T>>>();
        QFuture<Result<T>> future = promise->future();
        promise->start();
        pool.start([this, promise, path = Global::databasePath(), work = std::move(work)]() {
            const Status s = database(path);
            promise->addResult(s ? work(db) : Result<T>::failure(s.error(), s.code()));
            promise->finish();
        });
        return future;
    }

    /// Queues a job that gets this object itself (start-up work that also runs without a database).
    template<typename T, typename F>
    QFuture<T> runRaw(F work)
    {
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        pool.start([this, promise, path = Global::databasePath(), work = std::move(work)]() {
            promise->addResult(work(*this, path));
            promise->finish();
        });
        return future;
    }
};

namespace {

Result<qint64> insertRow(sqlite3 *db, const char *table, const Row &row, bool keepId)
{
    QByteArray names, marks;
    QList<QVariant> values;
    for (const auto &[name, value] : row) {
        if (name == QLatin1String("id") && !keepId)
            continue;
        if (!values.isEmpty()) {
            names += ", ";
            marks += ", ";
        }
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
    return qint64(sqlite3_last_insert_rowid(db));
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
    return sqlite3_changes(db);
}

template<typename Record>
Result<QList<Record>> listRows(sqlite3 *db, const ListColumns &columns, const char *table, const QByteArray &where,
                               const QString &uniqueCode, FullExamRef::Table refTable)
{
    QByteArray sql = "SELECT " + columns.sql + " FROM " + table;
    if (!where.isEmpty())
        sql += " WHERE " + where;
    sql += " ORDER BY id DESC";
    Statement st(db, sql);
    if (!st.prepared())
        return dbFail<QList<Record>>(db, "query");
    if (!uniqueCode.isNull() && !st.bind(1, uniqueCode))
        return dbFail<QList<Record>>(db, "query");

    QList<Record> rows;
    const StatementFieldSource source(st.get(), columns.map);
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        auto record = Record::fromSource(source);
        if (!record) {
            // One row written with a wrong type by another tool must not hide the others.
            qCWarning(lcStore).noquote() << QStringLiteral("skipped unreadable %1 row %2: %3")
                                                .arg(QLatin1String(table))
                                                .arg(sqlite3_column_int64(st.get(), 0))
                                                .arg(record.error());
            continue;
        }
        Record r = std::move(record).value();
        if (r.id)
            r.full_exam_ref = FullExamRef{refTable, *r.id};
        rows.append(std::move(r));
    }
    if (rc != SQLITE_DONE)
        return dbFail<QList<Record>>(db, "query");
    say(QStringLiteral("QueryAllExams : ") + QString::number(rows.size()));
    return rows;
}

Result<int> updateHistory(sqlite3 *db, const ExamHistory &h, const ExamHistory *asRead = nullptr)
{
    // A record listed without its exam text keeps the stored text.
    const bool keepText = h.full_exam_str.isNull() && h.full_exam_ref.has_value();
    QByteArray sql = "UPDATE exam_history SET ";
    QList<QVariant> values;
    const Row row = h.toMap();
    for (int c = 1; c < row.size(); ++c) {
        if (c == ExamHistory::fullExamColumn && keepText)
            continue;
        if (!values.isEmpty())
            sql += ", ";
        sql += row.at(c).first.toLatin1() + " = ?";
        values.append(row.at(c).second);
    }
    sql += " WHERE id = ?";
    values.append(RowValue::of(h.id));
    if (!asRead)
        return changeRows(db, sql, values);

    // Every save stamps exam_import_date and adds its seconds; with the state columns they
    // show whether someone else saved the row after it was read.
    sql += " AND not_finish IS ? AND elapsed_sec IS ? AND incomplete_count IS ? AND incorrect_count IS ?"
           " AND exam_import_date IS ?";
    values << RowValue::of(asRead->not_finish) << RowValue::of(asRead->elapsed_sec)
           << RowValue::of(asRead->incomplete_count) << RowValue::of(asRead->incorrect_count)
           << RowValue::of(asRead->exam_import_date);
    auto changed = changeRows(db, sql, values);
    if (!changed || changed.value() > 0)
        return changed;
    Statement st(db, "SELECT 1 FROM exam_history WHERE id = ?");
    if (!st.prepared() || !st.bind(1, RowValue::of(h.id)))
        return dbFail<int>(db, "query");
    const int rc = st.step();
    if (rc == SQLITE_ROW)
        return Result<int>::failure(QStringLiteral("the attempt was saved elsewhere after it was opened"),
                                    DbHelper::AttemptChanged);
    if (rc != SQLITE_DONE)
        return dbFail<int>(db, "query");
    return Result<int>::failure(QStringLiteral("the attempt's record is no longer in the database"),
                                DbHelper::AttemptGone);
}

// A write that changed rows is announced once it has completed, for the open lists.
template<typename T>
Result<T> announceExams(Result<T> written)
{
    if (written && written.value() > 0)
        Q_EMIT StoreNotices::instance()->examsChanged();
    return written;
}

template<typename T>
Result<T> announceAttempts(Result<T> written, const QString &uniqueCode)
{
    if (written && written.value() > 0)
        Q_EMIT StoreNotices::instance()->attemptsChanged(uniqueCode);
    return written;
}

Result<QList<ExamHistory>> listHistory(sqlite3 *db, const QByteArray &filter, const QString &uniqueCode)
{
    QByteArray where = filter;
    if (!uniqueCode.isNull())
        where += (where.isEmpty() ? "" : " AND ") + QByteArray("exam_uniquecode = ?");
    return listRows<ExamHistory>(db, examHistoryColumns(), "exam_history", where, uniqueCode, FullExamRef::History);
}

} // namespace

DbHelper::DbHelper() : d(std::make_unique<Impl>()) {}
DbHelper::~DbHelper() = default;

DbHelper &DbHelper::instance()
{
    static DbHelper helper;
    return helper;
}

void DbHelper::resetForTests()
{
    Impl &impl = *instance().d;
    impl.pool.waitForDone();
    impl.close();
    impl.report = Startup();
}

void DbHelper::setBusyTimeout(int ms)
{
    Impl::busyTimeout = ms;
    Impl &impl = *instance().d;
    impl.pool.waitForDone();
    if (impl.db)
        sqlite3_busy_timeout(impl.db, ms);
}

QFuture<DbHelper::Startup> DbHelper::start()
{
    return d->runRaw<Startup>([](Impl &impl, const QString &path) {
        impl.database(path);
        Startup r = impl.report;
        if (r.path.isEmpty()) // opened before with another path (tests)
            r.path = path;
        const QString folder = QFileInfo(path).absolutePath();
        // Template copies cut short by a crash.
        for (const QString &name : QDir(folder).entryList({QFileInfo(path).fileName() + QStringLiteral(".*.part")},
                                                           QDir::Files | QDir::Hidden))
            QFile::remove(QDir(folder).filePath(name));
        if (!impl.db)
            return r;
        const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::now().toMSecsSinceEpoch()).date();
        const auto backup = DbBackup::daily(impl.db, QDir(folder).filePath(QStringLiteral("backups")), today);
        if (!backup)
            qCWarning(lcStore).noquote() << backup.error();
        else if (!backup->isEmpty())
            say(QStringLiteral("backup  ") + backup.value());
        r.backup = backup ? backup.value() : QString();
        return r;
    });
}

DbHelper::Failure DbHelper::failureOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Failure::ReadOnly;
    case SQLITE_FULL:
        return Failure::DiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Failure::Damaged;
    default:
        return Failure::Other;
    }
}

QString DbHelper::message(int code, const QString &detail)
{
    switch (failureOf(code)) {
    case Failure::Busy:
        return S::db_err_busy();
    case Failure::ReadOnly:
        return S::db_err_readonly(QDir::toNativeSeparators(Global::databasePath()));
    case Failure::DiskFull:
        return S::err_disk_full();
    case Failure::Damaged:
        return S::db_err_damaged(QDir::toNativeSeparators(Global::databasePath()));
    case Failure::Other:
        break;
    }
    return S::db_err_other(detail);
}

QString DbHelper::Startup::message() const
{
    const QString file = QDir::toNativeSeparators(path);
    switch (state) {
    case Ready:
    case Created:
        return QString();
    case Recovered:
        return S::db_start_recovered(file, QDir::toNativeSeparators(movedTo));
    case ReadOnlyFile:
        return S::db_start_readonly_file(file);
    case ReadOnlyFolder:
        return S::db_start_readonly_folder(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    case Failed:
        break;
    }
    return S::db_start_failed(file, detail);
}

QFuture<Result<qint64>> DbHelper::insertExam(const ExamList &exam)
{
    return d->run<qint64>([exam](sqlite3 *db) -> Result<qint64> {
        // The test and the insert are one transaction, and the unique index backs
        // them, so two imports of one exam can never both insert.
        Transaction tx(db);
        if (!tx.begun())
            return dbFail<qint64>(db, "insertExam");
        {
            Statement st(db, "SELECT id FROM exam_list WHERE exam_uniquecode = ?");
            if (!st.prepared() || !st.bind(1, RowValue::of(exam.exam_uniquecode)))
                return dbFail<qint64>(db, "insertExam");
            const int rc = st.step();
            if (rc == SQLITE_ROW)
                return qint64(0);
            if (rc != SQLITE_DONE)
                return dbFail<qint64>(db, "insertExam");
        }
        auto id = insertRow(db, "exam_list", exam.toMap(), exam.id.has_value() && *exam.id > 0);
        if (!id) {
            if (id.code() == SQLITE_CONSTRAINT_UNIQUE)
                return qint64(0);
            return id;
        }
        if (auto failed = tx.commit<qint64>("insertExam"))
            return *failed;
        return announceExams(std::move(id));
    });
}

QFuture<Result<int>> DbHelper::removeExam(const QString &uniqueCode, bool withAttempts)
{
    return d->run<int>([uniqueCode, withAttempts](sqlite3 *db) -> Result<int> {
        Transaction tx(db);
        if (!tx.begun())
            return dbFail<int>(db, "removeExam");
        auto removed = changeRows(db, "DELETE FROM exam_list WHERE exam_uniquecode = ?", {RowValue::of(uniqueCode)});
        if (!removed)
            return removed;
        Result<int> attempts = 0;
        if (withAttempts) {
            attempts = changeRows(db, "DELETE FROM exam_history WHERE exam_uniquecode = ?", {RowValue::of(uniqueCode)});
            if (!attempts)
                return attempts;
        }
        if (auto failed = tx.commit<int>("removeExam"))
            return *failed;
        announceAttempts(attempts, uniqueCode);
        return announceExams(std::move(removed));
    });
}

QFuture<Result<bool>> DbHelper::containsExam(const QString &uniqueCode)
{
    return d->run<bool>([uniqueCode](sqlite3 *db) -> Result<bool> {
        Statement st(db, "SELECT 1 FROM exam_list WHERE exam_uniquecode = ?");
        if (!st.prepared() || !st.bind(1, RowValue::of(uniqueCode)))
            return dbFail<bool>(db, "containsExam");
        const int rc = st.step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return dbFail<bool>(db, "containsExam");
        return rc == SQLITE_ROW;
    });
}

QFuture<Result<QStringList>> DbHelper::examFileNames()
{
    return d->run<QStringList>([](sqlite3 *db) -> Result<QStringList> {
        Statement st(db, "SELECT exam_filename FROM exam_list WHERE exam_filename IS NOT NULL");
        if (!st.prepared())
            return dbFail<QStringList>(db, "examFileNames");
        QStringList names;
        int rc;
        while ((rc = st.step()) == SQLITE_ROW)
            names.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0)),
                                           sqlite3_column_bytes(st.get(), 0)));
        if (rc != SQLITE_DONE)
            return dbFail<QStringList>(db, "examFileNames");
        return names;
    });
}

QFuture<Result<QList<ExamList>>> DbHelper::queryAllExams()
{
    return d->run<QList<ExamList>>([](sqlite3 *db) {
        return listRows<ExamList>(db, examListColumns(), "exam_list", QByteArray(), QString(), FullExamRef::List);
    });
}

QFuture<Result<int>> DbHelper::deleteExam(const QString &uniqueCode)
{
    return d->run<int>([uniqueCode](sqlite3 *db) {
        return announceExams(
            changeRows(db, "DELETE FROM exam_list WHERE exam_uniquecode = ?", {RowValue::of(uniqueCode)}));
    });
}

QFuture<Result<qint64>> DbHelper::insertExamHistory(const ExamHistory &history)
{
    return d->run<qint64>([history](sqlite3 *db) -> Result<qint64> {
        if (history.id && *history.id > 0) {
            auto changed = announceAttempts(updateHistory(db, history), history.exam_uniquecode);
            if (!changed)
                return Result<qint64>::failure(changed.error());
            return qint64(changed.value());
        }
        return announceAttempts(insertRow(db, "exam_history", history.toMap(), false), history.exam_uniquecode);
    });
}

QFuture<Result<int>> DbHelper::updateExamHistory(const ExamHistory &history)
{
    return d->run<int>(
        [history](sqlite3 *db) { return announceAttempts(updateHistory(db, history), history.exam_uniquecode); });
}

QFuture<Result<int>> DbHelper::updateExamHistoryIf(const ExamHistory &history, const ExamHistory &asRead)
{
    return d->run<int>([history, asRead](sqlite3 *db) {
        return announceAttempts(updateHistory(db, history, &asRead), history.exam_uniquecode);
    });
}

QFuture<Result<QList<ExamHistory>>> DbHelper::queryDoneExamsHistory(const QString &uniqueCode)
{
    return d->run<QList<ExamHistory>>(
        [uniqueCode](sqlite3 *db) { return listHistory(db, "not_finish = 0", uniqueCode); });
}

QFuture<Result<QList<ExamHistory>>> DbHelper::queryPausedExamsHistory(const QString &uniqueCode)
{
    return d->run<QList<ExamHistory>>(
        [uniqueCode](sqlite3 *db) { return listHistory(db, "not_finish = 1", uniqueCode); });
}

QFuture<Result<QList<ExamHistory>>> DbHelper::queryAllExamsHistory()
{
    return d->run<QList<ExamHistory>>([](sqlite3 *db) { return listHistory(db, QByteArray(), QString()); });
}

QFuture<Result<int>> DbHelper::deleteExamHistoryById(qint64 id)
{
    return d->run<int>([id](sqlite3 *db) {
        // The exam of the attempt, for the notice; read first, on the same thread, so it is the row deleted.
        QString uniqueCode;
        {
            Statement st(db, "SELECT exam_uniquecode FROM exam_history WHERE id = ?");
            if (st.prepared() && st.bind(1, QVariant(id)) && st.step() == SQLITE_ROW)
                uniqueCode = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0)),
                                               sqlite3_column_bytes(st.get(), 0));
        }
        return announceAttempts(changeRows(db, "DELETE FROM exam_history WHERE id = ?", {QVariant(id)}), uniqueCode);
    });
}

QFuture<Result<int>> DbHelper::deleteExamHistory(const QString &uniqueCode)
{
    return d->run<int>([uniqueCode](sqlite3 *db) {
        return announceAttempts(
            changeRows(db, "DELETE FROM exam_history WHERE exam_uniquecode = ?", {RowValue::of(uniqueCode)}),
            uniqueCode);
    });
}

namespace {

Result<QByteArray> readFullExam(sqlite3 *db, const FullExamRef &ref)
{
    Statement st(db, ref.table == FullExamRef::List ? "SELECT full_exam FROM exam_list WHERE id = ?"
                                                    : "SELECT full_exam FROM exam_history WHERE id = ?");
    if (!st.prepared() || !st.bind(1, QVariant(ref.id)))
        return dbFail<QByteArray>(db, "fetchFullExam");
    const int rc = st.step();
    if (rc == SQLITE_DONE)
        return Result<QByteArray>::failure(QStringLiteral("the row %1 is gone").arg(ref.id));
    if (rc != SQLITE_ROW)
        return dbFail<QByteArray>(db, "fetchFullExam");
    if (sqlite3_column_type(st.get(), 0) == SQLITE_NULL)
        return Result<QByteArray>::failure(QStringLiteral("the row %1 has no exam text").arg(ref.id));
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0));
    return QByteArray(p, sqlite3_column_bytes(st.get(), 0));
}

} // namespace

QFuture<Result<QByteArray>> DbHelper::fetchFullExam(const FullExamRef &ref)
{
    return d->run<QByteArray>([ref](sqlite3 *db) { return readFullExam(db, ref); });
}

QFuture<Result<std::shared_ptr<QByteArray>>> DbHelper::fetchFullExamToTake(const FullExamRef &ref)
{
    using Text = std::shared_ptr<QByteArray>;
    return d->run<Text>([ref](sqlite3 *db) -> Result<Text> {
        auto text = readFullExam(db, ref);
        if (!text)
            return Result<Text>::failure(text.error(), text.code());
        return std::make_shared<QByteArray>(std::move(text).value());
    });
}
