#pragma once

#include "library/ImageFetcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFuture>
#include <QStringList>

#include <optional>

/// @brief The result of a future that completes without this thread's event loop
/// (database and worker jobs), waiting as long as it takes.
template<typename T>
T await(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

/// @brief The result of a future that needs this thread's event loop to complete
/// (network replies, continuations on this thread); nothing after ten seconds.
template<typename T>
std::optional<T> awaitPumped(QFuture<T> future)
{
    QDeadlineTimer deadline(10000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!future.isFinished())
        return std::nullopt;
    return future.result();
}

/// @brief Runs the event loop until the picture fetcher has nothing running or
/// waiting; false when that takes more than ten seconds.
inline bool waitPicturesDone()
{
    ImageFetcher *f = ImageFetcher::instance();
    QDeadlineTimer deadline(10000);
    while ((f->inFlight() > 0 || f->pending() > 0) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return f->inFlight() == 0 && f->pending() == 0;
}

/// @brief The files under a folder (with `QDir::Dirs`, the folders too), hidden
/// ones included, as sorted paths relative to it.
inline QStringList filesUnder(const QString &dir, QDir::Filters also = {})
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | also, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(dir).relativeFilePath(it.next()));
    out.sort();
    return out;
}
