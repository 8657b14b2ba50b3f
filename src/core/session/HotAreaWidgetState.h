#pragma once

#include "session/PictureQuestionState.h"

/// @brief A hot-area question: its areas as rows, flipped by a tap, Space or a click.
///
/// The rows are the correct areas (`placedCoordinates`, shown only while answers are
/// shown, drawn first so they lie below) and then the clickable areas
/// (`selectedCoordinates`), whose `clicked` holds the answer.
class HotAreaWidgetState : public PictureQuestionState
{
    Q_OBJECT
    Q_PROPERTY(int areaCount READ areaCount NOTIFY boundChanged)
    Q_PROPERTY(int answerCount READ answerCount NOTIFY boundChanged)

public:
    enum Role {
        LeftRole = Qt::UserRole + 1,
        TopRole,
        ItemWidthRole,
        ItemHeightRole,
        ColorRole,  ///< "#aarrggbb", drawn at opacity 0.3
        ClickedRole,
        IsAnswerRole, ///< a correct area, not clickable
        ShownRole,
        NameRole,
    };
    Q_ENUM(Role)

    explicit HotAreaWidgetState(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int areaCount() const { return m_areas; }
    int answerCount() const { return m_answers; }
    /// @brief The colour of a row as ARGB.
    quint32 color(int row) const;

    /// @brief A tap on a clickable area: flips its `clicked`; false for any other row, and
    /// in review.
    Q_INVOKABLE bool flip(int row);

protected:
    void rebuild() override;
    void rescale() override;
    void recolor() override;

private:
    const Coordinate *coordinate(int row) const;

    int m_answers = 0;
    int m_areas = 0;
};
