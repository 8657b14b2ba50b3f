#pragma once

#include "app/LazyLibrary.h"

#include <sqlite3.h>

#include <utility>

/// @brief The functions of SQLite the library database uses.
struct SqliteFunctions
{
    decltype(&::sqlite3_backup_finish) sqlite3_backup_finish;
    decltype(&::sqlite3_backup_init) sqlite3_backup_init;
    decltype(&::sqlite3_backup_step) sqlite3_backup_step;
    decltype(&::sqlite3_bind_double) sqlite3_bind_double;
    decltype(&::sqlite3_bind_int64) sqlite3_bind_int64;
    decltype(&::sqlite3_bind_null) sqlite3_bind_null;
    decltype(&::sqlite3_bind_text64) sqlite3_bind_text64;
    decltype(&::sqlite3_busy_timeout) sqlite3_busy_timeout;
    decltype(&::sqlite3_changes) sqlite3_changes;
    decltype(&::sqlite3_close) sqlite3_close;
    decltype(&::sqlite3_close_v2) sqlite3_close_v2;
    decltype(&::sqlite3_column_bytes) sqlite3_column_bytes;
    decltype(&::sqlite3_column_double) sqlite3_column_double;
    decltype(&::sqlite3_column_int) sqlite3_column_int;
    decltype(&::sqlite3_column_int64) sqlite3_column_int64;
    decltype(&::sqlite3_column_text) sqlite3_column_text;
    decltype(&::sqlite3_column_type) sqlite3_column_type;
    decltype(&::sqlite3_db_readonly) sqlite3_db_readonly;
    decltype(&::sqlite3_errcode) sqlite3_errcode;
    decltype(&::sqlite3_errmsg) sqlite3_errmsg;
    decltype(&::sqlite3_exec) sqlite3_exec;
    decltype(&::sqlite3_extended_errcode) sqlite3_extended_errcode;
    decltype(&::sqlite3_finalize) sqlite3_finalize;
    decltype(&::sqlite3_free) sqlite3_free;
    decltype(&::sqlite3_last_insert_rowid) sqlite3_last_insert_rowid;
    decltype(&::sqlite3_open_v2) sqlite3_open_v2;
    decltype(&::sqlite3_prepare_v2) sqlite3_prepare_v2;
    decltype(&::sqlite3_reset) sqlite3_reset;
    decltype(&::sqlite3_step) sqlite3_step;
};

/// @brief SQLite, opened when the first database is (see LazyLibrary): on the database's
/// thread, not before the first frame.
LazyLibrary<SqliteFunctions> &sqliteLibrary();

/// @brief The calls of the store, by SQLite's own names (`Sqlite::sqlite3_step(...)`).
///
/// Only openDatabase-like code calls before a database is open, and it asks sqliteLibrary()
/// first; every other call has a handle, which only an opened library gives.
namespace Sqlite {
const SqliteFunctions &functions();
#define VELMORA_SQLITE_CALL(name)                                                                                      \
    template<typename... A> inline auto name(A &&...args)                                                              \
    {                                                                                                                  \
        return functions().name(std::forward<A>(args)...);                                                             \
    }
VELMORA_SQLITE_CALL(sqlite3_backup_finish)
VELMORA_SQLITE_CALL(sqlite3_backup_init)
VELMORA_SQLITE_CALL(sqlite3_backup_step)
VELMORA_SQLITE_CALL(sqlite3_bind_double)
VELMORA_SQLITE_CALL(sqlite3_bind_int64)
VELMORA_SQLITE_CALL(sqlite3_bind_null)
VELMORA_SQLITE_CALL(sqlite3_bind_text64)
VELMORA_SQLITE_CALL(sqlite3_busy_timeout)
VELMORA_SQLITE_CALL(sqlite3_changes)
VELMORA_SQLITE_CALL(sqlite3_close)
VELMORA_SQLITE_CALL(sqlite3_close_v2)
VELMORA_SQLITE_CALL(sqlite3_column_bytes)
VELMORA_SQLITE_CALL(sqlite3_column_double)
VELMORA_SQLITE_CALL(sqlite3_column_int)
VELMORA_SQLITE_CALL(sqlite3_column_int64)
VELMORA_SQLITE_CALL(sqlite3_column_text)
VELMORA_SQLITE_CALL(sqlite3_column_type)
VELMORA_SQLITE_CALL(sqlite3_db_readonly)
VELMORA_SQLITE_CALL(sqlite3_errcode)
VELMORA_SQLITE_CALL(sqlite3_errmsg)
VELMORA_SQLITE_CALL(sqlite3_exec)
VELMORA_SQLITE_CALL(sqlite3_extended_errcode)
VELMORA_SQLITE_CALL(sqlite3_finalize)
VELMORA_SQLITE_CALL(sqlite3_free)
VELMORA_SQLITE_CALL(sqlite3_last_insert_rowid)
VELMORA_SQLITE_CALL(sqlite3_open_v2)
VELMORA_SQLITE_CALL(sqlite3_prepare_v2)
VELMORA_SQLITE_CALL(sqlite3_reset)
VELMORA_SQLITE_CALL(sqlite3_step)
#undef VELMORA_SQLITE_CALL
} // namespace Sqlite
