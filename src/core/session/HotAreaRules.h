#pragma once

#include "exam/Exam.h"

/// @brief The rules of a hot-area question's areas: the correct ones (`placedCoordinates`,
/// shown only with the answers) and the clickable ones (`selectedCoordinates`), whose
/// `clicked` holds the answer.
///
/// Rows count the correct areas first, so they are drawn below the clickable ones.
namespace HotAreaRules {

/// @brief How an area looks: a correct area, a clickable one not clicked, clicked, and,
/// while answers are shown, clicked rightly or wrongly.
enum class AreaState { Answer, Idle, Clicked, Right, Wrong };

/// @brief The number of correct areas (the first rows).
int answerCount(const ImagesItems &image);
/// @brief The number of clickable areas.
int areaCount(const ImagesItems &image);
/// @brief The coordinate of a row, or null.
const Coordinate *area(const ImagesItems &image, int row);
/// @brief How a row looks.
AreaState state(const ImagesItems &image, int row, bool answersShown);
/// @brief Flips the `clicked` of a clickable row; false for any other row.
bool flip(ImagesItems &image, int row);

} // namespace HotAreaRules
