#include "session/ExamRun.h"
#include "app/Logging.h"
#include "session/ChoiceRules.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"
#include "session/QuestionListModel.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"
#include "text/Common.h"
#include "text/S.h"

#include <QPromise>

#include <memory>

ExamRun::ExamRun(InitExam &run, QObject *parent)
    : QObject(parent), m_run(run), m_model(new QuestionListModel(run, this))
{
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &ExamRun::tick);
}

ExamRun::~ExamRun() = default;

bool ExamRun::open()
{
    if (!m_run.isStarted)
        return false;
    // The attempt's own list decides how many questions there are; a record whose
    // count says otherwise must not lead past the last one.
    m_count = int(m_run.exam.questionCount());
    m_run.currentQuestion = std::clamp<qint64>(m_run.currentQuestion, 0, std::max(m_count - 1, 0));
    if (UlkSetting::AnswerIsShowAnswer)
        m_run.examSetting.isShowanswer = true;
    if (!m_run.inProgress) {
        UlkSetting::AnswerIsShowAnswer = true;
        m_run.examSetting.isShowanswer = true;
    }
    m_model->reload();
    m_model->setCurrent(currentIndex());
    recount();
    m_elapsed = 0;
    m_elapsedSaved = 0;
    m_changed = false;
    m_open = true;
    m_clock.start();
    Q_EMIT countChanged();
    Q_EMIT currentIndexChanged();
    Q_EMIT answersShownChanged();
    Q_EMIT inProgressChanged();
    Q_EMIT elapsedChanged();
    return true;
}

void ExamRun::close()
{
    m_clock.stop();
    m_open = false;
}

void ExamRun::recount()
{
    m_answered = 0;
    m_marked = 0;
    if (m_run.exam.questions) {
        for (const Questions &q : std::as_const(*m_run.exam.questions)) {
            m_answered += QuestionJudge::isAnswered(q) ? 1 : 0;
            m_marked += q.marked ? 1 : 0;
        }
    }
    Q_EMIT countsChanged();
}

int ExamRun::currentIndex() const
{
    return int(m_run.currentQuestion);
}

QString ExamRun::clockText() const
{
    return Common::ConstructTime(m_elapsed);
}

QString ExamRun::progressText() const
{
    return QStringLiteral("%1 / %2").arg(currentIndex() + 1).arg(m_count);
}

bool ExamRun::answersShown() const
{
    return m_run.examSetting.isShowanswer;
}

bool ExamRun::answersLocked() const
{
    return UlkSetting::AnswerIsShowAnswer;
}

bool ExamRun::inProgress() const
{
    return m_run.inProgress;
}

QString ExamRun::lastButtonText() const
{
    return m_run.inProgress ? S::Submit() : S::exit();
}

QString ExamRun::title() const
{
    return m_run.testTitle;
}

const Questions *ExamRun::question(int position) const
{
    if (position < 0 || position >= m_run.exam.questionCount())
        return nullptr;
    return &m_run.exam.questions->at(position);
}

Questions *ExamRun::editQuestion(int position)
{
    if (position < 0 || position >= m_run.exam.questionCount())
        return nullptr;
    return &(*m_run.exam.questions)[position];
}

void ExamRun::setAnswersShown(bool shown)
{
    if (m_run.examSetting.isShowanswer == shown)
        return;
    m_run.examSetting.isShowanswer = shown;
    Q_EMIT answersShownChanged();
}

void ExamRun::moveTo(int position)
{
    if (position < 0 || position >= m_count)
        return;
    if (!UlkSetting::AnswerIsShowAnswer)
        setAnswersShown(false);
    if (position == currentIndex())
        return;
    m_run.currentQuestion = position;
    m_model->setCurrent(position);
    Q_EMIT currentIndexChanged();
}

void ExamRun::next()
{
    if (canGoForward())
        moveTo(currentIndex() + 1);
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
    if (!UlkSetting::AnswerIsShowAnswer)
        setAnswersShown(!answersShown());
}

void ExamRun::afterEdit(int position, bool answeredBefore)
{
    const bool answeredNow = QuestionJudge::isAnswered(*question(position));
    if (answeredNow != answeredBefore) {
        m_answered += answeredNow ? 1 : -1;
        Q_EMIT countsChanged();
    }
    m_changed = true;
    m_model->questionChanged(position);
    Q_EMIT questionChanged(position);
}

bool ExamRun::toggleMark(int position)
{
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
    // A review shows a finished attempt as it was stored; nothing of it is saved again.
    if (!m_run.inProgress)
        return false;
    Questions *q = editQuestion(position);
    if (!q)
        return false;
    const bool before = QuestionJudge::isAnswered(*q);
    if (!ChoiceRules::choose(*q, choiceIndex))
        return false;
    afterEdit(position, before);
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
    if (!question(position))
        return;
    // The presenter changed the question already: count afresh for this one.
    recount();
    m_changed = true;
    m_model->questionChanged(position);
    Q_EMIT questionChanged(position);
}

bool ExamRun::endAsks() const
{
    return m_run.examHistory.not_finish.value_or(1) != 0;
}

bool ExamRun::needsSuspendOnClose() const
{
    return m_open && m_run.isStarted && m_run.inProgress;
}

void ExamRun::setSaving(bool saving)
{
    if (m_saving == saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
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

    ExamHistory &h = m_run.examHistory;
    const ExamHistory before = h; // put back if the save fails, so a retry counts nothing twice
    const auto fail = [this, promise, before](const QString &reason) {
        m_run.examHistory = before;
        qCWarning(lcSession).noquote() << "Could not save the attempt:" << reason;
        setSaving(false);
        Q_EMIT saveFailed(S::save_failed(reason));
        promise->addResult(Status::failure(reason));
        promise->finish();
    };

    m_run.setExamhistory(m_run.exam);
    const qint64 incorrect = m_run.exam.questions ? QuestionJudge::incorrectCount(*m_run.exam.questions) : 0;
    if (finished) {
        h.not_finish = 0;
        h.incomplete_count = 0;
    } else {
        h.not_finish = 1;
        // The farthest suspension wins: a resumed attempt reopens there.
        const qint64 remaining = h.exam_count.value_or(0) - m_run.currentQuestion;
        if (!h.incomplete_count || remaining < *h.incomplete_count)
            h.incomplete_count = remaining;
    }

    const qint64 seconds = m_elapsed - m_elapsedSaved;
    const qint64 elapsedAt = m_elapsed;
    m_run.encodeAttempt().then(this, [this, promise, fail, incorrect, seconds, elapsedAt](Result<QString> text) {
        if (!text) {
            fail(text.error());
            return;
        }
        ExamHistory &h = m_run.examHistory;
        h.full_exam_str = text.value();
        h.full_exam_ref.reset();
        h.incorrect_count = incorrect;
        h.elapsed_sec = h.elapsed_sec.value_or(0) + seconds;
        h.full_exam_is_saved = 1;
        const bool update = h.id && *h.id > 0;
        DbHelper::instance().insertExamHistory(h).then(this, [this, promise, fail, update, elapsedAt](Result<qint64> written) {
            if (!written) {
                fail(written.error());
                return;
            }
            if (update && written.value() == 0) {
                fail(QStringLiteral("the attempt's record is no longer in the database"));
                return;
            }
            if (!update)
                m_run.examHistory.id = written.value(); // a later save updates this row
            m_elapsedSaved = elapsedAt;
            setSaving(false);
            promise->addResult(Status::success());
            promise->finish();
        });
    });
    return done;
}

void ExamRun::cancelAttempt()
{
    close();
    m_run.init();
}

void ExamRun::exitReview()
{
    UlkSetting::AnswerIsShowAnswer = false;
    setAnswersShown(false);
    close();
}

void ExamRun::tick()
{
    ++m_elapsed;
    Q_EMIT elapsedChanged();
}
