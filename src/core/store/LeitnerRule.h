#pragma once

#include <QString>

/// @brief How one question of a finished attempt went, as the caller judged it (QuestionJudge).
enum class QuestionResult { Right, Wrong, Unanswered };

/// @brief One question of a finished attempt: its key (QuestionKey::of) and how it went.
struct QuestionOutcome
{
    QString key;
    QuestionResult result = QuestionResult::Unanswered;
};

/// @brief What is known of one question of an exam across its attempts (a learning record).
struct LearningState
{
    int box = 0;           ///< 1 to 5; 0 for a question never seen
    qint64 due = 0;        ///< when it is due again, milliseconds since the Unix epoch
    qint64 timesSeen = 0;  ///< finished attempts that held it
    qint64 timesWrong = 0; ///< of those, the ones where it was wrong or unanswered
    qint64 lastSeen = 0;   ///< the last of those, milliseconds since the Unix epoch

    friend bool operator==(const LearningState &, const LearningState &) = default;
};

/// @brief The spaced-repetition rule of the learning records: five boxes.
///
/// A wrong or unanswered question goes to box 1 and is due at once. A right one moves up one
/// box (a question never seen counts as below box 1, so its first right answer puts it in
/// box 1), at most to box 5, and is due again after the interval of the box it reached:
/// box 1 one day, box 2 three, box 3 seven, box 4 fourteen, box 5 thirty (days of 24 hours).
class LeitnerRule
{
public:
    static constexpr int kFirstBox = 1;
    static constexpr int kLastBox = 5;
    static constexpr qint64 kDayMs = 24 * 3600 * 1000;

    /// @brief Days until a question that a right answer brought into `box` (1 to 5) is due.
    static constexpr int intervalDays(int box)
    {
        constexpr int days[kLastBox] = {1, 3, 7, 14, 30};
        return days[qBound(kFirstBox, box, kLastBox) - 1];
    }

    /// @brief The state after one more attempt at `nowMs` ended with `result` for the question.
    static LearningState next(const LearningState &before, QuestionResult result, qint64 nowMs);
};
