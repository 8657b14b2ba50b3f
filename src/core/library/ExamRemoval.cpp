/*
 * Removes an exam's library rows through DbHelper, then, on the worker that finishes the removal,
 * deletes its exam file and image folder only where the path checks below allow it. remove queues
 * the row deletion and, right behind it, a listing of the file names still in the library; the
 * continuation reads that listing so a file another row still names is kept. The checks compare
 * canonical paths with Global's data and image directories, so links and ".." cannot steer a
 * deletion elsewhere. message turns the Result into text for the user.
 */
#include "library/ExamRemoval.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "exam/FileHelper.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "text/StoreMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ExamRemoval::isInsideImageDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    // canonicalFilePath is empty for a path that does not exist, so a missing folder or image
    // directory gives false.
    const QString base = QFileInfo(Global::imageDirectory()).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || target.isEmpty())
        return false;
    // The appended "/" keeps a sibling such as "/imgs2" from matching the base "/imgs", and it
    // also excludes the image directory itself.
    return target.startsWith(base + QLatin1Char('/')) && QFileInfo(target).isDir();
}

bool ExamRemoval::isExamImageFolder(const QString &path, const QString &uniqueCode)
{
    if (path.isEmpty() || uniqueCode.isEmpty() || !isInsideImageDirectory(path))
        return false;
    const QFileInfo target(QFileInfo(path).canonicalFilePath());
    // Both the last segment and the parent are checked, so "<imgdir>/ABC/sub" fails for code
    // "sub": its parent is ABC, not the image directory.
    return target.fileName() == uniqueCode
        && target.absolutePath() == QFileInfo(Global::imageDirectory()).canonicalFilePath();
}

bool ExamRemoval::isInDataDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QString base = QFileInfo(Global::dataDirectory()).canonicalFilePath();
    // Only the parent folder is made canonical, not the file itself, so a link lying in the data
    // folder is judged by where it lies, not by where it points.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // A link is removed itself, never what it points to; a folder is no exam file.
    return !base.isEmpty() && folder == base && (info.isSymLink() || !info.isDir());
}

QFuture<Result<ExamRemoval::Outcome>> ExamRemoval::remove(const ExamList &exam, bool withAttempts)
{
    DbHelper &db = DbHelper::instance();
    QFuture<Result<int>> removed = db.removeExam(exam.exam_uniquecode, withAttempts);
    // Queued right behind the removal, so it sees the rows that are left.
    QFuture<Result<QStringList>> left = db.examFileNames();
    return whenDoneOff(removed, [exam, left](const Result<int> &rows) -> Result<Outcome> {
        if (!rows) {
            qCInfo(lcStore).noquote() << "exam not removed:" << rows.error();
            return Result<Outcome>::failure(rows.error(), rows.code());
        }
        Outcome out;
        out.rows = rows.value();
        // A copy is waited on because the captured future is const inside this lambda and
        // waitForFinished is not a const member.
        QFuture<Result<QStringList>> others = left;
        others.waitForFinished();
        const Result<QStringList> stillNamed = others.result();

        const QString file = exam.exam_filename;
        // A library made before copies got free names may have two rows on one file.
        const bool shared = !stillNamed || stillNamed->contains(file);
        // exists() follows links, so a dangling link is caught by isSymLink and still removed.
        const bool exists = !file.isEmpty() && (QFileInfo::exists(file) || QFileInfo(file).isSymLink());
        if (exists && !isInDataDirectory(file)) {
            qCWarning(lcStore).noquote() << "Exam file outside the data folder left in place:" << file;
        } else if (exists && !shared) {
            QFile f(file);
            // A failed deletion is only reported in the Outcome; the rows are already gone and the
            // Result stays a success.
            if (!f.remove()) {
                out.failedPath = file;
                out.failedReason = FileHelper::reason(f);
            }
        }
        // The folder named by the row is only trusted as this exam's own folder in the
        // image directory: a row pointing anywhere else must never empty that place.
        const QString folder = exam.exam_imagepath;
        if (isExamImageFolder(folder, exam.exam_uniquecode)) {
            // A file failure recorded above takes precedence; the folder is reported only when the
            // file was deleted or kept.
            if (!QDir(folder).removeRecursively() && out.failedPath.isEmpty()) {
                out.failedPath = folder;
                out.failedReason = QStringLiteral("some pictures could not be deleted");
            }
        } else if (!folder.isEmpty() && QFileInfo::exists(folder)) {
            qCWarning(lcStore).noquote() << "Image folder outside the image directory left in place:" << folder;
        }
        if (!out.failedPath.isEmpty())
            qCInfo(lcStore).noquote() << "not deleted:" << out.failedPath << out.failedReason;
        return out;
    });
}

QString ExamRemoval::message(const Result<Outcome> &result)
{
    // A database failure is shown with its code, a partial deletion with the native path and the
    // system's reason, and a whole removal yields an empty string.
    if (!result)
        return StoreMessages::failure(result.code(), result.error());
    if (!result->failedPath.isEmpty())
        return S::remove_err_file(QDir::toNativeSeparators(result->failedPath), result->failedReason);
    return QString();
}
