#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

/// @brief Compact, order-keeping JSON writer: non-ASCII stays UTF-8, reals keep a fraction (1.0).
class JsonWriter
{
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter &) = delete;
    JsonWriter &operator=(const JsonWriter &) = delete;

    /// @brief Pre-sizes the output buffer.
    void reserve(size_t bytes);

    void startObject();
    void endObject();
    void startArray();
    void endArray();
    void key(const char *name);

    void null();
    void string(const QString &value); ///< a null QString is written as null
    void integer(std::optional<qint64> value);
    void boolean(bool value);
    void boolean(std::optional<bool> value);
    void real(double value);

    /// @brief The text written so far.
    QByteArray text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
