#pragma once

#include "ui/library/ExamListState.h"

/// @brief The "Exams" tab: the library, its row menu and the removal of an exam with its attempts.
class ExamListWidgetState : public ExamListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// @brief The entries of the row menu.
    enum RowAction {
        QuickStart,     ///< the ready screen for a new attempt
        PausedSessions, ///< the home screen on "Paused", filtered to the row's exam
        History,        ///< the home screen on "History", filtered to the row's exam
        Delete,         ///< the removal (the view asks for confirmation first)
        PractiseDue,    ///< "Practise due questions" (the view asks how the answers show first)
        Progress,       ///< the exam's progress screen
    };
    Q_ENUM(RowAction)

    /// @brief Schedules readCache, which reads the list.
    explicit ExamListWidgetState(QObject *parent = nullptr);

    /// @brief Sends a signed-out user to the sign-in screen, else reads the list.
    Q_INVOKABLE void readCache();
    /// @brief Runs a row menu entry on the row.
    Q_INVOKABLE void menuAction(int row, ExamListWidgetState::RowAction action);
    /// @brief The ready screen for a new attempt on the row's exam.
    Q_INVOKABLE void quickStart(int row);
    /// @brief "Practise due questions": an attempt of the row's due questions, longest due first
    /// in the exam's order, its answers shown after each question or at the end; then the test screen.
    Q_INVOKABLE void practiseDue(int row, bool afterEach);

    /// @brief The last practice asked for, done once it has begun or failed (tests wait on it).
    QFuture<Status> lastPractice() const { return m_lastPractice; }

Q_SIGNALS:
    /// @brief A practice could not start; the text says why.
    void practiceFailed(const QString &message);

private:
    QFuture<Status> m_lastPractice;
    bool m_starting = false;
};
