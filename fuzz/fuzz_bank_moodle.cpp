// Fuzzes the moodle reader of the bank converter through the converter itself.
#include "FuzzBank.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    FuzzBank::check(bytes, QStringLiteral("bank.xml"));
    return 0;
}
