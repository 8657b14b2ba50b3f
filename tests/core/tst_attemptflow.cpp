#include "ExamFixtures.h"
#include "TestWait.h"
#include "app/Global.h"
#include "exam/QuestionKey.h"
#include "exam/UlkHandle.h"
#include "session/AttemptResults.h"
#include "session/ChoiceRules.h"
#include "session/QuestionJudge.h"
#include "session/AttemptFlow.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

/// An exam of `n` questions of every type (ids 1..n) under a unique code.
Exam examOf(int n, const QByteArray &code)
{
    return Exam::fromJson(ExamFixtures::generatedExamJson(n, code)).value();
}

QString containerOf(const Exam &exam)
{
    return QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
}

/// Puts the exam into the library; the row as the exam list reads it (without its text).
ExamList addToLibrary(const Exam &exam)
{
    ExamList row;
    row.exam_uniquecode = exam.uniqueCode;
    row.exam_code = exam.examCode;
    row.exam_length = exam.questionCount();
    row.full_exam = containerOf(exam);
    [&] { QVERIFY(await(DbHelper::instance().insertExam(row)).value() > 0); }();
    auto listed = await(DbHelper::instance().queryExam(exam.uniqueCode));
    return listed && listed.value() ? *listed.value() : ExamList();
}

QList<qint64> idsOf(const Exam &exam)
{
    QList<qint64> ids;
    for (const Questions &q : *exam.questions)
        ids << q.iD.value_or(-1);
    return ids;
}

Status finished(QFuture<Status> f)
{
    auto r = awaitPumped(f);
    return r ? *r : Status::failure(QStringLiteral("never finished"));
}

} // namespace

class TstAttemptFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_profile;
    InitExam m_run;

    /// Chooses the row and begins an attempt on it as the ready screen does.
    bool chooseAndBegin(const ExamList &row, const AttemptFlow::Plan &plan)
    {
        AttemptFlow flow(m_run);
        flow.reset();
        flow.choose(row);
        auto exam = awaitPumped(flow.chosenExam());
        return exam && exam->ok() && flow.begin(exam->value(), plan);
    }

    /// Saves the attempt on the run, paused or finished, as the test screen does.
    ExamHistory saveAttempt(bool finishedAttempt)
    {
        ExamRun screen(m_run);
        screen.open();
        const Status saved = finished(finishedAttempt ? screen.submit() : screen.suspend());
        [&] { QVERIFY2(saved, qPrintable(saved.error())); }();
        return m_run.examHistory;
    }

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>();
        DeploymentSettings s;
        s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        Global::configure(s, m_profile->path());
        DbHelper::resetForTests();
        UlkSetting::AnswerIsShowAnswer = false;
    }

    void cleanup() { DbHelper::resetForTests(); }

    // "Start" on the ready screen: the plan's range, order and answers shown become the attempt.
    void beginTakesThePlan_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("range");
        QTest::addColumn<qint64>("mode");
        QTest::newRow("whole exam") << qint64(1) << qint64(6) << false << false << QList<qint64>{1, 2, 3, 4, 5, 6}
                                    << QStringLiteral("1-6") << qint64(1);
        QTest::newRow("third only, answers shown")
            << qint64(3) << qint64(3) << false << true << QList<qint64>{3} << QStringLiteral("3-3") << qint64(0);
        QTest::newRow("last 0 is the exam's last")
            << qint64(4) << qint64(0) << false << false << QList<qint64>{4, 5, 6} << QStringLiteral("4-6") << qint64(0);
        QTest::newRow("shuffled range") << qint64(2) << qint64(5) << true << false << QList<qint64>{2, 3, 4, 5}
                                        << QStringLiteral("2-5") << qint64(0);
    }
    void beginTakesThePlan()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(bool, random);
        QFETCH(bool, shown);
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, range);
        QFETCH(qint64, mode);
        const ExamList row = addToLibrary(examOf(6, "PLAN"));
        QVERIFY(chooseAndBegin(row, {first, last, random, shown}));

        QVERIFY(m_run.isStarted && m_run.inProgress);
        QList<qint64> got = idsOf(m_run.exam);
        if (random)
            std::sort(got.begin(), got.end());
        QCOMPARE(got, ids);
        QCOMPARE(m_run.examHistory.test_range, range);
        QCOMPARE(m_run.examHistory.test_mode.value_or(-1), mode);
        QCOMPARE(UlkSetting::AnswerIsShowAnswer, shown);
        QCOMPARE(ExamSetting::fromMap(m_run.examHistory.examSetting()).value().isShowanswer, shown);
        QCOMPARE(ExamSetting::fromMap(m_run.examHistory.examSetting()).value().isRandom, random);
    }

    void nothingBeginsWithoutAnExam()
    {
        AttemptFlow flow(m_run);
        flow.reset();
        QVERIFY(!flow.hasChosenExam());
        auto exam = awaitPumped(flow.chosenExam());
        QVERIFY(exam && !exam->ok());
        QVERIFY(!flow.begin(Exam(), {}));
        QVERIFY(!m_run.isStarted);
    }

    // A paused attempt resumes where it stopped, a finished one opens as a review; one that
    // cannot be read opens nothing and says so by its code.
    void openResumesOrReviews_data()
    {
        QTest::addColumn<bool>("finishedAttempt");
        QTest::addColumn<QString>("damage"); // "", "setting", "exam"
        QTest::addColumn<int>("code");
        QTest::newRow("resume") << false << QString() << 0;
        QTest::newRow("review") << true << QString() << 0;
        QTest::newRow("setting unreadable") << false << QStringLiteral("setting") << AttemptFlow::AttemptUnreadable;
        QTest::newRow("exam unreadable") << true << QStringLiteral("exam") << AttemptFlow::AttemptUnreadable;
    }
    void openResumesOrReviews()
    {
        QFETCH(bool, finishedAttempt);
        QFETCH(QString, damage);
        QFETCH(int, code);
        const ExamList row = addToLibrary(examOf(5, "OPEN"));
        QVERIFY(chooseAndBegin(row, {1, 5, false, false}));
        m_run.currentQuestion = 3;
        ExamHistory stored = saveAttempt(finishedAttempt);
        if (damage == QLatin1String("setting"))
            stored.exam_setting_str = QStringLiteral("{\"isRandom\":\"yes\"}");
        if (damage == QLatin1String("exam"))
            stored.full_exam_str = QStringLiteral("not a container");

        AttemptFlow flow(m_run);
        flow.reset();
        const Status opened = finished(flow.open(stored));
        QCOMPARE(opened.code(), code);
        QCOMPARE(bool(opened), code == 0);
        QCOMPARE(m_run.isStarted, code == 0);
        if (code != 0)
            return;
        QCOMPARE(m_run.inProgress, !finishedAttempt);
        QCOMPARE(m_run.currentQuestion, finishedAttempt ? 0 : 3);
        QCOMPARE(m_run.exam.questionCount(), 5);
        QCOMPARE(m_run.examHistory.id, stored.id);
    }

    // Opening one attempt and then another before the first is read: the run ends holding the
    // second, whatever order the decodings finish in.
    void anAttemptOpenedLaterWins()
    {
        QVERIFY(chooseAndBegin(addToLibrary(examOf(2000, "BIG")), {1, 2000, false, false}));
        const ExamHistory first = saveAttempt(false);
        QVERIFY(chooseAndBegin(addToLibrary(examOf(3, "SMALL")), {1, 2, false, false}));
        const ExamHistory second = saveAttempt(false);

        AttemptFlow flow(m_run);
        QFuture<Status> earlier = flow.open(first);
        QFuture<Status> later = flow.open(second);
        const int earlierCode = finished(earlier).code();
        QVERIFY2(earlierCode == 0 || earlierCode == AttemptFlow::Superseded, qPrintable(QString::number(earlierCode)));
        QVERIFY(finished(later));
        QCOMPARE(m_run.examHistory.id, second.id);
        QCOMPARE(m_run.exam.questionCount(), 2);
        QVERIFY(m_run.isStarted);
    }

    // "Retake Exam" offers the attempt's own exam, found by its unique code, even when the run
    // last started another one; once the exam has left the library there is nothing to retake.
    void retakeOffersTheAttemptsOwnExam()
    {
        const ExamList first = addToLibrary(examOf(3, "FIRST"));
        const ExamList second = addToLibrary(examOf(4, "SECOND"));
        QVERIFY(chooseAndBegin(second, {1, 4, false, false}));
        const ExamHistory paused = saveAttempt(false);
        QVERIFY(chooseAndBegin(first, {1, 3, false, false}));
        AttemptFlow flow(m_run);
        QVERIFY(finished(flow.open(paused)));
        saveAttempt(true);
        QCOMPARE(m_run.examList.exam_uniquecode, QStringLiteral("FIRST")); // what the run last started

        QVERIFY(finished(flow.retake()));
        QVERIFY(m_run.isReady && !m_run.isStarted && m_run.inProgress);
        QCOMPARE(m_run.examList.exam_uniquecode, QStringLiteral("SECOND"));
        QCOMPARE(m_run.testTitle, QStringLiteral("%1 Test").arg(second.exam_code));
        auto exam = awaitPumped(flow.chosenExam());
        QVERIFY(exam && exam->ok());
        QCOMPARE(exam->value().questionCount(), 4);

        m_run.examHistory.exam_uniquecode = QStringLiteral("SECOND");
        QCOMPARE(await(DbHelper::instance().deleteExam(QStringLiteral("SECOND"))).value(), 1);
        const Status gone = finished(flow.retake());
        QVERIFY(!gone);
        QCOMPARE(gone.code(), AttemptFlow::ExamGone);
    }

    // The report is built from the record as the save left it, whole time included, and the
    // run becomes a review from its first question.
    void reportOfTheSavedAttempt()
    {
        const ExamList row = addToLibrary(examOf(4, "REPORT"));
        QVERIFY(chooseAndBegin(row, {1, 4, false, false}));
        m_run.examHistory.elapsed_sec = 3600; // earlier sittings of this attempt
        m_run.currentQuestion = 2;
        saveAttempt(true);
        const ScoreReport report = AttemptFlow(m_run).showReport();
        QVERIFY(!m_run.inProgress);
        QCOMPARE(m_run.currentQuestion, 0);
        QCOMPARE(report.takesText, QStringLiteral("01:00:00"));
        QCOMPARE(report.correctText, QStringLiteral("0/4"));
        QCOMPARE(report.scoreText, QStringLiteral("0.0%"));
    }

    // "Retake wrong" and its kind: the questions a filter keeps from the origin attempt, fresh
    // from the exam in the exam's order, recorded with their origin; nothing kept, nothing begun.
    void subsetsOfAnAttempt()
    {
        const ExamList row = addToLibrary(examOf(6, "SUB"));
        QVERIFY(chooseAndBegin(row, {1, 6, true, false}));
        // The shuffled attempt: its first two choice questions answered with their correct
        // options, whichever places the shuffle gave them (so the subset is never the whole).
        int answered = 0;
        for (Questions &q : *m_run.exam.questions) {
            if (!q.choicesItems || answered == 2)
                continue;
            for (qsizetype c = 0; c < q.choicesItems->size(); ++c)
                if (q.choicesItems->at(c).isCorrect)
                    ChoiceRules::choose(q, c);
            ++answered;
        }
        QCOMPARE(answered, 2);
        (*m_run.exam.questions)[0].marked = true;
        const ExamHistory origin = saveAttempt(true);
        const QList<Questions> asked = *m_run.exam.questions;

        const QSet<QString> unanswered = AttemptFlow::keysOf(asked, {int(ResultRow::Unanswered)}, false);
        const QSet<QString> marked = AttemptFlow::keysOf(asked, {}, true);
        QCOMPARE(marked, QSet<QString>{QuestionKey::of(asked[0])});
        QVERIFY(unanswered.size() >= 4);

        AttemptFlow flow(m_run);
        QVERIFY(finished(flow.beginSubset(QStringLiteral("SUB"), {ExamHistory::AttemptKind::RetakeWrongAndUnanswered,
                                                                   origin.exam_test_uniquecode, unanswered})));
        QVERIFY(m_run.isStarted && m_run.inProgress);
        QCOMPARE(m_run.exam.questionCount(), unanswered.size());
        QList<qint64> ids = idsOf(m_run.exam);
        QVERIFY(std::is_sorted(ids.begin(), ids.end())); // the exam's order
        for (const Questions &q : *m_run.exam.questions) {
            QVERIFY(unanswered.contains(QuestionKey::of(q)));
            QVERIFY(!QuestionJudge::isAnswered(q)); // fresh from the exam
        }
        const ExamHistory retake = saveAttempt(false);
        QCOMPARE(retake.kind(), ExamHistory::AttemptKind::RetakeWrongAndUnanswered);
        QCOMPARE(retake.origin_test_uniquecode, origin.exam_test_uniquecode);
        QCOMPARE(retake.test_mode.value_or(-1), 0);
        const auto stored = await(DbHelper::instance().queryPausedExamsHistory(QStringLiteral("SUB"))).value();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().kind(), ExamHistory::AttemptKind::RetakeWrongAndUnanswered);
        QCOMPARE(stored.first().origin_test_uniquecode, origin.exam_test_uniquecode);

        QCOMPARE(finished(flow.beginSubset(QStringLiteral("SUB"), {ExamHistory::AttemptKind::RetakeMarked, {},
                                                                   {QStringLiteral("id:999")}})).code(),
                 AttemptFlow::NothingToTake);
        QCOMPARE(finished(flow.beginSubset(QStringLiteral("SUB"), {})).code(), AttemptFlow::NothingToTake);
        QCOMPARE(finished(flow.beginSubset(QStringLiteral("GONE"), {ExamHistory::AttemptKind::PracticeDue, {},
                                                                    {QStringLiteral("id:1")}})).code(),
                 AttemptFlow::ExamGone);
    }

    // A finished attempt teaches the learning records of its questions; a paused one does not.
    void aFinishedAttemptTeachesTheLearningRecords()
    {
        const ExamList row = addToLibrary(examOf(6, "LEARN"));
        QVERIFY(chooseAndBegin(row, {2, 5, false, false}));
        saveAttempt(false);
        QCOMPARE(await(DbHelper::instance().dueCount(QStringLiteral("LEARN"))).value(), 0);
        saveAttempt(true); // nothing answered: every question is due at once
        QCOMPARE(await(DbHelper::instance().dueCount(QStringLiteral("LEARN"))).value(), 4);
        const QStringList keys = await(DbHelper::instance().dueQuestionKeys(QStringLiteral("LEARN"))).value();
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()),
                 (QSet<QString>{QStringLiteral("id:2"), QStringLiteral("id:3"), QStringLiteral("id:4"), QStringLiteral("id:5")}));
    }

    // Only a save puts the attempt's text into the record: an encoding alone leaves it as it was.
    void onlyASaveWritesTheAttemptsText()
    {
        const ExamList row = addToLibrary(examOf(3, "TEXT"));
        QVERIFY(chooseAndBegin(row, {1, 3, false, false}));
        const QString before = m_run.examHistory.full_exam_str;
        auto encoded = awaitPumped(m_run.encodeAttempt());
        QVERIFY(encoded && encoded->ok());
        QCOMPARE(m_run.examHistory.full_exam_str, before);

        const ExamHistory saved = saveAttempt(false);
        QVERIFY(!saved.full_exam_str.isEmpty());
        auto stored = await(DbHelper::instance().queryPausedExamsHistory());
        QCOMPARE(stored.value().size(), 1);
        auto text = await(DbHelper::instance().fetchFullExam(*stored.value().first().full_exam_ref));
        QCOMPARE(QString::fromLatin1(text.value()), saved.full_exam_str);
        auto exam = UlkHandle::decodeExam(ExamFixtures::testKey(), text.value());
        QVERIFY(exam);
        QCOMPARE(idsOf(exam.value()), (QList<qint64>{1, 2, 3}));
    }
};

QTEST_GUILESS_MAIN(TstAttemptFlow)
#include "tst_attemptflow.moc"
