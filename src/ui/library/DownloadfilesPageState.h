#pragma once

#include "ui/library/ExamListState.h"

/// @brief The downloaded-files screen: removes an exam's row, file and images, keeping its attempts.
class DownloadfilesPageState : public ExamListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// @brief Schedules the first read of the list.
    explicit DownloadfilesPageState(QObject *parent = nullptr);
};
