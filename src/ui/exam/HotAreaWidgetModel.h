#pragma once

#include "session/HotAreaRules.h"
#include "ui/exam/PictureQuestionModel.h"

#include <QColor>

/// @brief A hot-area question as drawn: its areas as rows, flipped by a tap, Space or a click.
///
/// The rows are HotAreaRules' (the correct areas first, shown only while answers are shown,
/// so they lie below; then the clickable areas, whose `clicked` holds the answer).
class HotAreaWidgetModel : public PictureQuestionModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int areaCount READ areaCount NOTIFY boundChanged)
    Q_PROPERTY(int answerCount READ answerCount NOTIFY boundChanged)

public:
    enum Role {
        LeftRole = Qt::UserRole + 1,
        TopRole,
        ItemWidthRole,
        ItemHeightRole,
        ColorRole,  ///< "#aarrggbb" from the palette, drawn at opacity 0.3
        ClickedRole,
        IsAnswerRole, ///< a correct area, not clickable
        ShownRole,
        NameRole,
    };
    Q_ENUM(Role)

    explicit HotAreaWidgetModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int areaCount() const { return m_areas; }
    int answerCount() const { return m_answers; }
    /// @brief How a row looks.
    HotAreaRules::AreaState state(int row) const;
    /// @brief The palette's colour of a row.
    QColor color(int row) const;

    /// @brief A tap on a clickable area: flips its `clicked`; false for any other row, and
    /// in review.
    Q_INVOKABLE bool flip(int row);

protected:
    void rebuild() override;
    void rescale() override;
    void recolor() override;

private:
    const Coordinate *coordinate(int row) const;
    void changedRows(const QList<int> &roles);

    int m_answers = 0;
    int m_areas = 0;
};
