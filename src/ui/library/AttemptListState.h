#pragma once

#include "ui/library/ExamHistoryModel.h"
#include "ui/shell/BasePage.h"

#include <QFuture>

/// @brief A list of attempts: resume or review a row in the test screen, or delete it.
class AttemptListState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the attempt list controllers")
    Q_PROPERTY(ExamHistoryModel *model READ model CONSTANT)
    Q_PROPERTY(QString uniquecode READ uniquecode WRITE setUniquecode NOTIFY uniquecodeChanged)

public:
    ExamHistoryModel *model() const { return m_model; }

    QString uniquecode() const { return m_model->uniquecode(); }
    /// @brief Only the attempts of this exam; an empty text lists all.
    void setUniquecode(const QString &uniquecode);

    /// @brief Sends a signed-out user to the sign-in screen, else reads the list.
    Q_INVOKABLE void readCache();
    /// @brief Opens the row's attempt in the test screen once its exam is decoded (a paused one
    /// goes on, a finished one is reviewed); says why when it cannot be read.
    Q_INVOKABLE void openAttempt(int row);
    /// @brief Opens a finished row's score report (its results, retakes, PDF); nothing for a
    /// paused one.
    Q_INVOKABLE void openReport(int row);
    /// @brief As openAttempt, or openReport with `report`; true when the screen was asked for.
    QFuture<bool> openAttemptRow(int row, bool report = false);
    /// @brief Deletes the row's attempt (the lists follow the store); says why when the
    /// library refuses.
    Q_INVOKABLE void removeAttempt(int row);

Q_SIGNALS:
    void uniquecodeChanged();
    /// @brief Something the user must be told: the attempt cannot be opened or removed.
    void failed(const QString &message);

protected:
    AttemptListState(ExamHistoryModel::Filter filter, QObject *parent);

private:
    ExamHistoryModel *m_model;
};
