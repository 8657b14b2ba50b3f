#include "store/DbHelper.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "store/StoreNotices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QPromise>
#include <QThreadPool>

#include <sqlite3.h>

#include <memory>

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
    bool commit()
    {
        m_open = false;
        if (exec(m_db, "COMMIT"))
            return true;
        exec(m_db, "ROLLBACK");
        return false;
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
Status writeWhole(const QString &path, const QByteArray &bytes)
{
    const QString tmp = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Status::failure(QStringLiteral("cannot write %1: %2").arg(tmp, f.errorString()));
    bool ok = f.write(bytes) == bytes.size() && f.flush();
#ifdef Q_OS_UNIX
    ok = ok && ::fsync(f.handle()) == 0;
#endif
    const QString writeError = f.errorString();
    f.close();
    if (!ok) {
        QFile::remove(tmp);
        return Status::failure(QStringLiteral("cannot write %1: %2").arg(tmp, writeError));
    }
    // QFile::rename never replaces an existing file: a database made meanwhile by
    // another process is kept.
    if (!QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        if (!QFileInfo::exists(path))
            return Status::failure(QStringLiteral("cannot rename %1 to %2").arg(tmp, path));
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

} // namespace

struct DbHelper::Impl
{
    QThreadPool pool;
    sqlite3 *db = nullptr; ///< touched only on the database thread (or after waitForDone)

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

    Status database(const QString &path)
    {
        if (db)
            return Status::success();
        say(QStringLiteral("_initDatabase"));
        auto opened = open(path);
        if (!opened)
            return Status::failure(opened.error());
        db = opened.value();
        return Status::success();
    }

    static Result<sqlite3 *> open(const QString &path)
    {
        say(path);
        const bool exists = QFileInfo::exists(path);
        say(QStringLiteral("exists = ") + (exists ? QStringLiteral("true") : QStringLiteral("false")));
        if (!exists) {
            if (QDir().mkpath(QFileInfo(path).absolutePath()))
                say(QStringLiteral("create  ") + path);
            QFile asset(templateAsset);
            if (!asset.open(QIODevice::ReadOnly))
                return Result<sqlite3 *>::failure(QStringLiteral("the template database is missing"));
            const QByteArray bytes = asset.readAll();
            say(QStringLiteral("load  assets/db"));
            const Status written = writeWhole(path, bytes);
            if (!written)
                return Result<sqlite3 *>::failure(written.error());
            say(QStringLiteral("copy  db"));
        }

        sqlite3 *handle = nullptr;
        // No CREATE flag: a file that vanished meanwhile is an error, not a new empty database.
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) {
            const QString error = handle ? sqliteError(handle, "cannot open the database")
                                         : QStringLiteral("cannot open the database");
            sqlite3_close_v2(handle);
            return Result<sqlite3 *>::failure(error);
        }
        sqlite3_busy_timeout(handle, 5000);
        // A save reported complete is on the disk; a killed process leaves a whole database.
        Statement wal(handle, "PRAGMA journal_mode=WAL");
        const bool walOk = wal.prepared() && wal.step() == SQLITE_ROW
            && qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(wal.get(), 0)), "wal") == 0;
        if (!walOk || !exec(handle, "PRAGMA synchronous=FULL")) {
            const QString error = sqliteError(handle, "cannot set up the database");
            sqlite3_close_v2(handle);
            return Result<sqlite3 *>::failure(error);
        }
        return handle;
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
            promise->addResult(s ? work(db) : Result<T>::failure(s.error()));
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
        return Result<qint64>::failure(sqliteError(db, "insert"));
    for (int i = 0; i < values.size(); ++i)
        if (!st.bind(i + 1, values.at(i)))
            return Result<qint64>::failure(sqliteError(db, "insert"));
    if (st.step() != SQLITE_DONE)
        return Result<qint64>::failure(sqliteError(db, "insert"), sqlite3_extended_errcode(db));
    return qint64(sqlite3_last_insert_rowid(db));
}

Result<int> changeRows(sqlite3 *db, const QByteArray &sql, const QList<QVariant> &values)
{
    Statement st(db, sql);
    if (!st.prepared())
        return Result<int>::failure(sqliteError(db, "statement"));
    for (int i = 0; i < values.size(); ++i)
        if (!st.bind(i + 1, values.at(i)))
            return Result<int>::failure(sqliteError(db, "bind"));
    if (st.step() != SQLITE_DONE)
        return Result<int>::failure(sqliteError(db, "statement"));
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
        return Result<QList<Record>>::failure(sqliteError(db, "query"));
    if (!uniqueCode.isNull() && !st.bind(1, uniqueCode))
        return Result<QList<Record>>::failure(sqliteError(db, "query"));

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
        return Result<QList<Record>>::failure(sqliteError(db, "query"));
    say(QStringLiteral("QueryAllExams : ") + QString::number(rows.size()));
    return rows;
}

Result<int> updateHistory(sqlite3 *db, const ExamHistory &h)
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
    return changeRows(db, sql, values);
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
}

QFuture<Result<qint64>> DbHelper::insertExam(const ExamList &exam)
{
    return d->run<qint64>([exam](sqlite3 *db) -> Result<qint64> {
        // The test and the insert are one transaction, and the unique index backs
        // them, so two imports of one exam can never both insert.
        Transaction tx(db);
        if (!tx.begun())
            return Result<qint64>::failure(sqliteError(db, "insertExam"));
        {
            Statement st(db, "SELECT id FROM exam_list WHERE exam_uniquecode = ?");
            if (!st.prepared() || !st.bind(1, RowValue::of(exam.exam_uniquecode)))
                return Result<qint64>::failure(sqliteError(db, "insertExam"));
            const int rc = st.step();
            if (rc == SQLITE_ROW)
                return qint64(0);
            if (rc != SQLITE_DONE)
                return Result<qint64>::failure(sqliteError(db, "insertExam"));
        }
        auto id = insertRow(db, "exam_list", exam.toMap(), exam.id.has_value() && *exam.id > 0);
        if (!id) {
            if (id.code() == SQLITE_CONSTRAINT_UNIQUE)
                return qint64(0);
            return id;
        }
        if (!tx.commit())
            return Result<qint64>::failure(sqliteError(db, "insertExam"));
        return announceExams(std::move(id));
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

QFuture<Result<QByteArray>> DbHelper::fetchFullExam(const FullExamRef &ref)
{
    return d->run<QByteArray>([ref](sqlite3 *db) -> Result<QByteArray> {
        Statement st(db, ref.table == FullExamRef::List ? "SELECT full_exam FROM exam_list WHERE id = ?"
                                                        : "SELECT full_exam FROM exam_history WHERE id = ?");
        if (!st.prepared() || !st.bind(1, QVariant(ref.id)))
            return Result<QByteArray>::failure(sqliteError(db, "fetchFullExam"));
        const int rc = st.step();
        if (rc == SQLITE_DONE)
            return Result<QByteArray>::failure(QStringLiteral("the row %1 is gone").arg(ref.id));
        if (rc != SQLITE_ROW)
            return Result<QByteArray>::failure(sqliteError(db, "fetchFullExam"));
        if (sqlite3_column_type(st.get(), 0) == SQLITE_NULL)
            return Result<QByteArray>::failure(QStringLiteral("the row %1 has no exam text").arg(ref.id));
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st.get(), 0));
        return QByteArray(p, sqlite3_column_bytes(st.get(), 0));
    });
}
