#pragma once

#include "app/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// @brief AES-ECB with PKCS#7 padding and Base64 text, the cipher of exam files and tokens.
///
/// The process-wide key is whatever the last successful initAes set; it serves the
/// key-in-force calls (encryptAes, decryptAes and UlkHandle's asynchronous ones).
/// The program's own flows never switch it: they pass the exam or token key to the
/// explicit-key calls. Every call builds its own cipher context from a snapshot of
/// the key, so calls on worker threads never see a key change half-way.
class EncryptUtils
{
public:
    /// @brief Why a cipher operation failed.
    enum Error {
        NoKey = 1,     ///< no key of a valid length was ever set
        BadBase64,     ///< a character outside the Base64 alphabet, or a bad length
        BadLength,     ///< the ciphertext is not a whole number of 16-byte blocks
        BadPadding,    ///< wrong key, or a damaged or truncated file
        CipherFailure, ///< the cipher library refused
    };

    /// @brief Sets the key from a 16, 24 or 32 byte text; any other length keeps the previous key.
    static bool initAes(const QString &key);
    /// @brief The key in force, if any.
    static std::optional<QByteArray> currentKey();
    /// @brief Whether a text is usable as a key (16, 24 or 32 bytes of UTF-8).
    static bool isValidKey(const QByteArray &key);

    /// @brief Base64 text of the encryption of the text's UTF-8 bytes, under the key in force.
    static Result<QString> encryptAes(const QString &plain);
    /// @brief The decryption of Base64 text under the key in force; invalid UTF-8 becomes U+FFFD.
    static Result<QString> decryptAes(const QString &base64);

    /// @brief Encrypts bytes under the given key and returns the Base64 text.
    static Result<QByteArray> encrypt(const QByteArray &key, QByteArrayView plain);
    /// @brief Decrypts Base64 text under the given key. The returned bytes have at
    /// least `padding` zero bytes of capacity after their end (for in-place parsers).
    static Result<QByteArray> decrypt(const QByteArray &key, QByteArrayView base64, qsizetype padding = 0);
    /// @brief As decrypt, into a buffer the caller reuses; returns the plaintext length.
    static Result<qsizetype> decryptInto(const QByteArray &key, QByteArrayView base64, QByteArray &buffer, qsizetype padding = 0);

    /// @brief Strict Base64 check: standard alphabet, "=" padding, length a multiple of 4, nothing else.
    static Result<bool> checkBase64(QByteArrayView text);

    /// @brief Put at the top of a cipher job on a pool thread: frees the cipher
    /// library's per-thread state (its error queue) when the job ends.
    ///
    /// Pool threads are detached, so one can still be winding down when the
    /// process exits, after the library's exit handler has removed the hook
    /// that would have freed that state.
    class PoolJobScope
    {
    public:
        PoolJobScope() = default;
        ~PoolJobScope();
        Q_DISABLE_COPY_MOVE(PoolJobScope)
    };
};
