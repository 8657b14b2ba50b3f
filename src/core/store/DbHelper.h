#pragma once

#include "app/Result.h"
#include "store/ExamHistory.h"
#include "store/ExamList.h"
#include "store/RecordIo.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>

/// @brief The one accessor of the exam database (library rows and attempts).
///
/// Every operation is queued on a single database thread and runs there in the
/// order it was issued, so a read issued after a delete sees the delete. Results
/// arrive as futures; consume them with `.then(context, ...)` to be back on the
/// UI thread. The database is opened at the first operation and stays open.
///
/// The list queries leave out the `full_exam` text, whose size grows with the
/// exam; a listed record fetches it when opened (ExamHistory::full_exam,
/// ExamList::fullExamText, or fetchFullExam).
class DbHelper
{
public:
    /// @brief The single instance, created at its first use.
    static DbHelper &instance();
    ~DbHelper();

    /// @brief Adds a library row unless its unique code (compared exactly) is there: the new id, or 0.
    QFuture<Result<qint64>> insertExam(const ExamList &exam);
    /// @brief All library rows, newest first, without `full_exam`.
    QFuture<Result<QList<ExamList>>> queryAllExams();
    /// @brief Deletes the library rows of a unique code; the number deleted.
    QFuture<Result<int>> deleteExam(const QString &uniqueCode);

    /// @brief Updates the attempt when its id is positive (rows changed), else inserts it (the new id).
    QFuture<Result<qint64>> insertExamHistory(const ExamHistory &history);
    /// @brief Writes every column of the attempt to the row of its id; the number of rows changed.
    QFuture<Result<int>> updateExamHistory(const ExamHistory &history);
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

    /// @brief The `full_exam` container text of one row, which the lists leave out.
    QFuture<Result<QByteArray>> fetchFullExam(const FullExamRef &ref);

    /// @brief Waits for queued statements and closes the database, so that the next
    /// operation opens Global::databasePath() afresh (tests reconfigure the profile).
    static void resetForTests();

private:
    DbHelper();
    DbHelper(const DbHelper &) = delete;
    DbHelper &operator=(const DbHelper &) = delete;

    struct Impl;
    std::unique_ptr<Impl> d;
};
