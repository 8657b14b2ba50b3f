#pragma once

#include "store/DbHelper.h"

#include <QString>

struct sqlite3;

/// @brief The opening of the library database file, on the database thread: a missing or
/// empty file gets the template; the schema and every page are checked; a damaged file is
/// moved aside (never deleted) and replaced by the template once; the journal is WAL.
class DbOpen
{
public:
    struct Opened
    {
        DbHelper::Startup report; ///< what the opening found, for the message at start
        sqlite3 *db = nullptr;    ///< the open database, or null when it is not usable
        int code = 0;             ///< SQLite's code of the failure when there is no database
    };

    /// @brief Opens `path`; with `recover`, a damaged file is moved aside and replaced once.
    static Opened open(const QString &path, bool recover, int busyTimeoutMs);

    /// @brief Removes template copies that a crash cut short beside the database.
    static void removeLeftoverCopies(const QString &path);
};
