#pragma once

#include <QList>
#include <QString>

#include <array>

/// @brief The progress of one exam, from the stored numbers of its finished attempts and its
/// learning records (never from the attempts' exam texts).
struct ExamProgress
{
    static constexpr int kMostMissed = 10;

    /// @brief One finished attempt in the chart: when it was started and its score.
    struct Score
    {
        qint64 when = 0; ///< `exam_test_datetime`, milliseconds since the Unix epoch
        double score = 0;
    };
    /// @brief A question missed often: its key, and how often it was missed and seen.
    struct Missed
    {
        QString key;
        qint64 timesWrong = 0;
        qint64 timesSeen = 0;
    };

    int attempts = 0;              ///< finished attempts
    double best = 0;               ///< their best score (ExamHistory::score)
    double last = 0;               ///< the score of the one started last
    double average = 0;            ///< the mean of their scores, two decimals
    int passes = 0;                ///< how many passed (the pass rule the caller gave)
    double secondsPerQuestion = 0; ///< their seconds over their questions
    QList<Score> scores;           ///< every finished attempt, oldest first
    /// @brief The questions missed most often, at most kMostMissed: most misses first, then the
    /// fewer times seen (missed more surely), then by key.
    QList<Missed> mostMissed;
    std::array<int, 5> boxes{};    ///< questions in box 1 to 5 (boxes[0] is box 1)
};
