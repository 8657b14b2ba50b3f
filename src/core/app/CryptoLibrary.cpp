#include "app/CryptoLibrary.h"

LazyLibrary<CryptoFunctions> &cryptoLibrary()
{
    // The name the build found the library under (its SONAME), e.g. libcrypto.so.3.
    static LazyLibrary<CryptoFunctions> library(VELMORA_LIBCRYPTO_SONAME, [](auto &binder, CryptoFunctions &functions) {
        VELMORA_CRYPTO_FUNCTIONS(VELMORA_LAZY_BIND)
    });
    return library;
}
