// The option lists of choice questions: taps, how a row looks, the answer box, stored selections.
#include "SessionFixtures.h"
#include "session/ChoiceRules.h"
#include "session/QuestionJudge.h"

#include <QSignalSpy>
#include <QTest>

using namespace SessionFixtures;

class TstChoiceRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { S::load(QStringLiteral("en")); }

    // Each letter in picked's second argument is a tap on that row, as the expectations trace:
    // with B then C on a single-choice question, the later tap replaces the earlier one and leaves
    // C as the selected option.
    void choosingOptions()
    {
        Questions single = picked(choiceQuestion(SingleChoice, QStringLiteral("A")), QStringLiteral("BC"));
        QCOMPARE(single.selectedOption->showLabel, QStringLiteral("C"));
        // Rows count from zero, so index 1 is B and index 2 is C.
        QVERIFY(!ChoiceRules::isSelected(single, 1));
        QVERIFY(ChoiceRules::isSelected(single, 2));
        single = picked(single, QStringLiteral("C")); // a tap on the selected row keeps it
        QVERIFY(ChoiceRules::isSelected(single, 2));

        // Multiple choice toggles: A on, C on, then A off again, so only C is left. answer()
        // writes each selected label followed by a blank.
        const Questions multi = picked(choiceQuestion(MultipleChoice, QStringLiteral("AC")), QStringLiteral("ACA"));
        QCOMPARE(multi.selectedOptions.size(), 1);
        QCOMPARE(multi.selectedOptions.first().showLabel, QStringLiteral("C"));
        QCOMPARE(multi.answer(), QStringLiteral("C "));
        Questions copy = multi;
        // Index 9 lies past the four rows, so choose refuses it and returns false. The call works
        // on a copy because multi is const.
        QVERIFY(!ChoiceRules::choose(copy, 9));
        // Lower-case labels are accepted: "d" finds the fourth row, index 3.
        QCOMPARE(ChoiceRules::indexOfLabel(multi, QStringLiteral("d")), 3);
    }

    // Every row picks B then C after A was made the correct option; only the question type and
    // whether the solution is shown change. Once the solution is shown, a correct row reads
    // Correct whether chosen or not, a chosen wrong row reads Wrong, and any other row stays
    // Plain.
    void optionStates_data()
    {
        using State = ChoiceRules::OptionState;
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QList<State>>("states"); // rows A..D; A correct, B and C chosen (C only for multiple)
        const State bg = State::Plain, sel = State::Selected, ok = State::Correct, wrong = State::Wrong;
        QTest::newRow("single, hidden") << qint64(SingleChoice) << false << QList<State>{bg, bg, sel, bg};
        QTest::newRow("single, shown") << qint64(SingleChoice) << true << QList<State>{ok, bg, wrong, bg};
        QTest::newRow("multiple, hidden") << qint64(MultipleChoice) << false << QList<State>{bg, sel, sel, bg};
        QTest::newRow("multiple, shown") << qint64(MultipleChoice) << true << QList<State>{ok, wrong, wrong, bg};
    }

    void optionStates()
    {
        using State = ChoiceRules::OptionState;
        QFETCH(qint64, type);
        QFETCH(bool, shown);
        QFETCH(QList<State>, states);
        const Questions q = picked(choiceQuestion(type, QStringLiteral("A")), QStringLiteral("BC"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ChoiceRules::optionState(q, i, shown), states[i]);
    }

    // yourAnswer keeps the order of the taps, C then A, while correctAnswer follows row order.
    // Multiple choice ends each label with a blank; single choice gives the bare label.
    void answerBoxTexts()
    {
        const Questions multi = picked(choiceQuestion(MultipleChoice, QStringLiteral("AC")), QStringLiteral("CA"));
        QCOMPARE(ChoiceRules::yourAnswer(multi), QStringLiteral("C A "));
        QCOMPARE(ChoiceRules::correctAnswer(multi), QStringLiteral("A C "));
        const Questions single = picked(choiceQuestion(SingleChoice, QStringLiteral("D")), QStringLiteral("B"));
        QCOMPARE(ChoiceRules::yourAnswer(single), QStringLiteral("B"));
        QCOMPARE(ChoiceRules::correctAnswer(single), QStringLiteral("D"));
        // With nothing picked, the given answer is empty.
        QCOMPARE(ChoiceRules::yourAnswer(choiceQuestion(SingleChoice, QString())), QString());
        // No option marked correct: the box says so rather than showing nothing.
        QCOMPARE(ChoiceRules::correctAnswer(choiceQuestion(SingleChoice, QString())), QStringLiteral("-"));
    }

    void storedSelectionsComeBackByLabel()
    {
        // As read back from a saved attempt: copies, options unticked, one copy twice.
        Questions multi = picked(choiceQuestion(MultipleChoice, QStringLiteral("AC")), QStringLiteral("CA"));
        // A second copy of C imitates a saved attempt that holds one selection twice.
        multi.selectedOptions.append(multi.selectedOptions.first());
        multi = Questions::fromJson(multi.toJson()).value();
        QVERIFY(!multi.choicesItems->at(0).isChecked);
        ChoiceRules::restoreSelections(multi);
        // Restoring ticks rows by label and gives the answer in row order, keeping C only once
        // although it was stored twice.
        QCOMPARE(multi.answer(), QStringLiteral("A C "));
        QVERIFY(multi.choicesItems->at(0).isChecked && multi.choicesItems->at(2).isChecked);
        QVERIFY(!multi.choicesItems->at(1).isChecked);
        QVERIFY(ChoiceRules::isSelected(multi, 0) && ChoiceRules::isSelected(multi, 2));
        // A tap after the restore takes the option out, copies and all.
        ChoiceRules::choose(multi, 0);
        QCOMPARE(multi.answer(), QStringLiteral("C "));
        QVERIFY(!multi.choicesItems->at(0).isChecked);

        // A single-choice selection needs no restore call: after the JSON round trip it already
        // counts as selected and is judged correct.
        Questions single = picked(choiceQuestion(SingleChoice, QStringLiteral("B")), QStringLiteral("B"));
        single = Questions::fromJson(single.toJson()).value();
        QVERIFY(ChoiceRules::isSelected(single, 1));
        QVERIFY(QuestionJudge::isCorrect(single));
    }
};

QTEST_GUILESS_MAIN(TstChoiceRules)
#include "tst_choicerules.moc"
