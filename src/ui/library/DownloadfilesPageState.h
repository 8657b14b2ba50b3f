#pragma once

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

    /// @brief The image-folder deletion started by the last removal (tests wait on it).
    QFuture<void> lastRemoval() const { return m_lastRemoval; }

private:
    ExamListModel *m_model;
    QFuture<void> m_lastRemoval;
};
