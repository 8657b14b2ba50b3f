#include "session/ExamRun.h"
#include "app/WhenDone.h"
#include "app/Logging.h"
#include "session/AttemptResults.h"
#include "session/ChoiceRules.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"
#include "session/QuestionListModel.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"
#include "store/ExamSetting.h"
#include "text/Common.h"
#include "text/S.h"
#include "text/StoreMessages.h"

#include <QElapsedTimer>
#include <QPromise>

#include <memory>

ExamRun::ExamRun(InitExam &attempt, QObject *parent)
    : QObject(parent), m_attempt(attempt), m_model(new QuestionListModel(attempt, this))
{
    // The time is read from a monotonic clock; the timer only repaints, so a UI that stalls
    // for a while loses no seconds. Several looks a second keep the shown second on time.
    m_now = [] {
        static const QElapsedTimer since = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return since.elapsed();
    };
    m_repaint.setInterval(250);
    connect(&m_repaint, &QTimer::timeout, this, &ExamRun::tick);
}

ExamRun::~ExamRun() = default;

bool ExamRun::open()
{
    if (!m_attempt.isStarted)
        return false;
    // The attempt's own list decides how many questions there are; a record whose
    // count says otherwise must not lead past the last one.
    m_count = int(m_attempt.exam.questionCount());
    m_attempt.currentQuestion = std::clamp<qint64>(m_attempt.currentQuestion, 0, std::max(m_count - 1, 0));
    if (UlkSetting::AnswerIsShowAnswer)
        m_attempt.examSetting.isShowanswer = true;
    if (!m_attempt.inProgress) {
        UlkSetting::AnswerIsShowAnswer = true;
        m_attempt.examSetting.isShowanswer = true;
    }
    m_model->reload();
    m_model->setCurrent(currentIndex());
    m_editing = -1;
    recount();
    // A resumed practice keeps what it showed: every answered question but the one it stopped on.
    m_revealed.clear();
    if (answersAfterEach()) {
        for (int i = 0; i < m_count; ++i)
            if (i != currentIndex() && QuestionJudge::isAnswered(*question(i)))
                m_revealed.insert(i);
    }
    // The clock shows the attempt's whole time: a resumed attempt goes on from its stored total.
    m_elapsedBefore = std::max<qint64>(m_attempt.examHistory.elapsed_sec.value_or(0), 0);
    m_openedAt = m_now();
    m_closedAt = -1;
    m_shownSeconds = 0;
    m_elapsedSaved = 0;
    m_changed = false;
    // A limited attempt goes on with what was left of its time when it was suspended; under a
    // second left, it ends at once. Only the notices still ahead are given.
    const ExamSetting &setting = m_attempt.examSetting;
    m_limitMs = setting.timeLimitSec > 0 ? std::min(setting.timeLimitSec, ExamSetting::kMaxTimeLimitSec) * 1000 : 0;
    m_leftAtOpenMs = std::clamp<qint64>(setting.timeLeftMs.value_or(m_limitMs - m_elapsedBefore * 1000), 0, m_limitMs);
    if (m_leftAtOpenMs < 1000)
        m_leftAtOpenMs = 0;
    m_noticesDue.clear();
    for (const qint64 at : {5 * 60000, 60000})
        if (m_leftAtOpenMs > at)
            m_noticesDue.append(at);
    m_noticeText.clear();
    m_expired = false;
    m_settled = false;
    m_open = true;
    updateClockSpoken();
    m_repaint.start();
    Q_EMIT countChanged();
    Q_EMIT currentIndexChanged();
    Q_EMIT answersShownChanged();
    Q_EMIT inProgressChanged();
    Q_EMIT elapsedChanged();
    return true;
}

void ExamRun::setTimeSource(TimeSource source)
{
    const qint64 counted = m_open ? m_now() - m_openedAt : 0;
    m_now = std::move(source);
    if (m_open)
        m_openedAt = m_now() - counted;
}

void ExamRun::close()
{
    m_repaint.stop();
    if (m_open)
        m_closedAt = m_now();
    m_open = false;
}

qint64 ExamRun::sessionMs() const
{
    if (!m_open && m_closedAt < 0)
        return 0; // never opened
    const qint64 until = m_closedAt >= 0 ? m_closedAt : m_now();
    return std::max<qint64>(until - m_openedAt, 0);
}

qint64 ExamRun::sessionSeconds() const
{
    return sessionMs() / 1000;
}

bool ExamRun::timeLimited() const
{
    return m_limitMs > 0 && m_attempt.inProgress;
}

qint64 ExamRun::remainingMs() const
{
    if (m_limitMs <= 0)
        return 0;
    return std::max<qint64>(m_leftAtOpenMs - sessionMs(), 0);
}

QString ExamRun::countdownText(qint64 ms)
{
    // Rounded up: the clock reads 00:00 only when the time is up.
    const qint64 secs = (std::max<qint64>(ms, 0) + 999) / 1000;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QString minutesAndSeconds = two(secs % 3600 / 60) + QLatin1Char(':') + two(secs % 60);
    return secs >= 3600 ? QString::number(secs / 3600) + QLatin1Char(':') + minutesAndSeconds : minutesAndSeconds;
}

void ExamRun::updateClockSpoken()
{
    // For screen readers the time left in whole minutes, so the name changes once a minute at
    // most; the notices are what is announced.
    const QString spoken = timeLimited() ? S::time_left_about(QString::number((remainingMs() + 59999) / 60000)) : QString();
    if (spoken == m_clockSpoken)
        return;
    m_clockSpoken = spoken;
    Q_EMIT clockSpokenChanged();
}

void ExamRun::checkTime()
{
    if (!timeLimited() || !m_open || m_settled)
        return;
    const qint64 left = remainingMs();
    if (!m_noticeText.isEmpty() && sessionMs() - m_noticeAt >= kNoticeMs) {
        m_noticeText.clear();
        Q_EMIT noticeChanged();
    }
    // A screen that stalled past both gives the later one alone.
    qint64 passed = -1;
    while (!m_noticesDue.isEmpty() && left <= m_noticesDue.first())
        passed = m_noticesDue.takeFirst();
    if (passed > 0 && left > 0) {
        m_noticeText = passed == 60000 ? S::time_left_1() : S::time_left_5();
        m_noticeAt = sessionMs();
        Q_EMIT noticeChanged();
    }
    updateClockSpoken();
    // A save under way (the candidate's own "Submit" or "Suspend") goes first; if it fails,
    // the next look ends the attempt.
    if (left <= 0 && !m_expired && !m_saving) {
        m_expired = true;
        Q_EMIT timeExpired();
    }
}

void ExamRun::recount()
{
    m_answered = 0;
    m_marked = 0;
    if (m_attempt.exam.questions) {
        for (const Questions &q : std::as_const(*m_attempt.exam.questions)) {
            m_answered += QuestionJudge::isAnswered(q) ? 1 : 0;
            m_marked += q.marked ? 1 : 0;
        }
    }
    Q_EMIT countsChanged();
}

int ExamRun::currentIndex() const
{
    return int(m_attempt.currentQuestion);
}

QString ExamRun::clockText() const
{
    if (timeLimited())
        return countdownText(remainingMs());
    return Common::ConstructTime(elapsedSeconds());
}

QString ExamRun::progressText() const
{
    return QStringLiteral("%1 / %2").arg(currentIndex() + 1).arg(m_count);
}

bool ExamRun::answersShown() const
{
    return m_attempt.examSetting.isShowanswer || (answersAfterEach() && m_revealed.contains(currentIndex()));
}

bool ExamRun::answersAfterEach() const
{
    return m_attempt.inProgress && m_attempt.examSetting.isShowanswerAfterEach && !UlkSetting::AnswerIsShowAnswer;
}

bool ExamRun::answerable(int position) const
{
    return m_attempt.inProgress && !m_expired && !(answersAfterEach() && m_revealed.contains(position));
}

void ExamRun::reveal(int position)
{
    if (m_revealed.contains(position) || !question(position))
        return;
    m_revealed.insert(position);
    m_model->questionChanged(position);
    Q_EMIT questionChanged(position);
    Q_EMIT answersShownChanged();
    Q_EMIT answerRevealed(position);
}

bool ExamRun::answersLocked() const
{
    return UlkSetting::AnswerIsShowAnswer;
}

bool ExamRun::inProgress() const
{
    return m_attempt.inProgress;
}

QString ExamRun::lastButtonText() const
{
    return m_attempt.inProgress ? S::Submit() : S::exit();
}

QString ExamRun::title() const
{
    return m_attempt.testTitle;
}

const Questions *ExamRun::question(int position) const
{
    if (position < 0 || position >= m_attempt.exam.questionCount())
        return nullptr;
    return &m_attempt.exam.questions->at(position);
}

Questions *ExamRun::editQuestion(int position)
{
    if (position < 0 || position >= m_attempt.exam.questionCount())
        return nullptr;
    Questions *q = &(*m_attempt.exam.questions)[position];
    // How it stood before this change, so that noteQuestionChanged counts this question
    // alone (several calls in one change keep the first look).
    if (position != m_editing) {
        m_editing = position;
        m_editingAnswered = QuestionJudge::isAnswered(*q);
    }
    return q;
}

void ExamRun::setAnswersShown(bool shown)
{
    if (m_attempt.examSetting.isShowanswer == shown)
        return;
    m_attempt.examSetting.isShowanswer = shown;
    Q_EMIT answersShownChanged();
}

void ExamRun::moveTo(int position)
{
    if (position < 0 || position >= m_count)
        return;
    const int from = currentIndex();
    if (answersAfterEach() && position != from && QuestionJudge::isAnswered(*question(from)))
        reveal(from);
    if (!UlkSetting::AnswerIsShowAnswer)
        setAnswersShown(false);
    if (position == from)
        return;
    const bool shownBefore = answersShown();
    m_attempt.currentQuestion = position;
    m_model->setCurrent(position);
    Q_EMIT currentIndexChanged();
    if (answersShown() != shownBefore)
        Q_EMIT answersShownChanged();
}

bool ExamRun::revealsFirst() const
{
    const int at = currentIndex();
    return answersAfterEach() && !m_revealed.contains(at) && question(at) && QuestionJudge::isAnswered(*question(at));
}

void ExamRun::next()
{
    // The practice's feedback: the answer first, the next question on the next press.
    const int at = currentIndex();
    if (revealsFirst()) {
        reveal(at);
        return;
    }
    if (canGoForward())
        moveTo(at + 1);
}

void ExamRun::previous()
{
    if (canGoBack())
        moveTo(currentIndex() - 1);
}

void ExamRun::jumpTo(int position)
{
    moveTo(position);
}

void ExamRun::toggleAnswer()
{
    if (answersAfterEach()) {
        reveal(currentIndex()); // asked: shown, and the answer stays as it is
        return;
    }
    if (!UlkSetting::AnswerIsShowAnswer)
        setAnswersShown(!answersShown());
}

bool ExamRun::toggleMark(int position)
{
    // A review shows the marks as they were stored; like the answers, they do not change.
    if (!m_attempt.inProgress) {
        const Questions *shown = question(position);
        return shown && shown->marked;
    }
    Questions *q = editQuestion(position);
    if (!q)
        return false;
    q->marked = !q->marked;
    m_marked += q->marked ? 1 : -1;
    m_changed = true;
    Q_EMIT countsChanged();
    m_model->questionChanged(position);
    Q_EMIT questionChanged(position);
    Q_EMIT toast(q->marked ? S::marked() : S::mark_removed());
    return q->marked;
}

bool ExamRun::choose(int position, int choiceIndex)
{
    // A review shows a finished attempt as it was stored; nothing of it is saved again. Once
    // the time is up, the answers are as they were.
    if (!answerable(position))
        return false;
    Questions *q = editQuestion(position);
    if (!q || !ChoiceRules::choose(*q, choiceIndex))
        return false;
    noteQuestionChanged(position);
    return true;
}

bool ExamRun::chooseLabel(const QString &label)
{
    const Questions *q = question(currentIndex());
    if (!q || !ChoiceRules::isChoice(*q))
        return false;
    const qsizetype index = ChoiceRules::indexOfLabel(*q, label);
    return index >= 0 && choose(currentIndex(), int(index));
}

void ExamRun::restoreSelections(int position)
{
    const Questions *q = question(position);
    if (q && q->questionType == MultipleChoice && !q->selectedOptions.isEmpty())
        ChoiceRules::restoreSelections(*editQuestion(position));
}

void ExamRun::noteQuestionChanged(int position)
{
    const Questions *q = question(position);
    if (!q)
        return;
    if (position == m_editing) {
        const bool answeredNow = QuestionJudge::isAnswered(*q);
        if (answeredNow != m_editingAnswered) {
            m_answered += answeredNow ? 1 : -1;
            m_editingAnswered = answeredNow;
            Q_EMIT countsChanged();
        }
    } else {
        recount(); // changed without editQuestion: count them all afresh
    }
    m_changed = true;
    m_model->questionChanged(position);
    Q_EMIT questionChanged(position);
}

bool ExamRun::endAsks() const
{
    return m_attempt.examHistory.not_finish.value_or(1) != 0;
}

bool ExamRun::needsSuspendOnClose() const
{
    return m_open && m_attempt.isStarted && m_attempt.inProgress;
}

void ExamRun::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

QFuture<Status> ExamRun::submitAtZero()
{
    if (!m_expired)
        return QtFuture::makeReadyFuture(Status::failure(QStringLiteral("the time has not run out")));
    return submit();
}

QFuture<Status> ExamRun::submit()
{
    setAnswersShown(false);
    return save(true);
}

QFuture<Status> ExamRun::save(bool finished)
{
    if (m_saving)
        return QtFuture::makeReadyFuture(Status::failure(QStringLiteral("a save is under way")));
    setSaving(true);

    auto promise = std::make_shared<QPromise<Status>>();
    QFuture<Status> done = promise->future();
    promise->start();

    ExamHistory &h = m_attempt.examHistory;
    const ExamHistory before = h; // put back if the save fails, so a retry counts nothing twice
    const auto fail = [this, promise, before](const QString &reason, int code = 0) {
        m_attempt.examHistory = before;
        qCWarning(lcSession).noquote() << "Could not save the attempt:" << reason;
        setSaving(false);
        if (code == DbHelper::AttemptChanged || code == DbHelper::AttemptGone)
            Q_EMIT saveRefused();
        else
            Q_EMIT saveFailed(StoreMessages::saveFailed(code, reason));
        promise->addResult(Status::failure(reason, code));
        promise->finish();
    };

    m_attempt.setExamhistory(m_attempt.exam);
    const qint64 incorrect = m_attempt.exam.questions ? QuestionJudge::incorrectCount(*m_attempt.exam.questions) : 0;
    if (finished) {
        h.not_finish = 0;
        h.incomplete_count = 0;
    } else {
        h.not_finish = 1;
        // The farthest suspension wins: a resumed attempt reopens there.
        const qint64 remaining = h.exam_count.value_or(0) - m_attempt.currentQuestion;
        if (!h.incomplete_count || remaining < *h.incomplete_count)
            h.incomplete_count = remaining;
    }

    // A limited attempt counts no time past its limit; one that ran out took the limit.
    const bool limited = m_limitMs > 0 && m_attempt.inProgress;
    const bool atZero = limited && finished && m_expired;
    const qint64 elapsedAt = limited ? std::min(sessionMs(), m_leftAtOpenMs) / 1000 : sessionSeconds();
    const qint64 seconds = elapsedAt - m_elapsedSaved;
    if (limited) {
        // The stored setting keeps the time left for a resumption, or the fact that it ran out.
        const Result<ExamSetting> read = ExamSetting::fromMap(h.examSetting());
        ExamSetting stored = read ? read.value() : m_attempt.examSetting;
        stored.timeLimitSec = m_limitMs / 1000;
        stored.timeLeftMs.reset();
        if (!finished)
            stored.timeLeftMs = remainingMs();
        stored.timeRanOut = atZero;
        h.exam_setting_str = QString::fromUtf8(stored.toJson());
    }
    // A finished attempt teaches the learning records, in the same transaction as its row.
    QList<QuestionOutcome> outcomes;
    if (finished && m_attempt.exam.questions)
        outcomes = AttemptResults::outcomesOf(*m_attempt.exam.questions);
    whenDone(m_attempt.encodeAttempt(), this, [this, promise, fail, before, incorrect, seconds, elapsedAt, finished, atZero,
                                               limitSec = m_limitMs / 1000,
                                               outcomes = std::move(outcomes)](Result<QString> text) {
        if (!text) {
            fail(text.error());
            return;
        }
        m_attempt.keepAttemptText(text.value());
        ExamHistory &h = m_attempt.examHistory;
        h.incorrect_count = incorrect;
        h.elapsed_sec = atZero ? limitSec : h.elapsed_sec.value_or(0) + seconds;
        h.full_exam_is_saved = 1;
        const bool update = h.id && *h.id > 0;
        const auto stored = [this, promise, fail, update, elapsedAt](Result<qint64> written) {
            if (!written) {
                fail(written.error(), written.code());
                return;
            }
            if (!update)
                m_attempt.examHistory.id = written.value(); // a later save updates this row
            m_elapsedSaved = elapsedAt;
            // Every save that goes through leaves the screen (for home or the report): until it
            // has, the end of the time must not submit the attempt again.
            m_settled = m_limitMs > 0;
            setSaving(false);
            promise->addResult(Status::success());
            promise->finish();
        };
        if (finished) {
            // Only over the row as this run found it: another window may have saved it since.
            whenDone(DbHelper::instance().saveFinishedAttempt(
                         h, outcomes, update ? std::optional<ExamHistory>(before) : std::nullopt),
                     this, stored);
        } else if (update) {
            whenDone(DbHelper::instance().updateExamHistoryIf(h, before), this, [stored](Result<int> changed) {
                stored(changed ? Result<qint64>(changed.value())
                                : Result<qint64>::failure(changed.error(), changed.code()));
            });
        } else {
            whenDone(DbHelper::instance().insertExamHistory(h), this, stored);
        }
    });
    return done;
}

void ExamRun::saveAsNewAttempt()
{
    if (m_saving)
        return;
    m_attempt.becomeNewAttempt();
}

bool ExamRun::isRefusal(const Status &saved)
{
    return !saved && (saved.code() == DbHelper::AttemptChanged || saved.code() == DbHelper::AttemptGone);
}

void ExamRun::cancelAttempt()
{
    close();
    m_attempt.init();
}

void ExamRun::exitReview()
{
    UlkSetting::AnswerIsShowAnswer = false;
    setAnswersShown(false);
    close();
}

void ExamRun::tick()
{
    // The second on show: counted up, or (negated) down to the end of the limit.
    const qint64 now = timeLimited() ? -((remainingMs() + 999) / 1000) : sessionSeconds();
    if (now != m_shownSeconds) {
        m_shownSeconds = now;
        Q_EMIT elapsedChanged();
    }
    checkTime();
}
