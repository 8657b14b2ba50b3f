#pragma once

#include "exam/Exam.h"

#include <QList>
#include <QString>

#include <random>

/// @brief Prepares the question list of a new attempt: the chosen range, shuffled in random mode.
class ExamHandle
{
public:
    using Generator = std::mt19937_64;

    /// @brief Questions number rangeIndexStart to rangeIndexEnd (from 1, inclusive), shuffled
    /// with their choices when isRandom; both 0 returns `questions` unchanged. The end comes first.
    static QList<Questions> initExam(const QList<Questions> &questions, bool isRandom, qint64 rangeIndexEnd,
                                     qint64 rangeIndexStart);
    /// @brief As above, drawing from the given generator (tests seed it).
    static QList<Questions> initExam(const QList<Questions> &questions, bool isRandom, qint64 rangeIndexEnd,
                                     qint64 rangeIndexStart, Generator &generator);

    /// @brief Shuffles choices in place and relabels them A, B, C, ... from the top; returns them.
    static QList<ChoicesItems> &_choicesItemsShuffle(QList<ChoicesItems> &choices);
    static QList<ChoicesItems> &_choicesItemsShuffle(QList<ChoicesItems> &choices, Generator &generator);

    /// @brief The label of a zero-based position: "A" to "Z", then "AA", "AB", ... so that no position lacks one.
    static QString labelFor(qsizetype position);

    /// @brief A generator seeded from the system's entropy source.
    static Generator freshGenerator();
};
