// The chart of an exam's scores for the report's PDF: which attempts it shows, in which order,
// and that it is left out when there is none.
#include "ui/exam/ScoreChart.h"

#include <QGuiApplication>
#include <QTest>

class TstScoreChart : public QObject
{
    Q_OBJECT

    static ExamHistory attempt(qint64 at, qint64 count, qint64 incorrect, bool paused = false)
    {
        ExamHistory h;
        h.exam_test_datetime = at;
        h.exam_count = count;
        h.incorrect_count = incorrect;
        h.not_finish = paused ? 1 : 0;
        return h;
    }

private Q_SLOTS:
    // As the store lists them, newest first: the chart runs oldest first, ties in the order the
    // attempts were made, without paused or undated attempts.
    void pointsOldestFirst()
    {
        ExamHistory undated = attempt(0, 10, 0);
        undated.exam_test_datetime.reset();
        const QList<ExamHistory> listed{attempt(300, 10, 0), attempt(200, 10, 5, true), attempt(100, 10, 2),
                                        attempt(100, 10, 4), undated};
        QList<double> scores;
        for (const ScoreChart::Point &p : ScoreChart::pointsOf(listed))
            scores << p.score;
        QCOMPARE(scores, (QList<double>{60, 80, 100}));
    }

    void nothingToDraw()
    {
        QVERIFY(ScoreChart::paint({}).isNull());
        const QImage one = ScoreChart::paint({{100, 85.0}}, QSize(600, 260));
        QCOMPARE(one.size(), QSize(600, 260));
        QVERIFY(!one.isNull());
    }
};

QTEST_MAIN(TstScoreChart)
#include "tst_scorechart.moc"
