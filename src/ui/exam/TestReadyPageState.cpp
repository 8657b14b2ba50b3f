/*
 * Prepares a new attempt on the ready screen. It reads the chosen exam asynchronously and holds
 * the user's choices of question range, order, answer display and optional time limit. On start it
 * hands the exam and a plan built from those choices to AttemptFlow. The range end and range text
 * are filled from the question count when the exam arrives, unless they were already set. The time
 * limit follows a suggestion derived from the range until minutes are typed, after which m_minutes
 * keeps them.
 */
#include "ui/exam/TestReadyPageState.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "session/AttemptFlow.h"
#include "session/InitExam.h"
#include "session/UlkSetting.h"
#include "store/ExamSetting.h"
#include "text/S.h"

#include <cmath>

#include <QTimer>

TestReadyPageState::TestReadyPageState(QObject *parent) : BasePage(parent)
{
    // "Show Answer" lives in a static setting, so it is cleared each time this screen is built.
    UlkSetting::AnswerIsShowAnswer = false;
    // Scheduled: a screen that goes home must be on the stack first.
    QTimer::singleShot(0, this, &TestReadyPageState::readExam);
}

QString TestReadyPageState::title() const
{
    return Global::initExam().testTitle;
}

void TestReadyPageState::readExam()
{
    const AttemptFlow flow = AttemptFlow::app();
    if (!flow.hasChosenExam()) {
        returnHome();
        return;
    }
    whenDone(flow.chosenExam(), this, [this](Result<Exam> exam) {
        // On failure m_loading stays true, so canStart stays false while the view shows the
        // message.
        if (!exam) {
            qCWarning(lcUi).noquote() << "Exam unreadable:" << exam.error();
            Q_EMIT failed(S::exam_unreadable());
            return;
        }
        m_exam = std::move(exam).value();
        m_loading = false;
        const int count = questionCount();
        // Values set before the exam arrived are kept.
        if (m_rangeText.isEmpty())
            m_rangeText = QStringLiteral("1 - %1").arg(count);
        if (m_rangeEnd == 0)
            m_rangeEnd = count;
        Q_EMIT loaded();
        Q_EMIT rangeChanged();
        Q_EMIT timeLimitChanged();
    });
}

QString TestReadyPageState::versionText() const
{
    return S::Version() + m_exam.examVersion;
}

QString TestReadyPageState::questionsText() const
{
    return S::Questions() + QString::number(questionCount());
}

void TestReadyPageState::setRandom(bool random)
{
    if (m_isRandom == random)
        return;
    m_isRandom = random;
    Q_EMIT randomChanged();
}

bool TestReadyPageState::showAnswer() const
{
    return UlkSetting::AnswerIsShowAnswer;
}

void TestReadyPageState::setShowAnswer(bool show)
{
    if (UlkSetting::AnswerIsShowAnswer == show)
        return;
    UlkSetting::AnswerIsShowAnswer = show;
    Q_EMIT showAnswerChanged();
}

void TestReadyPageState::setTimeLimitOn(bool on)
{
    if (m_timeLimitOn == on)
        return;
    m_timeLimitOn = on;
    Q_EMIT timeLimitChanged();
}

int TestReadyPageState::timeLimitMinutes() const
{
    // m_minutes of 0 means the suggestion stands.
    return m_minutes > 0 ? m_minutes : suggestedMinutes();
}

void TestReadyPageState::setTimeLimitMinutes(int minutes)
{
    minutes = std::clamp(minutes, 1, maxMinutes());
    // The first typed value is stored even when it equals the suggestion. With a suggestion of 15,
    // typing 15 sets m_minutes to 15, so later range changes leave it.
    if (minutes == timeLimitMinutes() && m_minutes > 0)
        return;
    m_minutes = minutes;
    Q_EMIT timeLimitChanged();
}

int TestReadyPageState::suggestedMinutes() const
{
    // A range of 1–10 gives 10 × 1.5 = 15 minutes, and 1–5 gives 7.5, rounded up to 8. The max
    // with 1 covers an unset range whose end is 0.
    const int questions = std::max(m_rangeEnd - m_rangeStart + 1, 1);
    return std::clamp(int(std::ceil(questions * kMinutesPerQuestion)), 1, maxMinutes());
}

QString TestReadyPageState::suggestionText() const
{
    return S::time_limit_suggested(QString::number(suggestedMinutes()));
}

int TestReadyPageState::maxMinutes()
{
    // The stored limit in seconds is truncated to whole minutes.
    return int(ExamSetting::kMaxTimeLimitSec / 60);
}

void TestReadyPageState::setRange(double first, double second)
{
    const int count = questionCount();
    if (count < 1)
        return;
    // The slider passes real numbers: 4.6 is question 5, 4.4 question 4.
    int start = std::clamp(qRound(std::min(first, second)), 1, count);
    // min and max accept the values in either order: 7.6 and 2.2 give start 2 and end 8, each
    // clamped to 1..count.
    int end = std::clamp(qRound(std::max(first, second)), 1, count);
    m_rangeStart = start;
    m_rangeEnd = end;
    m_rangeText = QStringLiteral("%1 - %2").arg(start).arg(end);
    Q_EMIT rangeChanged();
    // Typed minutes do not follow the range, so only the suggestion needs a new notice.
    if (m_minutes == 0)
        Q_EMIT timeLimitChanged(); // the suggestion followed the range
}

void TestReadyPageState::start()
{
    if (!canStart())
        return;
    AttemptFlow::Plan plan;
    plan.first = m_rangeStart;
    plan.last = m_rangeEnd;
    plan.random = m_isRandom;
    plan.answersShown = showAnswer();
    // With the limit off, 0 seconds is passed; with 15 minutes, 900.
    plan.timeLimitSec = m_timeLimitOn ? qint64(timeLimitMinutes()) * 60 : 0;
    // The screen hands its exam over: nothing here needs it once the attempt runs.
    if (!AttemptFlow::app().begin(std::exchange(m_exam, Exam()), plan))
        return;
    // With loading back on, canStart reports false, so a second start call returns early.
    m_loading = true;
    // The test screen takes this screen's place: its exits lead home or to the report, never back here.
    pushRePage(Screen::TestMainPage);
}
