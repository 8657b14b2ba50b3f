#pragma once

#include "exam/Exam.h"

#include <QColor>
#include <QString>

/// @brief One label or target of a drag-and-drop question, as drawn.
///
/// `left`, `top`, `width` and `height` are the coordinate's rectangle times the scale
/// factor; the rest is the item's drawing state, which DraggableWidgetModel takes from the
/// answer in the coordinates (DragDropBoard) after every change.
class DraggableInfo
{
public:
    DraggableInfo() = default;
    /// @brief An item over the rectangle `c`, scaled by `factor`; nothing dropped or dragged.
    DraggableInfo(const Coordinate &c, double factor);

    /// @brief Places the item on the picture drawn at `factor`.
    void scale(const Coordinate &c, double factor);

    QString id;           ///< running number: labels first, then targets
    QString imagePath;    ///< shown picture: a label's own, or that of the label dropped on a target
    QString label;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QColor color;         ///< current background of a target
    QColor orgColor;      ///< background before any drop
    QString index;        ///< position of the coordinate in its list
    QString receiveLabel;
    QString targetId;
    bool isDrag = false;  ///< label: away from home (dragged or placed); target: holds a label
    bool dragged = false; ///< label: placed, and stays so until reset
    QString orgImagePath;
};
