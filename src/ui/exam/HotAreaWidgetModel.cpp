/*
 * Presents a hot-area question's areas as list rows for QML: the correct areas take rows 0 to
 * answers−1 and the clickable areas follow them. rebuild caches the two counts from HotAreaRules
 * when the base binds, and every other method maps a row back to its Coordinate through
 * HotAreaRules::area. Geometry roles are the stored place and size times the base's factor, and
 * colour comes from the palette by the row's HotAreaRules state. rescale and recolor only announce
 * changed roles over all rows, while flip writes through the base's editable picture and then
 * tells the run.
 */
#include "ui/exam/HotAreaWidgetModel.h"

#include "text/S.h"
#include "ui/common/UlkColors.h"

HotAreaWidgetModel::HotAreaWidgetModel(QObject *parent) : PictureQuestionModel(parent) {}

void HotAreaWidgetModel::rebuild()
{
    const ImagesItems *image = picture();
    // The counts are cached here, inside the base's model reset, so rowCount stays cheap; without
    // a picture both are 0 and the model is empty.
    m_answers = image ? HotAreaRules::answerCount(*image) : 0;
    m_areas = image ? HotAreaRules::areaCount(*image) : 0;
}

void HotAreaWidgetModel::changedRows(const QList<int> &roles)
{
    // With no rows, index(rowCount() - 1) would be index(-1), so nothing is emitted.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), roles);
}

void HotAreaWidgetModel::rescale()
{
    changedRows({LeftRole, TopRole, ItemWidthRole, ItemHeightRole});
}

void HotAreaWidgetModel::recolor()
{
    changedRows({ColorRole, ShownRole});
}

const Coordinate *HotAreaWidgetModel::coordinate(int row) const
{
    const ImagesItems *image = picture();
    return image && row < rowCount() ? HotAreaRules::area(*image, row) : nullptr;
}

HotAreaRules::AreaState HotAreaWidgetModel::state(int row) const
{
    const ImagesItems *image = picture();
    // Without a picture the fallback is Answer; color() never gets here then, because coordinate()
    // is already null.
    return image ? HotAreaRules::state(*image, row, answersShown()) : HotAreaRules::AreaState::Answer;
}

QColor HotAreaWidgetModel::color(int row) const
{
    if (!coordinate(row))
        return {};
    const UlkColors::Set &palette = UlkColors::instance()->colors();
    switch (state(row)) {
    case HotAreaRules::AreaState::Idle:
        return palette.areaIdle;
    case HotAreaRules::AreaState::Clicked:
        return palette.areaClicked;
    case HotAreaRules::AreaState::Right:
        return palette.areaRight;
    case HotAreaRules::AreaState::Wrong:
        return palette.areaWrong;
    case HotAreaRules::AreaState::Answer:
        // Answer leaves the switch and takes the palette's answer colour after it, as does any
        // state the switch does not name.
        break;
    }
    return palette.areaAnswer;
}

int HotAreaWidgetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_answers + m_areas;
}

QVariant HotAreaWidgetModel::data(const QModelIndex &index, int role) const
{
    // An invalid index or a row past the areas gives an empty QVariant for every role.
    const Coordinate *c = index.isValid() ? coordinate(index.row()) : nullptr;
    if (!c)
        return {};
    // With 2 answers and 3 areas, rows 0–1 are answers and rows 2–4 clickable; row 3's name is
    // area 2 of 3 (3 − 2 + 1).
    const bool answer = index.row() < m_answers;
    switch (role) {
    case LeftRole:
        // A missing place or size counts as 0; placeX 200 at factor 0.5 gives 100.
        return double(c->placeX.value_or(0)) * factor();
    case TopRole:
        return double(c->placeY.value_or(0)) * factor();
    case ItemWidthRole:
        return double(c->sizeWidth.value_or(0)) * factor();
    case ItemHeightRole:
        return double(c->sizeHeight.value_or(0)) * factor();
    case ColorRole:
        return UlkColors::argbName(color(index.row()));
    case ClickedRole:
        return !answer && c->clicked;
    case IsAnswerRole:
        return answer;
    case ShownRole:
        // Clickable areas are always shown; answer rows only while answers are shown.
        return !answer || answersShown();
    case NameRole:
        return answer ? QString()
                      : S::area_of(QString::number(index.row() - m_answers + 1), QString::number(m_areas));
    default:
        return {};
    }
}

QHash<int, QByteArray> HotAreaWidgetModel::roleNames() const
{
    return {{LeftRole, "itemX"},          {TopRole, "itemY"},         {ItemWidthRole, "itemWidth"},
            {ItemHeightRole, "itemHeight"}, {ColorRole, "itemColor"}, {ClickedRole, "clicked"},
            {IsAnswerRole, "isAnswer"},  {ShownRole, "shown"},     {NameRole, "accessibleName"}};
}

bool HotAreaWidgetModel::flip(int row)
{
    // Answer rows (below m_answers) and rows past the end are refused, as is everything while the
    // question is not editable.
    if (!editable() || row < m_answers || row >= rowCount())
        return false;
    ImagesItems *image = editPicture();
    if (!image || !HotAreaRules::flip(*image, row))
        return false;
    // Only this row's colour and clicked state change; the run is told afterwards so it counts and
    // stores the new answer.
    Q_EMIT dataChanged(index(row), index(row), {ColorRole, ClickedRole});
    noteQuestionChanged();
    return true;
}
