#pragma once

#include "ui/library/AttemptListState.h"
#include "ui/shell/Screens.h"

/// @brief The test history screen: every attempt, paused and finished.
class ExamHistoryPageState : public AttemptListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ExamHistoryPageState(QObject *parent = nullptr) : AttemptListState(ExamHistoryModel::All, parent) {}

    /// @brief The app bar's import button: the download screen.
    Q_INVOKABLE void openImport() { pushPage(Screen::ImportPage); }
};
