/*
 * Defines one logging category per subsystem, and sets console output to the bare message text.
 */
#include "app/Logging.h"

Q_LOGGING_CATEGORY(lcApp, "velmora.app")
Q_LOGGING_CATEGORY(lcExam, "velmora.exam")
Q_LOGGING_CATEGORY(lcStore, "velmora.store")
Q_LOGGING_CATEGORY(lcNet, "velmora.net")
Q_LOGGING_CATEGORY(lcSession, "velmora.session")
Q_LOGGING_CATEGORY(lcUi, "velmora.ui")

void Logging::install()
{
    qSetMessagePattern(QStringLiteral("%{message}"));
}
