/*
 * Runs every library database operation on one pool thread that opens the database when first
 * needed. Each public method queues a lambda through Impl::run, runWrite or runRaw and gets a
 * future that is fulfilled on that thread, so statements run in queue order. Writes refuse a
 * library below the current schema. Writes of several statements use one transaction. A write that
 * changed rows emits a StoreNotices signal only after it has committed. The schema version found
 * on opening, kept in openSchema, decides which history columns are read and whether learning
 * queries run. start opens the library, removes leftover copies and makes the daily backup.
 */
#include "store/DbHelper.h"
#include "app/DateTime.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "store/DbBackup.h"
#include "store/DbOpen.h"
#include "store/LearningSql.h"
#include "store/SchemaMigration.h"
#include "store/SqlStatement.h"
#include "store/StoreNotices.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include "store/SqliteLibrary.h"

#include <atomic>
#include <memory>

using namespace Sql;

namespace {

void say(const QString &line)
{
    qCInfo(lcStore).noquote() << line;
}

const ListColumns &examListColumns()
{
    // Built once on first use and shared by every exam_list query.
    static const ListColumns c(ExamList::columns, ExamList::columnCount, ExamList::fullExamColumn);
    return c;
}

// The schema version of the open library, set and read on the database thread only. Only a
// library open for reading can stay below ours (it cannot be migrated); it is read as it is.
int openSchema = 0;

bool hasLearningTable()
{
    // Schema 1 is the first with the learning table; openSchema is 0 until an opening sets it.
    return openSchema >= 1;
}

const ListColumns &examHistoryColumns()
{
    static const ListColumns current(ExamHistory::columns, ExamHistory::columnCount, ExamHistory::fullExamColumn);
    // A first-release library has no origin columns: its attempts read as ordinary ones.
    static const ListColumns first(ExamHistory::columns, ExamHistory::columnCount, ExamHistory::fullExamColumn,
                                   ExamHistory::originColumn);
    // Chosen on each call, not once, because openSchema changes when a different file is opened.
    return hasLearningTable() ? current : first;
}

} // namespace

struct DbHelper::Impl
{
    // Its single thread owns `db`; every read and write of the connection is queued here.
    QThreadPool pool;
    sqlite3 *db = nullptr; ///< touched only on the database thread (or after waitForDone)
    QString openPath;      ///< the file `db` is, on the database thread
    Startup report;        ///< what the last opening found
    // Atomic because setBusyTimeout can write it from any thread while database() reads it on the
    // pool thread; the value is in milliseconds.
    static inline std::atomic<int> busyTimeout{5000};

    Impl()
    {
        pool.setMaxThreadCount(1); // one thread: statements run one at a time, in order
        // A thread that never expires keeps the connection on the one thread that opened it.
        pool.setExpiryTimeout(-1);
    }

    ~Impl()
    {
        // Waiting first means no queued job can still use `db` once it is closed.
        pool.waitForDone();
        close();
    }

    void close()
    {
        if (db) {
            Sqlite::sqlite3_close_v2(db);
            db = nullptr;
        }
        openPath.clear();
    }

    /// The open database, opening it when needed; the failure's code is SQLite's.
    Status database(const QString &path)
    {
        // Reopening happens only when the configured path differs from the open one.
        if (db && path == openPath)
            return Status::success();
        // Only tests change the profile while the process runs: a job queued for the file
        // before theirs finds that file, not the one opened since.
        close();
        say(QStringLiteral("_initDatabase"));
        const DbOpen::Opened opened = DbOpen::open(path, true, busyTimeout);
        // The report is kept even when opening fails, so start can return what the opening found.
        report = opened.report;
        db = opened.db;
        if (db)
            openPath = path;
        // Set even on failure, so the schema checks never see the version of a file closed above.
        openSchema = opened.report.schemaVersion;
        if (!db) {
            qCWarning(lcStore).noquote() << "library database unusable:" << report.detail;
            return Status::failure(report.detail, opened.code);
        }
        return Status::success();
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
        // The path is read when the job is queued, not when it runs. Work gets the connection only
        // after database() succeeded; otherwise the future holds the opening's message and SQLite
        // code.
        pool.start([this, promise, path = Global::databasePath(), work = std::move(work)]() {
            const Status s = database(path);
            promise->addResult(s ? work(db) : Result<T>::failure(s.error(), s.code()));
            promise->finish();
        });
        return future;
    }

    /// As run, for a write: a library of an earlier version (open for reading only, so never
    /// migrated) refuses it as read-only before any statement names what it lacks.
    template<typename T, typename F>
    QFuture<Result<T>> runWrite(F work)
    {
        return run<T>([work = std::move(work)](sqlite3 *db) -> Result<T> {
            // Checked on the database thread against the version read when the file was opened.
            if (openSchema < SchemaMigration::current())
                return Result<T>::failure(
                    QStringLiteral("the library is of an earlier version and open for reading only"), SQLITE_READONLY);
            return work(db);
        });
    }

    /// Queues a job that gets this object itself (start-up work that also runs without a database).
    template<typename T, typename F>
    QFuture<T> runRaw(F work)
    {
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        // Unlike run, the work always runs, with or without an open database, and it chooses what
        // to do itself.
        pool.start([this, promise, path = Global::databasePath(), work = std::move(work)]() {
            promise->addResult(work(*this, path));
            promise->finish();
        });
        return future;
    }
};

namespace {

template<typename Record>
Result<QList<Record>> listRows(sqlite3 *db, const ListColumns &columns, const char *table, const QByteArray &where,
                               const QString &uniqueCode, FullExamRef::Table refTable)
{
    // The SQL looks like "SELECT <columns> FROM exam_history WHERE not_finish = 0 AND
    // exam_uniquecode = ? ORDER BY id DESC", so the newest rows come first.
    QByteArray sql = "SELECT " + columns.sql + " FROM " + table;
    if (!where.isEmpty())
        sql += " WHERE " + where;
    sql += " ORDER BY id DESC";
    Statement st(db, sql);
    if (!st.prepared())
        return dbFail<QList<Record>>(db, "query");
    // A null code binds nothing, but an empty non-null one is bound and matches only empty codes;
    // `where` must then hold exactly one placeholder.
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
                                                .arg(Sqlite::sqlite3_column_int64(st.get(), 0))
                                                .arg(record.error());
            continue;
        }
        Record r = std::move(record).value();
        // The reference lets the exam text be fetched later through fetchFullExam from the same
        // table and row.
        if (r.id)
            r.full_exam_ref = FullExamRef{refTable, *r.id};
        rows.append(std::move(r));
    }
    // The loop also ends on a step error, and then the rows already read are dropped for a
    // failure.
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
    // The row's first entry is left out of SET; the record's id goes into the WHERE clause
    // instead.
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
    // A plain update changes 0 rows, without failing, when the id is missing.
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
    // A failure or a changed row is final. 0 rows means the row is gone or a compared column
    // differs, and the SELECT below tells these two apart.
    if (!changed || changed.value() > 0)
        return changed;
    Statement st(db, "SELECT 1 FROM exam_history WHERE id = ?");
    if (!st.prepared() || !st.bind(1, RowValue::of(h.id)))
        return dbFail<int>(db, "query");
    const int rc = st.step();
    // The row still exists, so one of the compared columns changed since `asRead` was taken.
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
    // Only a success with a positive value is announced; insertExam's value is the new id, so its
    // "already there" 0 announces nothing.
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

void announceLearning(int changed, const QString &uniqueCode)
{
    if (changed > 0)
        Q_EMIT StoreNotices::instance()->learningChanged(uniqueCode);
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
    // A function-local static, built on first use; its destructor waits for queued jobs before
    // closing.
    static DbHelper helper;
    return helper;
}

void DbHelper::waitForQueue()
{
    // Blocks the caller until every job queued so far has finished.
    instance().d->pool.waitForDone();
}

void DbHelper::resetForTests()
{
    Impl &impl = *instance().d;
    // Closed on the database thread, in the queue's order: a job that another thread queues
    // meanwhile (what follows a start, on a worker) runs before or after the close, never
    // beside it, and opens its file again if it needs one.
    impl.pool.start([&impl]() {
        impl.close();
        impl.report = Startup();
    });
    impl.pool.waitForDone();
}

void DbHelper::setBusyTimeout(int ms)
{
    // Stored first so any later opening uses it. The wait keeps the open connection from being
    // changed while a job uses it.
    Impl::busyTimeout = ms;
    Impl &impl = *instance().d;
    impl.pool.waitForDone();
    if (impl.db)
        Sqlite::sqlite3_busy_timeout(impl.db, ms);
}

QFuture<DbHelper::Startup> DbHelper::start()
{
    return d->runRaw<Startup>([](Impl &impl, const QString &path) {
        impl.database(path);
        Startup r = impl.report;
        // An earlier opening with another path leaves the report empty, so the path is filled in
        // here.
        if (r.path.isEmpty()) // opened before with another path (tests)
            r.path = path;
        const QString folder = QFileInfo(path).absolutePath();
        // Runs even when the opening failed, before the check on `db`.
        DbOpen::removeLeftoverCopies(path);
        if (!impl.db)
            return r;
        // The backup day is the local date of the application clock.
        const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::now().toMSecsSinceEpoch()).date();
        const auto backup = DbBackup::daily(impl.db, QDir(folder).filePath(QStringLiteral("backups")), today);
        if (!backup)
            qCWarning(lcStore).noquote() << backup.error();
        else if (!backup->isEmpty())
            say(QStringLiteral("backup  ") + backup.value());
        // A failed backup is logged and leaves the report's backup empty; start still returns what
        // the opening found.
        r.backup = backup ? backup.value() : QString();
        return r;
    });
}

DbHelper::Failure DbHelper::failureOf(int code)
{
    // The extended code is masked to its primary code, so SQLITE_BUSY_SNAPSHOT reads as Busy and
    // SQLITE_CORRUPT_VTAB as Damaged.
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

QFuture<Result<qint64>> DbHelper::insertExam(const ExamList &exam)
{
    return d->runWrite<qint64>([exam](sqlite3 *db) -> Result<qint64> {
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
            // An exam already present yields 0 instead of an id, and the transaction ends without
            // a commit.
            if (rc == SQLITE_ROW)
                return qint64(0);
            if (rc != SQLITE_DONE)
                return dbFail<qint64>(db, "insertExam");
        }
        // The last argument is true only when the exam carries a positive id of its own.
        auto id = insertRow(db, "exam_list", exam.toMap(), exam.id.has_value() && *exam.id > 0);
        if (!id) {
            // A unique-index refusal is reported as "already there" (0), like the check above.
            if (id.code() == SQLITE_CONSTRAINT_UNIQUE)
                return qint64(0);
            return id;
        }
        // commit gives a value only when committing failed.
        if (auto failed = tx.commit<qint64>("insertExam"))
            return *failed;
        // Announced after the commit, so listeners that reread see the new row.
        return announceExams(std::move(id));
    });
}

QFuture<Result<int>> DbHelper::removeExam(const QString &uniqueCode, bool withAttempts)
{
    return d->runWrite<int>([uniqueCode, withAttempts](sqlite3 *db) -> Result<int> {
        Transaction tx(db);
        if (!tx.begun())
            return dbFail<int>(db, "removeExam");
        auto removed = changeRows(db, "DELETE FROM exam_list WHERE exam_uniquecode = ?", {RowValue::of(uniqueCode)});
        if (!removed)
            return removed;
        // Stays 0 when attempts are kept, so no attempt notice is sent.
        Result<int> attempts = 0;
        if (withAttempts) {
            attempts = changeRows(db, "DELETE FROM exam_history WHERE exam_uniquecode = ?", {RowValue::of(uniqueCode)});
            if (!attempts)
                return attempts;
        }
        // The records go with the exam, also when its attempts stay: a new import starts afresh.
        auto records = LearningSql::remove(db, uniqueCode);
        if (!records)
            return records;
        if (auto failed = tx.commit<int>("removeExam"))
            return *failed;
        // All three notices come only after the commit, each only when its count is positive.
        announceAttempts(attempts, uniqueCode);
        announceLearning(records.value(), uniqueCode);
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
        // DONE means no row, so false; any other step result has already become a failure.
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
            names.append(QString::fromUtf8(reinterpret_cast<const char *>(Sqlite::sqlite3_column_text(st.get(), 0)),
                                           Sqlite::sqlite3_column_bytes(st.get(), 0)));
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

QFuture<Result<std::optional<ExamList>>> DbHelper::queryExam(const QString &uniqueCode)
{
    return d->run<std::optional<ExamList>>([uniqueCode](sqlite3 *db) -> Result<std::optional<ExamList>> {
        auto rows = listRows<ExamList>(db, examListColumns(), "exam_list", "exam_uniquecode = ?", uniqueCode,
                                       FullExamRef::List);
        if (!rows)
            return Result<std::optional<ExamList>>::failure(rows.error(), rows.code());
        if (rows.value().isEmpty())
            return std::optional<ExamList>();
        // Rows come newest first, so a duplicate code yields the highest id.
        return std::optional<ExamList>(rows.value().constFirst());
    });
}

QFuture<Result<int>> DbHelper::deleteExam(const QString &uniqueCode)
{
    return d->runWrite<int>([uniqueCode](sqlite3 *db) {
        // Unlike removeExam, only the exam_list row goes: attempts and learning records stay, and
        // no transaction is needed for the single statement.
        return announceExams(
            changeRows(db, "DELETE FROM exam_list WHERE exam_uniquecode = ?", {RowValue::of(uniqueCode)}));
    });
}

QFuture<Result<qint64>> DbHelper::insertExamHistory(const ExamHistory &history)
{
    return d->runWrite<qint64>([history](sqlite3 *db) -> Result<qint64> {
        if (history.id && *history.id > 0) {
            // A positive id updates the row unconditionally, and the result is the number of
            // changed rows, not an id; without an id a new row is inserted and its id returned.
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
    return d->runWrite<int>(
        [history](sqlite3 *db) { return announceAttempts(updateHistory(db, history), history.exam_uniquecode); });
}

QFuture<Result<int>> DbHelper::updateExamHistoryIf(const ExamHistory &history, const ExamHistory &asRead)
{
    return d->runWrite<int>([history, asRead](sqlite3 *db) {
        return announceAttempts(updateHistory(db, history, &asRead), history.exam_uniquecode);
    });
}

QFuture<Result<qint64>> DbHelper::saveFinishedAttempt(const ExamHistory &history,
                                                      const QList<QuestionOutcome> &outcomes,
                                                      const std::optional<ExamHistory> &asRead)
{
    // Taken on the calling thread, so learning records carry the time of the save request, not the
    // time the job runs.
    const qint64 now = Clock::now().toMSecsSinceEpoch();
    return d->runWrite<qint64>([history, outcomes, asRead, now](sqlite3 *db) -> Result<qint64> {
        Transaction tx(db);
        if (!tx.begun())
            return dbFail<qint64>(db, "saveFinishedAttempt");
        Result<qint64> written = qint64(0);
        if (history.id && *history.id > 0) {
            const auto changed = updateHistory(db, history, asRead ? &*asRead : nullptr);
            if (!changed)
                return Result<qint64>::failure(changed.error(), changed.code());
            // Reached only without `asRead`: with it, updateHistory already turns 0 changed rows
            // into AttemptChanged or AttemptGone.
            if (changed.value() == 0)
                return Result<qint64>::failure(QStringLiteral("the attempt's record is no longer in the database"),
                                               AttemptGone);
            written = qint64(changed.value());
        } else {
            written = insertRow(db, "exam_history", history.toMap(), false);
            if (!written)
                return written;
        }
        int records = 0;
        // Only a finished attempt (not_finish 0) records learning outcomes; a paused save writes
        // none.
        if (history.not_finish == 0) {
            const auto learned = LearningSql::record(db, history.exam_uniquecode, outcomes, now);
            if (!learned)
                return Result<qint64>::failure(learned.error(), learned.code());
            records = learned.value();
        }
        // Any failure before this returns without committing, so the history row and the learning
        // records are saved together or not at all.
        if (auto failed = tx.commit<qint64>("saveFinishedAttempt"))
            return *failed;
        announceLearning(records, history.exam_uniquecode);
        return announceAttempts(std::move(written), history.exam_uniquecode);
    });
}

QFuture<Result<QHash<QString, int>>> DbHelper::dueCounts()
{
    const qint64 now = Clock::now().toMSecsSinceEpoch();
    // The learning flag is passed along, so an older library without the table can still be
    // answered.
    return d->run<QHash<QString, int>>(
        [now](sqlite3 *db) { return LearningSql::dueCounts(db, now, hasLearningTable()); });
}

QFuture<Result<int>> DbHelper::dueCount(const QString &uniqueCode)
{
    const qint64 now = Clock::now().toMSecsSinceEpoch();
    return d->run<int>([uniqueCode, now](sqlite3 *db) -> Result<int> {
        // An older library has no learning table, so nothing is due.
        if (!hasLearningTable())
            return 0;
        return LearningSql::dueCount(db, uniqueCode, now);
    });
}

QFuture<Result<QStringList>> DbHelper::dueQuestionKeys(const QString &uniqueCode)
{
    const qint64 now = Clock::now().toMSecsSinceEpoch();
    return d->run<QStringList>([uniqueCode, now](sqlite3 *db) -> Result<QStringList> {
        if (!hasLearningTable())
            return QStringList();
        return LearningSql::dueKeys(db, uniqueCode, now);
    });
}

QFuture<Result<ExamProgress>> DbHelper::examProgress(const QString &uniqueCode, bool (*passes)(double))
{
    return d->run<ExamProgress>([uniqueCode, passes](sqlite3 *db) {
        // `passes` is called on the database thread, so it must not depend on the caller's thread.
        return LearningSql::progress(db, uniqueCode, passes, hasLearningTable());
    });
}

QFuture<Result<QList<ExamHistory>>> DbHelper::queryDoneExamsHistory(const QString &uniqueCode)
{
    // not_finish 0 marks finished attempts and 1 marks paused ones.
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
    // No filter and a null code list every attempt, newest first.
    return d->run<QList<ExamHistory>>([](sqlite3 *db) { return listHistory(db, QByteArray(), QString()); });
}

QFuture<Result<int>> DbHelper::deleteExamHistoryById(qint64 id)
{
    return d->runWrite<int>([id](sqlite3 *db) {
        // The exam of the attempt, for the notice; read first, on the same thread, so it is the row deleted.
        QString uniqueCode;
        {
            Statement st(db, "SELECT exam_uniquecode FROM exam_history WHERE id = ?");
            // When this read fails, the code stays empty; the delete still runs and its notice
            // carries the empty code.
            if (st.prepared() && st.bind(1, QVariant(id)) && st.step() == SQLITE_ROW)
                uniqueCode = QString::fromUtf8(reinterpret_cast<const char *>(Sqlite::sqlite3_column_text(st.get(), 0)),
                                               Sqlite::sqlite3_column_bytes(st.get(), 0));
        }
        return announceAttempts(changeRows(db, "DELETE FROM exam_history WHERE id = ?", {QVariant(id)}), uniqueCode);
    });
}

QFuture<Result<int>> DbHelper::deleteExamHistory(const QString &uniqueCode)
{
    return d->runWrite<int>([uniqueCode](sqlite3 *db) {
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
    // No row gives a failure without a SQLite code, which failureOf maps to Other.
    if (rc == SQLITE_DONE)
        return Result<QByteArray>::failure(QStringLiteral("the row %1 is gone").arg(ref.id));
    if (rc != SQLITE_ROW)
        return dbFail<QByteArray>(db, "fetchFullExam");
    // A NULL column is told apart from an empty text, which is returned as an empty array.
    if (Sqlite::sqlite3_column_type(st.get(), 0) == SQLITE_NULL)
        return Result<QByteArray>::failure(QStringLiteral("the row %1 has no exam text").arg(ref.id));
    const auto *p = reinterpret_cast<const char *>(Sqlite::sqlite3_column_text(st.get(), 0));
    return QByteArray(p, Sqlite::sqlite3_column_bytes(st.get(), 0));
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
        // The text is wrapped in a shared pointer on the database thread, so every holder of the
        // future's result refers to the same array.
        return std::make_shared<QByteArray>(std::move(text).value());
    });
}

QFuture<Result<QByteArray>> FullExamText::fetch(const FullExamRef &ref)
{
    // Goes through the singleton, so the fetch is queued behind every earlier database job.
    return DbHelper::instance().fetchFullExam(ref);
}

QFuture<Result<std::shared_ptr<QByteArray>>> FullExamText::fetchToTake(const FullExamRef &ref)
{
    return DbHelper::instance().fetchFullExamToTake(ref);
}
