/*
 * Gives each label and each reachable target of a drag-and-drop picture a small id, and keeps for
 * each id the position of its coordinate; labels take ids 0..m_labels-1 and targets follow. The
 * placement itself lives only in the coordinates' targetId and receiveLabel fields, which heldBy
 * and placedOn read back by scanning the targets. The ids mean nothing until build has run on the
 * picture. drop and sendHome write both sides of a placement, so label and target stay in step.
 */
#include "session/DragDropBoard.h"

#include "session/QuestionJudge.h"

void DragDropBoard::build(ImagesItems &image)
{
    m_index.clear();
    m_labels = 0;
    if (image.selectedCoordinates) {
        QList<Coordinate> &labels = *image.selectedCoordinates;
        // Only even positions are items; e.g. 6 coordinates give labels at positions 0, 2 and 4
        // with ids 0, 1 and 2, and each coordinate's id string is its position, not its id.
        for (qsizetype i = 0; i < labels.size(); i += 2) {
            labels[i].id = QString::number(i);
            m_index.append(int(i));
        }
    }
    // m_labels is fixed before targets are added, so it splits label ids from target ids.
    m_labels = count();
    if (image.placedCoordinates) {
        QList<Coordinate> &targets = *image.placedCoordinates;
        for (qsizetype i = 0; i < targets.size(); i += 2) {
            // E.g. with 3 labels, reachable targets at positions 0 and 4 get ids 3 and 4, and an
            // unreachable one at 2 gets none.
            if (!QuestionJudge::isReachableTarget(targets[i]))
                continue; // nothing to drop on, and no number
            targets[i].id = QString::number(i);
            m_index.append(int(i));
        }
    }
    // A label is placed only where its target holds it.
    for (int id = 0; id < m_labels; ++id) {
        Coordinate &label = (*image.selectedCoordinates)[m_index[id]];
        // A label naming a target that does not name it back is sent home; a placement counts only
        // when the target side agrees.
        if (!label.targetId.isEmpty() && placedOn(image, id) < 0)
            label.targetId.clear();
    }
}

const Coordinate *DragDropBoard::coordinate(const ImagesItems &image, int id) const
{
    if (id < 0 || id >= count())
        return nullptr;
    // Label ids index selectedCoordinates and target ids placedCoordinates; a missing list or a
    // position past its end gives null.
    const auto &list = isLabel(id) ? image.selectedCoordinates : image.placedCoordinates;
    const int at = m_index[id];
    return list && at < list->size() ? &list->at(at) : nullptr;
}

bool DragDropBoard::holdsSomething(const ImagesItems &image, int targetId) const
{
    const Coordinate *c = isTarget(targetId) ? coordinate(image, targetId) : nullptr;
    return c && !c->targetId.isEmpty();
}

int DragDropBoard::heldBy(const ImagesItems &image, int targetId) const
{
    if (!holdsSomething(image, targetId))
        return -1;
    bool ok = false;
    // The target's targetId must parse as a number that is a label id; anything else there counts
    // as held, but by no label.
    const int label = coordinate(image, targetId)->targetId.toInt(&ok);
    return ok && isLabel(label) ? label : -1;
}

int DragDropBoard::placedOn(const ImagesItems &image, int labelId) const
{
    // A linear scan of the targets, so the answer comes from the targets' side alone.
    for (int id = m_labels; id < count(); ++id)
        if (heldBy(image, id) == labelId)
            return id;
    return -1;
}

DragDropBoard::TargetState DragDropBoard::targetState(const ImagesItems &image, int targetId, bool answersShown) const
{
    if (!holdsSomething(image, targetId))
        return TargetState::Empty;
    if (!answersShown)
        return TargetState::Filled;
    const Coordinate *c = coordinate(image, targetId);
    // Right when the received text equals the target's expected label.
    return c->receiveLabel == c->label ? TargetState::Right : TargetState::Wrong;
}

void DragDropBoard::clearTarget(ImagesItems &image, int targetId)
{
    // No checks here: callers pass a target id that placedOn found, which implies
    // placedCoordinates is present.
    Coordinate &to = (*image.placedCoordinates)[m_index[targetId]];
    to.targetId.clear();
    to.receiveLabel.clear();
}

bool DragDropBoard::sendHome(ImagesItems &image, int labelId)
{
    if (!isLabel(labelId) || !image.selectedCoordinates)
        return false;
    const int from = placedOn(image, labelId);
    if (from >= 0)
        clearTarget(image, from);
    (*image.selectedCoordinates)[m_index[labelId]].targetId.clear();
    return from >= 0;
}

bool DragDropBoard::drop(ImagesItems &image, int labelId, int targetId)
{
    if (!isLabel(labelId) || !isTarget(targetId) || !image.selectedCoordinates || !image.placedCoordinates)
        return false;
    // Checked first; otherwise the steps below would clear the target and then place the label
    // back.
    if (placedOn(image, labelId) == targetId)
        return true; // back where it was
    // The label it pushes off goes home, and the target it left is empty again.
    if (const int pushed = heldBy(image, targetId); pushed >= 0)
        sendHome(image, pushed);
    // Looked up after any pushed label went home, so from is this label's own old target.
    if (const int from = placedOn(image, labelId); from >= 0)
        clearTarget(image, from);
    Coordinate &label = (*image.selectedCoordinates)[m_index[labelId]];
    label.targetId = QString::number(targetId);
    Coordinate &to = (*image.placedCoordinates)[m_index[targetId]];
    // Both sides are written: the label names the target, and the target names the label and takes
    // its text for judging.
    to.targetId = QString::number(labelId);
    to.receiveLabel = label.label;
    return true;
}

void DragDropBoard::reset(Questions &question)
{
    // Static, so it works without build, clearing every coordinate rather than only the numbered
    // ones.
    question.questionAnswer.clear();
    ImagesItems *image = QuestionJudge::interactiveImage(question);
    if (!image)
        return;
    if (image->selectedCoordinates)
        for (Coordinate &c : *image->selectedCoordinates)
            c.targetId.clear();
    if (image->placedCoordinates)
        for (Coordinate &c : *image->placedCoordinates) {
            c.targetId.clear();
            c.receiveLabel.clear();
        }
}
