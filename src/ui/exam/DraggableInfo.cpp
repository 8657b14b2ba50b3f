/*
 * Builds one drawn item from a coordinate. A target starts in the palette's filled colour, which
 * is also kept as orgColor.
 */
#include "ui/exam/DraggableInfo.h"

#include "ui/common/UlkColors.h"

DraggableInfo::DraggableInfo(const Coordinate &c, double factor)
    : label(c.label), color(UlkColors::instance()->targetFilled()), orgColor(color),
      receiveLabel(c.receiveLabel), targetId(c.targetId)
{
    scale(c, factor);
}

void DraggableInfo::scale(const Coordinate &c, double factor)
{
    // A missing value counts as 0; for example, placeX 120 at factor 0.5 gives left 60.
    left = double(c.placeX.value_or(0)) * factor;
    top = double(c.placeY.value_or(0)) * factor;
    width = double(c.sizeWidth.value_or(0)) * factor;
    height = double(c.sizeHeight.value_or(0)) * factor;
}
