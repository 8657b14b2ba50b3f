#include "store/SqliteLibrary.h"

namespace {

void bindAll(LazyLibrary<SqliteFunctions>::Binder &b, SqliteFunctions &f)
{
#define VELMORA_BIND(name) b.bind(f.name, #name)
    VELMORA_BIND(sqlite3_backup_finish);
    VELMORA_BIND(sqlite3_backup_init);
    VELMORA_BIND(sqlite3_backup_step);
    VELMORA_BIND(sqlite3_bind_double);
    VELMORA_BIND(sqlite3_bind_int64);
    VELMORA_BIND(sqlite3_bind_null);
    VELMORA_BIND(sqlite3_bind_text64);
    VELMORA_BIND(sqlite3_busy_timeout);
    VELMORA_BIND(sqlite3_changes);
    VELMORA_BIND(sqlite3_close);
    VELMORA_BIND(sqlite3_close_v2);
    VELMORA_BIND(sqlite3_column_bytes);
    VELMORA_BIND(sqlite3_column_double);
    VELMORA_BIND(sqlite3_column_int);
    VELMORA_BIND(sqlite3_column_int64);
    VELMORA_BIND(sqlite3_column_text);
    VELMORA_BIND(sqlite3_column_type);
    VELMORA_BIND(sqlite3_db_readonly);
    VELMORA_BIND(sqlite3_errcode);
    VELMORA_BIND(sqlite3_errmsg);
    VELMORA_BIND(sqlite3_exec);
    VELMORA_BIND(sqlite3_extended_errcode);
    VELMORA_BIND(sqlite3_finalize);
    VELMORA_BIND(sqlite3_free);
    VELMORA_BIND(sqlite3_last_insert_rowid);
    VELMORA_BIND(sqlite3_open_v2);
    VELMORA_BIND(sqlite3_prepare_v2);
    VELMORA_BIND(sqlite3_reset);
    VELMORA_BIND(sqlite3_step);
#undef VELMORA_BIND
}

} // namespace

LazyLibrary<SqliteFunctions> &sqliteLibrary()
{
    // The name the build found the library under (its SONAME), e.g. libsqlite3.so.0.
    static LazyLibrary<SqliteFunctions> library(VELMORA_LIBSQLITE_SONAME, &bindAll);
    return library;
}

const SqliteFunctions &Sqlite::functions()
{
    const SqliteFunctions *f = sqliteLibrary().get();
    if (!f) // a call without an open database: a programming error, not a user's
        qFatal("SQLite is not loaded: %s", qPrintable(sqliteLibrary().error()));
    return *f;
}
