#pragma once

#include "app/Result.h"
#include "exam/Exam.h"
#include "session/QuestionListModel.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

class InitExam;

/// @brief The exam run on the test screen, as views see it: the question on screen,
/// the moves between questions, answers, marks, the clock, and saving.
///
/// It works on the attempt's InitExam (the exam tree and the attempt record) and
/// signals every change, so the test screen, its pager and the navigator are
/// views over it. One is made each time the test screen opens.
class ExamRun : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY countsChanged)
    Q_PROPERTY(int markedCount READ markedCount NOTIFY countsChanged)
    Q_PROPERTY(qint64 elapsedSeconds READ elapsedSeconds NOTIFY elapsedChanged)
    Q_PROPERTY(QString clockText READ clockText NOTIFY elapsedChanged)
    /// What the clock is for those who do not see it: changes once a minute at most.
    Q_PROPERTY(QString clockSpoken READ clockSpoken NOTIFY clockSpokenChanged)
    Q_PROPERTY(bool timeLimited READ timeLimited NOTIFY inProgressChanged)
    /// The notice of a limited attempt ("5 minutes left", "1 minute left") while it is shown; empty otherwise.
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY noticeChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY currentIndexChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY currentIndexChanged)
    Q_PROPERTY(bool isLast READ isLast NOTIFY currentIndexChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY currentIndexChanged)
    Q_PROPERTY(bool answersShown READ answersShown NOTIFY answersShownChanged)
    Q_PROPERTY(bool answersLocked READ answersLocked NOTIFY answersShownChanged)
    Q_PROPERTY(bool answersAfterEach READ answersAfterEach NOTIFY inProgressChanged)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY inProgressChanged)
    Q_PROPERTY(QString lastButtonText READ lastButtonText NOTIFY inProgressChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QuestionListModel *questions READ questions CONSTANT)

public:
    /// @brief A monotonic clock in milliseconds (any origin): the time the attempt counts.
    using TimeSource = std::function<qint64()>;

    explicit ExamRun(InitExam &attempt, QObject *parent = nullptr);
    ~ExamRun() override;

    /// @brief Replaces the monotonic clock (tests); an open screen keeps the time it has counted.
    void setTimeSource(TimeSource source);

    /// @brief Takes up the started attempt and starts the clock; false when no attempt was started.
    bool open();
    /// @brief Stops the clock (the screen was left).
    void close();

    int currentIndex() const;
    int count() const { return m_count; }
    int answeredCount() const { return m_answered; }
    int markedCount() const { return m_marked; }
    int unansweredCount() const { return m_count - m_answered; }
    /// @brief Whether an answer or a mark changed since the screen opened (what "Cancle Exam" throws away).
    bool hasUnsavedWork() const { return m_changed; }
    /// @brief The attempt's whole time: the stored total it was opened with and this screen's seconds.
    qint64 elapsedSeconds() const { return m_elapsedBefore + sessionSeconds(); }
    /// @brief The title's clock: the time left of a limited attempt in progress (mm:ss, or h:mm:ss),
    /// else the attempt's whole time.
    QString clockText() const;
    QString clockSpoken() const { return m_clockSpoken; }
    /// @brief Whether the attempt in progress counts down: it has a limit and is not a review.
    bool timeLimited() const;
    /// @brief The limit in milliseconds (0: none).
    qint64 timeLimitMs() const { return m_limitMs; }
    /// @brief What is left of the limit, in milliseconds (never below 0).
    qint64 remainingMs() const;
    /// @brief Whether the time ran out on this screen.
    bool timeIsUp() const { return m_expired; }
    QString noticeText() const { return m_noticeText; }
    /// @brief The countdown's text for a time left: whole seconds rounded up, "mm:ss" or "h:mm:ss".
    static QString countdownText(qint64 ms);
    /// @brief How long a notice stays on screen, in the attempt's time.
    static constexpr qint64 kNoticeMs = 10000;
    bool canGoBack() const { return currentIndex() >= 1; }
    bool canGoForward() const { return currentIndex() < m_count - 1; }
    bool isLast() const { return !canGoForward(); }
    QString progressText() const;
    bool answersShown() const;
    bool answersLocked() const;
    /// @brief Practice feedback "after each question": once a question is answered and the
    /// candidate moves on from it (or asks, with the eye), its answer is shown and locked.
    bool answersAfterEach() const;
    /// @brief Whether the answer of a question may still change: the attempt is in progress and,
    /// in after-each practice, its answer has not been shown yet.
    Q_INVOKABLE bool answerable(int position) const;
    /// @brief Whether "Next" (or "Submit" at the last question) shows the answer on screen first:
    /// after-each practice, the question answered, its answer not shown yet.
    bool revealsFirst() const;
    bool inProgress() const;
    QString lastButtonText() const;
    bool saving() const { return m_saving; }
    QString title() const;
    QuestionListModel *questions() const { return m_model; }
    InitExam &initExam() const { return m_attempt; }

    /// @brief The question at a position of the attempt (null outside it).
    const Questions *question(int position) const;

    /// @brief "Next", "Previous", and a jump from the navigator: a revealed answer is hidden again
    /// unless answers are shown throughout. In after-each practice "Next" on an answered question
    /// whose answer is not shown yet shows it first (and stays); any move away from an answered
    /// question locks it.
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void jumpTo(int position);

    /// @brief The eye: shows or hides the answer of the question on screen (no effect while answers
    /// are shown throughout).
    Q_INVOKABLE void toggleAnswer();
    /// @brief The bookmark of a question; says "Marked" or "Mark removed" through toast. Refused
    /// in a review, which keeps the marks as stored; returns whether the question is marked.
    Q_INVOKABLE bool toggleMark(int position);
    /// @brief A tap on an option of a choice question; refused in a review, which changes nothing.
    Q_INVOKABLE bool choose(int position, int choiceIndex);
    /// @brief The option of the question on screen whose label is typed (a letter key).
    Q_INVOKABLE bool chooseLabel(const QString &label);
    /// @brief Ties stored selections of a question to its options (when its page is first shown).
    void restoreSelections(int position);
    /// @brief The question at a position, to change (null outside the attempt); every change
    /// ends with noteQuestionChanged.
    Questions *editQuestion(int position);
    /// @brief The answer of a question was changed (by a tap here, or by a picture question's
    /// model): counts it, marks the attempt changed and signals questionChanged.
    void noteQuestionChanged(int position);

    /// @brief Whether "End" asks what to do (an attempt not yet finished), or goes home at once.
    bool endAsks() const;
    /// @brief Whether closing the window must suspend the attempt first.
    bool needsSuspendOnClose() const;

    /// @brief Scores and stores the attempt: stamps the record, judges every question, encodes
    /// the exam off this thread and waits for the database. On failure the record is as it was
    /// before, the answers stay, and saveFailed says why. A stored attempt is written only over
    /// its row as it was read (or last saved here); otherwise the save fails with
    /// DbHelper::AttemptChanged or AttemptGone: saveRefused is signalled instead of saveFailed,
    /// and saveAsNewAttempt lets the answers be saved as an attempt of their own.
    QFuture<Status> save(bool finished);
    /// @brief After saveRefused: the next save writes a new attempt instead of the stored one.
    void saveAsNewAttempt();
    /// @brief Whether a failed save was refused because the stored attempt changed or went.
    static bool isRefusal(const Status &saved);
    /// @brief "Submit" and "End Exam": answers hidden, then a finished save.
    QFuture<Status> submit();
    /// @brief The time ran out (after timeExpired): a finished save that records it, the time
    /// taken being the limit. Refused before the time ran out.
    QFuture<Status> submitAtZero();
    /// @brief "Suspend Exam": the attempt is stored as paused.
    QFuture<Status> suspend() { return save(false); }
    /// @brief "Cancle Exam": the run goes back to idle; nothing is saved.
    void cancelAttempt();
    /// @brief "Exit" at the end of a review: answers no longer shown.
    void exitReview();

    /// @brief Repaints the clock when its second has changed (its timer calls it; it counts nothing);
    /// a limited attempt's notices and the end of its time are seen here.
    void tick();

Q_SIGNALS:
    void currentIndexChanged();
    void countChanged();
    void countsChanged();
    void elapsedChanged();
    void answersShownChanged();
    void inProgressChanged();
    void savingChanged();
    void clockSpokenChanged();
    void noticeChanged();
    /// @brief A limited attempt in progress reached zero (once; never while a save is under way):
    /// the screen submits it with submitAtZero.
    void timeExpired();
    /// @brief The answer or the mark of a question changed.
    void questionChanged(int position);
    /// @brief After-each practice: a question's answer is shown now (the screen brings it into view).
    void answerRevealed(int position);
    void toast(const QString &text);
    /// @brief A save failed; the text says why, for the user.
    void saveFailed(const QString &message);
    /// @brief A save was refused: the stored attempt was saved by another window, or removed,
    /// since this one opened it. The answers stay; nothing was written.
    void saveRefused();

private:
    void moveTo(int position);
    /// @brief After-each practice: the answer of a question shown and locked from now on.
    void reveal(int position);
    void setAnswersShown(bool shown);
    void setSaving(bool saving);
    void recount();
    qint64 sessionSeconds() const;
    qint64 sessionMs() const;
    void updateClockSpoken();
    void checkTime();

    InitExam &m_attempt;
    QuestionListModel *m_model;
    int m_count = 0;
    int m_answered = 0;
    int m_marked = 0;
    TimeSource m_now;
    QTimer m_repaint;
    qint64 m_elapsedBefore = 0; ///< the record's total when this screen opened
    qint64 m_openedAt = 0;      ///< m_now() at opening
    qint64 m_closedAt = -1;     ///< m_now() at closing; -1 while open
    qint64 m_shownSeconds = 0;  ///< the second the clock shows
    qint64 m_elapsedSaved = 0; ///< seconds already added to the record by a save of this screen
    qint64 m_limitMs = 0;      ///< the attempt's limit; 0 for none
    qint64 m_leftAtOpenMs = 0; ///< what was left of it when this screen opened
    QList<qint64> m_noticesDue; ///< the notices still ahead, as times left in ms
    QString m_noticeText;
    qint64 m_noticeAt = 0;     ///< sessionMs() when the notice came
    QString m_clockSpoken;
    bool m_expired = false;
    bool m_settled = false;    ///< a save went through: the screen is leaving, the clock ends nothing more
    bool m_open = false;
    bool m_saving = false;
    bool m_changed = false;
    QSet<int> m_revealed;         ///< after-each practice: the questions whose answer was shown
    int m_editing = -1;           ///< the position last handed out by editQuestion
    bool m_editingAnswered = false; ///< whether that question was answered then
};
