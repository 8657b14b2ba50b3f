#pragma once

#include "store/DbHelper.h"

#include <QFuture>

/// @brief What the library does once at every start, before the first screen reads it:
/// open (and if need be recover) the database and back it up (DbHelper::start), then
/// finish or remove what an interrupted import left (ExamImporter::sweepLeftovers).
class LibraryStart
{
public:
    /// @brief Runs off the UI thread; the report says what the user must be told.
    static QFuture<DbHelper::Startup> run();
};
