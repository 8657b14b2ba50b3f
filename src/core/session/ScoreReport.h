#pragma once

#include "app/Result.h"
#include "store/ExamHistory.h"
#include "store/ExamList.h"

#include <QFuture>
#include <QString>

class InitExam;

/// @brief What the score report shows for a saved attempt, and the way to take its exam again.
class ScoreReport
{
public:
    /// @brief The report of a record that a save has just filled, with the attempt's whole time in seconds.
    ScoreReport(const ExamHistory &record, qint64 seconds);

    /// @brief Failure code of libraryRowOf: the exam is no longer in the library.
    static constexpr int ExamGone = 1;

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

    /// @brief A score as its shortest decimal form with at least one fraction digit, and "%".
    static QString formatScore(double score);

    /// @brief The library row of an exam, looked up by its unique code (with its exam text
    /// fetched when opened); fails with ExamGone when no row has that code.
    static QFuture<Result<ExamList>> libraryRowOf(const QString &uniqueCode);
    /// @brief Makes the run ready for a new attempt on the row: init, then ready with it.
    static void prepareRetake(InitExam &run, const ExamList &row);
};
