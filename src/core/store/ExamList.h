#pragma once

#include "app/Result.h"
#include "store/RecordIo.h"

#include <QFuture>
#include <QString>
#include <QVariantMap>

#include <iterator>
#include <optional>

/// @brief One exam of the library: a row of `exam_list`.
class ExamList
{
public:
    /// @brief The columns, in the order of toMap.
    static constexpr const char *columns[] = {"id", "exam_code", "exam_filename", "exam_imagepath",
                                              "exam_import_date", "exam_title", "exam_uniquecode",
                                              "exam_version", "full_exam", "exam_length"};
    static constexpr int columnCount = int(std::size(columns));
    static constexpr int fullExamColumn = 8;

    std::optional<qint64> id;
    QString exam_code;
    QString exam_filename;
    QString exam_imagepath;
    std::optional<qint64> exam_import_date;
    QString exam_title;
    QString exam_uniquecode;
    QString exam_version;
    QString full_exam; ///< the imported file's container text; null when the row was listed without it
    std::optional<qint64> exam_length;

    /// @brief Set when the record was read without its `full_exam`: where to fetch it.
    std::optional<FullExamRef> full_exam_ref;

    /// @brief Reads a row; a value of the wrong type fails the read.
    static Result<ExamList> fromMap(const QVariantMap &row);
    /// @brief As fromMap, over any source of column values.
    static Result<ExamList> fromSource(const FieldSource &source);
    /// @brief The row, columns in table order.
    Row toMap() const;
    /// @brief The row as compact JSON, keys in table order.
    QByteArray toJson() const;

    /// @brief The container text: the field when present, else fetched from the database.
    QFuture<Result<QByteArray>> fullExamText() const;
};
