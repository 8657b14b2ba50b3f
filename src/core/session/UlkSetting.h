#pragma once

/// @brief Process-wide switches of the exam run.
class UlkSetting
{
public:
    /// @brief Answers are shown on every question of the attempt (the per-question eye has no effect).
    static inline bool AnswerIsShowAnswer = false;
};
