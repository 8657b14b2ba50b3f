#include "exam/EncryptUtils.h"

#include <QMutex>
#include <QMutexLocker>

#include <openssl/evp.h>

#include <memory>

namespace {

QMutex keyMutex;
std::optional<QByteArray> keyAes;

const EVP_CIPHER *cipherFor(qsizetype keyLength)
{
    switch (keyLength) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
    }
}

struct CtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

constexpr bool isBase64Char(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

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
    return cipherFor(key.size()) != nullptr;
}

bool EncryptUtils::initAes(const QString &key)
{
    // The spec of a key is its character count; only ASCII keys have as many bytes.
    const QByteArray bytes = key.toUtf8();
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
    qsizetype end = n;
    // Up to two "=" at the very end.
    qsizetype pad = 0;
    while (pad < 2 && end > 0 && p[end - 1] == '=') {
        --end;
        ++pad;
    }
    for (qsizetype i = 0; i < end; ++i) {
        if (!isBase64Char(p[i]))
            return Result<bool>::failure(
                QStringLiteral("invalid Base64: %1 at offset %2").arg(describeChar(p[i])).arg(i), BadBase64);
    }
    if (n % 4 != 0)
        return Result<bool>::failure(QStringLiteral("invalid Base64: length %1 is not a multiple of 4").arg(n), BadBase64);
    return true;
}

Result<QByteArray> EncryptUtils::encrypt(const QByteArray &key, QByteArrayView plain)
{
    const EVP_CIPHER *cipher = cipherFor(key.size());
    if (!cipher)
        return Result<QByteArray>::failure(QStringLiteral("no exam key of 16, 24 or 32 bytes is set"), NoKey);
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    QByteArray cipherText(plain.size() + 16, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(cipherText.data());
    int len1 = 0;
    int len2 = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()), nullptr) != 1
        || EVP_EncryptUpdate(ctx.get(), out, &len1, reinterpret_cast<const unsigned char *>(plain.data()), int(plain.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), out + len1, &len2) != 1) {
        return Result<QByteArray>::failure(QStringLiteral("encryption failed"), CipherFailure);
    }
    const int cipherLen = len1 + len2;
    QByteArray base64(4 * ((cipherLen + 2) / 3) + 1, Qt::Uninitialized);
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(base64.data()), out, cipherLen);
    base64.truncate(written);
    return base64;
}

Result<QByteArray> EncryptUtils::decrypt(const QByteArray &key, QByteArrayView base64, qsizetype padding)
{
    const EVP_CIPHER *cipher = cipherFor(key.size());
    if (!cipher)
        return Result<QByteArray>::failure(QStringLiteral("no exam key of 16, 24 or 32 bytes is set"), NoKey);
    if (auto check = checkBase64(base64); !check)
        return Result<QByteArray>::failure(check.error(), check.code());

    qsizetype pad = 0;
    if (base64.size() >= 1 && base64[base64.size() - 1] == '=')
        ++pad;
    if (base64.size() >= 2 && base64[base64.size() - 2] == '=')
        ++pad;
    const qsizetype rawLen = base64.size() / 4 * 3 - pad;
    if (rawLen % 16 != 0 || rawLen == 0)
        return Result<QByteArray>::failure(
            QStringLiteral("ciphertext length %1 is not a whole number of 16-byte blocks").arg(rawLen), BadLength);

    QByteArray raw(base64.size() / 4 * 3 + 1, Qt::Uninitialized);
    if (EVP_DecodeBlock(reinterpret_cast<unsigned char *>(raw.data()),
                        reinterpret_cast<const unsigned char *>(base64.data()), int(base64.size())) < 0)
        return Result<QByteArray>::failure(QStringLiteral("invalid Base64"), BadBase64);

    // Decrypt in place into a buffer with room for the caller's padding.
    QByteArray plain(rawLen + 16 + padding, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len1 = 0;
    int len2 = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()), nullptr) != 1
        || EVP_DecryptUpdate(ctx.get(), out, &len1, reinterpret_cast<const unsigned char *>(raw.constData()), int(rawLen)) != 1)
        return Result<QByteArray>::failure(QStringLiteral("decryption failed"), CipherFailure);
    if (EVP_DecryptFinal_ex(ctx.get(), out + len1, &len2) != 1)
        return Result<QByteArray>::failure(QStringLiteral("bad padding after decryption (wrong key, or a damaged or truncated file)"),
                                           BadPadding);
    const qsizetype plainLen = len1 + len2;
    std::fill(plain.data() + plainLen, plain.data() + plain.size(), '\0');
    plain.truncate(plainLen); // keeps the capacity, so the padding stays readable
    return plain;
}

Result<QString> EncryptUtils::encryptAes(const QString &plain)
{
    const auto key = currentKey();
    if (!key)
        return Result<QString>::failure(QStringLiteral("no key of 16, 24 or 32 bytes is set"), NoKey);
    auto r = encrypt(*key, plain.toUtf8());
    if (!r)
        return Result<QString>::failure(r.error(), r.code());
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
