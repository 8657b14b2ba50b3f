#pragma once

/// @brief The one pass rule, for every place that shows a result (the report, the lists).
namespace PassRule {

/// @brief The pass mark, in percent.
inline constexpr double passMark = 80.0;

/// @brief A score at or above the pass mark passes.
inline constexpr bool passes(double score) { return score >= passMark; }

} // namespace PassRule
