#pragma once

#include "library/ExamRemoval.h"
#include "store/ExamList.h"

#include <QFuture>
#include <QString>

#include <functional>

/// @brief Removing exams from the library, shared by the list screens.
class LibraryActions
{
public:
    /// @brief Removes an exam through ExamRemoval: its rows first (with all its attempts when
    /// `withAttempts`), its file and image folder only once they are gone. When it does not go
    /// through whole, `failed` gets the message on the UI thread (unless `context` is gone).
    /// The returned future completes off the UI thread (tests wait on it).
    static QFuture<Result<ExamRemoval::Outcome>> removeExam(const ExamList &exam, bool withAttempts, QObject *context,
                                                            std::function<void(const QString &message)> failed);
};
