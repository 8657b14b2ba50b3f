#pragma once

#include "app/Result.h"
#include "exam/Exam.h"
#include "store/RecordIo.h"

#include <QFuture>
#include <QString>
#include <QVariantMap>

#include <iterator>
#include <optional>

/// @brief One attempt, paused or finished: a row of `exam_history`.
class ExamHistory
{
public:
    /// @brief The columns, in the order of toMap.
    static constexpr const char *columns[] = {
        "id", "candidate_score", "elapsed_sec", "exam_code", "exam_count", "exam_filename",
        "exam_test_datetime", "exam_test_uniquecode", "exam_title", "exam_uniquecode", "exam_version",
        "full_exam", "full_exam_answer", "full_exam_is_saved", "incomplete_count", "incorrect_count",
        "marked_count", "not_finish", "passing_score", "test_mode", "test_range", "exam_import_date",
        "exam_imagepath", "exam_setting", "origin_test_uniquecode", "attempt_kind"};
    static constexpr int columnCount = int(std::size(columns));
    static constexpr int fullExamColumn = 11;
    /// @brief The first column that a library of the first schema version lacks (SchemaMigration).
    static constexpr int originColumn = 24;

    /// @brief What an attempt is (`attempt_kind`); a row without a kind is an ordinary attempt.
    enum class AttemptKind : qint64 {
        Ordinary = 0,                 ///< the exam or a range of it, from the ready screen
        RetakeWrong = 1,              ///< the wrong answers of the origin attempt
        RetakeWrongAndUnanswered = 2, ///< its wrong and unanswered questions
        RetakeMarked = 3,             ///< its marked questions
        PracticeDue = 4,              ///< the exam's questions that are due (LeitnerRule)
        PracticeOne = 5,              ///< one question
    };

    std::optional<qint64> id;
    std::optional<qint64> candidate_score;
    std::optional<qint64> elapsed_sec;
    QString exam_code;
    std::optional<qint64> exam_count;
    QString exam_filename;
    std::optional<qint64> exam_test_datetime;
    QString exam_test_uniquecode;
    QString exam_title;
    QString exam_uniquecode;
    QString exam_version;
    QString full_exam_str; ///< column `full_exam`; null when the row was listed without it
    QString full_exam_answer;
    std::optional<qint64> full_exam_is_saved;
    std::optional<qint64> incomplete_count;
    std::optional<qint64> incorrect_count;
    std::optional<qint64> marked_count;
    std::optional<qint64> not_finish;
    std::optional<qint64> passing_score;
    std::optional<qint64> test_mode;
    QString test_range;
    std::optional<qint64> exam_import_date;
    QString exam_imagepath;
    QString exam_setting_str; ///< column `exam_setting`
    QString origin_test_uniquecode;      ///< the `exam_test_uniquecode` of the attempt this one came from
    std::optional<qint64> attempt_kind;  ///< an AttemptKind; absent in rows of earlier releases

    /// @brief Set when `full_exam_str` was not read: where the exam text lies in the database.
    std::optional<FullExamRef> full_exam_ref;

    /// @brief Reads a row; a value of the wrong type fails the read.
    static Result<ExamHistory> fromMap(const QVariantMap &row);
    /// @brief As fromMap, over any source of column values.
    static Result<ExamHistory> fromSource(const FieldSource &source);
    /// @brief The row, columns in table order.
    Row toMap() const;
    /// @brief The row as compact JSON, keys in table order.
    QByteArray toJson() const;

    /// @brief The JSON object of `exam_setting_str` (empty when it is not an object).
    QVariantMap examSetting() const;
    /// @brief The attempt's exam tree, decoded off the UI thread; an empty text gives an empty Exam.
    QFuture<Result<Exam>> full_exam() const;
    /// @brief The kind: Ordinary when absent. A value this release does not know (written by a
    /// later one) is handed on as it is, and written back unchanged.
    AttemptKind kind() const { return AttemptKind(attempt_kind.value_or(qint64(AttemptKind::Ordinary))); }
    void setKind(AttemptKind kind) { attempt_kind = qint64(kind); }

    /// @brief Percentage of correct answers with at most two decimals; 0 for an attempt without questions.
    double score() const;
    /// @brief The score of `count` questions with `incorrect` of them incorrect, by the rule of score().
    static double scoreOf(qint64 count, qint64 incorrect);
};
