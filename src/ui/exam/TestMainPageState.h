#pragma once

#include "session/ExamRun.h"
#include "session/QuestionListModel.h"
#include "ui/exam/QuestionFilterModel.h"
#include "ui/shell/BasePage.h"

#include <QVariantList>
#include <QtQml/qqml.h>

// The run and its question list are the core's (it knows no QML); the screen shows them to
// QML under their own names, so the pages can bind to them (`required property ExamRun run`).
struct ExamRunForeign
{
    Q_GADGET
    QML_FOREIGN(ExamRun)
    QML_NAMED_ELEMENT(ExamRun)
    QML_UNCREATABLE("the test screen's state owns the run")
};

struct QuestionListModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuestionListModel)
    QML_NAMED_ELEMENT(QuestionListModel)
    QML_UNCREATABLE("the run owns its question list")
};

/// @brief The test screen: the run on screen (ExamRun), the navigator's list, and the screen's
/// exits — "End" with its four choices, "Submit", "Exit" in a review, and closing the window.
class TestMainPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExamRun *run READ run CONSTANT)
    Q_PROPERTY(QuestionFilterModel *navigator READ navigator CONSTANT)
    Q_PROPERTY(QVariantList keyMap READ keyMap CONSTANT)

public:
    /// @brief What a key press did; the view opens what only it can (the navigator, the key list).
    enum KeyAction {
        NoKey,
        ChooseKey,    ///< a letter chose an option
        NextKey,      ///< Right, PageDown
        PreviousKey,  ///< Left, PageUp
        MarkKey,      ///< Ctrl+M
        RevealKey,    ///< Ctrl+R: the view brings the answer and explanation into view when shown
        NavigatorKey, ///< Ctrl+L: the view opens the navigator
        EndKey,       ///< Escape
        LastKey,      ///< Ctrl+Return: "Submit" or "Exit" on the last question
        HelpKey,      ///< F1: the view shows the key list
        PressKey,     ///< Return, Enter: the view presses the focused control, as Space does
        ScrollUpKey,     ///< Up: the view scrolls the question up a step
        ScrollDownKey,   ///< Down
        ScrollTopKey,    ///< Home: to the top of the question
        ScrollBottomKey, ///< End: to its bottom
    };
    Q_ENUM(KeyAction)

    /// @brief What a confirmation asks before it throws work away.
    enum Confirm {
        ConfirmSubmit, ///< "Submit" with questions unanswered or marked
        ConfirmCancel, ///< "Cancle Exam" with answers or marks given on this screen
        ConfirmNewAttempt, ///< a save refused because another window saved or removed the attempt
    };
    Q_ENUM(Confirm)

    /// @brief Takes up the started attempt (or goes home when none was started) and starts the clock.
    explicit TestMainPageState(QObject *parent = nullptr);
    ~TestMainPageState() override;

    ExamRun *run() const { return m_run; }
    QuestionFilterModel *navigator() const { return m_navigator; }
    /// @brief The keys of the test screen: maps {keys, action}, for the F1 list.
    QVariantList keyMap() const;

    /// @brief "End": asks what to do with an attempt that is not finished, else leaves the review.
    Q_INVOKABLE void end();
    /// @brief "Suspend Exam": stores the attempt as paused and goes home.
    Q_INVOKABLE void suspendExam();
    /// @brief "Cancle Exam": nothing is saved; home. Asks first when answers or marks would be lost.
    Q_INVOKABLE void cancelExam();
    /// @brief "End Exam" and "Submit": scores and stores the attempt, then the report.
    Q_INVOKABLE void endExam();
    /// @brief The button of the last question: "Submit", or "Exit" in a review (back to the
    /// screen that opened it: the score report or a history list). "Submit" asks
    /// first while questions are unanswered or marked.
    Q_INVOKABLE void lastAction();
    /// @brief The user agreed to what confirmRequested asked.
    Q_INVOKABLE void confirm(TestMainPageState::Confirm what);
    /// @brief After a refused save: the answers on screen are discarded, and what was under way
    /// (leaving for home, or closing the window) goes on.
    Q_INVOKABLE void discardRefused();
    /// @brief A row of the navigator was chosen.
    Q_INVOKABLE void openFromNavigator(int row);
    /// @brief Bookmark of the question on screen.
    Q_INVOKABLE void markCurrent();

    /// @brief A key pressed on the test screen (Qt key code, modifiers, its text): does what it
    /// stands for and says which it was.
    Q_INVOKABLE TestMainPageState::KeyAction pressKey(int key, int modifiers, const QString &text);

    /// @brief The window is closing: true when it may close now. A running attempt is first
    /// suspended; the view closes the window again once closeReady is signalled.
    Q_INVOKABLE bool allowClose();

Q_SIGNALS:
    /// @brief "End" on an attempt that is not finished: the view shows the four choices.
    void interruptRequested();
    /// @brief The attempt was stored on the way out; the window may close now.
    void closeReady();
    /// @brief The time limit ran out: the view closes what lies over the test; the attempt is being submitted.
    void timeRanOut();
    /// @brief Ask before going on: the message, and the text of the button that goes on.
    void confirmRequested(TestMainPageState::Confirm what, const QString &message, const QString &action);

private:
    /// @brief What a save was for, so that it can go on once the user has chosen after a refusal.
    enum class Pending { None, Suspend, Submit, Close };

    void open();
    /// @brief A save for `pending` failed: a refusal asks whether to keep the answers as a new
    /// attempt; any other failure was already said by the run.
    void saveFailed(const Status &saved, Pending pending);
    void leaveForReport();
    void timeUp();
    void discardAttempt();
    void saveAsNewAttempt();
    void leaveReview();

    ExamRun *m_run;
    QuestionFilterModel *m_navigator;
    bool m_leaving = false;
    Pending m_pending = Pending::None;
};
