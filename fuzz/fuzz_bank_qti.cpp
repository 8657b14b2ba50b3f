// Fuzzes the QTI reader of the bank converter through the converter itself: items, and
// content packages (a ZIP read with libzip) when the bytes start like one.
#include "FuzzBank.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    FuzzBank::check(bytes, QStringLiteral("item.xml"));
    return 0;
}
