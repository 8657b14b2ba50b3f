#pragma once

// What the bank readers' fuzz targets share: a GUI application without a screen (the
// converter paints label pictures), and the checks every conversion must pass.

#include "bank/BankConverter.h"
#include "exam/Exam.h"
#include "exam/SafeName.h"

#include <QGuiApplication>

#include <cstdlib>

namespace FuzzBank {

inline void ensureApp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

/// @brief Converts the bytes under a file name; whatever comes out must be an exam the
/// program reads back, with safe picture names, or a failure that names a file.
inline void check(const QByteArray &bytes, const QString &fileName)
{
    ensureApp();
    const BankConversion c = BankConverter::convert(bytes, fileName);
    if (!c.ok()) {
        if (c.failure.file.isEmpty() && c.failure.code != BankFailure::UnknownFormat)
            std::abort();
        return;
    }
    const QByteArray json = c.exam.toJson();
    const auto again = Exam::fromJson(json);
    if (!again.ok() || again->toJson() != json)
        std::abort();
    if (c.converted != again->questionCount())
        std::abort();
    for (const BankPicture &p : c.pictures)
        if (!SafeName::isSafe(p.fileName) || p.bytes.isEmpty())
            std::abort();
}

} // namespace FuzzBank
