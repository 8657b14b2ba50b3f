#pragma once

#include "store/DbHelper.h"

#include <QString>

/// @brief What the user is told about the library database. The store reports kinds and
/// SQLite's codes only; the words are chosen here, from the message tables.
namespace StoreMessages {
/// @brief A failed operation of the library database, by its code (SQLite's, or one of
/// DbHelper's own). `detail` is shown only for a failure of no known kind.
QString failure(int code, const QString &detail = QString());
/// @brief The notice of the opening at start; empty when there is nothing to tell.
QString startup(const DbHelper::Startup &started);
/// @brief A save of the test that did not go through: the database's `code` (0 when the
/// failure came before the database, `reason` then says why).
QString saveFailed(int code, const QString &reason);
} // namespace StoreMessages
