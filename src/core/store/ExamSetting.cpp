#include "store/ExamSetting.h"
#include "app/JsonWriter.h"
#include "store/RecordIo.h"

Result<ExamSetting> ExamSetting::fromMap(const QVariantMap &map)
{
    ExamSetting s;
    const auto readBool = [&](const char *key, bool &out) {
        const QVariant v = map.value(QLatin1String(key));
        if (MapFieldSource::kindOf(v) == FieldSource::Absent)
            return true;
        if (v.typeId() != QMetaType::Bool)
            return false;
        out = v.toBool();
        return true;
    };
    const auto readInt = [&](const char *key, qint64 &out) {
        const QVariant v = map.value(QLatin1String(key));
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
    if (!readBool("isShowanswerAfterEach", s.isShowanswerAfterEach))
        return Result<ExamSetting>::failure(QStringLiteral("isShowanswerAfterEach is not a boolean"));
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
    if (isShowanswerAfterEach) {
        w.key("isShowanswerAfterEach"); w.boolean(true);
    }
    w.endObject();
    return w.text();
}
