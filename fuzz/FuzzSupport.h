#pragma once

// What the fuzz targets share: the test key, an application object and the English
// texts for the session classes, and the model's round trip.

#include "exam/Exam.h"
#include "text/S.h"

#include <QCoreApplication>

#include <cstdlib>

namespace FuzzSupport {

inline const QByteArray &key()
{
    static const QByteArray k = QByteArrayLiteral("0123456789abcdef0123456789ABCDEF");
    return k;
}

/// @brief The session classes start timers and connect signals: they need an application.
inline void ensureApp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv);
        S::load(QStringLiteral("en")); // the texts the pages read (toasts, accessible names)
    }
}

/// @brief What the model writes, it must read back to the same text.
inline void checkRoundTrip(const Exam &exam)
{
    const QByteArray once = exam.toJson();
    const auto again = Exam::fromJson(once);
    if (!again.ok() || again->toJson() != once)
        std::abort();
}

/// @brief Reads the fuzz input as bytes; `split` at the first NUL gives the part before and after.
struct Input
{
    QByteArrayView head;
    QByteArrayView tail;
};

inline Input split(const uint8_t *data, size_t size)
{
    const QByteArrayView all(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = all.indexOf('\0');
    if (nul < 0)
        return {all, {}};
    return {all.first(nul), all.sliced(nul + 1)};
}

} // namespace FuzzSupport
