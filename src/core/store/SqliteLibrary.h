/*
 * Lists every SQLite function the store calls once, in an X-macro, and expands that list into
 * matching parts. `SqliteFunctions` gets one member per name through `VELMORA_LAZY_MEMBER`, and
 * `sqliteLibrary()` binds them through `VELMORA_LAZY_BIND`. The `Sqlite` namespace gets a
 * forwarder of the same name for each, which fetches the table from `functions()` and calls its
 * member. Store code therefore writes `Sqlite::sqlite3_step(...)` while SQLite is loaded on first
 * use, not at start-up. Adding a function takes one `F(...)` line, and every expansion follows it.
 */
#pragma once

#include "app/LazyLibrary.h"

#include <sqlite3.h>

#include <utility>

// The functions of SQLite the library database uses, each named once.
#define VELMORA_SQLITE_FUNCTIONS(F)                                                                                    \
    F(sqlite3_backup_finish)                                                                                           \
    F(sqlite3_backup_init)                                                                                             \
    F(sqlite3_backup_step)                                                                                             \
    F(sqlite3_bind_double)                                                                                             \
    F(sqlite3_bind_int64)                                                                                              \
    F(sqlite3_bind_null)                                                                                               \
    F(sqlite3_bind_text64)                                                                                             \
    F(sqlite3_busy_timeout)                                                                                            \
    F(sqlite3_changes)                                                                                                 \
    F(sqlite3_close_v2)                                                                                                \
    F(sqlite3_column_bytes)                                                                                            \
    F(sqlite3_column_double)                                                                                           \
    F(sqlite3_column_int)                                                                                              \
    F(sqlite3_column_int64)                                                                                            \
    F(sqlite3_column_text)                                                                                             \
    F(sqlite3_column_type)                                                                                             \
    F(sqlite3_db_readonly)                                                                                             \
    F(sqlite3_errcode)                                                                                                 \
    F(sqlite3_errmsg)                                                                                                  \
    F(sqlite3_exec)                                                                                                    \
    F(sqlite3_extended_errcode)                                                                                        \
    F(sqlite3_finalize)                                                                                                \
    F(sqlite3_last_insert_rowid)                                                                                       \
    F(sqlite3_open_v2)                                                                                                 \
    F(sqlite3_prepare_v2)                                                                                              \
    F(sqlite3_reset)                                                                                                   \
    F(sqlite3_step)

/// @brief SQLite's functions, from the library opened at first use.
struct SqliteFunctions
{
    // One member per listed name, in whatever form `VELMORA_LAZY_MEMBER` gives it.
    VELMORA_SQLITE_FUNCTIONS(VELMORA_LAZY_MEMBER)
};

/// @brief SQLite, opened when the first database is (see LazyLibrary): on the database's
/// thread, not before the first frame.
LazyLibrary<SqliteFunctions> &sqliteLibrary();

/// @brief The store's calls, by SQLite's own names (`Sqlite::sqlite3_step(...)`).
///
/// Opening a database asks sqliteLibrary() first and fails with its reason; every other call
/// comes with a handle or a statement, which only an opened library gives.
namespace Sqlite {
// Ends the program with `qFatal` if the library failed to load, so every forwarder below either
// reaches SQLite or aborts.
const SqliteFunctions &functions();
// Each forwarder passes its arguments on unchanged and returns whatever the member call returns.
// Being inside `Sqlite`, they do not clash with the global declarations from `sqlite3.h`.
// `SqliteCalls.h` gives the same `Sqlite::` spelling with using-declarations in the build that
// links SQLite directly.
#define VELMORA_SQLITE_CALL(name)                                                                                      \
    template<typename... A> inline auto name(A &&...args)                                                              \
    {                                                                                                                  \
        return functions().name(std::forward<A>(args)...);                                                             \
    }
// The helper macro is undefined right after use so it does not leak to includers.
VELMORA_SQLITE_FUNCTIONS(VELMORA_SQLITE_CALL)
#undef VELMORA_SQLITE_CALL
} // namespace Sqlite
