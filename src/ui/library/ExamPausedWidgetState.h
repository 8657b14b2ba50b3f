/*
 * Declares the "Paused" tab controller, listing only paused attempts of the library.
 */
#pragma once

#include "ui/library/AttemptListState.h"

/// @brief The "Paused" tab.
class ExamPausedWidgetState : public AttemptListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExamPausedWidgetState(QObject *parent = nullptr) : AttemptListState(ExamHistoryModel::Paused, parent) {}
};
