#include "session/DraggableWidgetState.h"

#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/PictureColors.h"
#include "text/S.h"

#include <QRectF>

namespace {

bool hasSize(const Coordinate &c)
{
    return c.sizeWidth.value_or(0) != 0 || c.sizeHeight.value_or(0) != 0;
}

} // namespace

DraggableWidgetState::DraggableWidgetState(QObject *parent) : PictureQuestionState(parent) {}

void DraggableWidgetState::rebuild()
{
    m_items.clear();
    m_labels = 0;
    ImagesItems *image = editPicture();
    if (!image)
        return;
    // Ids follow the order of the lists only, which an attempt never changes, so the ids
    // stored in `targetId` find the same items when the attempt is opened again.
    if (image->selectedCoordinates) {
        QList<Coordinate> &labels = *image->selectedCoordinates;
        for (qsizetype i = 0; i < labels.size(); i += 2) {
            Coordinate &c = labels[i];
            c.id = QString::number(i);
            DraggableInfo item(c, factor());
            item.id = QString::number(m_items.size());
            item.index = QString::number(i);
            item.imagePath = item.orgImagePath = existingImageUrl(c.imgFileName + QStringLiteral(".jpg"));
            item.isDrag = item.dragged = !c.targetId.isEmpty();
            m_items.append(item);
        }
    }
    m_labels = int(m_items.size());
    if (image->placedCoordinates) {
        QList<Coordinate> &targets = *image->placedCoordinates;
        for (qsizetype i = 0; i < targets.size(); i += 2) {
            Coordinate &c = targets[i];
            if (!hasSize(c))
                continue; // nothing to drop on, and no number
            c.id = QString::number(i);
            DraggableInfo item(c, factor());
            item.id = QString::number(m_items.size());
            item.index = QString::number(i);
            item.isDrag = !c.targetId.isEmpty();
            bool ok = false;
            const int from = c.targetId.toInt(&ok);
            if (item.isDrag && ok && isLabel(from))
                item.imagePath = m_items[from].orgImagePath;
            m_items.append(item);
        }
    }
    paint();
}

void DraggableWidgetState::rescale()
{
    for (DraggableInfo &item : m_items)
        if (const Coordinate *c = coordinate(item.id.toInt()))
            item.scale(*c, factor());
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
    const auto &list = isLabel(id) ? image->selectedCoordinates : image->placedCoordinates;
    const int at = m_items[id].index.toInt();
    return list && at < list->size() ? &list->at(at) : nullptr;
}

quint32 DraggableWidgetState::targetColor(int id) const
{
    const DraggableInfo &item = m_items[id];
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
        if (isLabel(id))
            item.color = item.orgColor = PictureColors::white;
        else
            item.color = targetColor(id);
    }
}

void DraggableWidgetState::changedRows(const QList<int> &roles)
{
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
        return id == m_picked;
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
            {NameRole, "accessibleName"}};
}

QString DraggableWidgetState::pickedText() const
{
    return isLabel(m_picked) ? S::label_picked(m_items[m_picked].label) : QString();
}

bool DraggableWidgetState::startDrag(int labelId)
{
    if (!isLabel(labelId) || m_items[labelId].dragged)
        return false;
    setPicked(-1);
    m_dropped = false;
    m_items[labelId].isDrag = true;
    Q_EMIT dataChanged(index(labelId), index(labelId), {IsDragRole});
    return true;
}

bool DraggableWidgetState::release(int labelId, qreal x, qreal y)
{
    if (!isLabel(labelId) || m_items[labelId].dragged)
        return false;
    const int target = targetAt(x, y);
    if (target >= 0 && drop(labelId, target))
        return true;
    if (!m_dropped) {
        // Let go outside every target: home again, nothing stored.
        m_items[labelId].isDrag = false;
        Q_EMIT dataChanged(index(labelId), index(labelId), {IsDragRole});
    }
    m_dropped = false;
    return false;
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

bool DraggableWidgetState::drop(int labelId, int targetId)
{
    if (!isLabel(labelId) || !isTarget(targetId) || m_items[labelId].dragged)
        return false; // a placed label stays where it is
    ImagesItems *image = editPicture();
    if (!image)
        return false;
    m_dropped = true;
    DraggableInfo &label = m_items[labelId];
    DraggableInfo &target = m_items[targetId];
    label.isDrag = true;
    label.dragged = true;
    (*image->selectedCoordinates)[label.index.toInt()].targetId = target.id;
    // A full target takes the new label; the one it held stays placed until "Reset".
    Coordinate &to = (*image->placedCoordinates)[target.index.toInt()];
    to.targetId = label.id;
    to.receiveLabel = label.label;
    target.targetId = label.id;
    target.receiveLabel = label.label;
    target.isDrag = true;
    target.imagePath = label.orgImagePath;
    target.color = targetColor(targetId);
    if (m_picked == labelId)
        setPicked(-1);
    Q_EMIT dataChanged(index(labelId), index(labelId));
    Q_EMIT dataChanged(index(targetId), index(targetId));
    noteChanged();
    return true;
}

bool DraggableWidgetState::activate(int itemId)
{
    if (isLabel(itemId)) {
        if (m_items[itemId].dragged)
            return false;
        setPicked(m_picked == itemId ? -1 : itemId);
        return true;
    }
    if (isTarget(itemId) && isLabel(m_picked))
        return drop(m_picked, itemId);
    return false;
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
    const int before = m_picked;
    m_picked = id;
    for (int row : {before, id})
        if (row >= 0 && row < m_items.size())
            Q_EMIT dataChanged(index(row), index(row), {PickedRole});
    Q_EMIT pickedChanged();
}

void DraggableWidgetState::resetDrag()
{
    Questions *q = run() ? run()->editQuestion(position()) : nullptr;
    if (!q)
        return;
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
    paint();
    changedRows({ColorRole, ImageRole, TextRole, IsDragRole, DraggedRole});
    noteChanged();
}
