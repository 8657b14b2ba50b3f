#include "app/CryptoLibrary.h"

namespace {

void bindAll(LazyLibrary<CryptoFunctions>::Binder &b, CryptoFunctions &f)
{
#define VELMORA_BIND(name) b.bind(f.name, #name)
    VELMORA_BIND(EVP_aes_128_ecb);
    VELMORA_BIND(EVP_aes_192_ecb);
    VELMORA_BIND(EVP_aes_256_ecb);
    VELMORA_BIND(EVP_CIPHER_CTX_new);
    VELMORA_BIND(EVP_CIPHER_CTX_free);
    VELMORA_BIND(EVP_EncryptInit_ex);
    VELMORA_BIND(EVP_EncryptUpdate);
    VELMORA_BIND(EVP_EncryptFinal_ex);
    VELMORA_BIND(EVP_DecryptInit_ex);
    VELMORA_BIND(EVP_DecryptUpdate);
    VELMORA_BIND(EVP_DecryptFinal_ex);
    VELMORA_BIND(EVP_EncodeBlock);
    VELMORA_BIND(EVP_DecodeBlock);
    VELMORA_BIND(SHA256);
    VELMORA_BIND(OPENSSL_thread_stop);
#undef VELMORA_BIND
}

} // namespace

LazyLibrary<CryptoFunctions> &cryptoLibrary()
{
    // The name the build found the library under (its SONAME), e.g. libcrypto.so.3.
    static LazyLibrary<CryptoFunctions> library(VELMORA_LIBCRYPTO_SONAME, &bindAll);
    return library;
}
