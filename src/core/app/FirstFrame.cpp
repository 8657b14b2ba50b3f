#include "app/FirstFrame.h"

#include <QPromise>

#include <optional>
#include <vector>

namespace {
std::optional<QPromise<void>> g_held;
std::vector<std::function<void()>> g_waiting;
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
    // Taken first: a piece of work may itself ask to come afterwards, and then runs at once.
    const std::vector<std::function<void()>> waiting = std::move(g_waiting);
    g_waiting.clear();
    for (const auto &work : waiting)
        work();
}

QFuture<void> FirstFrame::passed()
{
    return g_held ? g_held->future() : QtFuture::makeReadyFuture();
}

void FirstFrame::afterwards(std::function<void()> work)
{
    if (g_held)
        g_waiting.push_back(std::move(work));
    else
        work();
}
