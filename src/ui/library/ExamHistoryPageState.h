#pragma once

#include "ui/library/AttemptListState.h"

/// @brief The test history screen: every attempt, paused and finished.
class ExamHistoryPageState : public AttemptListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExamHistoryPageState(QObject *parent = nullptr) : AttemptListState(ExamHistoryModel::All, parent) {}
};
