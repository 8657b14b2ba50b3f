/*
 * Constructs the downloads screen, whose removals keep attempts, and queues its first read.
 */
#include "ui/library/DownloadfilesPageState.h"

#include <QTimer>

DownloadfilesPageState::DownloadfilesPageState(QObject *parent) : ExamListState(false, parent)
{
    QTimer::singleShot(0, m_model, &ExamListModel::reload);
}
