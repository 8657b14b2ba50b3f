#include "ui/library/ExamListWidgetState.h"

#include "app/Global.h"
#include "session/InitExam.h"
#include "ui/library/LibraryActions.h"
#include "ui/shell/RouteUtils.h"

#include <QTimer>

ExamListWidgetState::ExamListWidgetState(QObject *parent) : BasePage(parent), m_model(new ExamListModel(this))
{
    QTimer::singleShot(0, this, &ExamListWidgetState::readCache);
}

void ExamListWidgetState::readCache()
{
    if (!Global::user.isSignedIn()) {
        // The home screen that holds this list may have sent the user there already.
        if (RouteUtils::instance()->current() != QLatin1String("Loginpage"))
            pushLoginpage();
        return;
    }
    m_model->reload();
}

void ExamListWidgetState::menuAction(int row, int value)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QString code = m_model->record(row).exam_uniquecode;
    switch (value) {
    case 0:
        quickStart(row);
        break;
    case 1:
    case 2:
        pushPage(QStringLiteral("MainPage"),
                 QVariantMap{{QStringLiteral("initialTab"), value}, {QStringLiteral("uniquecode"), code}});
        break;
    case 3:
        removeExam(row);
        break;
    default:
        break;
    }
}

void ExamListWidgetState::quickStart(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    Global::initExam().readyWithList(m_model->record(row));
    pushPage(QStringLiteral("TestReadyPage"));
}

void ExamListWidgetState::removeExam(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_lastRemoval = LibraryActions::removeExam(m_model->record(row), true);
    m_model->reload();
}
