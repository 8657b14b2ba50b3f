// The run on the test screen (ExamRun): opening, moves, the clock, answers shown, marks and
// counts, the question list, and saving: suspend, resume, submit, failures and refusals.
#include "SessionFixtures.h"
#include "exam/UlkHandle.h"
#include "session/QuestionJudge.h"
#include "session/QuestionListModel.h"
#include "store/DbHelper.h"

#include <QSignalSpy>
#include <QTest>

using namespace SessionFixtures;

class TstExamRun : public SessionTest
{
    Q_OBJECT

private Q_SLOTS:
    void openingAndMoves()
    {
        InitExam initExam;
        ExamRun notStarted(initExam);
        QVERIFY(!notStarted.open());

        startNew(initExam, singleChoiceExam(3));
        ExamRun run(initExam);
        FakeClock clock;
        run.setTimeSource(clock.source());
        QSignalSpy moved(&run, &ExamRun::currentIndexChanged);
        QVERIFY(run.open());
        QCOMPARE(run.count(), 3);
        QCOMPARE(run.progressText(), QStringLiteral("1 / 3"));
        QVERIFY(!run.canGoBack() && run.canGoForward() && !run.isLast());
        QCOMPARE(run.lastButtonText(), QStringLiteral("Submit"));
        QVERIFY(run.endAsks()); // a new attempt has no record yet
        QVERIFY(run.needsSuspendOnClose());

        run.previous(); // nothing before the first
        QCOMPARE(run.currentIndex(), 0);
        moved.clear();
        run.next();
        run.next();
        run.next(); // nothing after the last
        QCOMPARE(run.currentIndex(), 2);
        QCOMPARE(moved.size(), 2);
        QVERIFY(run.canGoBack() && !run.canGoForward() && run.isLast());
        run.jumpTo(0);
        QCOMPARE(initExam.currentQuestion, 0);
        run.jumpTo(7);
        QCOMPARE(run.currentIndex(), 0);

        clock.ms += 65000;
        run.tick();
        QCOMPARE(run.clockText(), QStringLiteral("00:01:05"));
    }

    // The attempt's time is read from a monotonic clock; the timer only repaints, so a UI that
    // stalls (no ticks for minutes) loses nothing, and extra ticks add nothing.
    void clockCountsMonotonicTime()
    {
        InitExam initExam;
        startNew(initExam, singleChoiceExam(3));
        ExamRun run(initExam);
        FakeClock clock;
        run.setTimeSource(clock.source());
        run.open();
        QSignalSpy repainted(&run, &ExamRun::elapsedChanged);
        for (int i = 0; i < 20; ++i)
            run.tick();
        QCOMPARE(run.elapsedSeconds(), 0);
        QCOMPARE(repainted.size(), 0);
        clock.ms += 999;
        run.tick();
        QCOMPARE(run.clockText(), QStringLiteral("00:00:00"));

        // 290 s with the interface frozen: one late tick shows them all.
        clock.ms += 290000 - 999;
        run.tick();
        QCOMPARE(run.clockText(), QStringLiteral("00:04:50"));
        QCOMPARE(repainted.size(), 1);
        QVERIFY(saved(run.suspend()));
        QCOMPARE(storedAttempt(*initExam.examHistory.id).elapsed_sec, 290);

        // A closed screen counts no more.
        run.close();
        clock.ms += 60000;
        QCOMPARE(run.elapsedSeconds(), 290);
    }

    void revealingAnswers()
    {
        InitExam initExam;
        startNew(initExam, singleChoiceExam(3));
        ExamRun run(initExam);
        run.open();
        QVERIFY(!run.answersShown());
        run.toggleAnswer();
        QVERIFY(run.answersShown());
        run.next(); // a revealed answer does not follow to the next question
        QVERIFY(!run.answersShown());
        run.toggleAnswer();
        run.jumpTo(0);
        QVERIFY(!run.answersShown());

        // "Show Answer" on the ready screen: shown throughout, the eye does nothing.
        UlkSetting::AnswerIsShowAnswer = true;
        ExamRun throughout(initExam);
        throughout.open();
        QVERIFY(throughout.answersShown() && throughout.answersLocked());
        throughout.toggleAnswer();
        throughout.next();
        QVERIFY(throughout.answersShown());

        // Going home forgets it, so an attempt resumed later starts with answers hidden.
        initExam.init();
        QVERIFY(!UlkSetting::AnswerIsShowAnswer);
    }

    // The attempt's mode survives a suspension: resumed, it shows answers throughout only
    // when it was started that way.
    void resumeKeepsShowAnswer_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("answers shown") << true;
        QTest::newRow("answers hidden") << false;
    }

    void resumeKeepsShowAnswer()
    {
        QFETCH(bool, shown);
        InitExam initExam;
        startNew(initExam, singleChoiceExam(3));
        UlkSetting::AnswerIsShowAnswer = shown; // the ready screen's switch, before "Start"
        ExamSetting setting;
        setting.rangeIndexStart = 1;
        setting.rangeIndexEnd = 3;
        initExam.start(initExam.exam, setting);
        {
            ExamRun run(initExam);
            run.open();
            QCOMPARE(run.answersShown(), shown);
            QVERIFY(saved(run.suspend()));
        }
        const ExamHistory stored = storedAttempt(*initExam.examHistory.id);
        resume(initExam, stored); // init() on the way clears the switch, as going home does
        ExamRun run(initExam);
        run.open();
        QCOMPARE(run.answersLocked(), shown);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(run.answersShown(), shown);
            run.toggleAnswer();
            run.next();
        }
        // Submitted and stored again, the mode stays with the record.
        QVERIFY(saved(run.submit()));
        QCOMPARE(ExamSetting::fromMap(storedAttempt(*initExam.examHistory.id).examSetting())->isShowanswer, shown);
    }

    // Practice "after each question": "Next" on an answer shows it and stays, the next press
    // moves on; a shown answer is locked; the eye shows and locks too. Suspended and resumed,
    // the mode and the locks of the answered questions come back.
    void afterEachPractice()
    {
        InitExam initExam;
        startNew(initExam, singleChoiceExam(3));
        ExamSetting setting;
        setting.rangeIndexStart = 1;
        setting.rangeIndexEnd = 3;
        setting.isShowanswerAfterEach = true;
        initExam.start(initExam.exam, setting);
        {
            ExamRun run(initExam);
            run.open();
            QVERIFY(run.answersAfterEach() && !run.answersShown());
            run.next(); // nothing answered: on at once
            QCOMPARE(run.currentIndex(), 1);
            run.previous();
            QVERIFY(run.choose(0, 1));
            QVERIFY(run.revealsFirst());
            run.next();
            QCOMPARE(run.currentIndex(), 0);
            QVERIFY(run.answersShown() && !run.answerable(0));
            QVERIFY(!run.choose(0, 2));
            QCOMPARE(initExam.exam.questions->at(0).selectedOption->choiceLabel, QStringLiteral("B"));
            run.next();
            QCOMPARE(run.currentIndex(), 1);
            QVERIFY(!run.answersShown() && run.answerable(1));
            QVERIFY(run.choose(1, 0));
            run.toggleAnswer(); // asked: shown and locked, and hiding it again is not offered
            run.toggleAnswer();
            QVERIFY(run.answersShown() && !run.answerable(1));
            run.jumpTo(0);
            QVERIFY(run.answersShown());
            run.jumpTo(2);
            QVERIFY(!run.answersShown());
            QVERIFY(saved(run.suspend()));
        }
        const ExamHistory stored = storedAttempt(*initExam.examHistory.id);
        QVERIFY(ExamSetting::fromMap(stored.examSetting())->isShowanswerAfterEach);
        resume(initExam, stored);
        ExamRun run(initExam);
        run.open();
        QVERIFY(run.answersAfterEach());
        QVERIFY(!run.answerable(0) && !run.answerable(1) && run.answerable(2));
        QVERIFY(!run.choose(0, 3));
    }

    void reviewShowsEverythingAndEndsWithExit()
    {
        InitExam initExam;
        startNew(initExam, singleChoiceExam(2));
        initExam.inProgress = false;
        initExam.examHistory.not_finish = 0;
        ExamRun run(initExam);
        run.open();
        QVERIFY(run.answersShown() && UlkSetting::AnswerIsShowAnswer);
        QCOMPARE(run.lastButtonText(), QStringLiteral("Exit"));
        QVERIFY(!run.endAsks());
        QVERIFY(!run.needsSuspendOnClose());
        // Read-only: an option cannot be chosen, by tap or by letter, and the marks stay as stored.
        QSignalSpy toasts(&run, &ExamRun::toast);
        QVERIFY(!run.choose(0, 0));
        QVERIFY(!run.chooseLabel(QStringLiteral("B")));
        QVERIFY(!QuestionJudge::isAnswered(*run.question(0)));
        QVERIFY(!run.toggleMark(0));
        QVERIFY(!run.question(0)->marked);
        QCOMPARE(run.markedCount(), 0);
        QCOMPARE(toasts.size(), 0);
        QVERIFY(!run.hasUnsavedWork());
        run.exitReview();
        QVERIFY(!run.answersShown() && !UlkSetting::AnswerIsShowAnswer);
    }

    void marksAnswersAndCounts()
    {
        InitExam initExam;
        Exam exam = singleChoiceExam(4);
        (*exam.questions)[1] = choiceQuestion(MultipleChoice, QStringLiteral("AB"), 2);
        startNew(initExam, exam);
        ExamRun run(initExam);
        run.open();
        QSignalSpy toasts(&run, &ExamRun::toast);
        QSignalSpy changed(&run, &ExamRun::questionChanged);

        QVERIFY(run.toggleMark(2));
        QVERIFY(run.toggleMark(3));
        QVERIFY(!run.toggleMark(3));
        QCOMPARE(run.markedCount(), 1);
        QCOMPARE(toasts.size(), 3);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Marked"));
        QCOMPARE(toasts.at(2).at(0).toString(), QStringLiteral("Mark removed"));

        QVERIFY(run.chooseLabel(QStringLiteral("c"))); // a letter key on the question on screen
        run.jumpTo(1);
        QVERIFY(run.chooseLabel(QStringLiteral("A")));
        QVERIFY(run.chooseLabel(QStringLiteral("B")));
        QVERIFY(!run.chooseLabel(QStringLiteral("Q")));
        QCOMPARE(run.answeredCount(), 2);
        QVERIFY(run.chooseLabel(QStringLiteral("A")));
        QVERIFY(run.chooseLabel(QStringLiteral("B"))); // both taken back
        QCOMPARE(run.answeredCount(), 1);
        QCOMPARE(changed.size(), 3 + 4 + 1);

        QuestionListModel *model = run.questions();
        const auto at = [model](int row, int role) { return model->data(model->index(row), role); };
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(at(0, QuestionListModel::AnswerTextRole).toString(), QStringLiteral("C"));
        QCOMPARE(at(1, QuestionListModel::AnswerTextRole).toString(), QStringLiteral("-"));
        QCOMPARE(at(1, QuestionListModel::TypeRole).toInt(), 1);
        QCOMPARE(at(2, QuestionListModel::MarkedRole).toBool(), true);
        QCOMPARE(at(1, QuestionListModel::CurrentRole).toBool(), true);
        QCOMPARE(at(0, QuestionListModel::CurrentRole).toBool(), false);
    }

    // ---- saving

    void suspendResumeSubmit()
    {
        InitExam initExam;
        startNew(initExam, singleChoiceExam(20), 40);
        qint64 id = 0;
        {
            ExamRun run(initExam);
            FakeClock clock;
            run.setTimeSource(clock.source());
            run.open();
            run.jumpTo(0);
            run.chooseLabel(QStringLiteral("B"));
            run.toggleMark(3);
            run.jumpTo(14); // question 15 of 20
            clock.ms += 65000;
            const Status s = saved(run.suspend());
            QVERIFY2(s, qPrintable(s.error()));
            QVERIFY(initExam.examHistory.id);
            id = *initExam.examHistory.id;
        }
        ExamHistory stored = storedAttempt(id);
        QCOMPARE(stored.not_finish, 1);
        QCOMPARE(stored.incomplete_count, 6);
        QCOMPARE(stored.elapsed_sec, 65);
        QCOMPARE(stored.incorrect_count, 19);
        QCOMPARE(stored.full_exam_is_saved, 1);
        QCOMPARE(stored.exam_count, 20);
        QCOMPARE(stored.test_mode, 0);

        // Resumed at question 15; an earlier suspension point keeps the farthest one.
        resume(initExam, stored);
        {
            ExamRun run(initExam);
            FakeClock clock;
            run.setTimeSource(clock.source());
            run.open();
            QCOMPARE(run.currentIndex(), 14);
            QCOMPARE(run.answeredCount(), 1);
            QCOMPARE(run.markedCount(), 1);
            // The clock goes on from the attempt's stored total.
            QCOMPARE(run.clockText(), QStringLiteral("00:01:05"));
            run.jumpTo(9);
            clock.ms += 1000;
            QCOMPARE(run.elapsedSeconds(), 66);
            QVERIFY(saved(run.suspend()));
        }
        stored = storedAttempt(id);
        QCOMPARE(stored.incomplete_count, 6);
        QCOMPARE(stored.elapsed_sec, 66);
        QCOMPARE(await(DbHelper::instance().queryAllExamsHistory())->size(), 1);

        resume(initExam, stored);
        ExamRun run(initExam);
        run.open();
        for (int i = 1; i < 20; ++i) {
            run.jumpTo(i);
            run.chooseLabel(i < 17 ? QStringLiteral("B") : QStringLiteral("A"));
        }
        QVERIFY(saved(run.submit()));
        stored = storedAttempt(id);
        QCOMPARE(stored.not_finish, 0);
        QCOMPARE(stored.incomplete_count, 0);
        QCOMPARE(stored.incorrect_count, 3);
        QCOMPARE(stored.score(), 85.0);
        auto exam = await(stored.full_exam());
        QCOMPARE(exam->questions->at(19).answer(), QStringLiteral("A"));
        QCOMPARE(exam->questions->at(3).marked, true);
    }

    void failedSaveKeepsTheTestOpen()
    {
        InitExam initExam;
        startNew(initExam, singleChoiceExam(5));
        await(DbHelper::instance().queryAllExams()); // the database exists
        runSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON exam_history "
                              "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));

        ExamRun run(initExam);
        FakeClock clock;
        run.setTimeSource(clock.source());
        run.open();
        run.chooseLabel(QStringLiteral("B"));
        run.jumpTo(3);
        clock.ms += 30000;
        const ExamHistory before = initExam.examHistory;
        QSignalSpy failed(&run, &ExamRun::saveFailed);
        QSignalSpy saving(&run, &ExamRun::savingChanged);

        const Status s = saved(run.submit());
        QVERIFY(!s);
        QVERIFY2(s.error().contains(QStringLiteral("disk is full")), qPrintable(s.error()));
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("The test could not be saved")));
        QVERIFY(failed.first().first().toString().contains(QStringLiteral("disk is full")));
        QVERIFY(!run.saving());
        QCOMPARE(saving.size(), 2);
        // Nothing moved on: the record as it was, the answers and the place kept.
        QCOMPARE(initExam.examHistory.toJson(), before.toJson());
        QCOMPARE(initExam.exam.questions->at(0).answer(), QStringLiteral("B"));
        QCOMPARE(run.currentIndex(), 3);
        QVERIFY(run.needsSuspendOnClose());
        QVERIFY(await(DbHelper::instance().queryAllExamsHistory())->isEmpty());

        // Once the database takes writes again, the same save goes through, its time counted once.
        runSql(QStringLiteral("DROP TRIGGER refuse"));
        QVERIFY(saved(run.submit()));
        auto rows = await(DbHelper::instance().queryAllExamsHistory());
        QCOMPARE(rows->size(), 1);
        QCOMPARE(rows->first().elapsed_sec, 30);
        QCOMPARE(rows->first().incorrect_count, 4);
        QCOMPARE(rows->first().not_finish, 0);
    }

    // Two windows resume the same paused attempt and both end it: the second save is refused,
    // its answers stay, and it may become an attempt of its own.
    void oneWriterPerAttempt()
    {
        InitExam first, second;
        startNew(first, singleChoiceExam(4));
        {
            ExamRun run(first);
            run.open();
            QVERIFY(saved(run.suspend()));
        }
        const qint64 id = *first.examHistory.id;
        const ExamHistory paused = storedAttempt(id);
        resume(first, paused);
        resume(second, paused);
        ExamRun a(first), b(second);
        a.open();
        b.open();
        a.chooseLabel(QStringLiteral("B")); // one right
        for (int i = 0; i < 4; ++i) {       // all right
            b.jumpTo(i);
            b.chooseLabel(QStringLiteral("B"));
        }
        QVERIFY(saved(a.submit()));
        const ExamHistory ended = storedAttempt(id);
        QCOMPARE(ended.incorrect_count, 3);

        QSignalSpy failed(&b, &ExamRun::saveFailed);
        QSignalSpy refused(&b, &ExamRun::saveRefused);
        const ExamHistory before = second.examHistory;
        const Status s = saved(b.submit());
        QVERIFY(!s);
        QCOMPARE(s.code(), DbHelper::AttemptChanged);
        QVERIFY(ExamRun::isRefusal(s));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(failed.size(), 0); // the screen asks what to do instead of a bare failure
        QCOMPARE(storedAttempt(id).toJson(), ended.toJson()); // the first result stands
        QCOMPARE(second.examHistory.toJson(), before.toJson());
        QCOMPARE(second.exam.questions->at(3).answer(), QStringLiteral("B"));
        // A suspension is refused the same way.
        QCOMPARE(saved(b.suspend()).code(), DbHelper::AttemptChanged);

        // Saved as a new attempt: a row and a code of its own; the first row untouched.
        b.saveAsNewAttempt();
        QVERIFY(saved(b.submit()));
        QVERIFY(second.examHistory.id && *second.examHistory.id != id);
        const ExamHistory copy = storedAttempt(*second.examHistory.id);
        QCOMPARE(copy.incorrect_count, 0);
        QCOMPARE(copy.not_finish, 0);
        QVERIFY(copy.exam_test_uniquecode != ended.exam_test_uniquecode);
        QCOMPARE(storedAttempt(id).toJson(), ended.toJson());
        QCOMPARE(await(DbHelper::instance().queryAllExamsHistory())->size(), 2);
    }

    void saveOfAVanishedRecordFails()
    {
        InitExam initExam;
        startNew(initExam, singleChoiceExam(2));
        ExamRun run(initExam);
        run.open();
        QVERIFY(saved(run.suspend()));
        await(DbHelper::instance().deleteExamHistoryById(*initExam.examHistory.id));
        const Status s = saved(run.suspend());
        QVERIFY(!s);
        QVERIFY(s.error().contains(QStringLiteral("no longer")));
    }

    // A save the database refuses is told in the store's words, chosen by its code, which the
    // save keeps; SQLite's own text never reaches the screen.
    void failedSaveNamesTheStoreFailure_data()
    {
        QTest::addColumn<bool>("damaged"); // else another program holds the write lock
        QTest::addColumn<int>("code");     // SQLite's primary code
        QTest::newRow("damaged table") << true << int(SQLITE_CORRUPT);
        QTest::newRow("library in use") << false << int(SQLITE_BUSY);
    }

    void failedSaveNamesTheStoreFailure()
    {
        QFETCH(bool, damaged);
        QFETCH(int, code);
        InitExam initExam;
        startNew(initExam, singleChoiceExam(3));
        await(DbHelper::instance().queryAllExams()); // the database exists
        DbHelper::setBusyTimeout(100);
        std::unique_ptr<WriteLock> lock;
        if (damaged) {
            QCOMPARE(damageTable(Global::databasePath(), QStringLiteral("exam_history")), QString());
        } else {
            lock = std::make_unique<WriteLock>(Global::databasePath());
            QVERIFY(lock->held());
        }
        ExamRun run(initExam);
        run.open();
        run.chooseLabel(QStringLiteral("B"));
        QSignalSpy failed(&run, &ExamRun::saveFailed);

        const Status s = saved(run.suspend());
        QVERIFY(!s);
        QCOMPARE(s.code() & 0xff, code);
        QCOMPARE(failed.size(), 1);
        const QString file = QDir::toNativeSeparators(Global::databasePath());
        const QString told = failed.first().first().toString();
        QCOMPARE(told, S::save_err_store(damaged ? S::db_err_damaged(file) : S::db_err_busy()));
        QVERIFY2(!told.contains(QString::fromUtf8(sqlite3_errstr(code))), qPrintable(told));
        QVERIFY(run.needsSuspendOnClose());
    }
};

QTEST_GUILESS_MAIN(TstExamRun)
#include "tst_examrun.moc"
