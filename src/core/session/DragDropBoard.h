#pragma once

#include "exam/Exam.h"

#include <QList>

/// @brief The answer rules of a drag-and-drop question, kept in its coordinates: the items'
/// ids, which label lies on which target, drops, sending a label home, reset.
///
/// Labels are the coordinates at even positions of `selectedCoordinates`, targets those at
/// even positions of `placedCoordinates` that can be reached (QuestionJudge::isReachableTarget).
/// Ids follow that order only, labels first, which an attempt never changes, so the ids
/// stored in `targetId` find the same items when the attempt is opened again. A placed label
/// names its target in its `targetId`; the target names the label in its `targetId` and its
/// text in `receiveLabel`. The answer lives there alone, so a resumed attempt is drawn from it.
class DragDropBoard
{
public:
    /// @brief How a target looks: nothing on it, a label on it, and, while answers are
    /// shown, a label that is right or wrong there.
    enum class TargetState { Empty, Filled, Right, Wrong };

    /// @brief Numbers the items of the picture (each coordinate's `id` is its position); a
    /// label that names a target not holding it is home again, as answers once were kept.
    void build(ImagesItems &image);

    int labelCount() const { return m_labels; }
    int count() const { return int(m_index.size()); }
    bool isLabel(int id) const { return id >= 0 && id < m_labels; }
    bool isTarget(int id) const { return id >= m_labels && id < count(); }
    /// @brief The position of an item's coordinate in its list (-1 for no such item).
    int indexOf(int id) const { return id >= 0 && id < count() ? m_index[id] : -1; }
    /// @brief An item's coordinate, or null.
    const Coordinate *coordinate(const ImagesItems &image, int id) const;

    /// @brief Whether something was dropped on a target (a label, or what a file names there).
    bool holdsSomething(const ImagesItems &image, int targetId) const;
    /// @brief The label on a target, or -1.
    int heldBy(const ImagesItems &image, int targetId) const;
    /// @brief The target holding a label, or -1.
    int placedOn(const ImagesItems &image, int labelId) const;
    /// @brief How a target looks.
    TargetState targetState(const ImagesItems &image, int targetId, bool answersShown) const;

    /// @brief A label dropped on a target, from home or from another target: a label already
    /// there goes home, the target it left is empty again. False for anything but a label and
    /// a target; true also when it is put back where it was (which changes nothing).
    bool drop(ImagesItems &image, int labelId, int targetId);
    /// @brief Sends a label home from wherever it is; true when it was placed.
    bool sendHome(ImagesItems &image, int labelId);
    /// @brief Every label home and every target empty, at every position (not only the items
    /// drawn), and the stored answer cleared: nothing of an earlier answer remains.
    static void reset(Questions &question);

private:
    void clearTarget(ImagesItems &image, int targetId);

    QList<int> m_index; ///< per id, the position of its coordinate
    int m_labels = 0;
};
