#pragma once

#include "app/Result.h"
#include "store/ExamHistory.h"
#include "store/ExamList.h"
#include "store/ExamProgress.h"
#include "store/LeitnerRule.h"
#include "store/RecordIo.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/// @brief The one accessor of the exam database (library rows and attempts).
///
/// Every operation is queued on a single database thread and runs there in the
/// order it was issued, so a read issued after a delete sees the delete. Results
/// arrive as futures; consume them with `whenDone(future, context, ...)` to be back on the
/// UI thread. The database is opened at the first operation and stays open.
///
/// The list queries leave out the `full_exam` text, whose size grows with the
/// exam; a listed record fetches it when opened (ExamHistory::full_exam,
/// ExamList::fullExamText, or fetchFullExam).
class DbHelper
{
public:
    /// @brief What the opening of the database found, for the message at start.
    struct Startup
    {
        enum State {
            Ready,          ///< opened as it was
            Created,        ///< there was none: made from the template
            Recovered,      ///< damaged: moved aside to `movedTo`, a fresh library made from the template
            ReadOnlyFile,   ///< the file cannot be written: open for reading only
            ReadOnlyFolder, ///< its folder cannot be written
            Failed,         ///< cannot be opened for another reason (`detail`)
        };
        State state = Failed;
        QString path;    ///< the database file
        QString movedTo; ///< where a damaged file was moved
        QString detail;  ///< what went wrong, for Failed and the log
        QString backup;  ///< the backup written at this start, if any
        int schemaVersion = 0; ///< the library's schema version now (SchemaMigration)
        int migratedFrom = -1; ///< the version it was migrated from at this opening; -1 when it was not

        /// @brief The library can be read.
        bool usable() const { return state != ReadOnlyFolder && state != Failed; }
    };

    /// @brief Kinds of failure of an operation: the code of a failed Result is SQLite's
    /// (extended) result code; these sort it. The store says no words to the user: the
    /// layers above choose the message by kind (StoreMessages).
    enum class Failure { Busy, ReadOnly, DiskFull, Damaged, Other };
    static Failure failureOf(int code);

    /// @brief The single instance, created at its first use.
    static DbHelper &instance();
    ~DbHelper();

    /// @brief Opens the database at start and reports what it found: a missing or empty file
    /// gets the template; a file that is not a database or lacks its tables is moved aside
    /// (never deleted) and replaced by the template; a read-only file or folder is named.
    /// Then, at most once a day, backs the library up into the `backups` folder beside it.
    QFuture<Startup> start();

    /// @brief Adds a library row unless its unique code (compared exactly) is there: the new id, or 0.
    QFuture<Result<qint64>> insertExam(const ExamList &exam);
    /// @brief All library rows, newest first, without `full_exam`.
    QFuture<Result<QList<ExamList>>> queryAllExams();
    /// @brief Deletes the library rows of a unique code; the number deleted.
    QFuture<Result<int>> deleteExam(const QString &uniqueCode);
    /// @brief Deletes the library rows of a unique code, its learning records and, when
    /// `withAttempts`, all its attempts, in one transaction: all or nothing. The number of
    /// library rows deleted.
    QFuture<Result<int>> removeExam(const QString &uniqueCode, bool withAttempts);
    /// @brief The library row of a unique code (compared exactly), without `full_exam`; none when
    /// the library has no such row.
    QFuture<Result<std::optional<ExamList>>> queryExam(const QString &uniqueCode);
    /// @brief Whether a library row has this unique code (compared exactly).
    QFuture<Result<bool>> containsExam(const QString &uniqueCode);
    /// @brief The `exam_filename` of every library row.
    QFuture<Result<QStringList>> examFileNames();

    /// @brief Updates the attempt when its id is positive (rows changed), else inserts it (the new id).
    QFuture<Result<qint64>> insertExamHistory(const ExamHistory &history);
    /// @brief Writes every column of the attempt to the row of its id; the number of rows changed.
    QFuture<Result<int>> updateExamHistory(const ExamHistory &history);

    /// @brief Failure codes of updateExamHistoryIf (SQLite's codes are never negative).
    static constexpr int AttemptChanged = -2; ///< another writer saved the row since it was read
    static constexpr int AttemptGone = -3;    ///< the row is no longer there
    /// @brief One writer per attempt: writes the attempt over the row of its id only while the row
    /// still holds what `asRead` found there (the values its opening read or its last save wrote).
    /// 1 when written; otherwise a failure with AttemptChanged or AttemptGone.
    QFuture<Result<int>> updateExamHistoryIf(const ExamHistory &history, const ExamHistory &asRead);
    /// @brief Saves a finished attempt and updates the learning records of its questions in one
    /// transaction: all or nothing. `outcomes` holds every question of the attempt (its key by
    /// QuestionKey::of, and QuestionJudge's verdict); the records change by LeitnerRule at
    /// Clock::now() as of this call. An attempt without an id (or id 0) is inserted: the new id.
    /// A stored one is written over its row: with `asRead`, only while the row holds what
    /// `asRead` found there, as updateExamHistoryIf (refused: AttemptChanged or AttemptGone,
    /// and no record changes); without it, unconditionally (a row that is gone: AttemptGone).
    /// Then 1. A record whose `not_finish` is not 0 is a paused save: written, records untouched.
    QFuture<Result<qint64>> saveFinishedAttempt(const ExamHistory &history, const QList<QuestionOutcome> &outcomes,
                                                const std::optional<ExamHistory> &asRead = std::nullopt);
    /// @brief Finished attempts, newest first; only those of `uniqueCode` unless it is null.
    QFuture<Result<QList<ExamHistory>>> queryDoneExamsHistory(const QString &uniqueCode = QString());
    /// @brief Paused attempts, newest first; only those of `uniqueCode` unless it is null.
    QFuture<Result<QList<ExamHistory>>> queryPausedExamsHistory(const QString &uniqueCode = QString());
    /// @brief Every attempt, newest first.
    QFuture<Result<QList<ExamHistory>>> queryAllExamsHistory();
    /// @brief Deletes one attempt; the number deleted.
    QFuture<Result<int>> deleteExamHistoryById(qint64 id);
    /// @brief Deletes every attempt of a unique code; the number deleted.
    QFuture<Result<int>> deleteExamHistory(const QString &uniqueCode);

    /// @brief How many questions are due now (Clock::now()), for every library row in one
    /// query: unique code to count, 0 for an exam with none due.
    QFuture<Result<QHash<QString, int>>> dueCounts();
    /// @brief How many questions of one exam are due now.
    QFuture<Result<int>> dueCount(const QString &uniqueCode);
    /// @brief The keys (QuestionKey::of) of the questions of one exam due now, longest due first.
    QFuture<Result<QStringList>> dueQuestionKeys(const QString &uniqueCode);
    /// @brief The progress of one exam from its finished attempts' stored numbers and its learning
    /// records (the exam texts are never read). `passes` is the pass rule (PassRule::passes).
    QFuture<Result<ExamProgress>> examProgress(const QString &uniqueCode, bool (*passes)(double score));

    /// @brief The `full_exam` container text of one row, which the lists leave out.
    QFuture<Result<QByteArray>> fetchFullExam(const FullExamRef &ref);
    /// @brief As fetchFullExam, for one reader that takes the text out of the shared buffer, so
    /// that the future's result does not keep a big exam's text alive while it is decoded.
    QFuture<Result<std::shared_ptr<QByteArray>>> fetchFullExamToTake(const FullExamRef &ref);

    /// @brief Waits until every queued statement has run (the program's end: work still under
    /// way must finish while what it uses is there).
    static void waitForQueue();
    /// @brief Waits for queued statements and closes the database, so that the next
    /// operation opens Global::databasePath() afresh (tests reconfigure the profile).
    static void resetForTests();
    /// @brief How long a statement waits for another program's lock (milliseconds; 5000 unless set).
    static void setBusyTimeout(int ms);

private:
    DbHelper();
    DbHelper(const DbHelper &) = delete;
    DbHelper &operator=(const DbHelper &) = delete;

    struct Impl;
    std::unique_ptr<Impl> d;
};
