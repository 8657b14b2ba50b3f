// decode / encode of a 5,000-question exam against the raw cipher and parser,
// and the memory of the decoded tree against the size of its JSON.
#include "ExamFixtures.h"
#include "exam/EncryptUtils.h"
#include "exam/UlkHandle.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>

#include <malloc.h>

namespace {

// Members are initialized in declaration order, so each one is built from those above it: the
// container is the encrypted JSON, and the cipher is that container with its base64 removed.
struct Workload
{
    QByteArray key = ExamFixtures::testKey();
    QByteArray json = ExamFixtures::generatedExamJson(5000);
    QByteArray container = EncryptUtils::encrypt(key, json).value();
    QByteArray cipher = QByteArray::fromBase64(container);
    Exam exam = Exam::fromJson(json).value();
};

// A function-local static is built once, on the first call, and shared by all five benchmarks;
// each one calls this before its timed loop, so the 5,000-question build is never timed.
const Workload &workload()
{
    static const Workload w;
    return w;
}

// AES-256-ECB in one pass. Output gets 32 extra bytes for the padding block, then shrinks to the
// bytes written. For example, encrypting 100 bytes writes 96 in the update and 16 in the final
// step, giving 112.
QByteArray evp(bool encrypt, const QByteArray &key, const QByteArray &in)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    QByteArray out(in.size() + 32, Qt::Uninitialized);
    int n1 = 0, n2 = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *i = reinterpret_cast<const unsigned char *>(in.constData());
    if (encrypt) {
        EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, k, nullptr);
        EVP_EncryptUpdate(ctx, o, &n1, i, int(in.size()));
        EVP_EncryptFinal_ex(ctx, o + n1, &n2);
    } else {
        EVP_DecryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, k, nullptr);
        EVP_DecryptUpdate(ctx, o, &n1, i, int(in.size()));
        EVP_DecryptFinal_ex(ctx, o + n1, &n2);
    }
    EVP_CIPHER_CTX_free(ctx);
    out.truncate(n1 + n2);
    return out;
}

void decodeOurs(benchmark::State &state)
{
    const auto &w = workload();
    for (auto _ : state) {
        auto exam = UlkHandle::decodeExam(w.key, w.container);
        benchmark::DoNotOptimize(exam);
        // Freeing the tree is not part of decoding it.
        state.PauseTiming();
        // Replacing the result destroys the decoded Exam it held, so the frees land while timing
        // is paused.
        exam = Result<Exam>::failure(QString());
        state.ResumeTiming();
    }
}

void decodeFloor(benchmark::State &state)
{
    const auto &w = workload();
    // The parser is reused across iterations, so its buffers are allocated once. The floor starts
    // from the raw cipher, so it does no base64 decoding.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        const QByteArray plain = evp(false, w.key, w.cipher);
        auto doc = parser.parse(plain.constData(), size_t(plain.size()));
        benchmark::DoNotOptimize(doc);
    }
}

void encodeOurs(benchmark::State &state)
{
    const auto &w = workload();
    for (auto _ : state) {
        auto text = UlkHandle::encodeExam(w.key, w.exam);
        benchmark::DoNotOptimize(text);
    }
}

void encodeFloor(benchmark::State &state)
{
    const auto &w = workload();
    for (auto _ : state) {
        const QByteArray cipher = evp(true, w.key, w.json);
        // Room for 4 characters per started 3-byte group plus the NUL that EVP_EncodeBlock
        // appends. For example, 112 bytes need 4 * 38 + 1 = 153.
        QByteArray base64(4 * ((cipher.size() + 2) / 3) + 1, Qt::Uninitialized);
        EVP_EncodeBlock(reinterpret_cast<unsigned char *>(base64.data()),
                        reinterpret_cast<const unsigned char *>(cipher.constData()), int(cipher.size()));
        benchmark::DoNotOptimize(base64);
    }
}

size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    // Bytes in use from the malloc arenas plus those in separately mmapped blocks.
    return mi.uordblks + mi.hblkhd;
}

void decodeMemory(benchmark::State &state)
{
    const auto &w = workload();
    double treeMB = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = heapInUse();
        auto exam = UlkHandle::decodeExam(w.key, w.container);
        malloc_trim(0);
        // `exam` is still alive here, so the growth since `before` is the heap its decoded tree
        // holds.
        treeMB = double(heapInUse() - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(exam);
    }
    state.counters["ours"] = treeMB;
    state.counters["floor"] = double(w.json.size()) / (1024.0 * 1024.0);
    state.SetLabel("MB of decoded tree against MB of JSON; goal at most 4");
}

} // namespace

BENCHMARK(decodeOurs)->Name("decode/ours")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(decodeFloor)->Name("decode/floor")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(encodeOurs)->Name("encode/ours")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(encodeFloor)->Name("encode/floor")->Unit(benchmark::kMillisecond)->MinTime(1.0);
// A single run is enough, since it reports a memory figure rather than a time.
BENCHMARK(decodeMemory)->Name("decode-memory/report")->Iterations(1);
BENCHMARK_MAIN();
