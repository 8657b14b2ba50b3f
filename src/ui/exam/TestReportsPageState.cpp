#include "ui/exam/TestReportsPageState.h"
#include "app/WhenDone.h"

#include "app/Logging.h"
#include "session/AttemptFlow.h"
#include "session/ScoreReport.h"
#include "ui/common/UlkMessagesQml.h"
#include "text/S.h"
#include "text/StoreMessages.h"

struct TestReportsPageState::Report
{
    ScoreReport report;
};

TestReportsPageState::TestReportsPageState(QObject *parent)
    : BasePage(parent), d(new Report{AttemptFlow::app().showReport()})
{
}

TestReportsPageState::~TestReportsPageState() = default;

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
QString TestReportsPageState::note() const { return d->report.note; }

void TestReportsPageState::details()
{
    AttemptFlow::app().review();
    pushPage(Screen::TestMainPage);
}

void TestReportsPageState::retake()
{
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT busyChanged();
    whenDone(AttemptFlow::app().retake(), this, [this](Status chosen) {
        m_busy = false;
        Q_EMIT busyChanged();
        if (!chosen) {
            qCInfo(lcUi).noquote() << "No exam to retake:" << chosen.error();
            Q_EMIT message(chosen.code() == AttemptFlow::ExamGone ? S::retake_exam_gone()
                                                                  : StoreMessages::failure(chosen.code(), chosen.error()));
            return;
        }
        pushRePage(Screen::TestReadyPage);
    });
}
