#pragma once

#include "library/ExamRemoval.h"
#include "ui/library/ExamListModel.h"
#include "ui/shell/BasePage.h"

#include <QFuture>

/// @brief The downloaded-files screen: removes an exam's row, file and images, keeping its attempts.
class DownloadfilesPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExamListModel *model READ model CONSTANT)

public:
    /// @brief Schedules the first read of the list.
    explicit DownloadfilesPageState(QObject *parent = nullptr);

    ExamListModel *model() const { return m_model; }

    /// @brief Removes the row's exam, not its attempts (the lists follow the store).
    Q_INVOKABLE void removeExam(int row);

    /// @brief The last removal, done once its rows and files are gone (tests wait on it).
    QFuture<Result<ExamRemoval::Outcome>> lastRemoval() const { return m_lastRemoval; }

Q_SIGNALS:
    /// @brief A removal did not go through whole (the database refused: nothing changed; or a
    /// file stayed); the view shows the message until it is closed.
    void removalFailed(const QString &message);

private:
    ExamListModel *m_model;
    QFuture<Result<ExamRemoval::Outcome>> m_lastRemoval;
};
