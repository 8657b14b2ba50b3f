// Fuzzes the two ways outside bytes enter the exam model: a container through
// the codec, and raw JSON through the model. The first byte picks the way.
#include "exam/Exam.h"
#include "exam/UlkHandle.h"

#include <cstdint>
#include <cstdlib>

namespace {
const QByteArray key = QByteArrayLiteral("0123456789abcdef0123456789ABCDEF");

// What the model writes, it must read back to the same text.
void checkRoundTrip(const Exam &exam)
{
    const QByteArray once = exam.toJson();
    const auto again = Exam::fromJson(once);
    if (!again.ok() || again->toJson() != once)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] & 1) {
        const auto exam = Exam::fromJson(rest);
        if (exam.ok())
            checkRoundTrip(exam.value());
    } else {
        const auto exam = UlkHandle::decodeExam(key, rest);
        if (exam.ok())
            checkRoundTrip(exam.value());
    }
    return 0;
}
