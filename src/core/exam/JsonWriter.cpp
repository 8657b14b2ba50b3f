/*
 * Wraps a rapidjson Writer over a StringBuffer behind a private Impl, so callers emit JSON as a
 * sequence of start, key and value calls and take the text at the end. Absent values become JSON
 * null: a null QString, or an empty optional integer or boolean.
 */
#include "exam/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>

struct JsonWriter::Impl
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
    // Reused for each string's UTF-8 bytes, so its storage serves later strings instead of being
    // reallocated for each one.
    QByteArray scratch;
};

JsonWriter::JsonWriter() : d(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::reserve(size_t bytes)
{
    d->buffer.Reserve(bytes);
}

void JsonWriter::startObject() { d->writer.StartObject(); }
void JsonWriter::endObject() { d->writer.EndObject(); }
void JsonWriter::startArray() { d->writer.StartArray(); }
void JsonWriter::endArray() { d->writer.EndArray(); }

void JsonWriter::key(const char *name)
{
    // The name must be NUL-terminated, since its length is measured with strlen.
    d->writer.Key(name, static_cast<rapidjson::SizeType>(std::strlen(name)));
}

void JsonWriter::null() { d->writer.Null(); }

void JsonWriter::string(const QString &value)
{
    // Only a null QString writes null; an empty but non-null one writes "".
    if (value.isNull()) {
        d->writer.Null();
        return;
    }
    d->scratch = value.toUtf8();
    d->writer.String(d->scratch.constData(), static_cast<rapidjson::SizeType>(d->scratch.size()));
}

void JsonWriter::integer(std::optional<qint64> value)
{
    if (value)
        d->writer.Int64(*value);
    else
        d->writer.Null();
}

void JsonWriter::boolean(bool value) { d->writer.Bool(value); }

void JsonWriter::boolean(std::optional<bool> value)
{
    if (value)
        d->writer.Bool(*value);
    else
        d->writer.Null();
}

void JsonWriter::real(double value) { d->writer.Double(value); }

QByteArray JsonWriter::text() const
{
    // A copy of the output so far; taken before the outer object or array is closed, it is
    // incomplete JSON.
    return QByteArray(d->buffer.GetString(), static_cast<qsizetype>(d->buffer.GetSize()));
}
