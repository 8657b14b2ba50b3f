#pragma once

/// @brief Asset paths, relative to the interface module's resources.
namespace Ulk_Messages {
inline constexpr const char *logo = "images/logo.png";
inline constexpr const char *passed = "images/passed.png";
inline constexpr const char *failed = "images/failed.png";
}
