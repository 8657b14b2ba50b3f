#pragma once

#include <QString>

#include <optional>
#include <utility>

/// @brief A value or the text of the error that prevented it; nothing here throws.
template<typename T>
class Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    /// @brief A failure with its text and an optional code that callers may switch on.
    static Result failure(QString error, int code = 0)
    {
        Result r;
        r.m_error = std::move(error);
        r.m_code = code;
        return r;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }
    const QString &error() const { return m_error; }
    int code() const { return m_code; }

private:
    Result() = default;
    std::optional<T> m_value;
    QString m_error;
    int m_code = 0;
};

/// @brief The outcome of an operation without a value.
class Status
{
public:
    static Status success() { return Status(); }
    /// @brief A failure with its text and an optional code that callers may switch on.
    static Status failure(QString error, int code = 0)
    {
        Status s;
        s.m_ok = false;
        s.m_error = std::move(error);
        s.m_code = code;
        return s;
    }
    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString &error() const { return m_error; }
    int code() const { return m_code; }

private:
    bool m_ok = true;
    QString m_error;
    int m_code = 0;
};
