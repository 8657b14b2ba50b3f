#pragma once

#include <QByteArray>
#include <QString>

/// @brief Salted PBKDF2-HMAC-SHA256 password hashes.
namespace PasswordHash {

inline constexpr int defaultIterations = 100000;

/// @brief A stored hash: its salt, iteration count and derived key.
struct Stored
{
    QByteArray salt;
    int iterations = defaultIterations;
    QByteArray hash;
};

/// @brief Hashes a password with a fresh random salt.
Stored make(const QString &password, int iterations = defaultIterations);
/// @brief Whether the password matches, compared in constant time.
bool verify(const QString &password, const Stored &stored);
/// @brief Random bytes from the system's generator.
QByteArray randomBytes(int n);
/// @brief A random password of letters and digits (both kinds present), `length` characters.
QString randomPassword(int length = 12);

} // namespace PasswordHash
