#include "app/WhenDone.h"

#include <QCoreApplication>

QObject *WhenDoneDetail::offHost()
{
    static QThread *const thread = [] {
        auto *t = new QThread;
        t->setObjectName(QStringLiteral("continuations"));
        t->start();
        // Stopped before the application's objects go; the objects themselves are left to the
        // end of the process, so that a late caller still finds a host (its work is dropped).
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
        });
        return t;
    }();
    static QObject *const host = [] {
        auto *o = new QObject;
        o->moveToThread(thread);
        return o;
    }();
    return host;
}
