#pragma once

#include "app/Result.h"
#include "store/ExamProgress.h"
#include "store/LeitnerRule.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <iterator>

struct sqlite3;

/// @brief The learning records (`learning_record`: one per question of an exam) on the
/// database thread, in the transaction of the caller: written by the Leitner rule, counted
/// due, and read with the attempts' stored numbers into an exam's progress.
namespace LearningSql {

/// @brief The columns of `learning_record`, for the schema check at opening.
inline constexpr const char *columns[] = {"exam_uniquecode", "question_key", "box",     "due_date",
                                          "times_seen",      "times_wrong",  "last_seen"};
inline constexpr int columnCount = int(std::size(columns));

/// @brief Applies LeitnerRule to the record of each question of a finished attempt at `nowMs`
/// (a key listed twice counts twice, in order); the number of records written.
Result<int> record(sqlite3 *db, const QString &uniqueCode, const QList<QuestionOutcome> &outcomes, qint64 nowMs);

/// @brief The number of questions due at `nowMs` of every library row, by unique code (0 for
/// none). Without the table (`withRecords` false: an older library open for reading) all are 0.
Result<QHash<QString, int>> dueCounts(sqlite3 *db, qint64 nowMs, bool withRecords);
/// @brief The number of questions of one exam due at `nowMs`.
Result<int> dueCount(sqlite3 *db, const QString &uniqueCode, qint64 nowMs);
/// @brief The keys of the questions of one exam due at `nowMs`, longest due first (then by key).
Result<QStringList> dueKeys(sqlite3 *db, const QString &uniqueCode, qint64 nowMs);

/// @brief The progress of one exam; `passes` is the pass rule. Without the table
/// (`withRecords` false) only the attempts' figures.
Result<ExamProgress> progress(sqlite3 *db, const QString &uniqueCode, bool (*passes)(double score),
                              bool withRecords);

/// @brief Deletes the records of one exam; the number deleted.
Result<int> remove(sqlite3 *db, const QString &uniqueCode);

} // namespace LearningSql
