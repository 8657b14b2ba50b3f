/*
 * Builds one DraggableInfo row per board id, with labels first and targets after them, so a row
 * number is an item id. Every action goes through DragDropBoard. sync then derives the flags,
 * pictures and colours of all items from the answer stored in the coordinates, and the rows are
 * announced. Two states live only here: m_picked, the label chosen by click or key, and
 * m_dragging, the label under the pointer.
 */
#include "ui/exam/DraggableWidgetModel.h"

#include "session/ExamRun.h"
#include "text/S.h"
#include "ui/common/UlkColors.h"

#include <QRectF>

namespace {

// Empty, and any state not listed, gets the empty-target colour.
QColor targetColor(DragDropBoard::TargetState state)
{
    const UlkColors::Set &palette = UlkColors::instance()->colors();
    switch (state) {
    case DragDropBoard::TargetState::Filled:
        return palette.targetFilled;
    case DragDropBoard::TargetState::Right:
        return palette.targetRight;
    case DragDropBoard::TargetState::Wrong:
        return palette.targetWrong;
    case DragDropBoard::TargetState::Empty:
        break;
    }
    return palette.targetEmpty;
}

} // namespace

DraggableWidgetModel::DraggableWidgetModel(QObject *parent) : PictureQuestionModel(parent) {}

void DraggableWidgetModel::rebuild()
{
    // Cleared first, so when there is no editable picture the model is left empty.
    m_items.clear();
    ImagesItems *image = editPicture();
    if (!image)
        return;
    // The board is built before the loop because the ids, coordinates and indexOf all come from
    // it.
    m_board.build(*image);
    for (int id = 0; id < m_board.count(); ++id) {
        const Coordinate &c = *m_board.coordinate(*image, id);
        DraggableInfo item(c, factor());
        item.id = QString::number(id);
        item.index = QString::number(m_board.indexOf(id));
        // Only a label gets its own picture; orgImagePath is kept so a target can later show the
        // picture of the label placed on it.
        if (isLabel(id))
            item.imagePath = item.orgImagePath = existingImageUrl(c.imgFileName + QStringLiteral(".jpg"));
        m_items.append(item);
    }
    sync();
}

void DraggableWidgetModel::sync()
{
    const ImagesItems *image = picture();
    if (!image)
        return;
    // All labels share one background, and orgColor is reset with it.
    const QColor labelColor = UlkColors::instance()->labelBackground();
    for (int id = 0; id < m_items.size(); ++id) {
        DraggableInfo &item = m_items[id];
        const Coordinate &c = *m_board.coordinate(*image, id);
        item.targetId = c.targetId;
        item.receiveLabel = c.receiveLabel;
        if (isLabel(id)) {
            item.dragged = !c.targetId.isEmpty(); // the board keeps a label placed only where its target holds it
            // A label is drawn away from home while it is placed, or while it is the one being
            // dragged.
            item.isDrag = item.dragged || id == m_dragging;
            item.color = item.orgColor = labelColor;
            continue;
        }
        item.isDrag = m_board.holdsSomething(*image, id);
        item.dragged = false;
        // Labels come before targets, so the held index is a label row that is already built; for
        // example, if target 5 holds label 2, target 5 shows label 2's picture.
        const int held = m_board.heldBy(*image, id);
        item.imagePath = held >= 0 ? m_items[held].orgImagePath : item.orgImagePath;
        // answersShown decides whether a filled target shows as right or wrong.
        item.color = targetColor(m_board.targetState(*image, id, answersShown()));
    }
}

void DraggableWidgetModel::rescale()
{
    const ImagesItems *image = picture();
    // A missing picture or coordinate leaves the rectangle as it was, but the geometry roles are
    // still announced.
    for (int id = 0; image && id < m_items.size(); ++id)
        if (const Coordinate *c = m_board.coordinate(*image, id))
            m_items[id].scale(*c, factor());
    changedRows({LeftRole, TopRole, ItemWidthRole, ItemHeightRole});
}

void DraggableWidgetModel::recolor()
{
    // The palette colours are read in sync, so sync runs before the colour role is announced.
    sync();
    changedRows({ColorRole});
}

int DraggableWidgetModel::heldBy(int targetId) const
{
    const ImagesItems *image = picture();
    return image ? m_board.heldBy(*image, targetId) : -1;
}

int DraggableWidgetModel::placedOn(int labelId) const
{
    const ImagesItems *image = picture();
    return image ? m_board.placedOn(*image, labelId) : -1;
}

void DraggableWidgetModel::changed()
{
    // The drag ends and every row is re-synced. An empty role list marks all roles as changed, and
    // noteQuestionChanged passes the new answer on to the run.
    m_dragging = -1;
    sync();
    changedRows({});
    noteQuestionChanged();
}

bool DraggableWidgetModel::startDrag(int labelId)
{
    if (!editable() || !isLabel(labelId))
        return false;
    // Starting a drag drops any pick, so picking and dragging never run at once.
    setPicked(-1);
    m_dragging = labelId;
    // Only this row's flag changes; the answer is untouched until the release.
    m_items[labelId].isDrag = true;
    Q_EMIT dataChanged(index(labelId), index(labelId), {IsDragRole});
    return true;
}

bool DraggableWidgetModel::release(int labelId, qreal x, qreal y)
{
    if (!editable() || !isLabel(labelId))
        return false;
    // A release over a target is a drop; for example, a release at (130, 40) inside target 4's
    // rectangle returns drop(label, 4).
    const int target = targetAt(x, y);
    if (target >= 0)
        return drop(labelId, target);
    // Let go outside every target: home again; stored only when it came off a target.
    ImagesItems *image = editPicture();
    if (!image)
        return false;
    if (m_picked == labelId)
        setPicked(-1);
    // sendHome is true only when the label left a target, so only then is the answer stored.
    // Otherwise the rows are redrawn and nothing is stored, and false is returned either way.
    if (m_board.sendHome(*image, labelId)) {
        changed();
    } else {
        m_dragging = -1;
        sync();
        changedRows({});
    }
    return false;
}

void DraggableWidgetModel::cancelDrag(int labelId)
{
    if (!isLabel(labelId))
        return;
    m_dragging = -1;
    // After a cancel, the flag shows whether the label is still on a target.
    m_items[labelId].isDrag = placedOn(labelId) >= 0;
    Q_EMIT dataChanged(index(labelId), index(labelId), {IsDragRole});
}

bool DraggableWidgetModel::drop(int labelId, int targetId)
{
    if (!editable() || !isLabel(labelId) || !isTarget(targetId))
        return false;
    ImagesItems *image = editPicture();
    if (!image)
        return false;
    if (placedOn(labelId) == targetId) {
        // Back where it was: nothing changes.
        m_dragging = -1;
        // The label is still placed, so it stays drawn away from home, and neither the board nor
        // the run is touched.
        m_items[labelId].isDrag = true;
        setPicked(-1);
        Q_EMIT dataChanged(index(labelId), index(labelId), {IsDragRole});
        return true;
    }
    // After the board moves the label, changed() re-syncs every row, because two targets and two
    // labels may have changed.
    m_board.drop(*image, labelId, targetId);
    setPicked(-1);
    changed();
    return true;
}

bool DraggableWidgetModel::activate(int itemId)
{
    if (!editable())
        return false;
    if (isLabel(itemId)) {
        // The first activation of a label picks it; activating the same label again clears the
        // pick and sends it home.
        if (m_picked != itemId) {
            setPicked(itemId);
            return true;
        }
        // The picked label chosen again: it goes (or stays) home.
        ImagesItems *image = editPicture();
        setPicked(-1);
        // Without an editable picture, only the pick is cleared.
        if (image && m_board.sendHome(*image, itemId))
            changed();
        return true;
    }
    if (!isTarget(itemId))
        return false;
    if (isLabel(m_picked))
        return drop(m_picked, itemId);
    // Nothing picked: the label on the target is taken up.
    const int held = heldBy(itemId);
    // An empty target with nothing picked is ignored.
    if (held < 0)
        return false;
    setPicked(held);
    return true;
}

void DraggableWidgetModel::resetDrag()
{
    // In review there is no question to edit, so a reset does nothing.
    Questions *q = run() && editable() ? run()->editQuestion(position()) : nullptr;
    if (!q)
        return;
    DragDropBoard::reset(*q);
    setPicked(-1);
    m_dragging = -1;
    sync();
    // Geometry is left out because a reset does not move any rectangle.
    changedRows({ColorRole, ImageRole, TextRole, IsDragRole, DraggedRole});
    noteQuestionChanged();
}

int DraggableWidgetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant DraggableWidgetModel::data(const QModelIndex &index, int role) const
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
        return UlkColors::argbName(item.color);
    case ImageRole:
        return item.imagePath;
    case TextRole:
        return isLabel(id) ? item.label : item.receiveLabel;
    case IsDragRole:
        return item.isDrag;
    case DraggedRole:
        return item.dragged;
    case PickedRole:
        // Both the picked label and the target holding it report true, so both are highlighted;
        // for example, with label 1 picked on target 4, rows 1 and 4.
        return id == m_picked || (m_picked >= 0 && heldBy(id) == m_picked);
    case HeldRole:
        return isLabel(id) ? id : heldBy(id);
    case NameRole:
        if (isLabel(id))
            return item.label;
        // A target's own label is the answer: it is named by its place only.
        return S::target_of(QString::number(id - labelCount() + 1), QString::number(m_items.size() - labelCount()));
    default:
        return {};
    }
}

QHash<int, QByteArray> DraggableWidgetModel::roleNames() const
{
    return {{ItemIdRole, "itemId"},     {IsLabelRole, "isLabel"},      {LeftRole, "itemX"},
            {TopRole, "itemY"},           {ItemWidthRole, "itemWidth"}, {ItemHeightRole, "itemHeight"},
            {ColorRole, "itemColor"},   {ImageRole, "imageSource"},   {TextRole, "itemText"},
            {IsDragRole, "isDrag"},     {DraggedRole, "dragged"},     {PickedRole, "picked"},
            {NameRole, "accessibleName"}, {HeldRole, "heldLabel"}};
}

QString DraggableWidgetModel::pickedText() const
{
    // Empty when no label is picked.
    return isLabel(m_picked) ? S::label_picked(m_items[m_picked].label) : QString();
}

int DraggableWidgetModel::targetAt(qreal x, qreal y) const
{
    // The topmost target wins where targets overlap, as they are drawn in order.
    for (int id = int(m_items.size()) - 1; id >= labelCount(); --id) {
        const DraggableInfo &t = m_items[id];
        // x and y are in the drawn, scaled picture, the same space as the item rectangles.
        if (QRectF(t.left, t.top, t.width, t.height).contains(x, y))
            return id;
    }
    return -1;
}

bool DraggableWidgetModel::clearPick()
{
    if (m_picked < 0)
        return false;
    setPicked(-1);
    return true;
}

void DraggableWidgetModel::setPicked(int id)
{
    // Setting the same id again emits nothing.
    if (id == m_picked)
        return;
    m_picked = id;
    changedRows({PickedRole}); // the label and the target holding it
    Q_EMIT pickedChanged();
}

void DraggableWidgetModel::changedRows(const QList<int> &roles)
{
    // With no items, index(-1) would be invalid, so nothing is emitted.
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1), roles);
}
