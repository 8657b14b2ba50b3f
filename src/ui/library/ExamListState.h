#pragma once

#include "library/ExamRemoval.h"
#include "ui/library/ExamListModel.h"
#include "ui/shell/BasePage.h"

#include <QFuture>

/// @brief What the screens over the library's exams share: the list and the removal of a row's
/// exam, with its attempts or without (ExamListWidgetState, DownloadfilesPageState).
class ExamListState : public BasePage
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ExamListModel *model READ model CONSTANT)

public:
    ExamListModel *model() const { return m_model; }

    /// @brief Removes the row's exam, its file and images, rows first (the lists follow the
    /// store); its attempts too where this screen removes them.
    Q_INVOKABLE void removeExam(int row);

    /// @brief The last removal, done once its rows and files are gone (tests wait on it).
    QFuture<Result<ExamRemoval::Outcome>> lastRemoval() const { return m_lastRemoval; }

Q_SIGNALS:
    /// @brief A removal did not go through whole (the database refused: nothing changed; or a
    /// file stayed); the view shows the message until it is closed.
    void removalFailed(const QString &message);

protected:
    ExamListState(bool removesAttempts, QObject *parent);

    ExamListModel *m_model;

private:
    QFuture<Result<ExamRemoval::Outcome>> m_lastRemoval;
    bool m_removesAttempts;
};
