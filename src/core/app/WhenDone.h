#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <type_traits>
#include <utility>

namespace WhenDoneDetail {

template<typename T, typename F>
struct Outcome
{
    using type = std::invoke_result_t<F, T>;
};

template<typename F>
struct Outcome<void, F>
{
    using type = std::invoke_result_t<F>;
};

/// @brief Calls `fn` with the future's result (none for a void future) and puts what it
/// returns into the promise.
template<typename R, typename T, typename F>
void deliver(QPromise<R> &promise, F &fn, const QFuture<T> &done)
{
    if constexpr (std::is_void_v<R>) {
        if constexpr (std::is_void_v<T>)
            fn();
        else
            fn(done.result());
    } else {
        if constexpr (std::is_void_v<T>)
            promise.addResult(fn());
        else
            promise.addResult(fn(done.result()));
    }
}

/// @brief The object whose thread relays the continuations of whenDoneOff: a thread of its
/// own with an event loop, started on first use and stopped with the application.
QObject *offHost();

} // namespace WhenDoneDetail

/// @brief Runs `fn` with the result of `future` on the thread of `context`, from its event
/// loop, once the future has finished; the returned future carries what `fn` returns.
///
/// This stands in for `QFuture::then(context, fn)`. Qt 6.4 can run such a continuation twice
/// when the future finishes on another thread while the continuation is being attached, and
/// the second run crashes on a promise that was moved away. A QFutureWatcher learns of the end
/// through the future's own call-outs, which are taken under its lock, so `fn` runs exactly
/// once. As with then(): a cancelled future cancels the returned one without calling `fn`, and
/// so does the destruction of `context` before the end. Unlike then(), `fn` never runs inside
/// this call, even for a future that has already finished.
template<typename T, typename F>
auto whenDone(const QFuture<T> &future, QObject *context, F &&fn)
{
    using R = typename WhenDoneDetail::Outcome<T, std::decay_t<F>>::type;
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> next = promise->future();
    promise->start();

    auto *watcher = new QFutureWatcher<T>();
    if (watcher->thread() != context->thread())
        watcher->moveToThread(context->thread());
    QObject::connect(context, &QObject::destroyed, watcher, &QObject::deleteLater);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, promise, fn = std::forward<F>(fn)]() mutable {
                         watcher->deleteLater();
                         const QFuture<T> done = watcher->future();
                         bool cancelled = done.isCanceled();
                         if constexpr (!std::is_void_v<T>)
                             cancelled = cancelled || done.resultCount() == 0;
                         if (cancelled) {
                             promise->future().cancel();
                             promise->finish();
                             return;
                         }
                         WhenDoneDetail::deliver(*promise, fn, done);
                         promise->finish();
                     });
    watcher->setFuture(future);
    return next;
}

/// @brief Runs `fn` with the result of `future` on a thread of the global pool once the future
/// has finished, for `QFuture::then(QtFuture::Launch::Async, fn)` and for continuations that ran
/// on whichever thread finished the future (see whenDone for why). Safe to call from any thread,
/// and to wait for from any thread but the relay's own.
template<typename T, typename F>
auto whenDoneOff(const QFuture<T> &future, F &&fn)
{
    using R = typename WhenDoneDetail::Outcome<T, std::decay_t<F>>::type;
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> next = promise->future();
    promise->start();
    // A future that is cancelled drops the relay's function, and with it the promise:
    // a promise destroyed unfinished cancels its future.
    whenDone(future, WhenDoneDetail::offHost(), [promise, fn = std::forward<F>(fn), future](const auto &...) mutable {
        QThreadPool::globalInstance()->start([promise, fn, future]() mutable {
            WhenDoneDetail::deliver(*promise, fn, future);
            promise->finish();
        });
    });
    return next;
}

/// @brief The future of the future that a continuation returned (for QFuture::unwrap, which
/// attaches continuations of its own), followed on the thread of `context`.
template<typename T>
QFuture<T> unwrapped(const QFuture<QFuture<T>> &outer, QObject *context)
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> next = promise->future();
    promise->start();
    whenDone(outer, context, [promise, context](const QFuture<T> &inner) {
        whenDone(inner, context, [promise](const T &value) {
            promise->addResult(value);
            promise->finish();
        });
    });
    return next;
}
