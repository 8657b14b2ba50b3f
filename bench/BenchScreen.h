#pragma once

// What the benchmarks of the real window share: finding an item by name, and the UI thread's
// CPU time with the wall clock beside it.

#include <QElapsedTimer>
#include <QFuture>
#include <QQuickItem>
#include <QString>

#include <ctime>

namespace BenchScreen {

/// @brief The result of a future that completes off this thread (database, decoding).
template<typename T>
T await(QFuture<T> f)
{
    f.waitForFinished();
    return f.result();
}

/// @brief The item named `name` at or below `root`, or null.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

/// @brief CPU time of this (the UI) thread, in milliseconds.
inline double threadCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

/// @brief One measure: UI-thread CPU time and wall-clock time, in milliseconds.
struct Sample
{
    double cpu = 0;
    double wall = 0;
};

/// @brief Wall clock and UI-thread CPU time from its start.
struct Stopwatch
{
    QElapsedTimer wall;
    double cpu0 = 0;
    void start()
    {
        cpu0 = threadCpuMs();
        wall.start();
    }
    double cpuMs() const { return threadCpuMs() - cpu0; }
    double wallMs() const { return double(wall.nsecsElapsed()) / 1e6; }
    Sample sample() const { return {cpuMs(), wallMs()}; }
};

} // namespace BenchScreen
