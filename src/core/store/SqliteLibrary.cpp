#include "store/SqliteLibrary.h"

LazyLibrary<SqliteFunctions> &sqliteLibrary()
{
    // The name the build found the library under (its SONAME), e.g. libsqlite3.so.0.
    static LazyLibrary<SqliteFunctions> library(VELMORA_LIBSQLITE_SONAME, [](auto &binder, SqliteFunctions &functions) {
        VELMORA_SQLITE_FUNCTIONS(VELMORA_LAZY_BIND)
    });
    return library;
}

const SqliteFunctions &Sqlite::functions()
{
    const SqliteFunctions *f = sqliteLibrary().get();
    if (!f) // a call without an open database: a programming error, not a user's
        qFatal("SQLite is not loaded: %s", qPrintable(sqliteLibrary().error()));
    return *f;
}
