#pragma once

#include "app/DateTime.h"
#include "app/User.h"

#include <functional>

/// @brief The clock of the application; tests replace it to move time without sleeping.
namespace Clock {
DateTime now();
void setNowFunction(std::function<DateTime()> fn); ///< an empty function restores the system clock
}

/// @brief A sign-in is valid for exactly 7 days after the last visit that passed this rule.
namespace SignInRule {
inline constexpr qint64 validitySeconds = 7 * 24 * 3600;
/// @brief `login` present, `lastLogin` present, and now not later than lastLogin + 7 days.
bool isValid(const User &user, const DateTime &now);
}
