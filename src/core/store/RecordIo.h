#pragma once

#include "app/Result.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <limits>
#include <memory>
#include <optional>

// Shared pieces of the library and attempt records: the ordered row form, the
// reference to an exam text left in the database, and a type-checked reader
// that works over a map as well as over a database statement.

/// @brief A row as ordered (column, value) pairs; an invalid QVariant is NULL.
using Row = QList<QPair<QString, QVariant>>;

/// @brief Where the `full_exam` text of a record that was read without it lives.
struct FullExamRef
{
    enum Table { List, History };
    Table table = History;
    qint64 id = 0;
};

/// @brief Reading a `full_exam` text left in the database, on the database thread (DbHelper's
/// fetchFullExam and fetchFullExamToTake), for the records that were listed without it.
namespace FullExamText {
QFuture<Result<QByteArray>> fetch(const FullExamRef &ref);
QFuture<Result<std::shared_ptr<QByteArray>>> fetchToTake(const FullExamRef &ref);
} // namespace FullExamText

/// @brief Values of one row by column position, with their stored kind.
class FieldSource
{
public:
    enum Kind { Absent, Integer, Text, Other };
    virtual ~FieldSource() = default;
    virtual Kind kind(int column) const = 0;
    virtual qint64 integer(int column) const = 0;
    virtual QString text(int column) const = 0;
};

/// @brief A FieldSource over a map keyed by column name (a decoded row or JSON object).
class MapFieldSource final : public FieldSource
{
public:
    MapFieldSource(const QVariantMap &map, const char *const *names) : m_map(map), m_names(names) {}

    Kind kind(int column) const override { return kindOf(value(column)); }
    qint64 integer(int column) const override { return value(column).toLongLong(); }
    QString text(int column) const override
    {
        QString s = value(column).toString();
        if (s.isNull())
            s = QString(QLatin1String("")); // a present empty text stays present
        return s;
    }

    /// @brief The kind of a variant as a column value: integral numbers are integers.
    static Kind kindOf(const QVariant &v)
    {
        if (!v.isValid() || v.isNull())
            return Absent;
        switch (v.typeId()) {
        case QMetaType::QString:
            return Text;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return Integer;
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            return v.toULongLong() <= quint64(std::numeric_limits<qint64>::max()) ? Integer : Other;
        case QMetaType::Double: {
            // JSON numbers may arrive as reals; only whole ones are integers.
            const double d = v.toDouble();
            // In range before the conversion: converting a real beyond it (or NaN) is undefined.
            return (d >= -9.2e18 && d <= 9.2e18 && d == double(qint64(d))) ? Integer : Other;
        }
        default:
            return Other;
        }
    }

private:
    QVariant value(int column) const { return m_map.value(QLatin1String(m_names[column])); }
    const QVariantMap &m_map;
    const char *const *m_names;
};

/// @brief Reads typed fields from a FieldSource and remembers the first type error.
class FieldReader
{
public:
    FieldReader(const FieldSource &source, const char *table, const char *const *names)
        : m_source(source), m_table(table), m_names(names)
    {
    }

    void integer(int column, std::optional<qint64> &out)
    {
        if (!m_error.isNull())
            return;
        switch (m_source.kind(column)) {
        case FieldSource::Absent: out.reset(); break;
        case FieldSource::Integer: out = m_source.integer(column); break;
        default: fail(column, "an integer");
        }
    }

    void text(int column, QString &out)
    {
        if (!m_error.isNull())
            return;
        switch (m_source.kind(column)) {
        case FieldSource::Absent: out = QString(); break;
        case FieldSource::Text: out = m_source.text(column); break;
        default: fail(column, "a text");
        }
    }

    bool ok() const { return m_error.isNull(); }
    const QString &error() const { return m_error; }

private:
    void fail(int column, const char *expected)
    {
        m_error = QStringLiteral("%1.%2 is not %3")
                      .arg(QLatin1String(m_table), QLatin1String(m_names[column]), QLatin1String(expected));
    }

    const FieldSource &m_source;
    const char *m_table;
    const char *const *m_names;
    QString m_error;
};

namespace RowValue {
/// @brief A column value: absent becomes NULL.
inline QVariant of(const std::optional<qint64> &v) { return v ? QVariant(*v) : QVariant(); }
inline QVariant of(const QString &v) { return v.isNull() ? QVariant() : QVariant(v); }
} // namespace RowValue
