#include "app/JsonWriter.h"

#include <QStringEncoder>
#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

// A small compact writer. It keeps keys in the order written, leaves non-ASCII
// text as UTF-8 and writes reals with a fraction (1.0). Text is encoded
// straight into the output and escaped only where a byte needs it, which is
// what makes writing a big exam cheap.

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

constexpr auto makeEscapeTable()
{
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 0x20; ++c)
        t[size_t(c)] = 1;
    t['"'] = 1;
    t['\\'] = 1;
    return t;
}
constexpr auto escapeTable = makeEscapeTable();

// Whether any of eight bytes is a control character, '"' or '\'. May report a
// byte above a true hit as well, never misses one.
inline bool mayNeedEscape(quint64 x)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    const auto hasZero = [](quint64 v) { return (v - ones) & ~v & highs; };
    return ((x - ones * 0x20) & ~x & highs) | hasZero(x ^ (ones * '"')) | hasZero(x ^ (ones * '\\'));
}

// Index of the first byte that needs escaping, or n.
qsizetype firstEscape(const char *p, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 x;
        std::memcpy(&x, p + i, 8);
        if (mayNeedEscape(x))
            break;
    }
    for (; i < n; ++i) {
        if (escapeTable[static_cast<unsigned char>(p[i])])
            return i;
    }
    return n;
}

} // namespace

struct JsonWriter::Impl
{
    QByteArray buf;
    qsizetype len = 0;
    // One flag per open object or array: whether a value was written in it.
    QVarLengthArray<bool, 32> hasValue;
    bool afterKey = false;
    QStringEncoder encoder{QStringEncoder::Utf8};
    QByteArray scratch;

    char *ensure(qsizetype n)
    {
        if (len + n > buf.size())
            buf.resize(std::max<qsizetype>(buf.size() * 2, len + n + 4096));
        return buf.data() + len;
    }
    void put(char c)
    {
        *ensure(1) = c;
        ++len;
    }
    void put(const char *p, qsizetype n)
    {
        std::memcpy(ensure(n), p, size_t(n));
        len += n;
    }

    void separator()
    {
        if (afterKey) {
            afterKey = false;
            return;
        }
        if (!hasValue.isEmpty()) {
            if (hasValue.last())
                put(',');
            hasValue.last() = true;
        }
    }

    // Writes bytes that are already UTF-8, escaping from `from` on.
    void putEscaped(const char *p, qsizetype n, qsizetype from)
    {
        put(p, from);
        qsizetype start = from;
        for (qsizetype i = from; i < n; ++i) {
            const auto c = static_cast<unsigned char>(p[i]);
            if (!escapeTable[c])
                continue;
            put(p + start, i - start);
            start = i + 1;
            switch (c) {
            case '"': put("\\\"", 2); break;
            case '\\': put("\\\\", 2); break;
            case '\n': put("\\n", 2); break;
            case '\r': put("\\r", 2); break;
            case '\t': put("\\t", 2); break;
            case '\b': put("\\b", 2); break;
            case '\f': put("\\f", 2); break;
            default: {
                const char esc[6] = {'\\', 'u', '0', '0', hexDigits[c >> 4], hexDigits[c & 15]};
                put(esc, 6);
            }
            }
        }
        put(p + start, n - start);
    }

    void putString(QStringView s)
    {
        put('"');
        // Encode in place; in the rare text that needs escaping, redo it from a copy.
        char *begin = ensure(encoder.requiredSpace(s.size()));
        char *end = encoder.appendToBuffer(begin, s);
        const qsizetype n = end - begin;
        const qsizetype hit = firstEscape(begin, n);
        if (hit == n) {
            len += n;
        } else {
            scratch = QByteArray(begin, n);
            putEscaped(scratch.constData(), n, hit);
        }
        put('"');
    }
};

JsonWriter::JsonWriter() : d(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::reserve(size_t bytes)
{
    if (qsizetype(bytes) > d->buf.size())
        d->buf.resize(qsizetype(bytes));
}

void JsonWriter::startObject()
{
    d->separator();
    d->put('{');
    d->hasValue.append(false);
}

void JsonWriter::endObject()
{
    d->hasValue.removeLast();
    d->put('}');
}

void JsonWriter::startArray()
{
    d->separator();
    d->put('[');
    d->hasValue.append(false);
}

void JsonWriter::endArray()
{
    d->hasValue.removeLast();
    d->put(']');
}

void JsonWriter::key(const char *name)
{
    d->separator();
    d->put('"');
    const qsizetype n = qsizetype(std::strlen(name));
    d->putEscaped(name, n, firstEscape(name, n));
    d->put("\":", 2);
    d->afterKey = true;
}

void JsonWriter::null()
{
    d->separator();
    d->put("null", 4);
}

void JsonWriter::string(const QString &value)
{
    if (value.isNull()) {
        null();
        return;
    }
    d->separator();
    d->putString(value);
}

void JsonWriter::integer(std::optional<qint64> value)
{
    if (!value) {
        null();
        return;
    }
    d->separator();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, *value);
    d->put(buf, r.ptr - buf);
}

void JsonWriter::boolean(bool value)
{
    d->separator();
    if (value)
        d->put("true", 4);
    else
        d->put("false", 5);
}

void JsonWriter::boolean(std::optional<bool> value)
{
    if (value)
        boolean(*value);
    else
        null();
}

void JsonWriter::real(double value)
{
    d->separator();
    if (!std::isfinite(value)) { // JSON has no form for these
        d->put("null", 4);
        return;
    }
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    const std::string_view text(buf, size_t(r.ptr - buf));
    d->put(buf, r.ptr - buf);
    // The shortest form of 1.0 is "1"; a real keeps its fraction.
    if (text.find_first_of(".e") == std::string_view::npos)
        d->put(".0", 2);
}

QByteArray JsonWriter::text() const
{
    QByteArray out = d->buf;
    out.truncate(d->len);
    return out;
}
