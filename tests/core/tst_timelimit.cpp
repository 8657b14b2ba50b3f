// An attempt with a time limit on the run (ExamRun) with a test clock: the countdown, its two
// notices, the submit at zero and what is stored, suspending and resuming, and a candidate's
// own save meeting the end of the time.
#include "SessionFixtures.h"
#include "session/ScoreReport.h"
#include "store/ExamSetting.h"

#include <QSignalSpy>
#include <QTest>

using namespace SessionFixtures;

namespace {

/// Moves the clock in steps as the screen's timer looks at it, and collects the notices shown.
struct Walk
{
    ExamRun &run;
    FakeClock &clock;
    QStringList notices;
    int expired = 0;

    Walk(ExamRun &r, FakeClock &c) : run(r), clock(c)
    {
        QObject::connect(&run, &ExamRun::noticeChanged, &run, [this] {
            if (!run.noticeText().isEmpty())
                notices << run.noticeText();
        });
        QObject::connect(&run, &ExamRun::timeExpired, &run, [this] { ++expired; });
    }
    void by(qint64 ms, qint64 step = 250)
    {
        for (qint64 done = 0; done < ms; done += step) {
            clock.ms += std::min(step, ms - done);
            run.tick();
        }
    }
};

} // namespace

class TstTimeLimit : public SessionTest
{
    Q_OBJECT

private Q_SLOTS:
    // Ten minutes: the title counts down, the two notices come once each and go again, the
    // spoken time changes once a minute, and zero submits the attempt as finished with its limit.
    void countdownToZero()
    {
        InitExam initExam;
        startLimited(initExam, singleChoiceExam(3), 600);
        ExamRun run(initExam);
        FakeClock clock;
        run.setTimeSource(clock.source());
        QSignalSpy spoken(&run, &ExamRun::clockSpokenChanged);
        QVERIFY(run.open());
        QVERIFY(run.timeLimited());
        QCOMPARE(run.clockText(), QStringLiteral("10:00"));
        QCOMPARE(run.clockSpoken(), QStringLiteral("Time left: 10 min"));
        Walk walk(run, clock);
        walk.by(1);
        QCOMPARE(run.clockText(), QStringLiteral("10:00")); // whole seconds rounded up
        walk.by(999);
        QCOMPARE(run.clockText(), QStringLiteral("09:59"));
        QVERIFY(run.chooseLabel(QStringLiteral("B")));

        walk.by(299000); // 5:00 left
        QCOMPARE(run.clockText(), QStringLiteral("05:00"));
        QCOMPARE(walk.notices, QStringList{QStringLiteral("5 minutes left")});
        walk.by(ExamRun::kNoticeMs);
        QVERIFY(run.noticeText().isEmpty());
        walk.by(230000); // 1:00 left
        QCOMPARE(walk.notices, (QStringList{QStringLiteral("5 minutes left"), QStringLiteral("1 minute left")}));
        QCOMPARE(run.noticeText(), QStringLiteral("1 minute left"));
        QCOMPARE(walk.expired, 0);

        walk.by(60000);
        QCOMPARE(run.clockText(), QStringLiteral("00:00"));
        QCOMPARE(walk.expired, 1);
        walk.by(5000); // more looks at zero end nothing more
        QCOMPARE(walk.expired, 1);
        QCOMPARE(walk.notices.size(), 2);
        QVERIFY2(spoken.size() <= 11, qPrintable(QString::number(spoken.size())));
        QVERIFY(!run.chooseLabel(QStringLiteral("A"))); // the answers stay as they were

        QVERIFY(saved(run.submitAtZero()));
        const ExamHistory stored = storedAttempt(*initExam.examHistory.id);
        QCOMPARE(stored.not_finish, 0);
        QCOMPARE(stored.elapsed_sec, 600); // the limit, though the clock went 5 s past it
        QCOMPARE(stored.incorrect_count, 2);
        QCOMPARE(stored.exam_setting_str,
                 QStringLiteral(R"({"isRandom":false,"rangeIndexStart":1,"rangeIndexEnd":3,"isShowanswer":false,)"
                                R"("timeLimitSec":600,"timeRanOut":true})"));
        // The report of the stored row, as the history would build it.
        const ScoreReport report(stored, *stored.elapsed_sec);
        QVERIFY(report.timeRanOut);
        QCOMPARE(report.note, QStringLiteral("Time ran out"));
        QCOMPARE(report.takesText, QStringLiteral("00:10:00"));
    }

    void noticesStillAhead_data()
    {
        QTest::addColumn<qint64>("limitSec");
        QTest::addColumn<qint64>("step"); // how far the clock moves between two looks
        QTest::addColumn<QStringList>("notices");
        const QString five = QStringLiteral("5 minutes left"), one = QStringLiteral("1 minute left");
        QTest::newRow("ten minutes") << qint64(600) << qint64(1000) << QStringList{five, one};
        QTest::newRow("three minutes") << qint64(180) << qint64(1000) << QStringList{one};
        QTest::newRow("exactly five minutes") << qint64(300) << qint64(1000) << QStringList{one};
        QTest::newRow("thirty seconds") << qint64(30) << qint64(1000) << QStringList{};
        QTest::newRow("a screen stalled past both") << qint64(600) << qint64(570000) << QStringList{one};
        QTest::newRow("a screen stalled past the end") << qint64(600) << qint64(700000) << QStringList{};
    }
    void noticesStillAhead()
    {
        QFETCH(qint64, limitSec);
        QFETCH(qint64, step);
        QFETCH(QStringList, notices);
        InitExam initExam;
        startLimited(initExam, singleChoiceExam(2), limitSec);
        ExamRun run(initExam);
        FakeClock clock;
        run.setTimeSource(clock.source());
        run.open();
        Walk walk(run, clock);
        walk.by(limitSec * 1000 + step, step);
        QCOMPARE(walk.notices, notices);
        QCOMPARE(walk.expired, 1);
    }

    // The clock stops with the screen and goes on where it was; a notice given before the
    // suspension is not given again, one still ahead is; under a second left ends at once.
    void suspendAndResumeKeepTheTimeLeft()
    {
        InitExam initExam;
        startLimited(initExam, singleChoiceExam(3), 600);
        qint64 id = 0;
        {
            ExamRun run(initExam);
            FakeClock clock;
            run.setTimeSource(clock.source());
            run.open();
            Walk(run, clock).by(270500);
            QVERIFY(saved(run.suspend()));
            run.close();
            clock.ms += 3600000; // away for an hour
            id = *initExam.examHistory.id;
        }
        ExamHistory stored = storedAttempt(id);
        QCOMPARE(stored.elapsed_sec, 270);
        QVERIFY2(stored.exam_setting_str.endsWith(QStringLiteral(R"("timeLimitSec":600,"timeLeftMs":329500})")),
                 qPrintable(stored.exam_setting_str));

        resume(initExam, stored);
        {
            ExamRun run(initExam);
            FakeClock clock;
            run.setTimeSource(clock.source());
            run.open();
            QCOMPARE(run.clockText(), QStringLiteral("05:30"));
            Walk walk(run, clock);
            walk.by(79500); // 4:10 left: the five-minute notice was still ahead
            QCOMPARE(walk.notices, QStringList{QStringLiteral("5 minutes left")});
            QVERIFY(saved(run.suspend()));
        }
        resume(initExam, storedAttempt(id));
        {
            ExamRun run(initExam);
            FakeClock clock;
            run.setTimeSource(clock.source());
            run.open();
            QCOMPARE(run.clockText(), QStringLiteral("04:10"));
            Walk walk(run, clock);
            walk.by(249400); // 0.6 s left
            QCOMPARE(walk.notices, QStringList{QStringLiteral("1 minute left")});
            QCOMPARE(walk.expired, 0);
            QVERIFY(saved(run.suspend()));
        }
        stored = storedAttempt(id);
        QVERIFY2(stored.exam_setting_str.endsWith(QStringLiteral(R"("timeLeftMs":600})")), qPrintable(stored.exam_setting_str));

        resume(initExam, stored);
        ExamRun run(initExam);
        FakeClock clock;
        run.setTimeSource(clock.source());
        run.open();
        QCOMPARE(run.clockText(), QStringLiteral("00:00"));
        Walk walk(run, clock);
        run.tick(); // the first look, without the clock moving
        QCOMPARE(walk.expired, 1);
        QVERIFY(walk.notices.isEmpty());
        QVERIFY(saved(run.submitAtZero()));
        stored = storedAttempt(id);
        QCOMPARE(stored.not_finish, 0);
        QCOMPARE(stored.elapsed_sec, 600);
        QVERIFY(ScoreReport(stored, 600).timeRanOut);
        QCOMPARE(await(DbHelper::instance().queryAllExamsHistory())->size(), 1);
    }

    // One save and one record, whichever comes first: the candidate's "Submit" or zero.
    void zeroMeetsTheCandidatesSubmit()
    {
        {
            InitExam initExam;
            startLimited(initExam, singleChoiceExam(2), 60);
            ExamRun run(initExam);
            FakeClock clock;
            run.setTimeSource(clock.source());
            run.open();
            Walk walk(run, clock);
            walk.by(59900);
            QFuture<Status> submitted = run.submit(); // still encoding when zero comes
            walk.by(1000);
            QCOMPARE(walk.expired, 0);
            QVERIFY(saved(submitted));
            walk.by(1000); // the screen has not left yet
            QCOMPARE(walk.expired, 0);
            QVERIFY(!saved(run.submitAtZero()));
            const ExamHistory stored = storedAttempt(*initExam.examHistory.id);
            QCOMPARE(stored.elapsed_sec, 59);
            QVERIFY(!ScoreReport(stored, 59).timeRanOut);
        }
        m_profile.init(); // a library of its own
        {
            InitExam initExam;
            startLimited(initExam, singleChoiceExam(2), 60);
            ExamRun run(initExam);
            FakeClock clock;
            run.setTimeSource(clock.source());
            run.open();
            Walk walk(run, clock);
            walk.by(60000);
            QCOMPARE(walk.expired, 1);
            QFuture<Status> atZero = run.submitAtZero();
            QVERIFY(!saved(run.submit())); // refused: a save is under way
            QVERIFY(saved(atZero));
            QCOMPARE(await(DbHelper::instance().queryAllExamsHistory())->size(), 1);
            QVERIFY(ScoreReport(storedAttempt(*initExam.examHistory.id), 60).timeRanOut);
        }
    }

    // The limit is the attempt's: a review counts nothing down, and an attempt without one
    // stores its setting as before.
    void reviewAndNoLimit()
    {
        InitExam initExam;
        startNew(initExam, singleChoiceExam(2));
        ExamRun run(initExam);
        run.open();
        QVERIFY(!run.timeLimited());
        QCOMPARE(run.clockText(), QStringLiteral("00:00:00"));
        QVERIFY(saved(run.suspend()));
        const ExamHistory stored = storedAttempt(*initExam.examHistory.id);
        QCOMPARE(stored.exam_setting_str,
                 QStringLiteral(R"({"isRandom":false,"rangeIndexStart":1,"rangeIndexEnd":2,"isShowanswer":false})"));

        InitExam limited;
        startLimited(limited, singleChoiceExam(2), 120);
        limited.inProgress = false; // as "Exam Details" opens it
        ExamRun review(limited);
        review.open();
        QVERIFY(!review.timeLimited());
        QCOMPARE(review.clockText(), QStringLiteral("00:00:00"));
    }

    void countdownText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00");
        QTest::newRow("a moment") << qint64(1) << QStringLiteral("00:01");
        QTest::newRow("under an hour") << qint64(3599000) << QStringLiteral("59:59");
        QTest::newRow("an hour") << qint64(3600000) << QStringLiteral("1:00:00");
        QTest::newRow("ten hours") << qint64(36000000) << QStringLiteral("10:00:00");
        QTest::newRow("below zero") << qint64(-5000) << QStringLiteral("00:00");
    }
    void countdownText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(ExamRun::countdownText(ms), text);
    }
};

QTEST_MAIN(TstTimeLimit)
#include "tst_timelimit.moc"
