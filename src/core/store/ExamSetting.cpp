/*
 * Reads and writes the JSON object of an attempt's settings. fromMap checks the keys one after
 * another and fails at the first with the wrong type or, for the limit, a value out of range.
 * toJson always writes the four base keys and adds the timing keys only when they are set.
 */
#include "store/ExamSetting.h"
#include "app/JsonWriter.h"
#include "store/RecordIo.h"

#include <algorithm>

Result<ExamSetting> ExamSetting::fromMap(const QVariantMap &map)
{
    ExamSetting s;
    const auto readBool = [&](const char *key, bool &out) {
        const QVariant v = map.value(QLatin1String(key));
        // Absent or null keeps the default; an integer is not taken as a boolean, so 1 for true
        // fails the read.
        if (MapFieldSource::kindOf(v) == FieldSource::Absent)
            return true;
        if (v.typeId() != QMetaType::Bool)
            return false;
        out = v.toBool();
        return true;
    };
    const auto readInt = [&](const char *key, qint64 &out) {
        const QVariant v = map.value(QLatin1String(key));
        // Through kindOf, a whole JSON number such as 30.0 counts as an integer, while 30.5 or a
        // text fails.
        switch (MapFieldSource::kindOf(v)) {
        case FieldSource::Absent: return true;
        case FieldSource::Integer: out = v.toLongLong(); return true;
        default: return false;
        }
    };
    if (!readBool("isRandom", s.isRandom))
        return Result<ExamSetting>::failure(QStringLiteral("isRandom is not a boolean"));
    if (!readInt("rangeIndexStart", s.rangeIndexStart))
        return Result<ExamSetting>::failure(QStringLiteral("rangeIndexStart is not an integer"));
    if (!readInt("rangeIndexEnd", s.rangeIndexEnd))
        return Result<ExamSetting>::failure(QStringLiteral("rangeIndexEnd is not an integer"));
    if (!readBool("isShowanswer", s.isShowanswer))
        return Result<ExamSetting>::failure(QStringLiteral("isShowanswer is not a boolean"));
    // A wrong type and an out-of-range value give the same message; for example 36001 fails, since
    // kMaxTimeLimitSec is 36000.
    if (!readInt("timeLimitSec", s.timeLimitSec) || s.timeLimitSec < 0 || s.timeLimitSec > kMaxTimeLimitSec)
        return Result<ExamSetting>::failure(QStringLiteral("timeLimitSec is not a limit in seconds"));
    // Read only when there is a limit: without one, timeLeftMs stays unset and is ignored even
    // with a wrong type. With a 60 second limit, 90000 is kept as 60000 and -5 as 0.
    if (s.timeLimitSec > 0 && map.contains(QStringLiteral("timeLeftMs"))) {
        qint64 left = 0;
        if (!readInt("timeLeftMs", left))
            return Result<ExamSetting>::failure(QStringLiteral("timeLeftMs is not an integer"));
        s.timeLeftMs = std::clamp<qint64>(left, 0, s.timeLimitSec * 1000);
    }
    if (!readBool("timeRanOut", s.timeRanOut))
        return Result<ExamSetting>::failure(QStringLiteral("timeRanOut is not a boolean"));
    return s;
}

QByteArray ExamSetting::toJson() const
{
    JsonWriter w;
    w.startObject();
    w.key("isRandom"); w.boolean(isRandom);
    w.key("rangeIndexStart"); w.integer(rangeIndexStart);
    w.key("rangeIndexEnd"); w.integer(rangeIndexEnd);
    w.key("isShowanswer"); w.boolean(isShowanswer);
    // Without a limit the time left is dropped as well, matching fromMap, which ignores it then.
    if (timeLimitSec > 0) {
        w.key("timeLimitSec"); w.integer(timeLimitSec);
        if (timeLeftMs) {
            w.key("timeLeftMs"); w.integer(*timeLeftMs);
        }
    }
    // False is the default, so only true needs to be written.
    if (timeRanOut) {
        w.key("timeRanOut"); w.boolean(true);
    }
    w.endObject();
    return w.text();
}
