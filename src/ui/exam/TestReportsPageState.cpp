#include "ui/exam/TestReportsPageState.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "session/InitExam.h"
#include "session/ScoreReport.h"
#include "ui/common/UlkMessagesQml.h"
#include "text/S.h"

struct TestReportsPageState::Report
{
    ScoreReport report;
};

TestReportsPageState::TestReportsPageState(QObject *parent)
    : BasePage(parent), d(new Report{ScoreReport(Global::initExam().examHistory, 0)})
{
    InitExam &run = Global::initExam();
    run.currentQuestion = 0;
    run.inProgress = false;
}

TestReportsPageState::~TestReportsPageState() = default;

void TestReportsPageState::setSeconds(int seconds)
{
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    d->report = ScoreReport(Global::initExam().examHistory, m_seconds);
    Q_EMIT reportChanged();
}

bool TestReportsPageState::passed() const { return d->report.passed; }
QString TestReportsPageState::picture() const { return UlkMessagesQml::url(d->report.picture); }
QString TestReportsPageState::resultText() const { return passed() ? S::result_passed() : S::result_failed(); }
double TestReportsPageState::progress() const { return d->report.progress; }
QString TestReportsPageState::heading() const { return d->report.heading; }
QString TestReportsPageState::scoreText() const { return d->report.scoreText; }
QString TestReportsPageState::correctText() const { return d->report.correctText; }
QString TestReportsPageState::modeText() const { return d->report.modeText; }
QString TestReportsPageState::dateText() const { return d->report.dateText; }
QString TestReportsPageState::takesText() const { return d->report.takesText; }

void TestReportsPageState::details()
{
    InitExam &run = Global::initExam();
    run.currentQuestion = 0;
    run.inProgress = false;
    pushPage(Screen::TestMainPage);
}

void TestReportsPageState::retake()
{
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT busyChanged();
    // The attempt's own exam: after a resumed attempt the run's library row may be another one.
    const QString code = Global::initExam().examHistory.exam_uniquecode;
    ScoreReport::libraryRowOf(code).then(this, [this](Result<ExamList> row) {
        m_busy = false;
        Q_EMIT busyChanged();
        if (!row) {
            qCInfo(lcUi).noquote() << "No exam to retake:" << row.error();
            Q_EMIT message(row.code() == ScoreReport::ExamGone ? S::retake_exam_gone() : S::library_read_failed(row.error()));
            return;
        }
        ScoreReport::prepareRetake(Global::initExam(), row.value());
        pushRePage(Screen::TestReadyPage);
    });
}
