/*
 * Implements AES in ECB mode with Base64 text, using a cipher library that cryptoLibrary loads on
 * demand; when that library is missing, calls return CipherFailure. A mutex guards the single
 * process-wide key: initAes replaces it, and currentKey copies it out for encryptAes and
 * decryptAes. encrypt writes the ciphertext straight into a Base64 buffer whose size is computed
 * up front. decryptInto first applies the strict checkBase64 test, then decodes and decrypts in
 * place in a buffer the caller owns, and decrypt wraps it with a fresh buffer. Each call owns its
 * cipher context through CtxPtr, which frees it on every return path.
 */
#include "exam/EncryptUtils.h"

#include "app/CryptoLibrary.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Guards keyAes; both initAes and currentKey take the lock, so a reader never sees a half-written
// key.
QMutex keyMutex;
std::optional<QByteArray> keyAes;

bool hasKeyLength(qsizetype keyLength)
{
    return keyLength == 16 || keyLength == 24 || keyLength == 32;
}

// Only these three lengths map to a cipher. encrypt and decryptInto check hasKeyLength first, so
// they never reach the null default.
const EVP_CIPHER *cipherFor(const CryptoFunctions &c, qsizetype keyLength)
{
    switch (keyLength) {
    case 16: return c.EVP_aes_128_ecb();
    case 24: return c.EVP_aes_192_ecb();
    case 32: return c.EVP_aes_256_ecb();
    default: return nullptr;
    }
}

// The free function comes from the loaded library, so the deleter carries the function table it
// has to call through.
struct CtxDeleter
{
    const CryptoFunctions *c;
    void operator()(EVP_CIPHER_CTX *ctx) const { c->EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

QString noCipherLibrary()
{
    return QStringLiteral("the cipher library could not be loaded (%1)").arg(cryptoLibrary().error());
}

// '=' is left out of the alphabet on purpose, because checkBase64 strips trailing padding before
// scanning.
constexpr bool isBase64Char(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Index of the first byte outside the Base64 alphabet (without "="), or n.
qsizetype firstNonBase64(const unsigned char *p, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a byte passes when it lies in A-Z, a-z, 0-9 or is '+' or '/'.
    const auto inRange = [](__m128i v, char lo, char hi) {
        // Signed compares work here because every accepted byte is ASCII.
        return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(char(lo - 1))), _mm_cmplt_epi8(v, _mm_set1_epi8(char(hi + 1))));
    };
    // A byte of 0x80 or above is negative as a signed value, so it fails every range test and
    // marks its lane as bad.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        __m128i ok = _mm_or_si128(inRange(v, 'A', 'Z'), inRange(v, 'a', 'z'));
        ok = _mm_or_si128(ok, inRange(v, '0', '9'));
        ok = _mm_or_si128(ok, _mm_cmpeq_epi8(v, _mm_set1_epi8('+')));
        ok = _mm_or_si128(ok, _mm_cmpeq_epi8(v, _mm_set1_epi8('/')));
        // A failing lane ends the vector loop without advancing i, so the scalar loop rescans
        // those 16 bytes and reports the exact offset.
        if (_mm_movemask_epi8(ok) != 0xFFFF)
            break;
    }
#endif
    for (; i < n; ++i) {
        if (!isBase64Char(p[i]))
            return i;
    }
    return n;
}

// Names a byte for an error message: whitespace gets a word, control and non-ASCII bytes are shown
// in hex (for example a tab becomes "byte 0x09"), and any other byte is shown quoted.
QString describeChar(unsigned char c)
{
    if (c == '\n')
        return QStringLiteral("a line break");
    if (c == '\r')
        return QStringLiteral("a carriage return");
    if (c == ' ')
        return QStringLiteral("a blank");
    if (c < 0x20 || c >= 0x7f)
        return QStringLiteral("byte 0x%1").arg(c, 2, 16, QLatin1Char('0'));
    return QStringLiteral("'%1'").arg(QLatin1Char(char(c)));
}

} // namespace

bool EncryptUtils::isValidKey(const QByteArray &key)
{
    return hasKeyLength(key.size());
}

bool EncryptUtils::initAes(const QString &key)
{
    // A key is counted in characters; only an ASCII key has as many bytes.
    const QByteArray bytes = key.toUtf8();
    // The length comparison also rejects non-ASCII text, because such characters take more UTF-8
    // bytes than UTF-16 units.
    if (key.size() != bytes.size() || !isValidKey(bytes))
        return false;
    QMutexLocker lock(&keyMutex);
    keyAes = bytes;
    return true;
}

std::optional<QByteArray> EncryptUtils::currentKey()
{
    QMutexLocker lock(&keyMutex);
    return keyAes;
}

Result<bool> EncryptUtils::checkBase64(QByteArrayView text)
{
    const qsizetype n = text.size();
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    // The most common damage is a line break added by an editor: name it as such.
    if (n > 0 && (p[n - 1] == '\n' || p[n - 1] == '\r'))
        return Result<bool>::failure(QStringLiteral("invalid Base64: trailing %1").arg(describeChar(p[n - 1])), BadBase64);
    // For example, "QQ==" gives end 2 and pad 2. In "Q===" only two '=' are stripped, so the
    // remaining '=' at offset 1 fails the alphabet check.
    qsizetype end = n;
    // Up to two "=" at the very end.
    qsizetype pad = 0;
    while (pad < 2 && end > 0 && p[end - 1] == '=') {
        --end;
        ++pad;
    }
    if (const qsizetype i = firstNonBase64(p, end); i < end)
        return Result<bool>::failure(
            QStringLiteral("invalid Base64: %1 at offset %2").arg(describeChar(p[i])).arg(i), BadBase64);
    // The length is tested last, so a stray character is reported by its offset rather than as a
    // bad length.
    if (n % 4 != 0)
        return Result<bool>::failure(QStringLiteral("invalid Base64: length %1 is not a multiple of 4").arg(n), BadBase64);
    return true;
}

Result<QByteArray> EncryptUtils::encrypt(const QByteArray &key, QByteArrayView plain)
{
    if (!hasKeyLength(key.size()))
        return Result<QByteArray>::failure(QStringLiteral("no exam key of 16, 24 or 32 bytes is set"), NoKey);
    const CryptoFunctions *c = cryptoLibrary().get();
    if (!c)
        return Result<QByteArray>::failure(noCipherLibrary(), CipherFailure);
    // The earlier length check guarantees this cipher is non-null.
    const EVP_CIPHER *cipher = cipherFor(*c, key.size());
    CtxPtr ctx(c->EVP_CIPHER_CTX_new(), CtxDeleter{c});
    if (!ctx || c->EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()), nullptr) != 1)
        return Result<QByteArray>::failure(QStringLiteral("encryption failed"), CipherFailure);

    // Encrypt and Base64-encode chunk by chunk straight into the output, whose
    // size is known: no second buffer as big as the exam.
    const qsizetype cipherLen = (plain.size() / 16 + 1) * 16;
    // PKCS#7 always adds 1 to 16 bytes of padding. For example, 20 plain bytes give 32 cipher
    // bytes and 4 * ((32 + 2) / 3) = 44 Base64 characters; 16 plain bytes also give 32.
    QByteArray base64(4 * ((cipherLen + 2) / 3), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(base64.data());
    constexpr int chunk = 48 * 1024; // a multiple of 3 and of 16
    // The 32 spare bytes hold what EncryptUpdate may release beyond take, which is a block it held
    // back, plus the final padded block.
    unsigned char buffer[chunk + 32];
    int pending = 0; // encrypted bytes in buffer not yet encoded
    qsizetype written = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(plain.data());
    qsizetype offset = 0;
    const auto flush = [&](bool last) {
        // Mid-stream, only whole groups of 3 bytes are encoded, so no '=' appears inside the text.
        // The 0 to 2 leftover bytes move to the front of the buffer for the next round.
        const int whole = last ? pending : pending / 3 * 3;
        written += c->EVP_EncodeBlock(out + written, buffer, whole);
        std::memmove(buffer, buffer + whole, size_t(pending - whole));
        pending -= whole;
    };
    while (offset < plain.size()) {
        // take is capped at chunk - pending, so the new bytes plus the leftovers never pass the
        // chunk size.
        const int take = int(std::min<qsizetype>(chunk - pending, plain.size() - offset));
        int n = 0;
        if (c->EVP_EncryptUpdate(ctx.get(), buffer + pending, &n, in + offset, take) != 1)
            return Result<QByteArray>::failure(QStringLiteral("encryption failed"), CipherFailure);
        pending += n;
        offset += take;
        flush(false);
    }
    int n = 0;
    if (c->EVP_EncryptFinal_ex(ctx.get(), buffer + pending, &n) != 1)
        return Result<QByteArray>::failure(QStringLiteral("encryption failed"), CipherFailure);
    pending += n;
    flush(true);
    // written ends where the last encoded group ends.
    base64.truncate(written);
    return base64;
}

Result<qsizetype> EncryptUtils::decryptInto(const QByteArray &key, QByteArrayView base64, QByteArray &buffer, qsizetype padding)
{
    if (!hasKeyLength(key.size()))
        return Result<qsizetype>::failure(QStringLiteral("no exam key of 16, 24 or 32 bytes is set"), NoKey);
    if (auto check = checkBase64(base64); !check)
        return Result<qsizetype>::failure(check.error(), check.code());

    // checkBase64 has already confined '=' to the last two places, so looking at those two
    // positions is enough to count the padding.
    qsizetype pad = 0;
    if (base64.size() >= 1 && base64[base64.size() - 1] == '=')
        ++pad;
    if (base64.size() >= 2 && base64[base64.size() - 2] == '=')
        ++pad;
    // For example, 44 characters with one '=' give 33 - 1 = 32 bytes, which is two blocks. Empty
    // text gives 0 and fails below.
    const qsizetype rawLen = base64.size() / 4 * 3 - pad;
    if (rawLen % 16 != 0 || rawLen == 0)
        return Result<qsizetype>::failure(
            QStringLiteral("ciphertext length %1 is not a whole number of 16-byte blocks").arg(rawLen), BadLength);

    // Decode and decrypt in one buffer (ECB may work in place), with room for
    // the caller's padding after the plaintext.
    const qsizetype needed = base64.size() / 4 * 3 + 16 + padding;
    // The buffer only grows, so a buffer reused across calls keeps its largest size.
    if (buffer.size() < needed)
        buffer.resize(needed);
    const CryptoFunctions *c = cryptoLibrary().get();
    if (!c)
        return Result<qsizetype>::failure(noCipherLibrary(), CipherFailure);
    auto *out = reinterpret_cast<unsigned char *>(buffer.data());
    // EVP_DecodeBlock also emits filler bytes for the '=' characters, which is why rawLen, not its
    // return value, is passed to the cipher.
    if (c->EVP_DecodeBlock(out, reinterpret_cast<const unsigned char *>(base64.data()), int(base64.size())) < 0)
        return Result<qsizetype>::failure(QStringLiteral("invalid Base64"), BadBase64);
    CtxPtr ctx(c->EVP_CIPHER_CTX_new(), CtxDeleter{c});
    int len1 = 0;
    int len2 = 0;
    // Input and output are the same pointer, so the plaintext overwrites the decoded ciphertext.
    if (!ctx || c->EVP_DecryptInit_ex(ctx.get(), cipherFor(*c, key.size()), nullptr, reinterpret_cast<const unsigned char *>(key.constData()), nullptr) != 1
        || c->EVP_DecryptUpdate(ctx.get(), out, &len1, out, int(rawLen)) != 1)
        return Result<qsizetype>::failure(QStringLiteral("decryption failed"), CipherFailure);
    // The final step checks and removes the PKCS#7 padding, so a wrong key usually fails here
    // rather than earlier.
    if (c->EVP_DecryptFinal_ex(ctx.get(), out + len1, &len2) != 1)
        return Result<qsizetype>::failure(QStringLiteral("bad padding after decryption (wrong key, or a damaged or truncated file)"),
                                          BadPadding);
    const qsizetype plainLen = len1 + len2;
    // Zeroes padding + 1 bytes after the plaintext, capped at the end of the buffer. For example,
    // with plainLen 20 in a 57-byte buffer and padding 8, it clears min(9, 37) = 9 bytes.
    std::memset(buffer.data() + plainLen, 0, size_t(std::min(padding + 1, buffer.size() - plainLen)));
    return plainLen;
}

Result<QByteArray> EncryptUtils::decrypt(const QByteArray &key, QByteArrayView base64, qsizetype padding)
{
    QByteArray plain;
    const auto n = decryptInto(key, base64, plain, padding);
    if (!n)
        return Result<QByteArray>::failure(n.error(), n.code());
    plain.truncate(n.value()); // keeps the capacity, so the padding stays readable
    return plain;
}

Result<QString> EncryptUtils::encryptAes(const QString &plain)
{
    // The key is copied under the lock, so a later initAes cannot change it in the middle of this
    // call.
    const auto key = currentKey();
    if (!key)
        return Result<QString>::failure(QStringLiteral("no key of 16, 24 or 32 bytes is set"), NoKey);
    auto r = encrypt(*key, plain.toUtf8());
    if (!r)
        return Result<QString>::failure(r.error(), r.code());
    // Base64 output is ASCII, so converting it from Latin-1 is exact.
    return QString::fromLatin1(r.value());
}

Result<QString> EncryptUtils::decryptAes(const QString &base64)
{
    const auto key = currentKey();
    if (!key)
        return Result<QString>::failure(QStringLiteral("no key of 16, 24 or 32 bytes is set"), NoKey);
    // Anything outside Latin-1 cannot be Base64; keep it visible to the check.
    const QByteArray text = base64.toUtf8();
    auto r = decrypt(*key, text);
    if (!r)
        return Result<QString>::failure(r.error(), r.code());
    return QString::fromUtf8(r.value()); // invalid sequences become U+FFFD
}

EncryptUtils::PoolJobScope::~PoolJobScope()
{
    // Only a thread that could have used the library has anything of it to free.
    if (const CryptoFunctions *c = cryptoLibrary().ifLoaded())
        c->OPENSSL_thread_stop();
}
