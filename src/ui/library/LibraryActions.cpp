/*
 * Starts an exam removal and, once it ends with a non-empty message, hands that message to the
 * caller's callback through context; the removal future is returned as is.
 */
#include "ui/library/LibraryActions.h"
#include "app/WhenDone.h"

QFuture<Result<ExamRemoval::Outcome>> LibraryActions::removeExam(const ExamList &exam, bool withAttempts,
                                                                 QObject *context,
                                                                 std::function<void(const QString &)> failed)
{
    QFuture<Result<ExamRemoval::Outcome>> removal = ExamRemoval::remove(exam, withAttempts);
    whenDone(removal, context, [failed](const Result<ExamRemoval::Outcome> &result) {
        const QString message = ExamRemoval::message(result);
        // An empty message means nothing is reported.
        if (!message.isEmpty())
            failed(message);
    });
    return removal;
}
