#pragma once

#include "store/ExamHistory.h"

#include <QImage>
#include <QList>
#include <QSize>

/// @brief The chart of an exam's scores over time, with the pass line, painted into an image
/// (for the report's PDF). Paints on any thread.
class ScoreChart
{
public:
    /// @brief One finished attempt: when it began and its score (0 to 100).
    struct Point
    {
        qint64 at = 0; ///< milliseconds since the epoch
        double score = 0;
    };

    /// @brief The points of finished attempts (as the store lists them, newest first), oldest
    /// first; attempts without a date are left out.
    static QList<Point> pointsOf(const QList<ExamHistory> &finished);
    /// @brief The chart; a null image when there is no point.
    static QImage paint(const QList<Point> &points, QSize size = QSize(1200, 520));
};
