#pragma once

#include <QString>
#include <QtGlobal>

/// @brief The colours of the picture questions (Material palette, ARGB).
namespace PictureColors {
inline constexpr quint32 green200 = 0xFFA5D6A7;
inline constexpr quint32 blue200 = 0xFF90CAF9;
inline constexpr quint32 red200 = 0xFFEF9A9A;
inline constexpr quint32 grey300 = 0xFFE0E0E0;
inline constexpr quint32 blue = 0xFF2196F3;
inline constexpr quint32 green = 0xFF4CAF50;
inline constexpr quint32 red = 0xFFF44336;
inline constexpr quint32 emptyTarget = 0x7F1E90FF; ///< half-transparent blue
inline constexpr quint32 white = 0xFFFFFFFF;

/// @brief A colour as QML reads it: "#aarrggbb".
inline QString name(quint32 argb)
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0'));
}
} // namespace PictureColors
