/*
 * Holds a started promise while held; release finishes it so waiting work runs, and passed returns
 * a ready future when nothing is held.
 */
#include "ui/shell/FirstFrame.h"

#include <QPromise>

#include <optional>

namespace {
std::optional<QPromise<void>> g_held;
} // namespace

void FirstFrame::hold()
{
    if (g_held)
        return;
    g_held.emplace();
    g_held->start();
}

void FirstFrame::release()
{
    if (!g_held)
        return;
    g_held->finish();
    g_held.reset();
}

QFuture<void> FirstFrame::passed()
{
    return g_held ? g_held->future() : QtFuture::makeReadyFuture();
}
