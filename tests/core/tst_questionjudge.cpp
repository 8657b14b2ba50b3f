// Judging all four question types: right, wrong and unanswered, and what judging ignores.
#include "SessionFixtures.h"
#include "session/QuestionJudge.h"

#include <QSignalSpy>
#include <QTest>

using namespace SessionFixtures;

// Checks QuestionJudge's isCorrect, isAnswered and incorrectCount on questions built by the
// session fixtures. It covers single choice, multiple choice, drag-and-drop and hot-spot
// questions.
class TstQuestionJudge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loads the English strings once, before any row runs.
    void initTestCase() { S::load(QStringLiteral("en")); }

    void judging_data()
    {
        QTest::addColumn<Questions>("question");
        QTest::addColumn<bool>("correct");
        const Questions single = choiceQuestion(SingleChoice, QStringLiteral("B"));
        QTest::newRow("single: nothing chosen") << single << false;
        QTest::newRow("single: right") << picked(single, QStringLiteral("B")) << true;
        QTest::newRow("single: wrong") << picked(single, QStringLiteral("A")) << false;
        // The letters are picks in order. For single choice the last pick is the answer, so "AB"
        // is judged as B.
        QTest::newRow("single: wrong, then right") << picked(single, QStringLiteral("AB")) << true;

        const Questions multi = choiceQuestion(MultipleChoice, QStringLiteral("AC"));
        QTest::newRow("multiple: nothing chosen") << multi << false;
        // Order does not matter: picking C then A matches the correct set {A, C}.
        QTest::newRow("multiple: exactly the correct ones") << picked(multi, QStringLiteral("CA")) << true;
        QTest::newRow("multiple: a subset is not enough") << picked(multi, QStringLiteral("A")) << false;
        QTest::newRow("multiple: one wrong") << picked(multi, QStringLiteral("AB")) << false;
        QTest::newRow("multiple: correct ones and more") << picked(multi, QStringLiteral("ABC")) << false;
        // A second pick of B takes it back, which leaves exactly A and C chosen.
        QTest::newRow("multiple: chosen and taken back") << picked(multi, QStringLiteral("ACBB")) << true;

        QTest::newRow("drag: every target right") << dragQuestion(QStringLiteral("A"), QStringLiteral("B")) << true;
        QTest::newRow("drag: one target wrong") << dragQuestion(QStringLiteral("A"), QStringLiteral("A")) << false;
        QTest::newRow("drag: nothing dropped") << dragQuestion(QString(), QString()) << false;
        Questions lastImage = dragQuestion(QStringLiteral("A"), QStringLiteral("B"));
        // The prepended category-2 picture carries a wrong label Z. The original picture comes
        // after it and is the last of category 2, so it alone decides the result. The appended
        // category-1 picture plays no part.
        lastImage.imagesItems->prepend(picture(2, {}, {area(5, QStringLiteral("Z"), QStringLiteral("0"))}));
        lastImage.imagesItems->append(picture(1, {}, {area(5, QStringLiteral("Z"), QStringLiteral("0"))}));
        QTest::newRow("drag: the last picture of category 2 counts") << lastImage << true;

        // The numbers name the clicked areas. The correct set is {10, 70}, and it must match
        // exactly, in any order. Any missing area or any extra area makes the answer wrong.
        QTest::newRow("hot: exactly the correct areas") << hotQuestion({70, 10}) << true;
        QTest::newRow("hot: nothing clicked") << hotQuestion({}) << false;
        QTest::newRow("hot: one correct area missing") << hotQuestion({10}) << false;
        QTest::newRow("hot: the correct areas and one more") << hotQuestion({10, 40, 70}) << false;
        QTest::newRow("hot: every area") << hotQuestion({10, 40, 70, 100}) << false;

        // With its only picture moved to category 1, the hot-spot question has no picture to
        // answer on. It is judged correct, so it is never counted as incorrect.
        Questions noPicture = hotQuestion({});
        (*noPicture.imagesItems)[0].category = 1;
        QTest::newRow("hot without its picture: cannot be answered, not counted") << noPicture << true;
        Questions other;
        other.questionType = 7;
        // A type the judge does not know is always judged correct, so it never adds to the
        // incorrect count.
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
        // incorrectCount counts each entry, duplicates included: three copies give 0 when the
        // question is correct and 3 when it is not.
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
        // Option E is flagged correct but is not among the question's choices. It counts neither
        // as an answer nor as right.
        foreign.selectedOption = option(QStringLiteral("E"), true);
        QTest::newRow("single: an option the question lacks") << foreign << false << false;
        Questions noOptions = foreign;
        noOptions.selectedOption = option(QStringLiteral("B"), true);
        // With no choices at all, even a selected B that is flagged correct is no answer.
        noOptions.choicesItems.reset();
        QTest::newRow("single: a question without options") << noOptions << false << false;
        QTest::newRow("single: its own correct option") << picked(single, QStringLiteral("B")) << true << true;
        Questions multi = choiceQuestion(MultipleChoice, QStringLiteral("A"));
        multi.selectedOptions = {option(QStringLiteral("A"), true), option(QStringLiteral("E"), true)};
        // One of the question's own options is chosen, so the question counts as answered. The
        // foreign E still makes it wrong.
        QTest::newRow("multiple: one option the question lacks") << multi << false << true;

        // Appends a zero-size target D after the picture's existing coordinates, so it sits at
        // index 3, as the later edits show. Its received label is whatever the row passes in.
        const auto withZeroTarget = [](const QString &received) {
            Questions q = dragQuestion(QStringLiteral("A"), QStringLiteral("B"));
            Coordinate dead = area(100, QStringLiteral("D"), QStringLiteral("4"));
            dead.sizeWidth = 0;
            dead.sizeHeight = 0;
            dead.receiveLabel = received;
            (*q.imagesItems)[0].placedCoordinates->append(dead);
            return q;
        };
        // Whether the sizeless target is empty or wrongly filled, A and B are right, so the answer
        // stays correct and answered.
        QTest::newRow("drag: a target without size, empty") << withZeroTarget(QString()) << true << true;
        QTest::newRow("drag: a target without size, wrong") << withZeroTarget(QStringLiteral("A")) << true << true;
        Questions onlyDead = withZeroTarget(QStringLiteral("A"));
        // Targets A and B empty, the one without size filled.
        (*(*onlyDead.imagesItems)[0].placedCoordinates)[0].receiveLabel.clear();
        (*(*onlyDead.imagesItems)[0].placedCoordinates)[1].receiveLabel.clear();
        // Only the sizeless target holds a label, and it does not count. Nothing real is filled,
        // so the question is neither correct nor answered.
        QTest::newRow("drag: only a target without size filled") << onlyDead << false << false;
        Questions flat = withZeroTarget(QString());
        (*(*flat.imagesItems)[0].placedCoordinates)[3].sizeHeight = 20; // a line is still drawn
        QTest::newRow("drag: a target of zero width but some height counts") << flat << false << true;

        // Never drawn: no target is numbered yet. The ones a drawing would number count.
        Questions unseen = dragQuestion(QString(), QString());
        // Clearing every id and label leaves the targets unnumbered. They still count as targets,
        // so nothing placed means not answered and not correct.
        for (Coordinate &c : *(*unseen.imagesItems)[0].placedCoordinates) {
            c.id.clear();
            c.receiveLabel.clear();
        }
        QTest::newRow("drag: never drawn") << unseen << false << false;
        Questions noTargets = unseen;
        (*noTargets.imagesItems)[0].placedCoordinates->clear();
        // With no targets at all, nothing can be wrong: the question is judged correct but
        // unanswered.
        QTest::newRow("drag: never drawn, nothing to place") << noTargets << true << false;
    }

    void judgingIgnoresWhatIsNotThere()
    {
        QFETCH(Questions, question);
        QFETCH(bool, correct);
        QFETCH(bool, answered);
        QCOMPARE(QuestionJudge::isCorrect(question), correct);
        // isAnswered is checked on its own, because correct and answered differ in several rows
        // above.
        QCOMPARE(QuestionJudge::isAnswered(question), answered);
    }
};

QTEST_GUILESS_MAIN(TstQuestionJudge)
#include "tst_questionjudge.moc"
