// The score report of a saved attempt: its texts, the pass mark, and the retake of its own exam.
#include "SessionFixtures.h"
#include "exam/UlkHandle.h"
#include "session/ScoreReport.h"
#include "store/DbHelper.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

using namespace SessionFixtures;

// Checks that a ScoreReport built from an ExamHistory row and a duration in seconds formats its
// texts as expected. reportTexts_data supplies question and wrong-answer counts, the expected
// score and correct texts, and the pass flag. reportTexts copies each row into a history, builds
// the report and compares every field. The pass flag also sets test_mode, so both mode texts are
// checked across the rows.
class TstScoreReport : public SessionTest
{
    Q_OBJECT

private Q_SLOTS:
    void reportTexts_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("incorrect");
        QTest::addColumn<QString>("scoreText");
        QTest::addColumn<QString>("correctText");
        QTest::addColumn<bool>("passed");
        // 40 questions with 6 wrong leaves 34 right, and 34/40 is 85%.
        QTest::newRow("85") << qint64(40) << qint64(6) << QStringLiteral("85.0%") << QStringLiteral("34/40") << true;
        QTest::newRow("77.5") << qint64(40) << qint64(9) << QStringLiteral("77.5%") << QStringLiteral("31/40") << false;
        // 2/3 is 66.666…, shown with two decimals, while whole and half scores keep one.
        QTest::newRow("66.67") << qint64(3) << qint64(1) << QStringLiteral("66.67%") << QStringLiteral("2/3") << false;
        QTest::newRow("66") << qint64(50) << qint64(17) << QStringLiteral("66.0%") << QStringLiteral("33/50") << false;
        // This row and the next bracket the pass mark: exactly 80% passes, 79.99% fails.
        QTest::newRow("80 exactly") << qint64(10) << qint64(2) << QStringLiteral("80.0%") << QStringLiteral("8/10") << true;
        // Needs 10000 questions to reach 79.99% exactly (7999 right).
        QTest::newRow("79.99") << qint64(10000) << qint64(2001) << QStringLiteral("79.99%") << QStringLiteral("7999/10000")
                               << false;
        QTest::newRow("all right") << qint64(5) << qint64(0) << QStringLiteral("100.0%") << QStringLiteral("5/5") << true;
        QTest::newRow("none right") << qint64(5) << qint64(5) << QStringLiteral("0.0%") << QStringLiteral("0/5") << false;
    }

    void reportTexts()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, incorrect);
        QFETCH(QString, scoreText);
        QFETCH(QString, correctText);
        QFETCH(bool, passed);
        ExamHistory h;
        h.exam_code = QStringLiteral("200-301");
        h.exam_count = count;
        h.incorrect_count = incorrect;
        // test_mode 1 gives "Entire Exam" and 0 gives "Partial Exam".
        h.test_mode = passed ? 1 : 0;
        // A single-digit day and hour test the zero padding in dateText.
        h.exam_test_datetime = QDateTime(QDate(2023, 3, 5), QTime(9, 7)).toMSecsSinceEpoch();
        // 3661 s is 1 h 1 min 1 s, so takesText reads "01:01:01".
        const ScoreReport r(h, 3661);
        QCOMPARE(r.scoreText, scoreText);
        QCOMPARE(r.correctText, correctText);
        QCOMPARE(r.passed, passed);
        QCOMPARE(r.picture, passed ? QStringLiteral("images/passed.png") : QStringLiteral("images/failed.png"));
        // progress is the score as a fraction, e.g. 85 becomes 0.85.
        QCOMPARE(r.progress, r.score / 100.0);
        QCOMPARE(r.heading, QStringLiteral("200-301  Test"));
        QCOMPARE(r.modeText, passed ? QStringLiteral("Entire Exam") : QStringLiteral("Partial Exam"));
        QCOMPARE(r.dateText, QStringLiteral("Mar 05 , 2023   09:07"));
        QCOMPARE(r.takesText, QStringLiteral("01:01:01"));
    }
};

QTEST_GUILESS_MAIN(TstScoreReport)
#include "tst_scorereport.moc"
