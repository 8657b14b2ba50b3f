/*
 * Keeps a drag-and-drop picture question as a list model. rebuild turns the picture's label and
 * target coordinates into one list of rows, labels first and then targets, so a row number is an
 * item's id. Each placement is written both on the row and on the stored coordinates, and drop,
 * sendHome and clearTarget keep those copies in step so a reopened attempt finds it again. Pointer
 * drags go through startDrag, release or cancelDrag, while clicks and keys use activate with a
 * picked label kept in m_picked. Colors come from paint and targetColor, which depend on whether
 * answers are shown.
 */
#include "session/DraggableWidgetState.h"

#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/PictureColors.h"
#include "session/QuestionJudge.h"
#include "text/S.h"

#include <QRectF>

DraggableWidgetState::DraggableWidgetState(QObject *parent) : PictureQuestionState(parent) {}

void DraggableWidgetState::rebuild()
{
    // m_labels is zeroed along with the list, so a missing picture leaves an empty model rather
    // than a stale split.
    m_items.clear();
    m_labels = 0;
    ImagesItems *image = editPicture();
    if (!image)
        return;
    // Ids follow the order of the lists only, which an attempt never changes, so the ids
    // stored in `targetId` find the same items when the attempt is opened again.
    if (image->selectedCoordinates) {
        QList<Coordinate> &labels = *image->selectedCoordinates;
        // Only every second entry becomes a row. The coordinate's id is its list position, while
        // item.id is its row: entries 0, 2 and 4 get rows 0, 1 and 2, and index keeps 0, 2 and 4
        // for writing back.
        for (qsizetype i = 0; i < labels.size(); i += 2) {
            Coordinate &c = labels[i];
            c.id = QString::number(i);
            DraggableInfo item(c, factor());
            item.id = QString::number(m_items.size());
            item.index = QString::number(i);
            item.imagePath = item.orgImagePath = existingImageUrl(c.imgFileName + QStringLiteral(".jpg"));
            // A label with a stored target starts as dragged; the loop after the targets checks
            // that some target really holds it.
            item.isDrag = item.dragged = !c.targetId.isEmpty();
            m_items.append(item);
        }
    }
    // Rows below m_labels are labels and rows from m_labels up are targets; the scans in targetAt
    // and placedOn and the name role rely on this split.
    m_labels = int(m_items.size());
    if (image->placedCoordinates) {
        QList<Coordinate> &targets = *image->placedCoordinates;
        for (qsizetype i = 0; i < targets.size(); i += 2) {
            Coordinate &c = targets[i];
            if (!QuestionJudge::isReachableTarget(c))
                continue; // nothing to drop on, and no number
            c.id = QString::number(i);
            DraggableInfo item(c, factor());
            item.id = QString::number(m_items.size());
            item.index = QString::number(i);
            item.isDrag = !c.targetId.isEmpty();
            bool ok = false;
            // targetId holds the row of the label on this target. The target shows that label's
            // image only when it parses and names a label row; otherwise it keeps the image it was
            // built with.
            const int from = c.targetId.toInt(&ok);
            if (item.isDrag && ok && isLabel(from))
                item.imagePath = m_items[from].orgImagePath;
            m_items.append(item);
        }
    }
    // A label is placed only where its target holds it: one pushed off a target by an
    // earlier drop (as answers once were kept) is home again.
    for (int id = 0; id < m_labels; ++id) {
        if (m_items[id].dragged && placedOn(id) < 0) {
            // Both the row and the stored coordinate are cleared, so the stale placement is not
            // saved again.
            m_items[id].isDrag = m_items[id].dragged = false;
            (*image->selectedCoordinates)[m_items[id].index.toInt()].targetId.clear();
        }
    }
    paint();
}

void DraggableWidgetState::rescale()
{
    for (DraggableInfo &item : m_items)
        if (const Coordinate *c = coordinate(item.id.toInt()))
            item.scale(*c, factor());
    // Only geometry changes here, so only those roles are signalled, for every row.
    changedRows({LeftRole, TopRole, ItemWidthRole, ItemHeightRole});
}

void DraggableWidgetState::recolor()
{
    paint();
    changedRows({ColorRole});
}

const Coordinate *DraggableWidgetState::coordinate(int id) const
{
    const ImagesItems *image = picture();
    if (!image || id < 0 || id >= m_items.size())
        return nullptr;
    // A label row reads selectedCoordinates and a target row reads placedCoordinates, at the list
    // position kept in index; the result is null when the picture, the row or that position is
    // missing.
    const auto &list = isLabel(id) ? image->selectedCoordinates : image->placedCoordinates;
    const int at = m_items[id].index.toInt();
    return list && at < list->size() ? &list->at(at) : nullptr;
}

quint32 DraggableWidgetState::targetColor(int id) const
{
    const DraggableInfo &item = m_items[id];
    // An empty target has its own color. A filled target is green while answers are hidden; once
    // they are shown it is blue when the received label equals the coordinate's own label, and red
    // otherwise, including when no coordinate is found.
    if (!item.isDrag)
        return PictureColors::emptyTarget;
    if (!answersShown())
        return PictureColors::green200;
    const Coordinate *c = coordinate(id);
    return c && c->receiveLabel == c->label ? PictureColors::blue200 : PictureColors::red200;
}

void DraggableWidgetState::paint()
{
    for (int id = 0; id < m_items.size(); ++id) {
        DraggableInfo &item = m_items[id];
        // Labels are white, and orgColor remembers it for resetDrag.
        if (isLabel(id))
            item.color = item.orgColor = PictureColors::white;
        else
            item.color = targetColor(id);
    }
}

void DraggableWidgetState::changedRows(const QList<int> &roles)
{
    // With no rows there is no range to signal, so nothing is emitted.
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1), roles);
}

int DraggableWidgetState::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant DraggableWidgetState::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const int id = index.row();
    const DraggableInfo &item = m_items[id];
    switch (role) {
    case ItemIdRole:
        return id;
    case IsLabelRole:
        return isLabel(id);
    case LeftRole:
        return item.left;
    case TopRole:
        return item.top;
    case ItemWidthRole:
        return item.width;
    case ItemHeightRole:
        return item.height;
    case ColorRole:
        return PictureColors::name(item.color);
    case ImageRole:
        return item.imagePath;
    case TextRole:
        return isLabel(id) ? item.label : item.receiveLabel;
    case IsDragRole:
        return item.isDrag;
    case DraggedRole:
        return item.dragged;
    case PickedRole:
        // Picked is true for the picked label and for the target holding it, which is why
        // setPicked signals every row.
        return id == m_picked || (m_picked >= 0 && heldBy(id) == m_picked);
    case HeldRole:
        // A label's held value is its own row; a target's is the row of the label on it, or -1.
        return isLabel(id) ? id : heldBy(id);
    // With 3 labels and 5 rows, row 3 is named target 1 of 2 and row 4 target 2 of 2.
    case NameRole:
        if (isLabel(id))
            return item.label;
        // A target's own label is the answer: it is named by its place only.
        return S::target_of(QString::number(id - m_labels + 1), QString::number(m_items.size() - m_labels));
    default:
        return {};
    }
}

QHash<int, QByteArray> DraggableWidgetState::roleNames() const
{
    return {{ItemIdRole, "itemId"},     {IsLabelRole, "isLabel"},      {LeftRole, "itemX"},
            {TopRole, "itemY"},           {ItemWidthRole, "itemWidth"}, {ItemHeightRole, "itemHeight"},
            {ColorRole, "itemColor"},   {ImageRole, "imageSource"},   {TextRole, "itemText"},
            {IsDragRole, "isDrag"},     {DraggedRole, "dragged"},     {PickedRole, "picked"},
            {NameRole, "accessibleName"}, {HeldRole, "heldLabel"}};
}

QString DraggableWidgetState::pickedText() const
{
    // Empty unless the picked row is a label.
    return isLabel(m_picked) ? S::label_picked(m_items[m_picked].label) : QString();
}

bool DraggableWidgetState::startDrag(int labelId)
{
    if (!editable() || !isLabel(labelId))
        return false;
    // A pointer drag ends any pick first. Only isDrag changes here; nothing is stored until
    // release or drop.
    setPicked(-1);
    m_items[labelId].isDrag = true;
    Q_EMIT dataChanged(index(labelId), index(labelId), {IsDragRole});
    return true;
}

bool DraggableWidgetState::release(int labelId, qreal x, qreal y)
{
    if (!editable() || !isLabel(labelId))
        return false;
    const int target = targetAt(x, y);
    if (target >= 0)
        return drop(labelId, target);
    // Let go outside every target: home again; stored only when it came off a target.
    ImagesItems *image = editPicture();
    if (!image)
        return false;
    // Returns false even when the label went home, since no placement was made. noteChanged runs
    // only when a stored placement was removed.
    const bool moved = sendHome(*image, labelId);
    changedRows({});
    if (moved)
        noteChanged();
    return false;
}

void DraggableWidgetState::cancelDrag(int labelId)
{
    if (!isLabel(labelId))
        return;
    // isDrag falls back to whether a target still holds the label, so cancelling a drag of a
    // placed label leaves it placed.
    m_items[labelId].isDrag = placedOn(labelId) >= 0;
    Q_EMIT dataChanged(index(labelId), index(labelId), {IsDragRole});
}

int DraggableWidgetState::targetAt(qreal x, qreal y) const
{
    // The topmost target wins where targets overlap, as they are drawn in order.
    for (int id = int(m_items.size()) - 1; id >= m_labels; --id) {
        const DraggableInfo &t = m_items[id];
        if (QRectF(t.left, t.top, t.width, t.height).contains(x, y))
            return id;
    }
    return -1;
}

int DraggableWidgetState::heldBy(int targetId) const
{
    // A target holds a label only while isDrag is set and its targetId parses to a label row;
    // anything else reads as -1.
    if (!isTarget(targetId) || !m_items[targetId].isDrag)
        return -1;
    bool ok = false;
    const int label = m_items[targetId].targetId.toInt(&ok);
    return ok && isLabel(label) ? label : -1;
}

int DraggableWidgetState::placedOn(int labelId) const
{
    // A linear scan over the target rows: the first one holding the label wins, and -1 means none.
    // The target side is what counts as placed.
    for (int id = m_labels; id < m_items.size(); ++id)
        if (heldBy(id) == labelId)
            return id;
    return -1;
}

void DraggableWidgetState::clearTarget(ImagesItems &image, int targetId)
{
    DraggableInfo &target = m_items[targetId];
    // Clears the stored coordinate and the row alike, and puts back the target's own image; the
    // label's side is left to the caller.
    Coordinate &to = (*image.placedCoordinates)[target.index.toInt()];
    to.targetId.clear();
    to.receiveLabel.clear();
    target.targetId.clear();
    target.receiveLabel.clear();
    target.isDrag = false;
    target.imagePath = target.orgImagePath;
    target.color = targetColor(targetId);
}

bool DraggableWidgetState::sendHome(ImagesItems &image, int labelId)
{
    DraggableInfo &label = m_items[labelId];
    // The target is looked up before the label's flags change. Returns true only when a placement
    // on a target was undone, which callers use to decide whether to call noteChanged.
    const int from = placedOn(labelId);
    if (from >= 0)
        clearTarget(image, from);
    (*image.selectedCoordinates)[label.index.toInt()].targetId.clear();
    label.isDrag = label.dragged = false;
    if (m_picked == labelId)
        setPicked(-1);
    return from >= 0;
}

bool DraggableWidgetState::drop(int labelId, int targetId)
{
    if (!editable() || !isLabel(labelId) || !isTarget(targetId))
        return false;
    ImagesItems *image = editPicture();
    if (!image)
        return false;
    DraggableInfo &label = m_items[labelId];
    DraggableInfo &target = m_items[targetId];
    // Dropping onto the target that already holds the label changes nothing, so nothing is stored
    // and noteChanged is not called.
    if (placedOn(labelId) == targetId) {
        // Back where it was: nothing changes.
        label.isDrag = true;
        setPicked(-1);
        Q_EMIT dataChanged(index(labelId), index(labelId), {IsDragRole});
        return true;
    }
    // The label it pushes off goes home, and the target it left is empty again.
    if (const int pushed = heldBy(targetId); pushed >= 0)
        sendHome(*image, pushed);
    // This runs after the push and before the new link is written, so placedOn still finds the old
    // target. For example, moving label 0 from row 4 to row 5, which holds label 1, sends label 1
    // home and then empties row 4.
    if (const int from = placedOn(labelId); from >= 0)
        clearTarget(*image, from);
    label.isDrag = true;
    label.dragged = true;
    (*image->selectedCoordinates)[label.index.toInt()].targetId = target.id;
    Coordinate &to = (*image->placedCoordinates)[target.index.toInt()];
    to.targetId = label.id;
    to.receiveLabel = label.label;
    target.targetId = label.id;
    target.receiveLabel = label.label;
    target.isDrag = true;
    target.imagePath = label.orgImagePath;
    target.color = targetColor(targetId);
    setPicked(-1);
    changedRows({});
    noteChanged();
    return true;
}

bool DraggableWidgetState::activate(int itemId)
{
    if (!editable())
        return false;
    if (isLabel(itemId)) {
        // Choosing a label that is not picked picks it, replacing any earlier pick.
        if (m_picked != itemId) {
            setPicked(itemId);
            return true;
        }
        // The picked label chosen again: it goes (or stays) home.
        ImagesItems *image = editPicture();
        const bool moved = image && sendHome(*image, itemId);
        setPicked(-1);
        if (moved) {
            changedRows({});
            noteChanged();
        }
        return true;
    }
    if (!isTarget(itemId))
        return false;
    // With a label picked, choosing a target drops it there, just as a pointer release would.
    if (isLabel(m_picked))
        return drop(m_picked, itemId);
    // Nothing picked: the label on the target is taken up.
    const int held = heldBy(itemId);
    if (held < 0)
        return false;
    setPicked(held);
    return true;
}

bool DraggableWidgetState::clearPick()
{
    if (m_picked < 0)
        return false;
    setPicked(-1);
    return true;
}

void DraggableWidgetState::setPicked(int id)
{
    if (id == m_picked)
        return;
    m_picked = id;
    changedRows({PickedRole}); // the label and the target holding it
    Q_EMIT pickedChanged();
}

void DraggableWidgetState::resetDrag()
{
    // editQuestion lets the run record how the question stood before this change. Without a run,
    // or when not editable, nothing is reset.
    Questions *q = run() && editable() ? run()->editQuestion(position()) : nullptr;
    if (!q)
        return;
    // The stored answer is cleared along with every placement.
    q->questionAnswer.clear();
    for (DraggableInfo &item : m_items) {
        item.isDrag = item.dragged = false;
        item.color = item.orgColor;
        item.imagePath = item.orgImagePath;
        item.receiveLabel.clear();
        item.targetId.clear();
    }
    if (ImagesItems *image = editPicture()) {
        // Every position, not only the drawn ones: nothing of an earlier answer may remain.
        if (image->selectedCoordinates)
            for (Coordinate &c : *image->selectedCoordinates)
                c.targetId.clear();
        if (image->placedCoordinates)
            for (Coordinate &c : *image->placedCoordinates) {
                c.targetId.clear();
                c.receiveLabel.clear();
            }
    }
    setPicked(-1);
    // paint runs after the flags are cleared, so every target gets the empty color again.
    paint();
    changedRows({ColorRole, ImageRole, TextRole, IsDragRole, DraggedRole});
    noteChanged();
}
