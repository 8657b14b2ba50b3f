/*
 * Turns each question of a judged attempt into a ResultRow: number, type, mark, answer texts and
 * outcome. QuestionJudge decides whether it is answered and correct, while ChoiceRules or the
 * picture's coordinates write the answers. The constructor builds every row once; rows and count
 * then filter them through keeps. outcomesOf makes the same judgement for the learning records but
 * drops questions that are never scored.
 */
#include "session/AttemptResults.h"
#include "exam/QuestionKey.h"
#include "session/ChoiceRules.h"
#include "session/QuestionJudge.h"

namespace {

// Written wherever an answer or a correct answer has no text.
const QString kNone = QStringLiteral("-");

// Whitespace-only text, such as the trailing space ChoiceRules leaves, is trimmed, and an empty
// result becomes "-".
QString orNone(QString text)
{
    text = text.trimmed();
    return text.isEmpty() ? kNone : text;
}

/// The labels on the judged targets and the labels they expect, in the targets' order.
void dropTexts(const ImagesItems &image, QString *given, QString *correct)
{
    QStringList received, expected;
    bool anyReceived = false;
    // Only the targets QuestionJudge judges are listed, each adding one entry to both lists, so
    // the two texts line up position by position.
    for (qsizetype at : QuestionJudge::judgedTargets(image)) {
        const Coordinate &target = image.placedCoordinates->at(at);
        received << (target.receiveLabel.isEmpty() ? kNone : target.receiveLabel);
        anyReceived = anyReceived || !target.receiveLabel.isEmpty();
        expected << (target.label.isEmpty() ? kNone : target.label);
    }
    *given = anyReceived ? received.join(QStringLiteral(", ")) : kNone;
    *correct = orNone(expected.join(QStringLiteral(", ")));
}

/// The numbers of the areas clicked and of the correct areas (told apart by their top edge).
void areaTexts(const ImagesItems &image, QString *given, QString *correct)
{
    QStringList clicked, right;
    if (image.selectedCoordinates) {
        const QList<Coordinate> &areas = *image.selectedCoordinates;
        for (qsizetype i = 0; i < areas.size(); ++i) {
            if (areas[i].clicked)
                clicked << QString::number(i + 1);
            // An area counts as correct when some placed coordinate shares its top edge; e.g.
            // areas at placeY 10, 40 and 70 with one placed coordinate at 40 give correct "2".
            if (image.placedCoordinates)
                for (const Coordinate &c : *image.placedCoordinates)
                    if (c.placeY == areas[i].placeY) {
                        right << QString::number(i + 1);
                        // One match is enough; the break keeps an area from being listed twice.
                        break;
                    }
        }
    }
    *given = orNone(clicked.join(QStringLiteral(", ")));
    *correct = orNone(right.join(QStringLiteral(", ")));
}

} // namespace

AttemptResults::AttemptResults(const QList<Questions> &questions)
{
    m_rows.reserve(questions.size());
    for (qsizetype i = 0; i < questions.size(); ++i)
        m_rows << of(questions[i], int(i));
}

ResultRow AttemptResults::of(const Questions &q, int position)
{
    ResultRow r;
    r.position = position;
    r.number = q.iD ? QString::number(*q.iD) : QString();
    // -1 when the type is missing, which falls to the default case and leaves both answers "-".
    r.type = q.questionType.value_or(-1);
    r.marked = q.marked;
    const bool answered = QuestionJudge::isAnswered(q);
    const bool correct = QuestionJudge::isCorrect(q);
    const ImagesItems *image = QuestionJudge::interactiveImage(q);
    switch (r.type) {
    case SingleChoice:
    case MultipleChoice:
        r.given = orNone(ChoiceRules::yourAnswer(q));
        r.correct = orNone(ChoiceRules::correctAnswer(q));
        break;
    case DragAndDrop:
        if (image)
            dropTexts(*image, &r.given, &r.correct);
        break;
    case HotArea:
        if (image)
            areaTexts(*image, &r.given, &r.correct);
        break;
    default:
        break;
    }
    // A type that wrote nothing, or a picture question without its picture, still shows "-".
    if (r.given.isEmpty())
        r.given = kNone;
    if (r.correct.isEmpty())
        r.correct = kNone;
    // A question that is not answered yet is judged correct cannot be answered here, so it is
    // Unscored; outcomesOf skips the same case.
    if (!answered)
        r.outcome = correct ? ResultRow::Unscored : ResultRow::Unanswered;
    else
        r.outcome = correct ? ResultRow::Right : ResultRow::Wrong;
    return r;
}

bool AttemptResults::keeps(Filter filter, const ResultRow &row)
{
    switch (filter) {
    case All:
        return true;
    case Wrong:
        return row.outcome == ResultRow::Wrong;
    case Unanswered:
        return row.outcome == ResultRow::Unanswered;
    case Marked:
        return row.marked;
    }
    // Reached only for a value outside the enum.
    return false;
}

QList<ResultRow> AttemptResults::rows(Filter filter) const
{
    QList<ResultRow> kept;
    for (const ResultRow &r : m_rows)
        if (keeps(filter, r))
            kept << r;
    return kept;
}

int AttemptResults::count(Filter filter) const
{
    int n = 0;
    for (const ResultRow &r : m_rows)
        n += keeps(filter, r) ? 1 : 0;
    return n;
}

QList<QuestionOutcome> AttemptResults::outcomesOf(const QList<Questions> &questions)
{
    QList<QuestionOutcome> out;
    out.reserve(questions.size());
    for (const Questions &q : questions) {
        const bool answered = QuestionJudge::isAnswered(q);
        const bool correct = QuestionJudge::isCorrect(q);
        if (!answered && correct)
            continue; // never scored
        out.append({QuestionKey::of(q), !answered ? QuestionResult::Unanswered
                                        : correct ? QuestionResult::Right
                                                  : QuestionResult::Wrong});
    }
    return out;
}
