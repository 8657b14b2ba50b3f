#include "store/StoreNotices.h"

#include <QCoreApplication>
#include <QThread>

StoreNotices *StoreNotices::instance()
{
    // Made at the first use, which may be on the database thread: the object still
    // belongs to the main thread, where its receivers live.
    static StoreNotices *notices = [] {
        auto *n = new StoreNotices();
        if (QCoreApplication *app = QCoreApplication::instance(); app && n->thread() != app->thread())
            n->moveToThread(app->thread());
        return n;
    }();
    return notices;
}
