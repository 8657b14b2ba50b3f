#include "app/LazyLibrary.h"

#include <dlfcn.h>

namespace LazyLibraryDetail {

void *open(const char *soname, QString *why)
{
    // Searched for as the loader searches for the libraries the program is linked with; kept
    // open for the rest of the process, as those are.
    void *handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        *why = QString::fromLocal8Bit(dlerror());
    return handle;
}

void *find(void *handle, const char *name)
{
    return dlsym(handle, name);
}

} // namespace LazyLibraryDetail
