/*
 * Presents a hot-area picture to views as a list model. rebuild caches the sizes of the correct
 * and clickable lists, and rowCount and coordinate rely on those counts to split rows between the
 * two lists. data gives each row's geometry scaled by factor(), its colour and its flags. rescale
 * and recolor signal every row's geometry roles, or its colour and visibility roles. flip changes
 * a clickable area's clicked through editPicture and signals just that row.
 */
#include "session/HotAreaWidgetState.h"

#include "session/PictureColors.h"
#include "text/S.h"

HotAreaWidgetState::HotAreaWidgetState(QObject *parent) : PictureQuestionState(parent) {}

void HotAreaWidgetState::rebuild()
{
    const ImagesItems *image = picture();
    // These counts must match the picture's lists, because coordinate indexes them without
    // checking the lists again.
    m_answers = image && image->placedCoordinates ? int(image->placedCoordinates->size()) : 0;
    m_areas = image && image->selectedCoordinates ? int(image->selectedCoordinates->size()) : 0;
}

void HotAreaWidgetState::rescale()
{
    // An empty model has no valid index range, so nothing is emitted.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {LeftRole, TopRole, ItemWidthRole, ItemHeightRole});
}

void HotAreaWidgetState::recolor()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {ColorRole, ShownRole});
}

const Coordinate *HotAreaWidgetState::coordinate(int row) const
{
    const ImagesItems *image = picture();
    if (!image || row < 0 || row >= rowCount())
        return nullptr;
    if (row < m_answers)
        return &image->placedCoordinates->at(row);
    return &image->selectedCoordinates->at(row - m_answers);
}

quint32 HotAreaWidgetState::color(int row) const
{
    const Coordinate *c = coordinate(row);
    if (!c)
        return 0;
    // Correct areas are blue and unclicked areas grey. Clicked areas are green until answers are
    // shown, then blue if they match a correct area's top edge and red if not.
    if (row < m_answers)
        return PictureColors::blue;
    if (!c->clicked)
        return PictureColors::grey300;
    if (!answersShown())
        return PictureColors::green;
    // Areas are told apart by their top edge, as judging does. A picture that names no
    // correct areas has none to match.
    if (const auto &correct = picture()->placedCoordinates) {
        for (const Coordinate &area : *correct)
            if (area.placeY == c->placeY)
                return PictureColors::blue;
    }
    return PictureColors::red;
}

int HotAreaWidgetState::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_answers + m_areas;
}

QVariant HotAreaWidgetState::data(const QModelIndex &index, int role) const
{
    const Coordinate *c = index.isValid() ? coordinate(index.row()) : nullptr;
    if (!c)
        return {};
    const bool answer = index.row() < m_answers;
    switch (role) {
    case LeftRole:
        // Missing geometry counts as 0. For example, placeX 120 at a factor of 0.5 gives 60.
        return double(c->placeX.value_or(0)) * factor();
    case TopRole:
        return double(c->placeY.value_or(0)) * factor();
    case ItemWidthRole:
        return double(c->sizeWidth.value_or(0)) * factor();
    case ItemHeightRole:
        return double(c->sizeHeight.value_or(0)) * factor();
    case ColorRole:
        return PictureColors::name(color(index.row()));
    case ClickedRole:
        return !answer && c->clicked;
    case IsAnswerRole:
        return answer;
    case ShownRole:
        // Correct areas stay hidden until answers are shown, while clickable areas always show.
        return !answer || answersShown();
    case NameRole:
        // Clickable areas are numbered from 1. With 2 correct and 3 clickable areas, row 3 is
        // named with 2 of 3.
        return answer ? QString()
                      : S::area_of(QString::number(index.row() - m_answers + 1), QString::number(m_areas));
    default:
        return {};
    }
}

QHash<int, QByteArray> HotAreaWidgetState::roleNames() const
{
    return {{LeftRole, "itemX"},          {TopRole, "itemY"},         {ItemWidthRole, "itemWidth"},
            {ItemHeightRole, "itemHeight"}, {ColorRole, "itemColor"}, {ClickedRole, "clicked"},
            {IsAnswerRole, "isAnswer"},  {ShownRole, "shown"},     {NameRole, "accessibleName"}};
}

bool HotAreaWidgetState::flip(int row)
{
    // Refused while editable() is false, and for any correct-area or out-of-range row.
    if (!editable() || row < m_answers || row >= rowCount())
        return false;
    ImagesItems *image = editPicture();
    if (!image || !image->selectedCoordinates)
        return false;
    Coordinate &c = (*image->selectedCoordinates)[row - m_answers];
    c.clicked = !c.clicked;
    // Only this row's colour and clicked roles change, so only they are signalled before
    // noteChanged.
    Q_EMIT dataChanged(index(row), index(row), {ColorRole, ClickedRole});
    noteChanged();
    return true;
}
