/*
 * Runs the "Exams" tab. After checking that the user is signed in, it reads the library list, and
 * it turns a row menu entry into a screen change or an action. Quick start and due practice both
 * go through the shared AttemptFlow. Due practice is a chain of two steps, reading the due
 * question keys and then beginning a subset attempt. m_starting holds off a second practice until
 * the first one has finished.
 */
#include "ui/library/ExamListWidgetState.h"

#include "app/WhenDone.h"
#include "app/Logging.h"
#include "session/AttemptFlow.h"
#include "store/DbHelper.h"
#include "text/S.h"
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
    // record would return a default exam for a bad row, so such rows are ignored before any screen
    // opens.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const ExamList exam = m_model->record(row);
    switch (action) {
    case QuickStart:
        quickStart(row);
        break;
    case PausedSessions:
    case History:
        // The home screen opens on the chosen tab, with the row's uniquecode and code for
        // filtering and display.
        pushPage(Screen::MainPage,
                 QVariantMap{{QStringLiteral("initialTab"),
                              int(action == PausedSessions ? MainPageState::PausedTab : MainPageState::HistoryTab)},
                             {QStringLiteral("uniquecode"), exam.exam_uniquecode},
                             {QStringLiteral("examCode"), exam.exam_code}});
        break;
    case Delete:
        removeExam(row);
        break;
    case PractiseDue:
        break; // the view asks how the answers show, then calls practiseDue
    case Progress:
        pushPage(Screen::ProgressPage, QVariantMap{{QStringLiteral("uniquecode"), exam.exam_uniquecode},
                                                   {QStringLiteral("examCode"), exam.exam_code}});
        break;
    }
}

void ExamListWidgetState::quickStart(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The exam is set on AttemptFlow before the ready screen is pushed.
    AttemptFlow::app().choose(m_model->record(row));
    pushPage(Screen::TestReadyPage);
}

void ExamListWidgetState::practiseDue(int row, bool afterEach)
{
    // Repeated taps while a practice is starting are ignored; m_starting is cleared only in the
    // final step, whether it succeeds or fails.
    if (row < 0 || row >= m_model->rowCount() || m_starting)
        return;
    m_starting = true;
    const QString code = m_model->record(row).exam_uniquecode;
    auto begun = whenDone(DbHelper::instance().dueQuestionKeys(code), this, [code, afterEach](Result<QStringList> keys) {
        // A failed key read becomes a failed Status with the same error and code, so the last step
        // reports it just as it would a failed begin.
        if (!keys)
            return QtFuture::makeReadyFuture(Status::failure(keys.error(), keys.code()));
        AttemptFlow::Subset subset;
        subset.kind = ExamHistory::AttemptKind::PracticeDue;
        // The keys are copied into a set, so duplicates collapse.
        subset.keys = QSet<QString>(keys.value().cbegin(), keys.value().cend());
        subset.afterEach = afterEach;
        return AttemptFlow::app().beginSubset(code, subset);
    });
    // unwrapped turns the future of a begin future into one Status future; it is kept for callers
    // who wait on it.
    m_lastPractice = whenDone(unwrapped(begun, this), this, [this](Status started) {
        m_starting = false;
        if (!started) {
            qCInfo(lcUi).noquote() << "No practice:" << started.error();
            // Only NothingToTake gets its own message; every other failure shares the general one.
            Q_EMIT practiceFailed(started.code() == AttemptFlow::NothingToTake ? S::practise_none_due()
                                                                               : S::practise_failed());
            return started;
        }
        pushPage(Screen::TestMainPage);
        return started;
    });
}
