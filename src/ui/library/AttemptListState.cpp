#include "ui/library/AttemptListState.h"
#include "app/WhenDone.h"

#include "session/AttemptFlow.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "text/StoreMessages.h"

#include <QTimer>

AttemptListState::AttemptListState(ExamHistoryModel::Filter filter, QObject *parent)
    : BasePage(parent), m_model(new ExamHistoryModel(filter, this))
{
    // Scheduled, so that a uniquecode given when the view is made applies to the first read.
    QTimer::singleShot(0, this, &AttemptListState::readCache);
}

void AttemptListState::setUniquecode(const QString &uniquecode)
{
    const QString code = uniquecode.isEmpty() ? QString() : uniquecode;
    if (code == m_model->uniquecode() && code.isNull() == m_model->uniquecode().isNull())
        return;
    m_model->setUniquecode(code);
    Q_EMIT uniquecodeChanged();
}

void AttemptListState::readCache()
{
    if (!requireSignedIn())
        return;
    m_model->reload();
}

void AttemptListState::openAttempt(int row)
{
    openAttemptRow(row);
}

void AttemptListState::openReport(int row)
{
    openAttemptRow(row, true);
}

QFuture<bool> AttemptListState::openAttemptRow(int row, bool report)
{
    if (row < 0 || row >= m_model->rowCount())
        return QtFuture::makeReadyFuture(false);
    const ExamHistory record = m_model->record(row);
    // Only a finished attempt has a report.
    const bool toReport = report && record.not_finish.value_or(0) == 0;
    if (report && !toReport)
        return QtFuture::makeReadyFuture(false);
    return whenDone(AttemptFlow::app().open(record), this, [this, toReport](Status opened) {
        // A paused attempt goes on in the test screen and a finished one is reviewed there; its
        // report, from which it is retaken in part or saved, opens on its own.
        if (opened && toReport)
            pushPage(Screen::TestReportsPage, {{QStringLiteral("fromHistory"), true}});
        else if (opened)
            pushPage(Screen::TestMainPage);
        else if (opened.code() == AttemptFlow::AttemptUnreadable)
            Q_EMIT failed(S::exam_unreadable());
        return bool(opened);
    });
}

void AttemptListState::removeAttempt(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (const auto id = m_model->record(row).id) {
        whenDone(DbHelper::instance().deleteExamHistoryById(*id), this, [this](Result<int> deleted) {
            if (!deleted)
                Q_EMIT failed(StoreMessages::failure(deleted.code(), deleted.error()));
        });
    }
}
