#pragma once

#include "app/DateTime.h"
#include "app/User.h"

#include <functional>

/// @brief A sign-in is valid for exactly 7 days after the last visit that passed this rule.
namespace SignInRule {
inline constexpr qint64 validitySeconds = 7 * 24 * 3600;
/// @brief `login` present, `lastLogin` present, and now not later than lastLogin + 7 days.
bool isValid(const User &user, const DateTime &now);
/// @brief The visit check of the splash and the home screen: a valid sign-in of Global::user
/// moves its lastLogin to now and is saved (true); anything else is false, nothing changed.
bool admit();
/// @brief Sign-in and registration: `user` becomes Global::user with lastLogin now, and is saved.
void signIn(const User &user);
}
