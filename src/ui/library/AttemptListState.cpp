#include "ui/library/AttemptListState.h"

#include "store/DbHelper.h"
#include "ui/library/LibraryActions.h"
#include "ui/shell/RouteUtils.h"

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

QFuture<bool> AttemptListState::openAttemptRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return QtFuture::makeReadyFuture(false);
    return LibraryActions::openAttempt(m_model->record(row), this).then(this, [this](bool loaded) {
        // The exam screens are not in the table yet: the move is logged and ignored until they are.
        if (loaded)
            RouteUtils::instance()->pushPage(QStringLiteral("TestMainPage"));
        return loaded;
    });
}

void AttemptListState::removeAttempt(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (const auto id = m_model->record(row).id)
        DbHelper::instance().deleteExamHistoryById(*id);
}
