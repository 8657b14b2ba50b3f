#pragma once

// The migration steps call SQLite as Sqlite::sqlite3_...: in the program that goes through
// the library opened at first use (SqliteLibrary.h); the template maker, which links SQLite
// and nothing else (no Qt), calls it directly.
#ifdef VELMORA_SQLITE_LINKED
#include <sqlite3.h>
namespace Sqlite {
using ::sqlite3_changes;
using ::sqlite3_column_int;
using ::sqlite3_errmsg;
using ::sqlite3_exec;
using ::sqlite3_extended_errcode;
using ::sqlite3_finalize;
using ::sqlite3_prepare_v2;
using ::sqlite3_reset;
using ::sqlite3_step;
} // namespace Sqlite
#else
#include "store/SqliteLibrary.h"
#endif
