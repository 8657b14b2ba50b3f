/*
 * Checks how AttemptResults judges each stored question of a finished attempt and how it filters
 * and counts the results. `stored` parses JSON fixtures. `OPTIONS` and `PICK` splice option
 * objects into that JSON. `at`, `picture`, `drag` and `areas` build picture questions field by
 * field. `eachKind` turns one question per row into a ResultRow and checks its outcome, the answer
 * given, the right answer and the position passed in. `filtersAndCounts` builds a five-question
 * attempt and reads it back through `rows()` and `count()` for each filter.
 */
#include "session/AttemptResults.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// A question from its stored JSON form, as a finished attempt holds it.
Questions stored(const char *json)
{
    // A fixture that fails to parse stops the whole run with qFatal, so no row is ever tested
    // against an empty question.
    auto q = Questions::fromJson(QByteArrayView(json));
    if (!q)
        qFatal("fixture: %s", qPrintable(q.error()));
    return q.value();
}

// Options A (wrong), B (right), C (right for the multiple-choice cases).
#define OPTIONS(c) R"("ChoicesItems":[{"ChoiceLabel":"A","IsCorrect":false},{"ChoiceLabel":"B","IsCorrect":true},{"ChoiceLabel":"C","IsCorrect":)" c "}]"
// A picked option repeats its label as showLabel. It goes into selectedOption for single choice or
// into the selectedOptions array for multiple choice.
#define PICK(l, right) R"({"ChoiceLabel":")" l R"(","showLabel":")" l R"(","IsCorrect":)" right "}"

/// A rectangle at height `y`.
Coordinate at(qint64 y, const QString &label = {}, const QString &id = {}, const QString &received = {})
{
    // Only the height and a fixed width of 5 are set, so areas and targets differ by placeY alone.
    // Label, id and received label stay empty unless given.
    Coordinate c;
    c.placeY = y;
    c.sizeWidth = 5;
    c.label = label;
    c.id = id;
    c.receiveLabel = received;
    return c;
}

// Wraps the coordinates in a single image with category 2. Selected coordinates are the areas or
// labels; placed ones are the targets or correct areas.
Questions picture(qint64 type, QList<Coordinate> selected, QList<Coordinate> placed)
{
    Questions q;
    q.questionType = type;
    ImagesItems image;
    image.category = 2;
    image.selectedCoordinates = selected;
    image.placedCoordinates = placed;
    q.imagesItems = QList<ImagesItems>{image};
    return q;
}

/// Targets expecting A and B; the entry between them has no id and is never judged.
Questions drag(const QString &first, const QString &second)
{
    // Targets sit at 10, 20 and 30. Only the first and third carry an id, so the given text lists
    // two entries, e.g. "B, A" when swapped.
    return picture(DragAndDrop, {}, {at(10, u"A"_s, u"0"_s, first), at(20, {}, {}, u"junk"_s), at(30, u"B"_s, u"2"_s, second)});
}

/// Areas at 10, 20, 30, clicked as told; the correct ones at 10 and 30.
Questions areas(bool c1, bool c2, bool c3)
{
    // Given answers are the 1-based positions of the clicked areas: clicking the first and third
    // yields "1, 3".
    QList<Coordinate> all{at(10), at(20), at(30)};
    all[0].clicked = c1;
    all[1].clicked = c2;
    all[2].clicked = c3;
    return picture(HotArea, all, {at(10), at(30)});
}

} // namespace

class TstAttemptResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each kind of question: how it counted, and the answer given beside the right one.
    void eachKind_data()
    {
        QTest::addColumn<Questions>("question");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("correct");
        // Position 4 is passed to `of` for every row and comes back unchanged in r.position.
        QTest::newRow("single, right") << stored(R"({"ID":7,"QuestionType":0,)" OPTIONS("false") R"(,"selectedOption":)" PICK("B", "true") "}")
                                       << int(ResultRow::Right) << u"B"_s << u"B"_s;
        QTest::newRow("single, wrong") << stored(R"({"QuestionType":0,)" OPTIONS("false") R"(,"selectedOption":)" PICK("A", "false") "}")
                                       << int(ResultRow::Wrong) << u"A"_s << u"B"_s;
        QTest::newRow("single, unanswered") << stored(R"({"QuestionType":0,)" OPTIONS("false") "}")
                                            << int(ResultRow::Unanswered) << u"-"_s << u"B"_s;
        // Picking only C of the right B and C counts as Wrong, not partly right.
        QTest::newRow("multiple, half of it") << stored(R"({"QuestionType":1,)" OPTIONS("true") R"(,"selectedOptions":[)" PICK("C", "true") "]}")
                                              << int(ResultRow::Wrong) << u"C"_s << u"B C"_s;
        // Given keeps the order of the picks ("C B"), while correct follows the options' order ("B
        // C").
        QTest::newRow("multiple, right") << stored(R"({"QuestionType":1,)" OPTIONS("true") R"(,"selectedOptions":[)" PICK("C", "true") "," PICK("B", "true") "]}")
                                         << int(ResultRow::Right) << u"C B"_s << u"B C"_s;
        QTest::newRow("drag, swapped") << drag(u"B"_s, u"A"_s)
                                       << int(ResultRow::Wrong) << u"B, A"_s << u"A, B"_s;
        // One empty target among placed ones shows as "-" and makes the answer Wrong. With nothing
        // placed at all, the row is Unanswered and given collapses to a single "-".
        QTest::newRow("drag, one placed") << drag(u"A"_s, {})
                                          << int(ResultRow::Wrong) << u"A, -"_s << u"A, B"_s;
        QTest::newRow("drag, nothing placed") << drag({}, {})
                                              << int(ResultRow::Unanswered) << u"-"_s << u"A, B"_s;
        QTest::newRow("hot areas, right") << areas(true, false, true)
                                          << int(ResultRow::Right) << u"1, 3"_s << u"1, 3"_s;
        QTest::newRow("hot areas, one too many") << areas(true, true, true)
                                                 << int(ResultRow::Wrong) << u"1, 2, 3"_s << u"1, 3"_s;
        QTest::newRow("hot areas, none") << areas(false, false, false)
                                         << int(ResultRow::Unanswered) << u"-"_s << u"1, 3"_s;
        // A picture kind with no imagesItems cannot be judged: Unscored, with "-" on both sides.
        QTest::newRow("picture question without its picture") << stored(R"({"QuestionType":3})")
                                                              << int(ResultRow::Unscored) << u"-"_s << u"-"_s;
        QTest::newRow("unknown kind") << stored(R"({"QuestionType":9,"Ask":"text only"})")
                                      << int(ResultRow::Unscored) << u"-"_s << u"-"_s;
    }
    void eachKind()
    {
        QFETCH(Questions, question);
        QFETCH(int, outcome);
        QFETCH(QString, given);
        QFETCH(QString, correct);
        const ResultRow r = AttemptResults::of(question, 4);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.given, given);
        QCOMPARE(r.correct, correct);
        QCOMPARE(r.position, 4);
    }

    // The filters keep the questions in the attempt's order; an unscored question is in none
    // but All, and a marked one is in Marked whatever its outcome.
    void filtersAndCounts()
    {
        // In order: right, wrong and marked, unanswered, an unknown kind (unscored), and a marked
        // unanswered question with no ID.
        QList<Questions> attempt{
            stored(R"({"ID":11,"QuestionType":0,)" OPTIONS("false") R"(,"selectedOption":)" PICK("B", "true") "}"),
            stored(R"({"ID":12,"QuestionType":0,"marked":true,)" OPTIONS("false") R"(,"selectedOption":)" PICK("A", "false") "}"),
            stored(R"({"ID":13,"QuestionType":0,)" OPTIONS("false") "}"),
            stored(R"({"ID":14,"QuestionType":9})"),
            stored(R"({"QuestionType":0,"marked":true,)" OPTIONS("false") "}"),
        };
        const AttemptResults results(attempt);
        // Rows without an ID have an empty number, so they show as "#position". The fifth question
        // shows "#4", which makes positions zero-based indices into the attempt.
        const auto numbers = [&](AttemptResults::Filter f) {
            QStringList out;
            for (const ResultRow &r : results.rows(f))
                out << (r.number.isEmpty() ? QStringLiteral("#%1").arg(r.position) : r.number);
            return out;
        };
        QCOMPARE(numbers(AttemptResults::All), (QStringList{u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"#4"_s}));
        // The unscored question 14 is in neither Wrong nor Unanswered.
        QCOMPARE(numbers(AttemptResults::Wrong), (QStringList{u"12"_s}));
        QCOMPARE(numbers(AttemptResults::Unanswered), (QStringList{u"13"_s, u"#4"_s}));
        QCOMPARE(numbers(AttemptResults::Marked), (QStringList{u"12"_s, u"#4"_s}));
        // All counts every row, the unscored one included: 5.
        QCOMPARE(results.count(AttemptResults::All), 5);
        QCOMPARE(results.count(AttemptResults::Unanswered), 2);
    }
};

QTEST_GUILESS_MAIN(TstAttemptResults)
#include "tst_attemptresults.moc"
