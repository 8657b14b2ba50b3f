#include "ui/library/LibraryActions.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "exam/FileHelper.h"
#include "session/InitExam.h"
#include "store/DbHelper.h"
#include "store/ExamSetting.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent>

bool LibraryActions::isInsideImageDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString base = QFileInfo(Global::imageDirectory()).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || target.isEmpty())
        return false;
    return target.startsWith(base + QLatin1Char('/')) && QFileInfo(target).isDir();
}

QFuture<void> LibraryActions::removeExam(const ExamList &exam, bool withAttempts)
{
    // The database rows go first; the statements run in the order issued, so the
    // list's next read no longer sees them.
    DbHelper::instance().deleteExam(exam.exam_uniquecode);
    if (withAttempts)
        DbHelper::instance().deleteExamHistory(exam.exam_uniquecode);

    if (!exam.exam_filename.isEmpty()) {
        const Status deleted = FileHelper::DeleteFile(exam.exam_filename);
        if (!deleted)
            qCInfo(lcUi).noquote() << "Exam file not deleted:" << deleted.error();
    }

    // The folder named by the row is only trusted inside the profile's image
    // directory: a row pointing anywhere else must never empty that place.
    const QString folder = exam.exam_imagepath;
    if (!isInsideImageDirectory(folder)) {
        if (!folder.isEmpty() && QFileInfo::exists(folder))
            qCWarning(lcUi).noquote() << "Image folder outside the image directory left in place:" << folder;
        return QtFuture::makeReadyFuture();
    }
    return QtConcurrent::run([folder]() {
        if (!QDir(folder).removeRecursively())
            qCInfo(lcUi).noquote() << "Image folder not fully deleted:" << folder;
    });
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
