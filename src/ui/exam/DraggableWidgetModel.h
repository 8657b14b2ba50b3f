#pragma once

#include "session/DragDropBoard.h"
#include "ui/exam/DraggableInfo.h"
#include "ui/exam/PictureQuestionModel.h"

#include <QList>

/// @brief A drag-and-drop question as drawn: its labels and targets as rows, dragging and
/// picking.
///
/// The rules (ids, drops, reset) are DragDropBoard's, and the answer lives in the
/// coordinates, so a resumed attempt is drawn from them; the row is the item's id. Besides
/// dragging, a label can be picked (a click, or Space/Return) and then placed on a target
/// the same way. A placed label can be taken up again (from its target) and moved to another
/// target or home; a label dropped on a full target sends the one there home. In review
/// nothing moves.
class DraggableWidgetModel : public PictureQuestionModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pickedId READ pickedId NOTIFY pickedChanged)
    Q_PROPERTY(QString pickedText READ pickedText NOTIFY pickedChanged)
    Q_PROPERTY(int labelCount READ labelCount NOTIFY boundChanged)

public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        IsLabelRole,
        LeftRole,
        TopRole,
        ItemWidthRole,
        ItemHeightRole,
        ColorRole,    ///< "#aarrggbb", from the palette
        ImageRole,    ///< URL of the picture shown, or empty
        TextRole,     ///< a label's text; for a target, the text of the label dropped on it
        IsDragRole,
        DraggedRole,
        PickedRole,   ///< a picked label, and the target holding it
        NameRole,     ///< accessible name
        HeldRole,     ///< the label a press takes up: a label itself, a target the label on it, else -1
    };
    Q_ENUM(Role)

    explicit DraggableWidgetModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<DraggableInfo> &items() const { return m_items; }
    int labelCount() const { return m_board.labelCount(); }
    int pickedId() const { return m_picked; }
    QString pickedText() const;

    /// @brief A label (at home or placed) starts to be dragged; false in review.
    Q_INVOKABLE bool startDrag(int labelId);
    /// @brief The dragged label is let go at (x, y) of the drawn picture: dropped on the
    /// target there, or home again when there is none. True when it was dropped.
    Q_INVOKABLE bool release(int labelId, qreal x, qreal y);
    /// @brief The drag was taken away (no release): the label stays where it was.
    Q_INVOKABLE void cancelDrag(int labelId);
    /// @brief The target under (x, y) of the drawn picture, or -1.
    Q_INVOKABLE int targetAt(qreal x, qreal y) const;
    /// @brief A label dropped on a target (`dragtarget`), from home or from another target;
    /// a label already there goes home. False when ignored.
    Q_INVOKABLE bool drop(int labelId, int targetId);
    /// @brief A click, Space or Return on an item: picks a label (the picked one again: home,
    /// and no pick), places the picked label on a target, or picks the label on a target.
    Q_INVOKABLE bool activate(int itemId);
    /// @brief Escape: drops the pick; false when nothing was picked.
    Q_INVOKABLE bool clearPick();
    /// @brief "Reset": every label home, every target empty, nothing stored (not in review).
    Q_INVOKABLE void resetDrag();

Q_SIGNALS:
    void pickedChanged();

protected:
    void rebuild() override;
    void rescale() override;
    void recolor() override;

private:
    bool isLabel(int id) const { return m_board.isLabel(id); }
    bool isTarget(int id) const { return m_board.isTarget(id); }
    /// @brief The label on a target, or -1.
    int heldBy(int targetId) const;
    /// @brief The target holding a label, or -1.
    int placedOn(int labelId) const;
    /// @brief Takes the drawing state of every item from the answer in the coordinates.
    void sync();
    /// @brief The answer changed: rows and the run follow.
    void changed();
    void changedRows(const QList<int> &roles);
    void setPicked(int id);

    DragDropBoard m_board;
    QList<DraggableInfo> m_items;
    int m_picked = -1;
    int m_dragging = -1; ///< the label under the pointer, or -1
};
