/*
 * Holds the exam list and removes a row's exam through LibraryActions. Whether attempts go with it
 * is fixed at construction, and failures come back as removalFailed.
 */
#include "ui/library/ExamListState.h"

#include "ui/library/LibraryActions.h"

ExamListState::ExamListState(bool removesAttempts, QObject *parent)
    : BasePage(parent), m_model(new ExamListModel(this)), m_removesAttempts(removesAttempts)
{
}

void ExamListState::removeExam(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The returned future is kept so a caller can wait for the latest removal.
    m_lastRemoval = LibraryActions::removeExam(m_model->record(row), m_removesAttempts, this,
                                               [this](const QString &message) { Q_EMIT removalFailed(message); });
}
