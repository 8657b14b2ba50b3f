/*
 * Chains the leftover sweep behind DbHelper::start on a worker thread, with the directories read
 * when run is called. An unusable start is returned untouched and nothing is swept.
 */
#include "library/LibraryStart.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "app/WhenDone.h"
#include "library/ExamImporter.h"

QFuture<DbHelper::Startup> LibraryStart::run()
{
    return whenDoneOff(
        DbHelper::instance().start(), [dataDir = Global::dataDirectory(), imageDir = Global::imageDirectory()](const DbHelper::Startup &started) {
            if (!started.usable())
                return started;
            // The rows tell which copies were committed; without them, leave everything.
            QFuture<Result<QStringList>> rowFiles = DbHelper::instance().examFileNames();
            // This blocks the worker until the listing completes.
            rowFiles.waitForFinished();
            if (rowFiles.result())
                ExamImporter::sweepLeftoversNow(dataDir, rowFiles.result().value(), imageDir);
            else
                qCWarning(lcExam).noquote() << "leftovers not swept:" << rowFiles.result().error();
            return started;
        });
}
