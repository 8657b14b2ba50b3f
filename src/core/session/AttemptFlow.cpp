#include "session/AttemptFlow.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "session/ExamHandle.h"
#include "session/InitExam.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"
#include "store/ExamSetting.h"

AttemptFlow AttemptFlow::app()
{
    return AttemptFlow(Global::initExam());
}

void AttemptFlow::reset()
{
    m_run.init();
}

void AttemptFlow::choose(const ExamList &row)
{
    m_run.readyWithList(row);
}

bool AttemptFlow::hasChosenExam() const
{
    const ExamHistory &record = m_run.examHistory;
    return m_run.isReady && (!record.full_exam_str.isNull() || record.full_exam_ref);
}

QFuture<Result<Exam>> AttemptFlow::chosenExam() const
{
    if (!hasChosenExam())
        return QtFuture::makeReadyFuture(Result<Exam>::failure(QStringLiteral("no exam is chosen")));
    return m_run.examHistory.full_exam();
}

bool AttemptFlow::begin(Exam exam, const Plan &plan)
{
    const qint64 count = exam.questionCount();
    if (count < 1)
        return false;
    const qint64 last = plan.last < 1 ? count : std::clamp<qint64>(plan.last, 1, count);
    const qint64 first = std::clamp<qint64>(plan.first, 1, last);
    ExamSetting setting;
    setting.isRandom = plan.random;
    setting.isShowanswer = false;
    setting.rangeIndexStart = first;
    setting.rangeIndexEnd = last;
    UlkSetting::AnswerIsShowAnswer = plan.answersShown;
    exam.questions = ExamHandle::initExam(*exam.questions, plan.random, last, first);
    m_run.start(exam, setting);
    return true;
}

QFuture<Status> AttemptFlow::open(const ExamHistory &attempt)
{
    m_run.init();
    m_run.readyWithHistory(attempt);
    const Result<ExamSetting> setting = ExamSetting::fromMap(m_run.examHistory.examSetting());
    if (!setting) {
        qCInfo(lcSession).noquote() << "Attempt setting unreadable:" << setting.error();
        return QtFuture::makeReadyFuture(Status::failure(setting.error(), AttemptUnreadable));
    }
    InitExam *run = &m_run;
    const ExamSetting examSetting = setting.value();
    const std::optional<qint64> id = attempt.id;
    return m_run.examHistory.full_exam().then(run, [run, examSetting, id](Result<Exam> exam) {
        if (run->examHistory.id != id)
            return Status::failure(QStringLiteral("another attempt was opened"), Superseded);
        if (!exam) {
            qCInfo(lcSession).noquote() << "Attempt exam unreadable:" << exam.error();
            return Status::failure(exam.error(), AttemptUnreadable);
        }
        run->continueStart(exam.value(), examSetting);
        return Status::success();
    });
}

QFuture<Status> AttemptFlow::retake()
{
    // The attempt's own exam: after a resumed attempt the run's library row may be another one.
    const QString code = m_run.examHistory.exam_uniquecode;
    InitExam *run = &m_run;
    return DbHelper::instance().queryExam(code).then(run, [run, code](Result<std::optional<ExamList>> row) {
        if (!row)
            return Status::failure(row.error(), row.code());
        if (!row.value())
            return Status::failure(QStringLiteral("the exam %1 is no longer in the library").arg(code), ExamGone);
        run->init();
        run->readyWithList(*row.value());
        return Status::success();
    });
}

ScoreReport AttemptFlow::showReport()
{
    review();
    const ExamHistory &record = m_run.examHistory;
    return ScoreReport(record, record.elapsed_sec.value_or(0));
}

void AttemptFlow::review()
{
    m_run.currentQuestion = 0;
    m_run.inProgress = false;
}
