#pragma once

#include "app/LazyLibrary.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

// The functions of OpenSSL's libcrypto the program uses, each named once: the exam cipher,
// its Base64, and SHA-256 for question banks.
#define VELMORA_CRYPTO_FUNCTIONS(F)                                                                                    \
    F(EVP_aes_128_ecb)                                                                                                 \
    F(EVP_aes_192_ecb)                                                                                                 \
    F(EVP_aes_256_ecb)                                                                                                 \
    F(EVP_CIPHER_CTX_new)                                                                                              \
    F(EVP_CIPHER_CTX_free)                                                                                             \
    F(EVP_EncryptInit_ex)                                                                                              \
    F(EVP_EncryptUpdate)                                                                                               \
    F(EVP_EncryptFinal_ex)                                                                                             \
    F(EVP_DecryptInit_ex)                                                                                              \
    F(EVP_DecryptUpdate)                                                                                               \
    F(EVP_DecryptFinal_ex)                                                                                             \
    F(EVP_EncodeBlock)                                                                                                 \
    F(EVP_DecodeBlock)                                                                                                 \
    F(SHA256)                                                                                                          \
    F(OPENSSL_thread_stop)

/// @brief libcrypto's functions, from the library opened at first use.
struct CryptoFunctions
{
    VELMORA_CRYPTO_FUNCTIONS(VELMORA_LAZY_MEMBER)
};

/// @brief libcrypto, opened when the first exam is decoded or encoded (see LazyLibrary).
LazyLibrary<CryptoFunctions> &cryptoLibrary();
