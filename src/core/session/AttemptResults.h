#pragma once

#include "exam/Exam.h"
#include "store/LeitnerRule.h"

#include <QList>
#include <QString>

/// @brief One question of a judged attempt, as a results list shows it.
struct ResultRow
{
    /// @brief How the question counted.
    enum Outcome {
        Right,
        Wrong,      ///< answered, not correctly
        Unanswered, ///< no answer given: counted wrong
        Unscored,   ///< cannot be answered here (an unknown kind, a picture question without its picture): never counted
    };

    int position = 0;   ///< in the attempt's order, from 0
    QString number;     ///< the question's number in the exam file; empty when it has none
    qint64 type = -1;   ///< question type code
    Outcome outcome = Unscored;
    bool marked = false;
    QString given;      ///< the answer given, "-" for none
    QString correct;    ///< the correct answer, "-" when the question names none
};

/// @brief The results of an attempt question by question, and the lists a report filters:
/// every question, the wrong ones, the unanswered ones, the marked ones.
///
/// Answers are written as the test screen's answer box writes them: option labels for choice
/// questions; for drag and drop the labels on the targets in the targets' order; for hot areas
/// the numbers of the areas (from 1, in the picture's order).
class AttemptResults
{
public:
    enum Filter { All, Wrong, Unanswered, Marked };

    AttemptResults() = default;
    explicit AttemptResults(const QList<Questions> &questions);

    const QList<ResultRow> &rows() const { return m_rows; }
    /// @brief The rows a filter keeps, in the attempt's order.
    QList<ResultRow> rows(Filter filter) const;
    /// @brief How many rows a filter keeps.
    int count(Filter filter) const;
    /// @brief Whether a row is kept by a filter.
    static bool keeps(Filter filter, const ResultRow &row);

    /// @brief How each question of a judged attempt went, for the learning records (QuestionKey::of
    /// names it); questions that are never scored are left out, so they never count as missed.
    static QList<QuestionOutcome> outcomesOf(const QList<Questions> &questions);

    /// @brief One question's result.
    static ResultRow of(const Questions &question, int position);

private:
    QList<ResultRow> m_rows;
};
