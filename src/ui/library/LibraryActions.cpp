#include "ui/library/LibraryActions.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "session/InitExam.h"
#include "store/ExamSetting.h"


QFuture<Result<ExamRemoval::Outcome>> LibraryActions::removeExam(const ExamList &exam, bool withAttempts,
                                                                 QObject *context,
                                                                 std::function<void(const QString &)> failed)
{
    QFuture<Result<ExamRemoval::Outcome>> removal = ExamRemoval::remove(exam, withAttempts);
    removal.then(context, [failed](const Result<ExamRemoval::Outcome> &result) {
        const QString message = ExamRemoval::message(result);
        if (!message.isEmpty())
            failed(message);
    });
    return removal;
}

QFuture<bool> LibraryActions::openAttempt(const ExamHistory &attempt, QObject *context)
{
    InitExam &run = Global::initExam();
    run.init();
    run.readyWithHistory(attempt);
    const Result<ExamSetting> setting = ExamSetting::fromMap(run.examHistory.examSetting());
    if (!setting) {
        qCInfo(lcUi).noquote() << "Attempt setting unreadable:" << setting.error();
        return QtFuture::makeReadyFuture(false);
    }
    const ExamSetting examSetting = setting.value();
    const std::optional<qint64> id = attempt.id;
    return run.examHistory.full_exam().then(context, [examSetting, id](Result<Exam> exam) {
        if (Global::initExam().examHistory.id != id)
            return false; // another attempt was loaded meanwhile
        if (!exam) {
            qCInfo(lcUi).noquote() << "Attempt exam unreadable:" << exam.error();
            return false;
        }
        Global::initExam().continueStart(exam.value(), examSetting);
        return true;
    });
}
