/*
 * Converts an exam_list row between a column map, an ordered Row and compact JSON, and gets the
 * exam's container text. fromMap wraps the map in a MapFieldSource and hands it to fromSource,
 * whose FieldReader stops at the first value of the wrong type. toMap and toJson both follow the
 * order of columns.
 */
#include "store/ExamList.h"
#include "app/JsonWriter.h"

#include <QFuture>

Result<ExamList> ExamList::fromMap(const QVariantMap &row)
{
    return fromSource(MapFieldSource(row, columns));
}

Result<ExamList> ExamList::fromSource(const FieldSource &source)
{
    ExamList r;
    // Each call reads by position in columns; after the first type error the remaining calls do
    // nothing, so one check of ok() at the end is enough.
    FieldReader f(source, "exam_list", columns);
    f.integer(0, r.id);
    f.text(1, r.exam_code);
    f.text(2, r.exam_filename);
    f.text(3, r.exam_imagepath);
    f.integer(4, r.exam_import_date);
    f.text(5, r.exam_title);
    f.text(6, r.exam_uniquecode);
    f.text(7, r.exam_version);
    f.text(8, r.full_exam);
    f.integer(9, r.exam_length);
    if (!f.ok())
        return Result<ExamList>::failure(f.error());
    return r;
}

Row ExamList::toMap() const
{
    using RowValue::of;
    // Must stay in the order of columns, since the loop pairs values[i] with columns[i]; an absent
    // id or a null text becomes an invalid QVariant, which a Row treats as NULL.
    const QVariant values[] = {of(id), of(exam_code), of(exam_filename), of(exam_imagepath),
                               of(exam_import_date), of(exam_title), of(exam_uniquecode),
                               of(exam_version), of(full_exam), of(exam_length)};
    Row row;
    row.reserve(columnCount);
    for (int i = 0; i < columnCount; ++i)
        row.append({QLatin1String(columns[i]), values[i]});
    return row;
}

QByteArray ExamList::toJson() const
{
    JsonWriter w;
    w.startObject();
    w.key("id"); w.integer(id);
    w.key("exam_code"); w.string(exam_code);
    w.key("exam_filename"); w.string(exam_filename);
    w.key("exam_imagepath"); w.string(exam_imagepath);
    w.key("exam_import_date"); w.integer(exam_import_date);
    w.key("exam_title"); w.string(exam_title);
    w.key("exam_uniquecode"); w.string(exam_uniquecode);
    w.key("exam_version"); w.string(exam_version);
    w.key("full_exam"); w.string(full_exam);
    w.key("exam_length"); w.integer(exam_length);
    w.endObject();
    return w.text();
}

QFuture<Result<QByteArray>> ExamList::fullExamText() const
{
    // A non-null field wins even when it is empty, so an empty container text comes back as empty
    // bytes and is not fetched.
    if (!full_exam.isNull())
        return QtFuture::makeReadyFuture(Result<QByteArray>(full_exam.toUtf8()));
    // Only a record listed without its text carries a reference; the text is then read on the
    // database thread.
    if (full_exam_ref)
        return FullExamText::fetch(*full_exam_ref);
    return QtFuture::makeReadyFuture(Result<QByteArray>::failure(QStringLiteral("the exam has no exam text")));
}
