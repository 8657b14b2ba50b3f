// Continuations on a context's thread: once, from its event loop, cancelled with their
// future or their context, and safe against a future finishing while one is attached.
#include "app/WhenDone.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace {

template<typename T>
bool pumpUntil(const QFuture<T> &f, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!f.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return f.isFinished();
}

} // namespace

class TestWhenDone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnceFromTheEventLoopOfTheContext()
    {
        QObject context;
        int runs = 0;
        QThread *ranOn = nullptr;
        // Already finished: not run inside the call.
        QFuture<int> next = whenDone(QtFuture::makeReadyFuture(20), &context, [&](int v) {
            ++runs;
            ranOn = QThread::currentThread();
            return v + 1;
        });
        QCOMPARE(runs, 0);
        QVERIFY(pumpUntil(next));
        QCOMPARE(runs, 1);
        QCOMPARE(ranOn, context.thread());
        QCOMPARE(next.result(), 21);

        // Finished on a worker thread, attached from another worker thread.
        QFuture<void> fromWorker = QtConcurrent::run([&context, &ranOn]() {
            QFuture<void> inner = whenDone(QtConcurrent::run([]() { return QStringLiteral("x"); }), &context,
                                           [&ranOn](const QString &) { ranOn = QThread::currentThread(); });
            Q_UNUSED(inner);
        });
        fromWorker.waitForFinished();
        ranOn = nullptr;
        QTRY_COMPARE(ranOn, context.thread());
    }

    void cancelledFutureOrGoneContextCancelsWithoutRunning()
    {
        int runs = 0;
        QObject context;
        QFuture<int> cancelled;
        {
            QPromise<int> abandoned; // destroyed unfinished: its future is cancelled
            cancelled = abandoned.future();
            abandoned.start();
        }
        QFuture<void> afterCancel = whenDone(cancelled, &context, [&](int) { ++runs; });
        QVERIFY(pumpUntil(afterCancel));
        QVERIFY(afterCancel.isCanceled());

        QPromise<int> later;
        later.start();
        auto *gone = new QObject;
        QFuture<void> afterGone = whenDone(later.future(), gone, [&](int) { ++runs; });
        delete gone;
        later.addResult(1);
        later.finish();
        QVERIFY(pumpUntil(afterGone));
        QVERIFY(afterGone.isCanceled());
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }

    void offTheEventLoopOnThePoolAndWaitableFromHere()
    {
        // No event loop runs here: the relay has its own thread.
        QFuture<int> next = whenDoneOff(QtConcurrent::run([]() { return 2; }), [](int v) {
            return QThreadPool::globalInstance()->contains(QThread::currentThread()) ? v * 10 : -1;
        });
        next.waitForFinished();
        QCOMPARE(next.result(), 20);

        QPromise<int> abandoned;
        QFuture<int> cancelled = abandoned.future();
        abandoned.start();
        QFuture<void> afterCancel = whenDoneOff(cancelled, [](int) {});
        { QPromise<int> gone = std::move(abandoned); }
        afterCancel.waitForFinished();
        QVERIFY(afterCancel.isCanceled());
    }

    void unwrapsTheFutureAContinuationReturned()
    {
        QObject context;
        QFuture<QFuture<QString>> nested = whenDone(QtFuture::makeReadyFuture(3), &context, [](int n) {
            return QtConcurrent::run([n]() { return QString(n, QLatin1Char('a')); });
        });
        QFuture<QString> flat = unwrapped(nested, &context);
        QVERIFY(pumpUntil(flat));
        QCOMPARE(flat.result(), QStringLiteral("aaa"));
    }

    void futuresFinishingWhileAttachedRunEachContinuationOnce()
    {
        // Futures that finish on other threads at the very moment a continuation is attached:
        // each continuation runs once, none is lost.
        QObject context;
        constexpr int kRounds = 50000;
        int runs = 0;
        QList<QFuture<void>> nexts;
        nexts.reserve(kRounds);
        for (int i = 0; i < kRounds; ++i) {
            QFuture<int> f = QtConcurrent::run([i]() { return i; });
            nexts.append(whenDone(f, &context, [&runs](int) { ++runs; }));
        }
        for (const QFuture<void> &n : nexts)
            QVERIFY(pumpUntil(n));
        QCOMPARE(runs, kRounds);
    }
};

QTEST_GUILESS_MAIN(TestWhenDone)
#include "tst_whendone.moc"
