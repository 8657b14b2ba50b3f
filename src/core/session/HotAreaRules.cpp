/*
 * Answers questions about a hot-area picture's rows without keeping any state. Rows number the
 * correct areas first and then the clickable ones. area maps a row to its coordinate, state gives
 * the row's look, and flip toggles only clickable rows.
 */
#include "session/HotAreaRules.h"

namespace HotAreaRules {

int answerCount(const ImagesItems &image)
{
    return image.placedCoordinates ? int(image.placedCoordinates->size()) : 0;
}

int areaCount(const ImagesItems &image)
{
    return image.selectedCoordinates ? int(image.selectedCoordinates->size()) : 0;
}

const Coordinate *area(const ImagesItems &image, int row)
{
    const int answers = answerCount(image);
    // A negative row or one past both lists gives null, and a picture with neither list has no
    // rows.
    if (row < 0 || row >= answers + areaCount(image))
        return nullptr;
    return row < answers ? &image.placedCoordinates->at(row) : &image.selectedCoordinates->at(row - answers);
}

AreaState state(const ImagesItems &image, int row, bool answersShown)
{
    const Coordinate *c = area(image, row);
    // A correct area reads as Answer whatever its clicked holds, and so does a row outside both
    // lists.
    if (!c || row < answerCount(image))
        return AreaState::Answer;
    if (!c->clicked)
        return AreaState::Idle;
    if (!answersShown)
        return AreaState::Clicked;
    // Areas are told apart by their top edge, as judging does. A picture that names no
    // correct areas has none to match.
    if (const auto &correct = image.placedCoordinates) {
        for (const Coordinate &right : *correct)
            if (right.placeY == c->placeY)
                return AreaState::Right;
    }
    return AreaState::Wrong;
}

bool flip(ImagesItems &image, int row)
{
    const int answers = answerCount(image);
    if (row < answers || row >= answers + areaCount(image))
        return false;
    // For example, with 2 correct and 3 clickable areas, row 4 maps to clickable index 2. The
    // range check means selectedCoordinates is present here.
    Coordinate &c = (*image.selectedCoordinates)[row - answers];
    c.clicked = !c.clicked;
    return true;
}

} // namespace HotAreaRules
