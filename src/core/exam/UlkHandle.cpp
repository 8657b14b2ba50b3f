#include "exam/UlkHandle.h"
#include "exam/EncryptUtils.h"

#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

#include <simdjson.h>

namespace {

QByteArray keyInForce()
{
    return EncryptUtils::currentKey().value_or(QByteArray());
}

// Bytes that are not valid UTF-8 are replaced by U+FFFD rather than failing.
void repairUtf8(QByteArray &bytes, qsizetype padding)
{
    if (simdjson::validate_utf8(bytes.constData(), size_t(bytes.size())))
        return;
    QByteArray fixed = QString::fromUtf8(bytes).toUtf8();
    fixed.reserve(fixed.size() + padding);
    std::fill(fixed.data() + fixed.size(), fixed.data() + fixed.capacity(), '\0');
    bytes = std::move(fixed);
}

// The decode scratch (JSON buffer, parse buffers) a thread keeps after a decode that frees its source.
constexpr qsizetype kScratchKeptWhenReleasing = 2 * 1024 * 1024;

} // namespace

Result<QByteArray> UlkHandle::decodeToJson(const QByteArray &key, QByteArrayView container)
{
    auto plain = EncryptUtils::decrypt(key, container, qsizetype(Exam::jsonPadding()));
    if (!plain)
        return plain;
    repairUtf8(plain.value(), qsizetype(Exam::jsonPadding()));
    return plain;
}

Result<Exam> UlkHandle::decodeExam(const QByteArray &key, QByteArrayView container)
{
    return decodeExamReleasing(key, container, nullptr);
}

Result<Exam> UlkHandle::decodeExam(const QByteArray &key, QByteArray &&container)
{
    QByteArray text = std::move(container);
    return decodeExamReleasing(key, text, &text);
}

Result<Exam> UlkHandle::decodeExamReleasing(const QByteArray &key, QByteArrayView container, QByteArray *source)
{
    // The decrypted JSON is only needed while the tree is built: reuse one
    // buffer per thread rather than fault in a fresh one for every big exam.
    thread_local QByteArray buffer;
    // Whatever the outcome: a failed decode gives its buffer back, and so does an unusually large exam.
    // A decode that frees its source is one whose tree will be held for a while (an attempt being
    // opened): it keeps no scratch beyond a small exam's, so the tree is not held on top of it.
    bool keep = false;
    const qsizetype keepUpTo = source ? kScratchKeptWhenReleasing : 64 * 1024 * 1024;
    const auto giveBack = qScopeGuard([&keep, keepUpTo]() {
        if (!keep || buffer.capacity() > keepUpTo)
            buffer = QByteArray();
        Exam::releaseParseBuffers(size_t(keepUpTo));
    });
    const qsizetype padding = qsizetype(Exam::jsonPadding());
    const auto n = EncryptUtils::decryptInto(key, container, buffer, padding);
    if (source)
        *source = QByteArray(); // the container is no longer needed once decrypted
    if (!n)
        return Result<Exam>::failure(n.error(), n.code());
    const char *json = buffer.constData();
    qsizetype size = n.value();
    QByteArray repaired;
    if (!simdjson::validate_utf8(json, size_t(size))) {
        repaired = QString::fromUtf8(json, size).toUtf8();
        repaired.reserve(repaired.size() + padding);
        std::fill(repaired.data() + repaired.size(), repaired.data() + repaired.capacity(), '\0');
        json = repaired.constData();
        size = repaired.size();
    }
    auto exam = Exam::fromPaddedJson(json, size_t(size));
    keep = exam.ok();
    if (!exam)
        return Result<Exam>::failure(exam.error(), exam.error().startsWith(QLatin1String("not JSON")) ? NotJson : NotExam);
    return exam;
}

Result<QByteArray> UlkHandle::encodeExam(const QByteArray &key, const Exam &exam)
{
    return EncryptUtils::encrypt(key, exam.toJson());
}

QFuture<Result<QString>> UlkHandle::decodeULK(const QString &container)
{
    return QtConcurrent::run([key = keyInForce(), text = container.toUtf8()]() -> Result<QString> {
        EncryptUtils::PoolJobScope scope;
        auto json = decodeToJson(key, text);
        if (!json)
            return Result<QString>::failure(json.error(), json.code());
        return QString::fromUtf8(json.value());
    });
}

QFuture<Result<QString>> UlkHandle::encodeULK(const QString &json)
{
    return QtConcurrent::run([key = keyInForce(), text = json.toUtf8()]() -> Result<QString> {
        EncryptUtils::PoolJobScope scope;
        auto r = EncryptUtils::encrypt(key, text);
        if (!r)
            return Result<QString>::failure(r.error(), r.code());
        return QString::fromLatin1(r.value());
    });
}

QFuture<Result<Exam>> UlkHandle::jsonDecodeULK(const QByteArray &container)
{
    return QtConcurrent::run([key = keyInForce(), container]() {
        EncryptUtils::PoolJobScope scope;
        return decodeExam(key, container);
    });
}

QFuture<Result<Exam>> UlkHandle::jsonDecodeULK(const QString &container)
{
    return jsonDecodeULK(container.toUtf8());
}

QFuture<Result<QString>> UlkHandle::jsonEncodeULK(const Exam &exam)
{
    return QtConcurrent::run([key = keyInForce(), exam]() -> Result<QString> {
        EncryptUtils::PoolJobScope scope;
        auto r = encodeExam(key, exam);
        if (!r)
            return Result<QString>::failure(r.error(), r.code());
        return QString::fromLatin1(r.value());
    });
}
