/*
 * Builds the progress screen of one exam: a new uniquecode, or a store notice for that exam,
 * queues a single reload that reads ExamProgress off the UI thread and then fills the score model,
 * figures, most-missed rows and box counts. A generation counter tags each read, so results of an
 * older read, and the question texts fetched after it, are dropped once a newer read has started.
 * Question texts come later from decoding the stored exam, so rows first show key-based labels.
 * practiseMissed starts a one-question practice and replaces this screen with the test screen.
 */
#include "ui/library/ProgressPageState.h"

#include "app/WhenDone.h"
#include "app/Logging.h"
#include "exam/QuestionKey.h"
#include "exam/QuestionMarkup.h"
#include "session/AttemptFlow.h"
#include "session/PassRule.h"
#include "store/DbHelper.h"
#include "store/StoreNotices.h"
#include "text/Common.h"
#include "text/S.h"
#include "text/StoreMessages.h"

#include <algorithm>
#include <cmath>

namespace {

bool passes(double score)
{
    // Gives examProgress a plain function to judge each score.
    return PassRule::passes(score);
}

// name is a fixed identifier for the view; label and value are the shown text.
QVariantMap figure(const char *name, const QString &label, const QString &value)
{
    return {{QStringLiteral("name"), QString::fromLatin1(name)},
            {QStringLiteral("label"), label},
            {QStringLiteral("value"), value}};
}

} // namespace

ProgressPageState::ProgressPageState(QObject *parent) : BasePage(parent), m_scores(new ScoreListModel(this))
{
    // Notices for other exams are ignored; those for this exam collapse into one queued reload.
    const auto mine = [this](const QString &code) {
        if (code == m_uniquecode)
            reloadSoon();
    };
    connect(StoreNotices::instance(), &StoreNotices::learningChanged, this, mine);
    connect(StoreNotices::instance(), &StoreNotices::attemptsChanged, this, mine);
}

void ProgressPageState::setUniquecode(const QString &code)
{
    if (code == m_uniquecode)
        return;
    m_uniquecode = code;
    // Texts of the previous exam are cleared so they never label the new exam's rows.
    m_questionTexts.clear();
    Q_EMIT uniquecodeChanged();
    reloadSoon();
}

void ProgressPageState::setExamCode(const QString &code)
{
    if (code == m_examCode)
        return;
    m_examCode = code;
    // Only the title depends on examCode, so nothing is reloaded.
    Q_EMIT uniquecodeChanged();
}

QString ProgressPageState::title() const
{
    return m_examCode.isEmpty() ? S::progress() : S::progress_title(m_examCode);
}

void ProgressPageState::reloadSoon()
{
    // Many notices in one event loop turn give one reload; the flag is cleared before reload, so a
    // notice during it queues another.
    if (m_reloadQueued)
        return;
    m_reloadQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_reloadQueued = false;
        reload();
    }, Qt::QueuedConnection);
}

void ProgressPageState::reload()
{
    // With no exam set nothing is read and loading stays false.
    if (m_uniquecode.isEmpty())
        return;
    // Reload A takes 5 and reload B takes 6; A's result, arriving later, sees 5 != 6 and is
    // dropped.
    const quint64 generation = ++m_generation;
    m_loading = true;
    Q_EMIT loaded();
    m_lastRead = whenDone(DbHelper::instance().examProgress(m_uniquecode, &passes), this, [this, generation](Result<ExamProgress> read) {
        if (generation != m_generation)
            return;
        m_loading = false;
        m_ready = true;
        // A failed read leaves empty progress (zero attempts, dashes) plus an error, and ready is
        // still set.
        if (!read) {
            qCWarning(lcUi).noquote() << "Progress unreadable:" << read.error();
            m_error = S::progress_read_failed() + QLatin1Char(' ') + StoreMessages::failure(read.code(), read.error());
            m_progress = ExamProgress();
        } else {
            m_error.clear();
            m_progress = std::move(read).value();
        }
        m_scores->setScores(m_progress.scores);
        Q_EMIT loaded();
        // Texts are read only after the figures are shown, under the same generation.
        readQuestionTexts(generation);
    });
}

QVariantList ProgressPageState::figures() const
{
    const ExamProgress &p = m_progress;
    // With no attempts the score figures show a dash instead of 0; time per question is rounded to
    // whole seconds, 42.6 giving 43.
    const bool any = p.attempts > 0;
    const auto score = [any](double s) { return any ? ScoreListModel::scoreText(s) : QStringLiteral("–"); };
    return {figure("attempts", S::progress_attempts(), QString::number(p.attempts)),
            figure("best", S::progress_best(), score(p.best)),
            figure("last", S::progress_last(), score(p.last)),
            figure("average", S::progress_average(), score(p.average)),
            figure("passes", S::progress_passes(), QString::number(p.passes)),
            figure("timePerQuestion", S::progress_time_per_question(),
                   any ? Common::ConstructTime(qint64(std::llround(p.secondsPerQuestion))) : QStringLiteral("–"))};
}

QString ProgressPageState::questionLabel(const QString &key, int place, const QString &text)
{
    // "id:12" gives Question 12, with ": " and the text appended when known; a text alone labels
    // other keys.
    if (key.startsWith(QLatin1String("id:")))
        return text.isEmpty() ? S::progress_question(key.mid(3)) : S::progress_question(key.mid(3)) + QStringLiteral(": ") + text;
    if (!text.isEmpty())
        return text;
    // A question without a number: its place in this list, and the start of its key to tell it apart.
    return S::progress_question(QStringLiteral("#%1 (%2)").arg(place + 1).arg(key.mid(5, 6)));
}

QString ProgressPageState::textStart(const QString &ask)
{
    // Only the first kTextStep characters are scanned; image and blank lines are skipped and
    // whitespace collapsed. A longer line keeps 99 characters plus an ellipsis, 100 in all; none
    // found gives empty.
    for (const QString &line : QuestionMarkup::lines(ask.left(QuestionMarkup::kTextStep))) {
        if (QuestionMarkup::isImageLine(line))
            continue;
        const QString words = line.simplified();
        if (words.isEmpty())
            continue;
        return words.size() > kTextShown ? words.left(kTextShown - 1) + QChar(0x2026) : words;
    }
    return {};
}

void ProgressPageState::readQuestionTexts(quint64 generation)
{
    QSet<QString> keys;
    for (const ExamProgress::Missed &m : std::as_const(m_progress.mostMissed))
        keys.insert(m.key);
    // No missed questions means the exam is not read.
    if (keys.isEmpty())
        return;
    // The library's exam, decoded off the UI thread; only the few texts listed come back.
    auto exam = whenDone(DbHelper::instance().queryExam(m_uniquecode), this, [](Result<std::optional<ExamList>> found) {
        // A failed query or a missing exam becomes a failure, which the next stage turns into an
        // empty map.
        if (!found || !found.value())
            return QtFuture::makeReadyFuture(Result<Exam>::failure(QStringLiteral("the exam is gone")));
        ExamHistory h;
        h.full_exam_str = found.value()->full_exam;
        // The stored exam text is used when present; the reference only when it is null.
        if (h.full_exam_str.isNull())
            h.full_exam_ref = found.value()->full_exam_ref;
        return h.full_exam();
    });
    auto texts = whenDoneOff(unwrapped(exam, this), [keys](Result<Exam> decoded) {
        QHash<QString, QString> out;
        if (decoded && decoded.value().questions)
            for (const Questions &q : std::as_const(*decoded.value().questions)) {
                const QString key = QuestionKey::of(q);
                // Matching runs off the UI thread; the first question with a key wins.
                if (keys.contains(key) && !out.contains(key))
                    out.insert(key, textStart(q.ask));
            }
        return out;
    });
    whenDone(texts, this, [this, generation](const QHash<QString, QString> &found) {
        // An empty result keeps the current labels.
        if (generation != m_generation || found.isEmpty())
            return;
        m_questionTexts = found;
        Q_EMIT loaded();
    });
}

QVariantList ProgressPageState::mostMissed() const
{
    QVariantList rows;
    for (qsizetype i = 0; i < m_progress.mostMissed.size(); ++i) {
        const ExamProgress::Missed &m = m_progress.mostMissed.at(i);
        // Rows are labelled with whatever texts are known so far, key-only until readQuestionTexts
        // delivers.
        rows.append(QVariantMap{{QStringLiteral("key"), m.key},
                                {QStringLiteral("label"), questionLabel(m.key, int(i), m_questionTexts.value(m.key))},
                                {QStringLiteral("missed"),
                                 S::progress_missed_times(QString::number(m.timesWrong), QString::number(m.timesSeen))}});
    }
    return rows;
}

QVariantList ProgressPageState::boxes() const
{
    // Share is relative to the largest box, at least 1, so all-empty boxes give 0: counts
    // 4,8,2,0,0 give 0.5, 1, 0.25, 0, 0.
    const int largest = std::max(1, *std::max_element(m_progress.boxes.cbegin(), m_progress.boxes.cend()));
    QVariantList rows;
    for (int b = 0; b < 5; ++b) {
        const int count = m_progress.boxes[std::size_t(b)];
        rows.append(QVariantMap{{QStringLiteral("box"), b + 1},
                                {QStringLiteral("label"), S::progress_box(QString::number(b + 1))},
                                {QStringLiteral("count"), count},
                                {QStringLiteral("description"),
                                 S::progress_box_count(QString::number(b + 1), QString::number(count))},
                                {QStringLiteral("share"), double(count) / largest}});
    }
    return rows;
}

void ProgressPageState::setTableShown(bool shown)
{
    if (shown == m_tableShown)
        return;
    m_tableShown = shown;
    Q_EMIT tableShownChanged();
}

QString ProgressPageState::passLineText() const
{
    // The pass mark is shown with no decimals.
    return S::progress_pass_line(QString::number(PassRule::passMark, 'f', 0));
}

double ProgressPageState::passMark() const
{
    return PassRule::passMark;
}

void ProgressPageState::practiseMissed(int index)
{
    // An index outside the list, or a tap while a practice is starting, does nothing.
    if (index < 0 || index >= m_progress.mostMissed.size() || m_starting)
        return;
    m_starting = true;
    AttemptFlow::Subset subset;
    subset.kind = ExamHistory::AttemptKind::PracticeOne;
    subset.keys = {m_progress.mostMissed.at(index).key};
    m_lastPractice = whenDone(AttemptFlow::app().beginSubset(m_uniquecode, subset), this, [this](Status started) {
        m_starting = false;
        if (!started) {
            qCInfo(lcUi).noquote() << "No practice:" << started.error();
            // An attempt with nothing to take gets its own message; any other failure a general
            // one.
            Q_EMIT practiceFailed(started.code() == AttemptFlow::NothingToTake ? S::practise_none_due()
                                                                               : S::practise_failed());
            return started;
        }
        // The test screen takes this screen's place: its exits lead home or to the report.
        pushRePage(Screen::TestMainPage);
        return started;
    });
}
