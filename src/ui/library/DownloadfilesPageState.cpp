#include "ui/library/DownloadfilesPageState.h"

#include "ui/library/LibraryActions.h"

#include <QTimer>

DownloadfilesPageState::DownloadfilesPageState(QObject *parent) : BasePage(parent), m_model(new ExamListModel(this))
{
    QTimer::singleShot(0, m_model, &ExamListModel::reload);
}

void DownloadfilesPageState::removeExam(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_lastRemoval = LibraryActions::removeExam(m_model->record(row), false, this,
                                               [this](const QString &message) { Q_EMIT removalFailed(message); });
}
