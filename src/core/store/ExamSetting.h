#pragma once

#include "app/Result.h"

#include <QByteArray>
#include <QVariantMap>

#include <optional>

/// @brief The settings an attempt was started with, stored as JSON inside the attempt.
class ExamSetting
{
public:
    bool isRandom = false;
    qint64 rangeIndexStart = 0; ///< first question, from 1; 0 in the default setting
    qint64 rangeIndexEnd = 0;   ///< last question, from 1 and included; 0 in the default setting
    bool isShowanswer = false;
    /// The time limit in seconds; 0 for none. Written only when set, so an attempt without
    /// a limit keeps the four keys above and nothing else.
    qint64 timeLimitSec = 0;
    /// A limited attempt's time left, in milliseconds, when it was last suspended.
    std::optional<qint64> timeLeftMs;
    /// The limit was reached: the attempt was submitted when its time ran out.
    bool timeRanOut = false;

    /// The longest limit an attempt may have (ten hours).
    static constexpr qint64 kMaxTimeLimitSec = 600 * 60;

    /// @brief Reads a decoded JSON object; absent keys keep the defaults, a wrong type fails, and
    /// so does a limit below 0 or above kMaxTimeLimitSec (the time left is kept within the limit).
    static Result<ExamSetting> fromMap(const QVariantMap &map);
    /// @brief Compact JSON: isRandom, rangeIndexStart, rangeIndexEnd, isShowanswer, in this order,
    /// then timeLimitSec, timeLeftMs and timeRanOut, each only when set.
    QByteArray toJson() const;

    friend bool operator==(const ExamSetting &, const ExamSetting &) = default;
};
