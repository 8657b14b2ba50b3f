/*
 * Runs one attempt on the test screen: an ExamRun built from the global started exam holds the
 * attempt, and a filter model over its questions feeds the navigator. Every way out (End, Submit,
 * Suspend, Cancel, the time limit, closing the window) checks m_leaving and the run's saving state
 * first, so no exit starts while a save runs or after the screen has begun to leave. Saves finish
 * asynchronously through whenDone. A refused save records in m_pending what it was for and asks
 * whether to keep the answers as a new attempt. The choice then resumes that step through
 * saveAsNewAttempt or discardRefused.
 */
#include "ui/exam/TestMainPageState.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "session/InitExam.h"
#include "text/S.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Toast.h"

#include <QTimer>

#include <utility>

// m_navigator is built from m_run->questions(), so it depends on m_run being declared, and
// therefore initialised, before it.
TestMainPageState::TestMainPageState(QObject *parent)
    : BasePage(parent), m_run(new ExamRun(Global::initExam(), this)),
      m_navigator(new QuestionFilterModel(m_run->questions(), this))
{
    connect(m_run, &ExamRun::toast, Toast::instance(), &Toast::toast);
    connect(m_run, &ExamRun::timeExpired, this, &TestMainPageState::timeUp);
    // Scheduled: a screen that goes home must be on the stack first.
    QTimer::singleShot(0, this, &TestMainPageState::open);
}

TestMainPageState::~TestMainPageState() = default;

void TestMainPageState::open()
{
    // If the run cannot open the attempt, there is nothing to show, so the screen goes home.
    if (!m_run->open())
        returnHome();
}

QVariantList TestMainPageState::keyMap() const
{
    const auto entry = [](const QString &keys, const QString &action) {
        return QVariantMap{{QStringLiteral("keys"), keys}, {QStringLiteral("action"), action}};
    };
    // Each entry pairs the keys as displayed with the translated action, and the F1 list shows
    // them in this order.
    return {entry(QStringLiteral("A, B, C …"), S::keys_choose()),
            entry(QStringLiteral("→  PgDn"), S::Next()),
            entry(QStringLiteral("←  PgUp"), S::Previous()),
            entry(QStringLiteral("↑  ↓  Home  End"), S::keys_scroll()),
            entry(QStringLiteral("Tab  Space  Esc"), S::keys_picture()),
            entry(QStringLiteral("Ctrl+M"), S::keys_mark()),
            entry(QStringLiteral("Ctrl+R"), S::keys_reveal()),
            entry(QStringLiteral("Ctrl+L"), S::all_questions()),
            entry(QStringLiteral("Esc"), S::End()),
            entry(QStringLiteral("Ctrl+Enter"), S::keys_last()),
            entry(QStringLiteral("F1"), S::keys_title())};
}

void TestMainPageState::end()
{
    if (m_leaving || m_run->saving())
        return;
    // An attempt that is not finished is not left directly; the view offers its four choices, and
    // each comes back through suspendExam, cancelExam or endExam.
    if (m_run->endAsks()) {
        Q_EMIT interruptRequested();
        return;
    }
    leaveReview();
}

void TestMainPageState::leaveReview()
{
    // This is set before the run leaves the review, so later key presses and guarded calls ignore
    // this screen.
    m_leaving = true;
    m_run->exitReview();
    // A review lies over the screen it was opened from (the report, a history list): back there.
    if (RouteUtils::instance()->stack().size() > 1)
        popPage();
    else
        returnHome();
}

void TestMainPageState::suspendExam()
{
    // The screen leaves only once the suspend is stored. On a refusal, Pending::Suspend lets
    // saveAsNewAttempt call suspendExam again.
    whenDone(m_run->suspend(), this, [this](Status saved) {
        if (!saved) {
            saveFailed(saved, Pending::Suspend); // the test stays as it was
            return;
        }
        m_leaving = true;
        m_run->close();
        returnHome();
    });
}

void TestMainPageState::cancelExam()
{
    if (m_leaving || m_run->saving())
        return;
    // With nothing to lose, the attempt is dropped without asking.
    if (m_run->hasUnsavedWork()) {
        Q_EMIT confirmRequested(ConfirmCancel, S::cancel_confirm(), S::cancle_exam());
        return;
    }
    discardAttempt();
}

void TestMainPageState::discardAttempt()
{
    m_leaving = true;
    m_run->cancelAttempt();
    returnHome();
}

void TestMainPageState::endExam()
{
    // In this file, lastAction and confirm check m_leaving and saving before they reach here; on
    // success the report replaces this screen.
    whenDone(m_run->submit(), this, [this](Status saved) {
        if (saved)
            leaveForReport();
        else
            saveFailed(saved, Pending::Submit);
    });
}

void TestMainPageState::timeUp()
{
    // Once the screen is leaving, the run's expiry no longer matters.
    if (m_leaving)
        return;
    Q_EMIT timeRanOut();
    // The run refuses any other save meanwhile, so a "Submit" pressed now changes nothing.
    whenDone(m_run->submitAtZero(), this, [this](Status saved) {
        if (saved)
            leaveForReport();
        else
            saveFailed(saved, Pending::Submit);
    });
}

void TestMainPageState::leaveForReport()
{
    m_leaving = true;
    m_run->close();
    // The report takes this screen's place, so nothing of the test is left running below it.
    // It shows the attempt's whole time, as just stored.
    pushRePage(Screen::TestReportsPage);
}

void TestMainPageState::lastAction()
{
    // This acts only on the last question, and never during a save or an exit.
    if (!m_run->isLast() || m_run->saving() || m_leaving)
        return;
    if (m_run->inProgress()) {
        // With 3 unanswered and 1 marked, the message is built from "3" and "1"; with 0 and 0, the
        // attempt is submitted at once.
        if (m_run->unansweredCount() > 0 || m_run->markedCount() > 0) {
            Q_EMIT confirmRequested(ConfirmSubmit,
                                    S::submit_confirm(QString::number(m_run->unansweredCount()), QString::number(m_run->markedCount())),
                                    S::Submit());
            return;
        }
        endExam();
        return;
    }
    // An attempt no longer in progress is a review, so the button is "Exit".
    leaveReview();
}

void TestMainPageState::confirm(Confirm what)
{
    if (m_leaving || m_run->saving())
        return;
    // A submit confirmation counts only while the attempt is still in progress.
    if (what == ConfirmSubmit && m_run->inProgress())
        endExam();
    else if (what == ConfirmCancel)
        discardAttempt();
    else if (what == ConfirmNewAttempt)
        saveAsNewAttempt();
}

void TestMainPageState::saveFailed(const Status &saved, Pending pending)
{
    // Only a refusal can be answered by saving as a new attempt.
    if (!ExamRun::isRefusal(saved))
        return; // the run has shown why
    m_pending = pending;
    Q_EMIT confirmRequested(ConfirmNewAttempt, S::attempt_changed_elsewhere(), S::save_as_new_attempt());
}

void TestMainPageState::saveAsNewAttempt()
{
    // m_pending is cleared before the step is retried, so a second refusal records its own pending
    // step afresh.
    const Pending pending = std::exchange(m_pending, Pending::None);
    m_run->saveAsNewAttempt();
    switch (pending) {
    case Pending::Suspend:
        suspendExam();
        break;
    case Pending::Submit:
        endExam();
        break;
    case Pending::Close:
        // allowClose returns true only when nothing needs storing; otherwise it starts a suspend,
        // and that suspend emits closeReady itself on success.
        if (allowClose())
            Q_EMIT closeReady();
        break;
    case Pending::None:
        break;
    }
}

void TestMainPageState::discardRefused()
{
    if (m_leaving || m_run->saving())
        return;
    const Pending pending = std::exchange(m_pending, Pending::None);
    // For a window that is closing, the attempt is dropped and the window may close, instead of
    // going home.
    if (pending == Pending::Close) {
        m_leaving = true;
        m_run->cancelAttempt();
        Q_EMIT closeReady();
        return;
    }
    discardAttempt();
}

void TestMainPageState::openFromNavigator(int row)
{
    // A negative position means the row has no question to open.
    const int position = m_navigator->positionAt(row);
    if (position >= 0)
        m_run->jumpTo(position);
}

void TestMainPageState::markCurrent()
{
    m_run->toggleMark(m_run->currentIndex());
}

TestMainPageState::KeyAction TestMainPageState::pressKey(int key, int modifiers, const QString &text)
{
    // While a save runs, the attempt being written must not change under it.
    if (m_run->saving())
        return NoKey;
    // Every case of the Ctrl branch returns, so a Ctrl key never reaches the plain keys below.
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (ctrl) {
        switch (key) {
        case Qt::Key_M:
            markCurrent();
            return MarkKey;
        case Qt::Key_R:
            m_run->toggleAnswer();
            return RevealKey;
        case Qt::Key_L:
            return NavigatorKey;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            lastAction();
            return LastKey;
        default:
            return NoKey;
        }
    }
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        m_run->next();
        return NextKey;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        m_run->previous();
        return PreviousKey;
    case Qt::Key_Up:
        return ScrollUpKey;
    case Qt::Key_Down:
        return ScrollDownKey;
    case Qt::Key_Home:
        return ScrollTopKey;
    case Qt::Key_End:
        return ScrollBottomKey;
    case Qt::Key_Escape:
        end();
        return EndKey;
    case Qt::Key_F1:
        return HelpKey;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return with Alt or Meta is reported as NoKey; otherwise the view presses the focused
        // control.
        return (modifiers & (Qt::AltModifier | Qt::MetaModifier)) ? NoKey : PressKey;
    default:
        break;
    }
    // Only a single letter typed without Alt is tried as an option label, and it counts only if
    // chooseLabel accepts it.
    if (!(modifiers & Qt::AltModifier) && text.size() == 1 && text.at(0).isLetter() && m_run->chooseLabel(text))
        return ChooseKey;
    return NoKey;
}

bool TestMainPageState::allowClose()
{
    // The window may close at once if there is nothing to store or the screen is already leaving.
    if (!m_run->needsSuspendOnClose() || m_leaving)
        return true;
    // A save already running is not doubled, but the close is still refused until closeReady.
    if (!m_run->saving()) {
        whenDone(m_run->suspend(), this, [this](Status saved) {
            if (!saved) {
                saveFailed(saved, Pending::Close); // the test stays open
                return;
            }
            m_leaving = true;
            m_run->close();
            Q_EMIT closeReady();
        });
    }
    return false;
}
