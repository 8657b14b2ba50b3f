#pragma once

#include "store/ExamHistory.h"
#include "store/ExamList.h"

#include <QFuture>
#include <QString>

/// @brief Removing exams from the library and opening stored attempts, shared by the list screens.
class LibraryActions
{
public:
    /// @brief Starts the deletion of the exam's library row (and of all its attempts when `withAttempts`),
    /// deletes its exam file and starts the deletion of its image folder. A missing file or folder
    /// stops nothing. The returned future finishes when the folder is gone (tests wait on it).
    static QFuture<void> removeExam(const ExamList &exam, bool withAttempts);

    /// @brief Whether `path` is a folder strictly inside the profile's image directory (canonical paths).
    static bool isInsideImageDirectory(const QString &path);

    /// @brief Resumes or reviews a stored attempt: init, ready with the record, its setting, its exam
    /// (fetched and decoded off the UI thread), continueStart. True once the attempt is loaded in
    /// Global::initExam(); false when the record cannot be read.
    static QFuture<bool> openAttempt(const ExamHistory &attempt, QObject *context);
};
