#pragma once

#include <QtGlobal>

/// @brief The application's colours (Material palette, ARGB).
namespace UlkColors {
inline constexpr quint32 primaryColor = 0xff068b0d;          ///< theme primary
inline constexpr quint32 primarySwatch = 0xFF4CAF50;         ///< green 500
inline constexpr quint32 secondSwatch = 0xFF81C784;          ///< green 300
inline constexpr quint32 SelectOptionBackground = 0xFFEEEEEE;///< grey 200
inline constexpr quint32 SelectOptionSelected = 0xFFE0E0E0;  ///< grey 300
inline constexpr quint32 SelectOptionIsCorrect = 0xFFA5D6A7; ///< green 200
inline constexpr quint32 SelectOptionIsWrong = 0xFFEF9A9A;   ///< red 200
inline constexpr quint32 AnswerAreaBackground = 0xFFBBDEFB;  ///< blue 100
}
