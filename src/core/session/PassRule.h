#pragma once

#include <QtGlobal>

/// @brief The one pass rule, for every place that shows a result (the report, the lists).
namespace PassRule {

/// @brief The pass mark, in percent.
inline constexpr double passMark = 80.0;
inline constexpr quint32 passColor = 0xFF4CAF50; ///< green 500
inline constexpr quint32 failColor = 0xFFF44336; ///< red 500

/// @brief A score at or above the pass mark passes.
inline constexpr bool passes(double score) { return score >= passMark; }
/// @brief The colour of a score: green when it passes, red otherwise (ARGB).
inline constexpr quint32 color(double score) { return passes(score) ? passColor : failColor; }

} // namespace PassRule
