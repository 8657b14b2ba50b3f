// The navigator's list over the run's questions: all, from the current one on, marked, unanswered.
#include "SessionFixtures.h"
#include "session/QuestionJudge.h"
#include "session/QuestionListModel.h"
#include "ui/exam/QuestionFilterModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace SessionFixtures;

class TstQuestionFilterModel : public SessionTest
{
    Q_OBJECT

private Q_SLOTS:
    void navigatorFilters()
    {
        // A shuffled attempt: the rows carry the file's numbers, a tap goes by position.
        InitExam initExam;
        Exam exam = singleChoiceExam(10);
        // Reversing the ten questions makes the file's numbers run 10 down to 1 in attempt order,
        // so a row's number and its position differ.
        std::reverse(exam.questions->begin(), exam.questions->end());
        startNew(initExam, exam);
        ExamRun run(initExam);
        run.open();
        // toggleMark takes positions: positions 2 and 7 hold numbers 8 and 3.
        run.toggleMark(2);
        run.toggleMark(7);
        // Position 4 holds number 6, where the Incomplete list below begins.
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
        // Incomplete keeps the current position and those after it: positions 4 to 9, numbers 6
        // down to 1.
        QCOMPARE(numbers(), QStringLiteral("6 5 4 3 2 1"));
        // positionAt maps a filtered row back to its attempt position, here row 0 to position 4.
        QCOMPARE(nav.positionAt(0), 4);
        QCOMPARE(nav.data(nav.index(0), QuestionListModel::CurrentRole).toBool(), false);

        nav.setFilter(QuestionFilterModel::Marked);
        QCOMPARE(numbers(), QStringLiteral("8 3"));
        // Row 1 under Marked is number 3, at position 7.
        QCOMPARE(nav.positionAt(1), 7);
        // Unmarking drops the row at once, without another setFilter call.
        run.toggleMark(2);
        QCOMPARE(numbers(), QStringLiteral("3"));
        run.toggleMark(7);
        QCOMPARE(nav.count(), 0);
        // With no rows left, positionAt answers -1.
        QCOMPARE(nav.positionAt(0), -1);
    }

    // "Unanswered" lists the questions without an answer, whatever their type, and follows
    // answers given later; a picture question's answer text stays "-" while its row says answered.
    void unansweredFilter()
    {
        InitExam initExam;
        // Positions 0 and 2 count as answered from the start; positions 1, 3 and 4 do not, which
        // gives the count of 3.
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

        // Answer changes reach the filter as model resets, one per change below, so the spy
        // expects two.
        QSignalSpy resets(&nav, &QAbstractItemModel::modelReset);
        // Answering position 1 removes it from the Unanswered list.
        QVERIFY(run.choose(1, 0));
        QCOMPARE(positions(), (QList<int>{3, 4}));
        // After editing the question directly, noteQuestionChanged(3) is what makes the filter
        // drop position 3.
        QuestionJudge::interactiveImage(*run.editQuestion(3))->selectedCoordinates->first().clicked = true;
        run.noteQuestionChanged(3);
        QCOMPARE(positions(), QList<int>{4});
        QCOMPARE(resets.size(), 2);
        QCOMPARE(run.unansweredCount(), 1);
        nav.setFilter(QuestionFilterModel::All);
        // Switching back to All shows every question again, answered or not.
        QCOMPARE(nav.rowCount(), 5);
    }
};

QTEST_GUILESS_MAIN(TstQuestionFilterModel)
#include "tst_questionfiltermodel.moc"
