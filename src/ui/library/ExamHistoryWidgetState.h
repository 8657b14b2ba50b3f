/*
 * Declares the "History" tab controller, listing only finished attempts of the library.
 */
#pragma once

#include "ui/library/AttemptListState.h"

/// @brief The "History" tab.
class ExamHistoryWidgetState : public AttemptListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExamHistoryWidgetState(QObject *parent = nullptr) : AttemptListState(ExamHistoryModel::Done, parent) {}
};
