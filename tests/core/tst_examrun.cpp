#include "ExamFixtures.h"
#include "RawSql.h"
#include "TestWait.h"
#include "app/Global.h"
#include "app/UlkColors.h"
#include "exam/UlkHandle.h"
#include "session/ChoiceRules.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"
#include "session/QuestionListModel.h"
#include "exam/QuestionMarkup.h"
#include "session/QuestionPresenter.h"
#include "session/ScoreReport.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"
#include "text/S.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>


namespace {

// ---- small questions, built by hand so that each case shows its point

ChoicesItems option(const QString &label, bool correct)
{
    ChoicesItems c;
    c.choiceLabel = label;
    c.showLabel = label;
    c.choiceText = QStringLiteral("text of ") + label;
    c.isCorrect = correct;
    return c;
}

/// A choice question whose correct options are the letters of `correct`, out of A..D.
Questions choiceQuestion(qint64 type, const QString &correct, qint64 id = 1)
{
    Questions q;
    q.iD = id;
    q.questionType = type;
    QList<ChoicesItems> list;
    for (const QChar l : QStringLiteral("ABCD"))
        list << option(QString(l), correct.contains(l));
    q.choicesItems = list;
    return q;
}

/// Picks the options named by `picks`, in that order, as taps would.
Questions picked(Questions q, const QString &picks)
{
    for (const QChar l : picks)
        ChoiceRules::choose(q, ChoiceRules::indexOfLabel(q, QString(l)));
    return q;
}

Coordinate area(qint64 y, const QString &label = QString(), const QString &id = QString())
{
    Coordinate c;
    c.placeX = 10;
    c.placeY = y;
    c.sizeWidth = 50;
    c.sizeHeight = 20;
    c.label = label;
    c.id = id;
    return c;
}

ImagesItems picture(qint64 category, QList<Coordinate> selected, QList<Coordinate> placed)
{
    ImagesItems i;
    i.category = category;
    i.pictureName = QStringLiteral("p.jpg");
    i.width = 640;
    i.height = 480;
    i.selectedCoordinates = selected;
    i.placedCoordinates = placed;
    return i;
}

/// Drag and drop: targets "A" and "B" receive `first` and `second`; a target without id receives junk.
Questions dragQuestion(const QString &first, const QString &second)
{
    Questions q;
    q.questionType = DragAndDrop;
    QList<Coordinate> targets{area(10, QStringLiteral("A"), QStringLiteral("0")),
                              area(40, QStringLiteral("B"), QStringLiteral("2")), area(70, QStringLiteral("C"))};
    targets[0].receiveLabel = first;
    targets[1].receiveLabel = second;
    targets[2].receiveLabel = QStringLiteral("junk");
    q.imagesItems = QList<ImagesItems>{picture(2, {}, targets)};
    return q;
}

/// Hot area: clickable areas at y 10, 40, 70, 100; the correct ones at 10 and 70.
Questions hotQuestion(const QList<qint64> &clicked)
{
    Questions q;
    q.questionType = HotArea;
    QList<Coordinate> areas;
    for (qint64 y : {10, 40, 70, 100}) {
        areas << area(y);
        areas.last().clicked = clicked.contains(y);
    }
    q.imagesItems = QList<ImagesItems>{picture(2, areas, {area(10), area(70)})};
    return q;
}

Exam examOf(QList<Questions> questions, const QString &code = QStringLiteral("EX-1"))
{
    Exam e;
    e.examCode = QStringLiteral("200-301");
    e.examTitle = QStringLiteral("Title");
    e.examVersion = QStringLiteral("1.0");
    e.uniqueCode = code;
    e.examImgs = QStringList();
    e.questions = questions;
    return e;
}

/// `n` single-choice questions numbered from 1, B correct.
Exam singleChoiceExam(int n, const QString &code = QStringLiteral("EX-1"))
{
    QList<Questions> qs;
    for (int i = 0; i < n; ++i)
        qs << choiceQuestion(SingleChoice, QStringLiteral("B"), i + 1);
    return examOf(qs, code);
}

void runSql(const QString &sql)
{
    const QString error = execRawSql(Global::databasePath(), sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

/// A monotonic clock that moves only when the test moves it.
struct FakeClock
{
    qint64 ms = 1000000;
    ExamRun::TimeSource source()
    {
        return [this] { return ms; };
    }
};

Status saved(QFuture<Status> f)
{
    auto r = awaitPumped(f);
    return r ? *r : Status::failure(QStringLiteral("the save never finished"));
}

} // namespace

class TstExamRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_profile;

    /// A new attempt on `exam`, started as the ready screen's "Start" does.
    static void startNew(InitExam &run, const Exam &exam, qint64 libraryLength = -1)
    {
        ExamList row;
        row.exam_code = exam.examCode;
        row.exam_uniquecode = exam.uniqueCode;
        row.exam_length = libraryLength < 0 ? exam.questionCount() : libraryLength;
        row.full_exam = QStringLiteral("");
        run.init();
        run.readyWithList(row);
        ExamSetting setting;
        setting.rangeIndexStart = 1;
        setting.rangeIndexEnd = exam.questionCount();
        run.start(exam, setting);
    }

    static ExamHistory storedAttempt(qint64 id)
    {
        auto rows = await(DbHelper::instance().queryAllExamsHistory());
        for (const ExamHistory &h : rows.value())
            if (h.id == id)
                return h;
        return {};
    }

    /// Opens a stored attempt as the paused and history lists do.
    static void resume(InitExam &run, const ExamHistory &stored)
    {
        run.init();
        run.readyWithHistory(stored);
        auto exam = await(run.examHistory.full_exam());
        QVERIFY2(exam, qPrintable(exam.error()));
        run.continueStart(exam.value(), ExamSetting::fromMap(run.examHistory.examSetting()).value());
    }

private Q_SLOTS:
    void initTestCase() { S::load(QStringLiteral("en")); }

    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>();
        DeploymentSettings s;
        s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        Global::configure(s, m_profile->path());
        DbHelper::resetForTests();
        UlkSetting::AnswerIsShowAnswer = false;
    }

    void cleanup()
    {
        DbHelper::resetForTests();
        DbHelper::setBusyTimeout(5000);
    }

    // ---- judging

    void judging_data()
    {
        QTest::addColumn<Questions>("question");
        QTest::addColumn<bool>("correct");
        const Questions single = choiceQuestion(SingleChoice, QStringLiteral("B"));
        QTest::newRow("single: nothing chosen") << single << false;
        QTest::newRow("single: right") << picked(single, QStringLiteral("B")) << true;
        QTest::newRow("single: wrong") << picked(single, QStringLiteral("A")) << false;
        QTest::newRow("single: wrong, then right") << picked(single, QStringLiteral("AB")) << true;

        const Questions multi = choiceQuestion(MultipleChoice, QStringLiteral("AC"));
        QTest::newRow("multiple: nothing chosen") << multi << false;
        QTest::newRow("multiple: exactly the correct ones") << picked(multi, QStringLiteral("CA")) << true;
        QTest::newRow("multiple: a subset is not enough") << picked(multi, QStringLiteral("A")) << false;
        QTest::newRow("multiple: one wrong") << picked(multi, QStringLiteral("AB")) << false;
        QTest::newRow("multiple: correct ones and more") << picked(multi, QStringLiteral("ABC")) << false;
        QTest::newRow("multiple: chosen and taken back") << picked(multi, QStringLiteral("ACBB")) << true;

        QTest::newRow("drag: every target right") << dragQuestion(QStringLiteral("A"), QStringLiteral("B")) << true;
        QTest::newRow("drag: one target wrong") << dragQuestion(QStringLiteral("A"), QStringLiteral("A")) << false;
        QTest::newRow("drag: nothing dropped") << dragQuestion(QString(), QString()) << false;
        Questions lastImage = dragQuestion(QStringLiteral("A"), QStringLiteral("B"));
        lastImage.imagesItems->prepend(picture(2, {}, {area(5, QStringLiteral("Z"), QStringLiteral("0"))}));
        lastImage.imagesItems->append(picture(1, {}, {area(5, QStringLiteral("Z"), QStringLiteral("0"))}));
        QTest::newRow("drag: the last picture of category 2 counts") << lastImage << true;

        QTest::newRow("hot: exactly the correct areas") << hotQuestion({70, 10}) << true;
        QTest::newRow("hot: nothing clicked") << hotQuestion({}) << false;
        QTest::newRow("hot: one correct area missing") << hotQuestion({10}) << false;
        QTest::newRow("hot: the correct areas and one more") << hotQuestion({10, 40, 70}) << false;
        QTest::newRow("hot: every area") << hotQuestion({10, 40, 70, 100}) << false;

        Questions noPicture = hotQuestion({});
        (*noPicture.imagesItems)[0].category = 1;
        QTest::newRow("hot without its picture: cannot be answered, not counted") << noPicture << true;
        Questions other;
        other.questionType = 7;
        QTest::newRow("unknown type: never counted") << other << true;
    }

    void judging()
    {
        QFETCH(Questions, question);
        QFETCH(bool, correct);
        QCOMPARE(QuestionJudge::isCorrect(question), correct);
        // Judging reads the stored form as well: a saved and re-read attempt scores the same.
        const Questions reread = Questions::fromJson(question.toJson()).value();
        QCOMPARE(QuestionJudge::isCorrect(reread), correct);
        QCOMPARE(QuestionJudge::incorrectCount({question, question, reread}), correct ? 0 : 3);
    }

    // What a question does not have plays no part: an option it lacks is no answer, and a
    // target without size (never drawn, so never reachable) is no target.
    void judgingIgnoresWhatIsNotThere_data()
    {
        QTest::addColumn<Questions>("question");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<bool>("answered");
        const Questions single = choiceQuestion(SingleChoice, QStringLiteral("B"));
        Questions foreign = single;
        foreign.selectedOption = option(QStringLiteral("E"), true);
        QTest::newRow("single: an option the question lacks") << foreign << false << false;
        Questions noOptions = foreign;
        noOptions.selectedOption = option(QStringLiteral("B"), true);
        noOptions.choicesItems.reset();
        QTest::newRow("single: a question without options") << noOptions << false << false;
        QTest::newRow("single: its own correct option") << picked(single, QStringLiteral("B")) << true << true;
        Questions multi = choiceQuestion(MultipleChoice, QStringLiteral("A"));
        multi.selectedOptions = {option(QStringLiteral("A"), true), option(QStringLiteral("E"), true)};
        QTest::newRow("multiple: one option the question lacks") << multi << false << true;

        const auto withZeroTarget = [](const QString &received) {
            Questions q = dragQuestion(QStringLiteral("A"), QStringLiteral("B"));
            Coordinate dead = area(100, QStringLiteral("D"), QStringLiteral("4"));
            dead.sizeWidth = 0;
            dead.sizeHeight = 0;
            dead.receiveLabel = received;
            (*q.imagesItems)[0].placedCoordinates->append(dead);
            return q;
        };
        QTest::newRow("drag: a target without size, empty") << withZeroTarget(QString()) << true << true;
        QTest::newRow("drag: a target without size, wrong") << withZeroTarget(QStringLiteral("A")) << true << true;
        Questions onlyDead = withZeroTarget(QStringLiteral("A"));
        // Targets A and B empty, the one without size filled.
        (*(*onlyDead.imagesItems)[0].placedCoordinates)[0].receiveLabel.clear();
        (*(*onlyDead.imagesItems)[0].placedCoordinates)[1].receiveLabel.clear();
        QTest::newRow("drag: only a target without size filled") << onlyDead << false << false;
        Questions flat = withZeroTarget(QString());
        (*(*flat.imagesItems)[0].placedCoordinates)[3].sizeHeight = 20; // a line is still drawn
        QTest::newRow("drag: a target of zero width but some height counts") << flat << false << true;

        // Never drawn: no target is numbered yet. The ones a drawing would number count.
        Questions unseen = dragQuestion(QString(), QString());
        for (Coordinate &c : *(*unseen.imagesItems)[0].placedCoordinates) {
            c.id.clear();
            c.receiveLabel.clear();
        }
        QTest::newRow("drag: never drawn") << unseen << false << false;
        Questions noTargets = unseen;
        (*noTargets.imagesItems)[0].placedCoordinates->clear();
        QTest::newRow("drag: never drawn, nothing to place") << noTargets << true << false;
    }

    void judgingIgnoresWhatIsNotThere()
    {
        QFETCH(Questions, question);
        QFETCH(bool, correct);
        QFETCH(bool, answered);
        QCOMPARE(QuestionJudge::isCorrect(question), correct);
        QCOMPARE(QuestionJudge::isAnswered(question), answered);
    }

    // ---- option lists

    void choosingOptions()
    {
        Questions single = picked(choiceQuestion(SingleChoice, QStringLiteral("A")), QStringLiteral("BC"));
        QCOMPARE(single.selectedOption->showLabel, QStringLiteral("C"));
        QVERIFY(!ChoiceRules::isSelected(single, 1));
        QVERIFY(ChoiceRules::isSelected(single, 2));
        single = picked(single, QStringLiteral("C")); // a tap on the selected row keeps it
        QVERIFY(ChoiceRules::isSelected(single, 2));

        const Questions multi = picked(choiceQuestion(MultipleChoice, QStringLiteral("AC")), QStringLiteral("ACA"));
        QCOMPARE(multi.selectedOptions.size(), 1);
        QCOMPARE(multi.selectedOptions.first().showLabel, QStringLiteral("C"));
        QCOMPARE(multi.answer(), QStringLiteral("C "));
        Questions copy = multi;
        QVERIFY(!ChoiceRules::choose(copy, 9));
        QCOMPARE(ChoiceRules::indexOfLabel(multi, QStringLiteral("d")), 3);
    }

    void optionColours_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QList<quint32>>("colours"); // rows A..D; A correct, B and C chosen (C only for multiple)
        const quint32 bg = UlkColors::SelectOptionBackground, sel = UlkColors::SelectOptionSelected,
                      ok = UlkColors::SelectOptionIsCorrect, wrong = UlkColors::SelectOptionIsWrong;
        QTest::newRow("single, hidden") << qint64(SingleChoice) << false << QList<quint32>{bg, bg, sel, bg};
        QTest::newRow("single, shown") << qint64(SingleChoice) << true << QList<quint32>{ok, bg, wrong, bg};
        QTest::newRow("multiple, hidden") << qint64(MultipleChoice) << false << QList<quint32>{bg, sel, sel, bg};
        QTest::newRow("multiple, shown") << qint64(MultipleChoice) << true << QList<quint32>{ok, wrong, wrong, bg};
    }

    void optionColours()
    {
        QFETCH(qint64, type);
        QFETCH(bool, shown);
        QFETCH(QList<quint32>, colours);
        const Questions q = picked(choiceQuestion(type, QStringLiteral("A")), QStringLiteral("BC"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ChoiceRules::optionColor(q, i, shown), colours[i]);
    }

    void answerBoxTexts()
    {
        const Questions multi = picked(choiceQuestion(MultipleChoice, QStringLiteral("AC")), QStringLiteral("CA"));
        QCOMPARE(ChoiceRules::yourAnswer(multi), QStringLiteral("C A "));
        QCOMPARE(ChoiceRules::correctAnswer(multi), QStringLiteral("A C "));
        const Questions single = picked(choiceQuestion(SingleChoice, QStringLiteral("D")), QStringLiteral("B"));
        QCOMPARE(ChoiceRules::yourAnswer(single), QStringLiteral("B"));
        QCOMPARE(ChoiceRules::correctAnswer(single), QStringLiteral("D"));
        QCOMPARE(ChoiceRules::yourAnswer(choiceQuestion(SingleChoice, QString())), QString());
        // No option marked correct: the box says so rather than showing nothing.
        QCOMPARE(ChoiceRules::correctAnswer(choiceQuestion(SingleChoice, QString())), QStringLiteral("-"));
    }

    void storedSelectionsComeBackByLabel()
    {
        // As read back from a saved attempt: copies, options unticked, one copy twice.
        Questions multi = picked(choiceQuestion(MultipleChoice, QStringLiteral("AC")), QStringLiteral("CA"));
        multi.selectedOptions.append(multi.selectedOptions.first());
        multi = Questions::fromJson(multi.toJson()).value();
        QVERIFY(!multi.choicesItems->at(0).isChecked);
        ChoiceRules::restoreSelections(multi);
        QCOMPARE(multi.answer(), QStringLiteral("A C "));
        QVERIFY(multi.choicesItems->at(0).isChecked && multi.choicesItems->at(2).isChecked);
        QVERIFY(!multi.choicesItems->at(1).isChecked);
        QVERIFY(ChoiceRules::isSelected(multi, 0) && ChoiceRules::isSelected(multi, 2));
        // A tap after the restore takes the option out, copies and all.
        ChoiceRules::choose(multi, 0);
        QCOMPARE(multi.answer(), QStringLiteral("C "));
        QVERIFY(!multi.choicesItems->at(0).isChecked);

        Questions single = picked(choiceQuestion(SingleChoice, QStringLiteral("B")), QStringLiteral("B"));
        single = Questions::fromJson(single.toJson()).value();
        QVERIFY(ChoiceRules::isSelected(single, 1));
        QVERIFY(QuestionJudge::isCorrect(single));
    }

    // ---- the run on the test screen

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

    void navigatorFilters()
    {
        // A shuffled attempt: the rows carry the file's numbers, a tap goes by position.
        InitExam initExam;
        Exam exam = singleChoiceExam(10);
        std::reverse(exam.questions->begin(), exam.questions->end());
        startNew(initExam, exam);
        ExamRun run(initExam);
        run.open();
        run.toggleMark(2);
        run.toggleMark(7);
        run.jumpTo(4);

        QuestionFilterModel nav(run.questions());
        const auto numbers = [&nav] {
            QStringList out;
            for (int r = 0; r < nav.rowCount(); ++r)
                out << nav.data(nav.index(r), QuestionListModel::NumberRole).toString();
            return out.join(QLatin1Char(' '));
        };
        QCOMPARE(numbers(), QStringLiteral("10 9 8 7 6 5 4 3 2 1"));
        QCOMPARE(nav.data(nav.index(4), QuestionListModel::CurrentRole).toBool(), true);
        QCOMPARE(nav.positionAt(0), 0); // the row numbered 10 is the attempt's first question

        nav.setFilter(QuestionFilterModel::Incomplete);
        QCOMPARE(numbers(), QStringLiteral("6 5 4 3 2 1"));
        QCOMPARE(nav.positionAt(0), 4);
        QCOMPARE(nav.data(nav.index(0), QuestionListModel::CurrentRole).toBool(), false);

        nav.setFilter(QuestionFilterModel::Marked);
        QCOMPARE(numbers(), QStringLiteral("8 3"));
        QCOMPARE(nav.positionAt(1), 7);
        run.toggleMark(2);
        QCOMPARE(numbers(), QStringLiteral("3"));
        run.toggleMark(7);
        QCOMPARE(nav.count(), 0);
        QCOMPARE(nav.positionAt(0), -1);
    }

    // "Unanswered" lists the questions without an answer, whatever their type, and follows
    // answers given later; a picture question's answer text stays "-" while its row says answered.
    void unansweredFilter()
    {
        InitExam initExam;
        Exam exam = examOf({picked(choiceQuestion(SingleChoice, QStringLiteral("B"), 1), QStringLiteral("B")),
                            choiceQuestion(SingleChoice, QStringLiteral("B"), 2), hotQuestion({40}), hotQuestion({}),
                            choiceQuestion(MultipleChoice, QStringLiteral("AB"), 5)});
        startNew(initExam, exam);
        ExamRun run(initExam);
        run.open();
        QCOMPARE(run.unansweredCount(), 3);

        QuestionFilterModel nav(run.questions());
        nav.setFilter(QuestionFilterModel::Unanswered);
        const auto positions = [&nav] {
            QList<int> out;
            for (int r = 0; r < nav.rowCount(); ++r)
                out << nav.positionAt(r);
            return out;
        };
        QCOMPARE(positions(), (QList<int>{1, 3, 4}));
        QCOMPARE(nav.data(nav.index(0), QuestionListModel::AnsweredRole).toBool(), false);

        QuestionListModel *all = run.questions();
        QCOMPARE(all->data(all->index(2), QuestionListModel::AnsweredRole).toBool(), true);
        QCOMPARE(all->data(all->index(2), QuestionListModel::AnswerTextRole).toString(), QStringLiteral("-"));

        QSignalSpy resets(&nav, &QAbstractItemModel::modelReset);
        QVERIFY(run.choose(1, 0));
        QCOMPARE(positions(), (QList<int>{3, 4}));
        QuestionJudge::interactiveImage(*run.editQuestion(3))->selectedCoordinates->first().clicked = true;
        run.noteQuestionChanged(3);
        QCOMPARE(positions(), QList<int>{4});
        QCOMPARE(resets.size(), 2);
        QCOMPARE(run.unansweredCount(), 1);
        nav.setFilter(QuestionFilterModel::All);
        QCOMPARE(nav.rowCount(), 5);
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

    // ---- the report

    void reportTexts_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("incorrect");
        QTest::addColumn<QString>("scoreText");
        QTest::addColumn<QString>("correctText");
        QTest::addColumn<bool>("passed");
        QTest::newRow("85") << qint64(40) << qint64(6) << QStringLiteral("85.0%") << QStringLiteral("34/40") << true;
        QTest::newRow("77.5") << qint64(40) << qint64(9) << QStringLiteral("77.5%") << QStringLiteral("31/40") << false;
        QTest::newRow("66.67") << qint64(3) << qint64(1) << QStringLiteral("66.67%") << QStringLiteral("2/3") << false;
        QTest::newRow("66") << qint64(50) << qint64(17) << QStringLiteral("66.0%") << QStringLiteral("33/50") << false;
        QTest::newRow("80 exactly") << qint64(10) << qint64(2) << QStringLiteral("80.0%") << QStringLiteral("8/10") << true;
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
        h.test_mode = passed ? 1 : 0;
        h.exam_test_datetime = QDateTime(QDate(2023, 3, 5), QTime(9, 7)).toMSecsSinceEpoch();
        const ScoreReport r(h, 3661);
        QCOMPARE(r.scoreText, scoreText);
        QCOMPARE(r.correctText, correctText);
        QCOMPARE(r.passed, passed);
        QCOMPARE(r.picture, passed ? QStringLiteral("images/passed.png") : QStringLiteral("images/failed.png"));
        QCOMPARE(r.barColor, passed ? 0xFF4CAF50u : 0xFFF44336u);
        QCOMPARE(r.progress, r.score / 100.0);
        QCOMPARE(r.heading, QStringLiteral("200-301  Test"));
        QCOMPARE(r.modeText, passed ? QStringLiteral("Entire Exam") : QStringLiteral("Partial Exam"));
        QCOMPARE(r.dateText, QStringLiteral("Mar 05 , 2023   09:07"));
        QCOMPARE(r.takesText, QStringLiteral("01:01:01"));
    }

    // ---- what a page shows

    void markupLines()
    {
        QTemporaryDir images;
        QFile pic(images.filePath(QStringLiteral("net-1.jpg")));
        QVERIFY(pic.open(QIODevice::WriteOnly));
        pic.close();

        const QVariantList lines = QuestionPresenter::markupLines(
            QStringLiteral("Look:<br/><img src=\"[HTTPPATH]net-1.jpg\" /><br/><br/>Which?<br/>"
                           "<img src=\"[HTTPPATH]gone.jpg\" /><br/><img src=\"[HTTPPATH]../../etc/passwd\" />"),
            images.path()).lines;
        QCOMPARE(lines.size(), 6);
        const auto line = [&lines](int i) { return lines[i].toMap(); };
        QCOMPARE(line(0).value(QStringLiteral("text")).toString(), QStringLiteral("Look:"));
        QVERIFY(!line(0).value(QStringLiteral("image")).toBool());
        QVERIFY(line(1).value(QStringLiteral("image")).toBool());
        QCOMPARE(line(1).value(QStringLiteral("source")).toString(),
                 QUrl::fromLocalFile(images.filePath(QStringLiteral("net-1.jpg"))).toString());
        QVERIFY(!line(1).value(QStringLiteral("missing")).toBool());
        QCOMPARE(line(2).value(QStringLiteral("text")).toString(), QString()); // empty lines stay
        QVERIFY(line(4).value(QStringLiteral("missing")).toBool());
        // A name that would leave the exam's folder draws nothing.
        QVERIFY(line(5).value(QStringLiteral("image")).toBool());
        QCOMPARE(line(5).value(QStringLiteral("source")).toString(), QString());
    }

    // Long texts are laid out a step at a time: lines and characters are cut where a step
    // ends (never inside a surrogate pair), and the rest is counted for the notice.
    void markupTextBounds_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lastLength");
        QTest::addColumn<qsizetype>("hidden");
        const qsizetype step = QuestionMarkup::kTextStep;
        const QString many = QStringLiteral("ab<br/>").repeated(60000);
        QTest::newRow("60,000 short lines") << many << int(QuestionMarkup::kLineStep) << 2
                                            << many.size() - 7 * QuestionMarkup::kLineStep;
        QTest::newRow("a megabyte without a space") << QString(1 << 20, QLatin1Char('x')) << 1 << int(step)
                                                    << (1 << 20) - step;
        // A pair of surrogates (an emoji) would straddle the end of the step: it moves on whole.
        QTest::newRow("an emoji on the edge") << QString(step - 1, QLatin1Char('x')) + QStringLiteral("🚀 tail") << 1
                                              << int(step - 1) << qsizetype(2 + 5);
        QTest::newRow("short text stays whole") << QStringLiteral("one<br/>two") << 2 << 3 << qsizetype(0);
    }
    void markupTextBounds()
    {
        QFETCH(QString, markup);
        QFETCH(int, lines);
        QFETCH(int, lastLength);
        QFETCH(qsizetype, hidden);
        const QuestionPresenter::MarkupPage page = QuestionPresenter::markupLines(markup, QString());
        QCOMPARE(page.lines.size(), lines);
        QCOMPARE(page.lines.last().toMap().value(QStringLiteral("text")).toString().size(), lastLength);
        QCOMPARE(page.hiddenChars, hidden);
        // Two steps show twice as much, and all of it once the steps cover it.
        qint64 pixels = QuestionMarkup::kPagePixels;
        const auto two = QuestionPresenter::markupLines(markup, QString(), 2, pixels);
        QVERIFY(two.hiddenChars < qMax<qsizetype>(1, hidden));
        pixels = QuestionMarkup::kPagePixels;
        QCOMPARE(QuestionPresenter::markupLines(markup, QString(), 1000, pixels).hiddenChars, 0);
    }

    // Pictures are decoded at a bounded size, and a page decodes a bounded number of pixels:
    // the size is read from the header, so a picture that claims 5500 × 5500 costs nothing
    // until it is drawn, and then at most the limits.
    void markupPictureBounds()
    {
        QTemporaryDir images;
        QImage big(5500, 5500, QImage::Format_Mono);
        big.fill(0);
        QVERIFY(big.save(images.filePath(QStringLiteral("big.png"))));
        QImage small(300, 200, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(images.filePath(QStringLiteral("small.png"))));

        const QSize decode = QuestionPresenter::decodeSize(images.filePath(QStringLiteral("big.png")));
        QVERIFY(decode.width() <= QuestionMarkup::kPictureWidth);
        QVERIFY(qint64(decode.width()) * decode.height() <= QuestionMarkup::kPicturePixels);
        QCOMPARE(decode.width(), decode.height());
        QCOMPARE(QuestionPresenter::decodeSize(images.filePath(QStringLiteral("small.png"))), QSize(300, 200));

        QString markup = QStringLiteral("<img src=\"[HTTPPATH]small.png\" />");
        for (int i = 0; i < 25; ++i)
            markup += QStringLiteral("<br/><img src=\"[HTTPPATH]big.png\" />");
        const QVariantList lines = QuestionPresenter::markupLines(markup, images.path()).lines;
        QCOMPARE(lines.size(), 26);
        qint64 decoded = 0;
        int cut = 0;
        for (const QVariant &v : lines) {
            const QVariantMap line = v.toMap();
            if (line.value(QStringLiteral("cut")).toBool()) {
                ++cut;
                QCOMPARE(line.value(QStringLiteral("source")).toString(), QString()); // never loaded
                QVERIFY(line.value(QStringLiteral("note")).toString().contains(QStringLiteral("big.png")));
                continue;
            }
            decoded += line.value(QStringLiteral("decodeWidth")).toLongLong() * line.value(QStringLiteral("decodeHeight")).toLongLong();
        }
        QVERIFY(decoded <= QuestionMarkup::kPagePixels);
        QVERIFY(cut > 0 && cut < 25);
        QCOMPARE(lines.first().toMap().value(QStringLiteral("decodeWidth")).toInt(), 300);
    }

    void pagePresenter()
    {
        InitExam initExam;
        Exam exam = examOf({choiceQuestion(MultipleChoice, QStringLiteral("AC")), Questions(), dragQuestion({}, {})});
        Questions &plain = (*exam.questions)[1];
        plain.questionType = 9;
        plain.ask = QStringLiteral("Plain text only");
        plain.answerContentHtml = QStringLiteral("First<br/>Second");
        plain.explanation = QStringLiteral("Why");
        // A stored selection, as a resumed attempt brings it.
        (*exam.questions)[0].selectedOptions = {option(QStringLiteral("C"), true)};
        startNew(initExam, exam);
        ExamRun run(initExam);
        run.open();

        QuestionPresenter choice(&run, 0);
        QCOMPARE(choice.kind(), QStringLiteral("multiple"));
        QCOMPARE(choice.headerText(), QStringLiteral("Question 1 of 3"));
        ChoiceListModel *rows = choice.choices();
        QCOMPARE(rows->rowCount(), 4);
        QVERIFY(initExam.exam.questions->at(0).choicesItems->at(2).isChecked); // restored when built
        QCOMPARE(rows->data(rows->index(2), ChoiceListModel::SelectedRole).toBool(), true);
        QSignalSpy rowsChanged(rows, &QAbstractItemModel::dataChanged);
        QSignalSpy pageChanged(&choice, &QuestionPresenter::changed);
        rows->choose(0);
        QCOMPARE(choice.yourAnswer(), QStringLiteral("C A "));
        QCOMPARE(rowsChanged.size(), 1);
        QCOMPARE(pageChanged.size(), 1);
        QCOMPARE(rows->data(rows->index(0), ChoiceListModel::ColorRole).toString(), QStringLiteral("#ffe0e0e0"));
        run.toggleAnswer();
        QCOMPARE(rows->data(rows->index(1), ChoiceListModel::ColorRole).toString(), QStringLiteral("#ffeeeeee"));
        QCOMPARE(rows->data(rows->index(0), ChoiceListModel::ColorRole).toString(), QStringLiteral("#ffa5d6a7"));
        QCOMPARE(choice.correctAnswer(), QStringLiteral("A C "));

        QuestionPresenter text(&run, 1);
        QCOMPARE(text.kind(), QStringLiteral("text"));
        QVERIFY(!text.choices());
        QCOMPARE(text.questionLines().size(), 1);
        QCOMPARE(text.questionLines().first().toMap().value(QStringLiteral("text")).toString(),
                 QStringLiteral("Plain text only"));
        QStringList answer;
        for (const QVariant &l : text.answerLines())
            answer << l.toMap().value(QStringLiteral("text")).toString();
        QCOMPARE(answer, (QStringList{QStringLiteral("Answer:"), QStringLiteral("First"), QStringLiteral("Second"),
                                      QStringLiteral("Why")}));

        QCOMPARE(QuestionPresenter(&run, 2).kind(), QStringLiteral("dragdrop"));
    }
};

QTEST_GUILESS_MAIN(TstExamRun)
#include "tst_examrun.moc"
