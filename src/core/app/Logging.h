#pragma once

#include <QLoggingCategory>

// One category per subsystem. Console lines are plain text without levels.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcExam)
Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcUi)

namespace Logging {
/// @brief Plain console lines ("%{message}"), as the diagnostics are documented.
void install();
}
