#pragma once

#include "app/Result.h"

#include <QByteArray>
#include <QVariantMap>

/// @brief The settings an attempt was started with, stored as JSON inside the attempt.
class ExamSetting
{
public:
    bool isRandom = false;
    qint64 rangeIndexStart = 0; ///< first question, from 1; 0 in the default setting
    qint64 rangeIndexEnd = 0;   ///< last question, from 1 and included; 0 in the default setting
    bool isShowanswer = false;
    /// @brief Practice feedback: each answer shown (and locked) once the candidate moves on from
    /// it or asks; written only when set, so the other attempts keep their four keys.
    bool isShowanswerAfterEach = false;

    /// @brief Reads a decoded JSON object; absent keys keep the defaults, a wrong type fails.
    static Result<ExamSetting> fromMap(const QVariantMap &map);
    /// @brief Compact JSON: isRandom, rangeIndexStart, rangeIndexEnd, isShowanswer, in this order,
    /// then isShowanswerAfterEach when set.
    QByteArray toJson() const;

    friend bool operator==(const ExamSetting &, const ExamSetting &) = default;
};
