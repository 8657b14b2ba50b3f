#pragma once

#include "library/ExamRemoval.h"
#include "ui/library/ExamListModel.h"
#include "ui/shell/BasePage.h"

#include <QFuture>

/// @brief The "Exams" tab: the library, its row menu and the removal of an exam with its attempts.
class ExamListWidgetState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExamListModel *model READ model CONSTANT)

public:
    /// @brief The entries of the row menu.
    enum RowAction {
        QuickStart,     ///< the ready screen for a new attempt
        PausedSessions, ///< the home screen on "Paused", filtered to the row's exam
        History,        ///< the home screen on "History", filtered to the row's exam
        Delete,         ///< the removal (the view asks for confirmation first)
    };
    Q_ENUM(RowAction)

    /// @brief Schedules readCache, which reads the list.
    explicit ExamListWidgetState(QObject *parent = nullptr);

    ExamListModel *model() const { return m_model; }

    /// @brief Sends a signed-out user to the sign-in screen, else reads the list.
    Q_INVOKABLE void readCache();
    /// @brief Runs a row menu entry on the row.
    Q_INVOKABLE void menuAction(int row, ExamListWidgetState::RowAction action);
    /// @brief The ready screen for a new attempt on the row's exam.
    Q_INVOKABLE void quickStart(int row);
    /// @brief Removes the row's exam, its attempts, file and images, rows first (the lists follow the store).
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
