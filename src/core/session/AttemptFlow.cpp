/*
 * Drives an attempt's life over one InitExam, which every method reads or changes in the order
 * InitExam expects: init, then readyWithList or readyWithHistory, then start or continueStart.
 * Choosing a library row readies the attempt, chosenExam decodes the chosen exam, and begin cuts,
 * shuffles and starts it. beginSubset, open and retake chain futures through whenDone, so each
 * step that touches InitExam runs on the attempt's thread, while whenDoneOff picks a subset's
 * questions elsewhere. Failures come back as Result or Status values carrying this class's
 * negative codes or the store's code.
 */
#include "session/AttemptFlow.h"
#include "app/WhenDone.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "exam/QuestionKey.h"
#include "session/AttemptResults.h"
#include "session/ExamHandle.h"
#include "session/InitExam.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"
#include "store/ExamSetting.h"

AttemptFlow AttemptFlow::app()
{
    // A flow holds only a reference, so the returned copy still works on the global attempt.
    return AttemptFlow(Global::initExam());
}

void AttemptFlow::reset()
{
    m_attempt.init();
}

void AttemptFlow::choose(const ExamList &row)
{
    m_attempt.readyWithList(row);
}

bool AttemptFlow::hasChosenExam() const
{
    const ExamHistory &record = m_attempt.examHistory;
    // An exam counts as chosen once the attempt is ready and its text is reachable, either as a
    // stored string or through a reference; a ready attempt with neither has nothing to decode.
    return m_attempt.isReady && (!record.full_exam_str.isNull() || record.full_exam_ref);
}

QFuture<Result<Exam>> AttemptFlow::chosenExam() const
{
    // Without a chosen exam, a finished future holding a failure is returned, so callers chain on
    // it the same way.
    if (!hasChosenExam())
        return QtFuture::makeReadyFuture(Result<Exam>::failure(QStringLiteral("no exam is chosen")));
    return m_attempt.examHistory.full_exam();
}

bool AttemptFlow::begin(Exam exam, const Plan &plan)
{
    const qint64 count = exam.questionCount();
    // With no questions, begin returns false before it touches the attempt or the shared
    // answer-shown flag.
    if (count < 1)
        return false;
    // A last below 1 means the exam's end; otherwise last is clamped into 1..count, and first into
    // 1..last, so first never exceeds last. E.g. with count 40, first 50 and last 0 give 40..40;
    // first 0 and last 60 give 1..40.
    const qint64 last = plan.last < 1 ? count : std::clamp<qint64>(plan.last, 1, count);
    const qint64 first = std::clamp<qint64>(plan.first, 1, last);
    ExamSetting setting;
    setting.isRandom = plan.random;
    setting.isShowanswer = false;
    // Showing each answer after it is pointless when answers are shown throughout, so that case
    // turns it off.
    setting.isShowanswerAfterEach = plan.afterEach && !plan.answersShown;
    setting.rangeIndexStart = first;
    setting.rangeIndexEnd = last;
    // A negative limit becomes 0, which means no limit.
    setting.timeLimitSec = std::clamp<qint64>(plan.timeLimitSec, 0, ExamSetting::kMaxTimeLimitSec);
    // This flag is process-wide, not part of the setting, so it is set before the attempt starts.
    UlkSetting::AnswerIsShowAnswer = plan.answersShown;
    // The question list is replaced by the cut range, shuffled in random mode, before start reads
    // it.
    exam.questions = ExamHandle::initExam(*exam.questions, plan.random, last, first);
    m_attempt.start(exam, setting);
    return true;
}

QSet<QString> AttemptFlow::keysOf(const QList<Questions> &attempt, const QList<int> &outcomesKept, bool markedOnly)
{
    QSet<QString> keys;
    for (qsizetype i = 0; i < attempt.size(); ++i) {
        // Each question is judged as a results row is, so the filter sees the same outcome a
        // report shows.
        const ResultRow row = AttemptResults::of(attempt[i], int(i));
        // With markedOnly, outcomesKept is ignored and only the mark decides.
        if (markedOnly ? row.marked : outcomesKept.contains(int(row.outcome)))
            keys.insert(QuestionKey::of(attempt[i]));
    }
    return keys;
}

QFuture<Status> AttemptFlow::beginSubset(const QString &uniqueCode, const Subset &subset)
{
    // An empty key set fails at once, without querying the store.
    if (subset.keys.isEmpty())
        return QtFuture::makeReadyFuture(Status::failure(QStringLiteral("no question asked for"), NothingToTake));
    InitExam *attempt = &m_attempt;
    // The row, then its exam: each step on the attempt's thread, the decoding off it.
    auto row = whenDone(DbHelper::instance().queryExam(uniqueCode), attempt, [attempt, uniqueCode](Result<std::optional<ExamList>> found) {
        if (!found)
            return QtFuture::makeReadyFuture(Result<Exam>::failure(found.error(), found.code()));
        if (!found.value())
            return QtFuture::makeReadyFuture(Result<Exam>::failure(
                QStringLiteral("the exam %1 is no longer in the library").arg(uniqueCode), ExamGone));
        // A new flow over the same InitExam, so the lambda holds nothing of the caller's flow.
        AttemptFlow flow(*attempt);
        flow.reset();
        flow.choose(*found.value());
        return flow.chosenExam();
    });
    // The questions asked for are picked off the UI thread: a practice of thousands of due
    // questions copies them, and the rest of the decoded exam is freed there too.
    auto picked = whenDoneOff(unwrapped(row, attempt), [keys = subset.keys](Result<Exam> exam) {
        if (!exam)
            return exam;
        Exam chosen = std::move(exam).value();
        if (!chosen.questions)
            return Result<Exam>(std::move(chosen));
        QList<Questions> kept;
        for (const Questions &q : std::as_const(*chosen.questions))
            if (keys.contains(QuestionKey::of(q)))
                kept.append(q);
        // When every question is kept, the exam's own list stays in place, avoiding a copy.
        if (kept.size() != chosen.questions->size())
            chosen.questions = std::move(kept); // else the exam's own list, shared, is the subset
        return Result<Exam>(std::move(chosen));
    });
    return whenDone(picked, attempt, [attempt, subset](Result<Exam> exam) {
        if (!exam)
            return Status::failure(exam.error(), exam.code() == ExamGone ? ExamGone : exam.code());
        Exam chosen = std::move(exam).value();
        // Keys that match nothing leave no questions, reported as NothingToTake.
        if (chosen.questionCount() < 1)
            return Status::failure(QStringLiteral("none of the questions is in the exam"), NothingToTake);
        const qint64 count = chosen.questionCount();
        // The whole kept list is taken, 1 to its count, with no time limit.
        if (!AttemptFlow(*attempt).begin(std::move(chosen), {1, count, subset.random, subset.answersShown, 0, subset.afterEach}))
            return Status::failure(QStringLiteral("none of the questions is in the exam"), NothingToTake);
        // Kind and origin are written after begin, so they land on the attempt just started.
        attempt->examHistory.setKind(subset.kind);
        attempt->examHistory.origin_test_uniquecode = subset.origin;
        return Status::success();
    });
}

QFuture<Status> AttemptFlow::open(const ExamHistory &stored)
{
    // init, then readyWithHistory: the stored record replaces whatever was in progress before its
    // setting is read.
    m_attempt.init();
    m_attempt.readyWithHistory(stored);
    const Result<ExamSetting> setting = ExamSetting::fromMap(m_attempt.examHistory.examSetting());
    if (!setting) {
        qCInfo(lcSession).noquote() << "Attempt setting unreadable:" << setting.error();
        return QtFuture::makeReadyFuture(Status::failure(setting.error(), AttemptUnreadable));
    }
    InitExam *attempt = &m_attempt;
    const ExamSetting examSetting = setting.value();
    const std::optional<qint64> id = stored.id;
    return whenDone(m_attempt.examHistory.full_exam(), attempt, [attempt, examSetting, id](Result<Exam> exam) {
        // The exam decodes asynchronously; if another open has meanwhile put a record with a
        // different id in InitExam, this result is dropped as Superseded rather than starting the
        // wrong attempt.
        if (attempt->examHistory.id != id)
            return Status::failure(QStringLiteral("another attempt was opened"), Superseded);
        if (!exam) {
            qCInfo(lcSession).noquote() << "Attempt exam unreadable:" << exam.error();
            return Status::failure(exam.error(), AttemptUnreadable);
        }
        // continueStart is given the setting read from the stored record, not a fresh one.
        attempt->continueStart(exam.value(), examSetting);
        return Status::success();
    });
}

QFuture<Status> AttemptFlow::retake()
{
    // The attempt's own exam: after a resumed attempt the library row in InitExam may be another one.
    const QString code = m_attempt.examHistory.exam_uniquecode;
    InitExam *attempt = &m_attempt;
    return whenDone(DbHelper::instance().queryExam(code), attempt, [attempt, code](Result<std::optional<ExamList>> row) {
        if (!row)
            return Status::failure(row.error(), row.code());
        if (!row.value())
            return Status::failure(QStringLiteral("the exam %1 is no longer in the library").arg(code), ExamGone);
        // The attempt is reset only once the row is found, so a failed lookup leaves it untouched.
        attempt->init();
        attempt->readyWithList(*row.value());
        return Status::success();
    });
}

ScoreReport AttemptFlow::showReport()
{
    // review sets the position to the first question and ends the in-progress state, so the
    // reported attempt opens as a review.
    review();
    const ExamHistory &record = m_attempt.examHistory;
    // A record without an elapsed time reports 0 seconds.
    return ScoreReport(record, record.elapsed_sec.value_or(0));
}

void AttemptFlow::review(qint64 position)
{
    const qint64 count = m_attempt.exam.questions ? m_attempt.exam.questions->size() : 0;
    // Position 0, or anything outside the question list, starts from the first question; e.g. with
    // 10 questions, 12 or -1 gives 0 and 3 stays 3.
    m_attempt.currentQuestion = position > 0 && position < count ? position : 0;
    m_attempt.inProgress = false;
}
