#pragma once

#include <span>
#include <string>

struct sqlite3;

/// @brief The versions of the library's schema (`PRAGMA user_version`) and the steps between them.
///
/// Version 0 is the schema of the first release (assets/db/schema.sql). Every later version is
/// one step of the list; a new version adds a step at its end and never changes an earlier one.
/// The shipped template is made at build time by the same steps over that first schema
/// (assets/db/make-template.cpp), so a new library and a migrated one have the same schema.
/// Steps only add tables and columns: an older release still opens a migrated library.
///
/// Free of Qt, so that the template's build step links this file alone.
class SchemaMigration
{
public:
    struct Step
    {
        int version;      ///< the version the library has after the step
        const char *what; ///< for the log
        int (*apply)(sqlite3 *db, std::string *why); ///< SQLITE_OK, or SQLite's code with the reason
    };

    /// @brief The steps, in order.
    static std::span<const Step> steps();
    /// @brief The version this build writes: the last step's.
    static int current();

    /// @brief Reads the file's version into `*version`; SQLITE_OK or SQLite's code (with `why`).
    static int version(sqlite3 *db, int *version, std::string *why);
    /// @brief Runs every step after version `from` in one immediate transaction, setting the
    /// version after each: all or nothing. SQLITE_OK, or the code of the failure (rolled back).
    static int migrate(sqlite3 *db, int from, std::string *why);
};
