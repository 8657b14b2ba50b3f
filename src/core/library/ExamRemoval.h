#pragma once

#include "app/Result.h"
#include "store/ExamList.h"

#include <QFuture>
#include <QString>

/// @brief Removes an exam from the library: its rows first, then its files.
///
/// The library row, the exam's learning records (and, when asked, every attempt of
/// the exam) go in one transaction; only once it is committed are the exam file and the image folder
/// deleted, so a failure of the database changes nothing at all. A file that
/// another row still names stays; a missing file or folder stops nothing. Only an
/// exam file in the data folder and the exam's own image folder are ever deleted:
/// a row naming anything else (tampered, or written by an older release) loses its
/// row and leaves that place alone.
class ExamRemoval
{
public:
    struct Outcome
    {
        int rows = 0;           ///< library rows deleted
        QString failedPath;     ///< a file or folder that could not be deleted (rows are gone)
        QString failedReason;   ///< why, as the system said
    };

    /// @brief Runs the removal; the future completes off the UI thread. A failed Result
    /// carries the database's error and code: nothing was removed.
    static QFuture<Result<Outcome>> remove(const ExamList &exam, bool withAttempts);

    /// @brief The translated message for a removal that did not go through whole; empty
    /// when it did.
    static QString message(const Result<Outcome> &result);

    /// @brief Whether `path` is a folder strictly inside the profile's image directory (canonical paths).
    static bool isInsideImageDirectory(const QString &path);
    /// @brief Whether `path` is the image folder of the exam `uniqueCode`: the folder of that
    /// name right in the image directory (canonical paths), never another exam's or a folder elsewhere.
    static bool isExamImageFolder(const QString &path, const QString &uniqueCode);
    /// @brief Whether `path` names a file (or link) right in the profile's data folder, where
    /// exam files live; its folder is compared canonically, so ".." or a linked folder leads nowhere else.
    static bool isInDataDirectory(const QString &path);
};
