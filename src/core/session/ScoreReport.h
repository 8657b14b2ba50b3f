#pragma once

#include "store/ExamHistory.h"

#include <QString>

/// @brief What the score report shows for a saved attempt.
class ScoreReport
{
public:
    /// @brief The report of a record that a save has just filled, with the attempt's whole time in seconds.
    ScoreReport(const ExamHistory &record, qint64 seconds);

    double score = 0;
    bool passed = false;
    QString picture;      ///< asset path of the result picture
    double progress = 0;  ///< the bar's fill, 0 to 1
    QString heading;      ///< "<code>  Test"
    QString scoreText;    ///< "85.0%"
    QString correctText;  ///< "33/50"
    QString modeText;     ///< "Entire Exam" or "Partial Exam"
    QString dateText;
    QString takesText;
    bool timeRanOut = false; ///< the attempt was submitted when its time limit ran out
    QString note;            ///< "Time ran out", or empty

    /// @brief A score as its shortest decimal form with at least one fraction digit, and "%".
    static QString formatScore(double score);
};
