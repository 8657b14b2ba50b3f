#include "ui/library/ExamListWidgetState.h"

#include "session/AttemptFlow.h"
#include "ui/library/MainPageState.h"

#include <QTimer>

ExamListWidgetState::ExamListWidgetState(QObject *parent) : ExamListState(true, parent)
{
    QTimer::singleShot(0, this, &ExamListWidgetState::readCache);
}

void ExamListWidgetState::readCache()
{
    if (!requireSignedIn())
        return;
    m_model->reload();
}

void ExamListWidgetState::menuAction(int row, RowAction action)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const ExamList exam = m_model->record(row);
    switch (action) {
    case QuickStart:
        quickStart(row);
        break;
    case PausedSessions:
    case History:
        pushPage(Screen::MainPage,
                 QVariantMap{{QStringLiteral("initialTab"),
                              int(action == PausedSessions ? MainPageState::PausedTab : MainPageState::HistoryTab)},
                             {QStringLiteral("uniquecode"), exam.exam_uniquecode},
                             {QStringLiteral("examCode"), exam.exam_code}});
        break;
    case Delete:
        removeExam(row);
        break;
    }
}

void ExamListWidgetState::quickStart(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    AttemptFlow::app().choose(m_model->record(row));
    pushPage(Screen::TestReadyPage);
}
