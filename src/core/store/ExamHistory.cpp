/*
 * Converts a stored attempt between its column-indexed form, an ordered name/value row and JSON,
 * decodes its exam text, and computes its score. fromSource reads the fields by their positions in
 * `columns`, and toMap lists the values in that same order, so the two must change together.
 * toJson builds on toMap. full_exam works from the text the record holds, or fetches the text
 * through `full_exam_ref` when the record was listed without it.
 */
#include "store/ExamHistory.h"
#include "app/WhenDone.h"
#include "app/Global.h"
#include "app/JsonWriter.h"
#include "exam/EncryptUtils.h"
#include "exam/UlkHandle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

Result<ExamHistory> ExamHistory::fromMap(const QVariantMap &row)
{
    // The map is read through `columns`, so its keys must be the column names.
    return fromSource(MapFieldSource(row, columns));
}

Result<ExamHistory> ExamHistory::fromSource(const FieldSource &source)
{
    ExamHistory r;
    FieldReader f(source, "exam_history", columns);
    // Each index is the field's position in `columns`. The list of values in toMap follows the
    // same order.
    f.integer(0, r.id);
    f.integer(1, r.candidate_score);
    f.integer(2, r.elapsed_sec);
    f.text(3, r.exam_code);
    f.integer(4, r.exam_count);
    f.text(5, r.exam_filename);
    f.integer(6, r.exam_test_datetime);
    f.text(7, r.exam_test_uniquecode);
    f.text(8, r.exam_title);
    f.text(9, r.exam_uniquecode);
    f.text(10, r.exam_version);
    f.text(11, r.full_exam_str);
    f.text(12, r.full_exam_answer);
    f.integer(13, r.full_exam_is_saved);
    f.integer(14, r.incomplete_count);
    f.integer(15, r.incorrect_count);
    f.integer(16, r.marked_count);
    f.integer(17, r.not_finish);
    f.integer(18, r.passing_score);
    f.integer(19, r.test_mode);
    f.text(20, r.test_range);
    f.integer(21, r.exam_import_date);
    f.text(22, r.exam_imagepath);
    f.text(23, r.exam_setting_str);
    f.text(24, r.origin_test_uniquecode);
    f.integer(25, r.attempt_kind);
    // Failures are checked once, after every field has been read. Any failed field discards the
    // whole record.
    if (!f.ok())
        return Result<ExamHistory>::failure(f.error());
    return r;
}

Row ExamHistory::toMap() const
{
    using RowValue::of;
    const QVariant values[] = {of(id), of(candidate_score), of(elapsed_sec), of(exam_code), of(exam_count),
                               of(exam_filename), of(exam_test_datetime), of(exam_test_uniquecode),
                               of(exam_title), of(exam_uniquecode), of(exam_version), of(full_exam_str),
                               of(full_exam_answer), of(full_exam_is_saved), of(incomplete_count),
                               of(incorrect_count), of(marked_count), of(not_finish), of(passing_score),
                               of(test_mode), of(test_range), of(exam_import_date), of(exam_imagepath),
                               of(exam_setting_str), of(origin_test_uniquecode), of(attempt_kind)};
    Row row;
    row.reserve(columnCount);
    // Each column name is paired with the value at the same index of `values`.
    for (int i = 0; i < columnCount; ++i)
        row.append({QLatin1String(columns[i]), values[i]});
    return row;
}

QByteArray ExamHistory::toJson() const
{
    JsonWriter w;
    w.startObject();
    for (const auto &[name, value] : toMap()) {
        const QByteArray key = name.toLatin1();
        w.key(key.constData());
        // An invalid value becomes JSON null and a LongLong becomes a JSON integer. Every other
        // value is written as a string.
        if (!value.isValid())
            w.null();
        else if (value.typeId() == QMetaType::LongLong)
            w.integer(value.toLongLong());
        else
            w.string(value.toString());
    }
    w.endObject();
    return w.text();
}

QVariantMap ExamHistory::examSetting() const
{
    const QJsonDocument doc = QJsonDocument::fromJson(exam_setting_str.toUtf8());
    // Text that does not parse, or that parses to something other than an object, gives an empty
    // map.
    return doc.isObject() ? doc.object().toVariantMap() : QVariantMap();
}

QFuture<Result<Exam>> ExamHistory::full_exam() const
{
    // Null text means the record was listed without it. Empty text is a stored empty exam and
    // gives an empty Exam at once. Other text is decoded on the thread pool.
    if (!full_exam_str.isNull()) {
        if (full_exam_str.isEmpty())
            return QtFuture::makeReadyFuture(Result<Exam>(Exam()));
        return QtConcurrent::run([key = Global::AesKey().toUtf8(), text = full_exam_str.toUtf8()]() mutable {
            EncryptUtils::PoolJobScope scope;
            return UlkHandle::decodeExam(key, std::move(text));
        });
    }
    // A record with neither text nor a reference has nothing to decode.
    if (!full_exam_ref)
        return QtFuture::makeReadyFuture(Result<Exam>::failure(QStringLiteral("the attempt has no exam text")));

    // A listed record fetches its text when it is opened; the decode runs off the database thread.
    const QByteArray key = Global::AesKey().toUtf8();
    // The text is taken out of the fetch's buffer, so that it is freed once decrypted rather than
    // kept by the future until the tree is built. (Not QFuture::takeResult: it resets the fetch's
    // state while the database thread still holds its promise.)
    return whenDoneOff(FullExamText::fetchToTake(*full_exam_ref),
        [key](Result<std::shared_ptr<QByteArray>> fetched) -> Result<Exam> {
            EncryptUtils::PoolJobScope scope; // a pool thread, as the other path's
            if (!fetched)
                return Result<Exam>::failure(fetched.error(), fetched.code());
            // Moving the text out leaves the shared buffer empty, so the future no longer holds
            // the large text while it is decoded.
            QByteArray text = std::exchange(*fetched.value(), QByteArray());
            if (text.isEmpty())
                return Exam();
            return UlkHandle::decodeExam(key, std::move(text));
        });
}

double ExamHistory::score() const
{
    // A missing count is read as 0, which gives a score of 0.
    return scoreOf(exam_count.value_or(0), incorrect_count.value_or(0));
}

double ExamHistory::scoreOf(qint64 count, qint64 incorrect)
{
    if (count <= 0)
        return 0; // an attempt without questions has no score rather than a division by zero
    // For example, 3 questions with 1 wrong gives 66.666…, which the text round trip turns into
    // 66.67. For 40 questions with 7 wrong, the score is 82.5.
    const double percent = double(count - incorrect) / double(count) * 100.0;
    return QString::number(percent, 'f', 2).toDouble();
}
