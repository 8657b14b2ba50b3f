/*
 * Hashes passwords with PBKDF2-HMAC-SHA256 through OpenSSL and checks them later: make draws a
 * 16-byte salt and derives a 32-byte key, and verify derives again with the stored salt and
 * iteration count and compares.
 */
#include "PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray pass = password.toUtf8();
    // 32 bytes is the SHA-256 output size; an OpenSSL failure returns an empty array, which verify
    // never matches.
    QByteArray out(32, '\0');
    if (PKCS5_PBKDF2_HMAC(pass.constData(), int(pass.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), int(out.size()),
                          reinterpret_cast<unsigned char *>(out.data())) != 1)
        return {};
    return out;
}

} // namespace

QByteArray PasswordHash::randomBytes(int n)
{
    QByteArray bytes(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), n) != 1)
        qFatal("the system's random generator failed");
    return bytes;
}

PasswordHash::Stored PasswordHash::make(const QString &password, int iterations)
{
    Stored s;
    s.salt = randomBytes(16);
    s.iterations = iterations;
    s.hash = derive(password, s.salt, iterations);
    return s;
}

bool PasswordHash::verify(const QString &password, const Stored &stored)
{
    // Malformed records are refused before the costly derivation runs.
    if (stored.hash.size() != 32 || stored.iterations <= 0)
        return false;
    const QByteArray h = derive(password, stored.salt, stored.iterations);
    return h.size() == stored.hash.size() && CRYPTO_memcmp(h.constData(), stored.hash.constData(), h.size()) == 0;
}

QString PasswordHash::randomPassword(int length)
{
    static const char letters[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ";
    static const char digits[] = "23456789";
    const QByteArray r = randomBytes(length);
    QString out;
    for (int i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(r[i]);
        // Two fixed places keep both kinds present, so the password passes the client's check.
        if (i == 1 || i == length - 2 || (i % 3 == 2))
            out += QLatin1Char(digits[b % (sizeof(digits) - 1)]);
        else
            out += QLatin1Char(letters[b % (sizeof(letters) - 1)]);
    }
    return out;
}
