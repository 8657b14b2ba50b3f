/*
 * Decides, from the stored selections alone, whether a question is answered and whether it is
 * correct, for single and multiple choice, drag-and-drop and hot-area questions. Choice answers
 * are matched to the question's options by shown label. Drag-and-drop compares each counted
 * target's received label with its own label, and hot areas are matched by their top edge. The
 * Targets helper fixes which drop targets count; the same rule serves judging, the answered check
 * and judgedTargets, so all three agree. Unknown types and picture questions without an
 * interactive picture are judged correct but not answered.
 */
#include "session/QuestionJudge.h"

#include <algorithm>

namespace {

bool hasLabel(const QList<ChoicesItems> &list, const QString &label)
{
    for (const ChoicesItems &c : list)
        if (c.showLabel == label)
            return true;
    return false;
}

// Exactly the correct options: every correct one chosen and nothing else.
// Selections are compared by the label shown, as the answer box shows them.
bool exactChoices(const Questions &q)
{
    // An empty selection is never exact. Each pick must be marked correct itself and, when the
    // question has options, must name a correct option. With no option list at all, the picks' own
    // flags decide.
    if (q.selectedOptions.isEmpty())
        return false;
    const QList<ChoicesItems> none;
    const QList<ChoicesItems> &choices = q.choicesItems ? *q.choicesItems : none;
    for (const ChoicesItems &picked : q.selectedOptions) {
        if (!picked.isCorrect)
            return false;
        bool known = false;
        for (const ChoicesItems &c : choices) {
            if (c.showLabel == picked.showLabel) {
                if (!c.isCorrect)
                    return false;
                known = true;
                break;
            }
        }
        if (!known && q.choicesItems)
            return false;
    }
    // Every correct option must also be picked, so choosing only A when A and C are correct fails.
    for (const ChoicesItems &c : choices)
        if (c.isCorrect && !hasLabel(q.selectedOptions, c.showLabel))
            return false;
    return true;
}

// The option of the question that a stored single choice names, or null: a selection
// naming an option the question does not have is no answer.
const ChoicesItems *chosenOption(const Questions &q)
{
    if (!q.selectedOption || !q.choicesItems)
        return nullptr;
    // When labels repeat, the first option with that label is taken.
    for (const ChoicesItems &c : *q.choicesItems)
        if (c.showLabel == q.selectedOption->showLabel)
            return &c;
    return nullptr;
}

// The targets that count: numbered when drawn (`id`), and drawn with a size. A picture
// never drawn has no numbers yet; its targets are the ones a drawing would number (every
// other entry, from the first), so a question never looked at is not judged right.
class Targets
{
public:
    // Counts as drawn as soon as any entry has an id.
    explicit Targets(const QList<Coordinate> &placed)
        : m_drawn(std::any_of(placed.begin(), placed.end(), [](const Coordinate &c) { return !c.id.isEmpty(); }))
    {
    }
    bool counts(const Coordinate &c, qsizetype position) const
    {
        // Example with no ids: entries 0, 2 and 4 count if they have a size, while 1 and 3 never
        // do. Once any id exists, only entries with an id and a size count.
        return QuestionJudge::isReachableTarget(c) && (m_drawn ? !c.id.isEmpty() : position % 2 == 0);
    }

private:
    bool m_drawn;
};

bool dropsCorrect(const ImagesItems &image)
{
    // With no targets, nothing can be wrong.
    if (!image.placedCoordinates)
        return true;
    const QList<Coordinate> &placed = *image.placedCoordinates;
    const Targets targets(placed);
    for (qsizetype i = 0; i < placed.size(); ++i)
        if (targets.counts(placed[i], i) && placed[i].receiveLabel != placed[i].label)
            return false;
    return true;
}

// With clickedOnly set, unclicked entries are skipped. The optional top edges are compared as
// optionals, so two areas without a top edge also match.
bool containsY(const QList<Coordinate> &list, const std::optional<qint64> &y, bool clickedOnly)
{
    for (const Coordinate &c : list)
        if ((!clickedOnly || c.clicked) && c.placeY == y)
            return true;
    return false;
}

// Exactly the correct areas, areas being told apart by their top edge.
bool areasCorrect(const ImagesItems &image)
{
    const QList<Coordinate> none;
    const QList<Coordinate> &areas = image.selectedCoordinates ? *image.selectedCoordinates : none;
    const QList<Coordinate> &correct = image.placedCoordinates ? *image.placedCoordinates : none;
    // Every clicked area must be a correct one, at least one must be clicked, and every correct
    // area must be clicked. With an empty correct list, any clicked area fails the first test.
    bool anyClicked = false;
    for (const Coordinate &a : areas) {
        if (!a.clicked)
            continue;
        anyClicked = true;
        if (!containsY(correct, a.placeY, false))
            return false;
    }
    if (!anyClicked)
        return false;
    for (const Coordinate &c : correct)
        if (!containsY(areas, c.placeY, true))
            return false;
    return true;
}

} // namespace

const ImagesItems *QuestionJudge::interactiveImage(const Questions &question)
{
    if (!question.imagesItems)
        return nullptr;
    const QList<ImagesItems> &images = *question.imagesItems;
    // Searched from the end, so with two category-2 images the later one is used.
    for (qsizetype i = images.size() - 1; i >= 0; --i)
        if (images[i].category == 2)
            return &images[i];
    return nullptr;
}

ImagesItems *QuestionJudge::interactiveImage(Questions &question)
{
    const ImagesItems *found = interactiveImage(std::as_const(question));
    if (!found)
        return nullptr;
    // The index comes from the found element's distance from the list start, so the mutable
    // element is taken from the non-const list rather than by casting away const.
    return &(*question.imagesItems)[found - question.imagesItems->constData()];
}

bool QuestionJudge::isReachableTarget(const Coordinate &target)
{
    // Either size being non-zero is enough; a missing size counts as 0.
    return target.sizeWidth.value_or(0) != 0 || target.sizeHeight.value_or(0) != 0;
}

QList<qsizetype> QuestionJudge::judgedTargets(const ImagesItems &image)
{
    QList<qsizetype> positions;
    if (!image.placedCoordinates)
        return positions;
    const QList<Coordinate> &placed = *image.placedCoordinates;
    const Targets targets(placed);
    for (qsizetype i = 0; i < placed.size(); ++i)
        if (targets.counts(placed[i], i))
            positions << i;
    return positions;
}

bool QuestionJudge::isCorrect(const Questions &q)
{
    // A missing type reads as -1 and falls to the default.
    switch (q.questionType.value_or(-1)) {
    case SingleChoice:
        if (const ChoicesItems *chosen = chosenOption(q))
            return chosen->isCorrect && q.selectedOption->isCorrect;
        return false;
    case MultipleChoice:
        return exactChoices(q);
    case DragAndDrop:
        if (const ImagesItems *image = interactiveImage(q))
            return dropsCorrect(*image);
        // Without an interactive picture the question cannot be answered, so it is not counted
        // wrong.
        return true;
    case HotArea:
        if (const ImagesItems *image = interactiveImage(q))
            return areasCorrect(*image);
        return true;
    default:
        return true;
    }
}

// Unanswered questions go through isCorrect too, so an empty choice counts here while a picture
// question without its picture does not.
qint64 QuestionJudge::incorrectCount(const QList<Questions> &questions)
{
    qint64 count = 0;
    for (const Questions &q : questions)
        if (!isCorrect(q))
            ++count;
    return count;
}

bool QuestionJudge::isAnswered(const Questions &q)
{
    switch (q.questionType.value_or(-1)) {
    case SingleChoice:
        return chosenOption(q) != nullptr;
    case MultipleChoice:
        return !q.selectedOptions.isEmpty();
    case DragAndDrop:
        // Answered once any counted target has received a label, even while others are still
        // empty.
        if (const ImagesItems *image = interactiveImage(q); image && image->placedCoordinates) {
            const QList<Coordinate> &placed = *image->placedCoordinates;
            const Targets targets(placed);
            for (qsizetype i = 0; i < placed.size(); ++i)
                if (targets.counts(placed[i], i) && !placed[i].receiveLabel.isEmpty())
                    return true;
        }
        return false;
    case HotArea:
        // Any clicked area counts as an answer.
        if (const ImagesItems *image = interactiveImage(q); image && image->selectedCoordinates)
            for (const Coordinate &a : *image->selectedCoordinates)
                if (a.clicked)
                    return true;
        return false;
    default:
        return false;
    }
}
