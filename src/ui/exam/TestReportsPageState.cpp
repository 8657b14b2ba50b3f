/*
 * Presents the score report of the attempt held by the global started exam. The constructor
 * gathers AttemptFlow's report, the saved record and the judged questions into a private Report,
 * and fills a results model from them. From there the page opens a review, starts a full retake
 * through the ready screen, starts a retake of one part straight into the test screen, or writes a
 * PDF. Retakes use m_busy and the PDF uses m_saving. Each flag is set before its asynchronous work
 * and cleared in its callback, so a repeat request in between is ignored.
 */
#include "ui/exam/TestReportsPageState.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "session/AttemptFlow.h"
#include "session/InitExam.h"
#include "session/ScoreReport.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "text/StoreMessages.h"
#include "ui/common/UlkMessagesQml.h"
#include "ui/exam/ReportPdf.h"
#include "ui/exam/ScoreChart.h"
#include "ui/shell/Toast.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

struct TestReportsPageState::Report
{
    ScoreReport report;
    ExamHistory record;         ///< the attempt as saved (its exam text shared, not copied)
    QList<Questions> questions; ///< judged, in the attempt's order
};

// An exam without questions gives an empty list, so the results model is empty and every part
// counts 0.
TestReportsPageState::TestReportsPageState(QObject *parent)
    : BasePage(parent),
      d(new Report{AttemptFlow::app().showReport(), Global::initExam().examHistory,
                   Global::initExam().exam.questions.value_or(QList<Questions>{})}),
      m_results(new ResultListModel(this))
{
    m_results->setResults(AttemptResults(d->questions));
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

// This reads the results model's counts. With 3 wrong and 2 unanswered, RetakeWrongAndUnanswered
// holds 5.
int TestReportsPageState::countOf(Part part) const
{
    switch (part) {
    case RetakeWrong:
        return m_results->countOf(ResultListModel::Wrong);
    case RetakeWrongAndUnanswered:
        return m_results->countOf(ResultListModel::Wrong) + m_results->countOf(ResultListModel::Unanswered);
    case RetakeMarked:
        return m_results->countOf(ResultListModel::Marked);
    }
    // This is reached only for a value outside Part, such as an int cast in.
    return 0;
}

QVariantList TestReportsPageState::parts() const
{
    QVariantList list;
    const auto add = [&](Part part, const QString &label) {
        // "Retake wrong and unanswered" says nothing more than "Retake wrong" when none is unanswered.
        const int n = countOf(part);
        // With 3 wrong and 0 unanswered, the second entry is skipped; with 0 wrong and 2
        // unanswered, it is kept and labelled "… (2)".
        if (n == 0 || (part == RetakeWrongAndUnanswered && m_results->countOf(ResultListModel::Unanswered) == 0
                       && countOf(RetakeWrong) > 0))
            return;
        QVariantMap entry;
        entry.insert(QStringLiteral("kind"), int(part));
        entry.insert(QStringLiteral("label"), QString(label + QStringLiteral(" (%1)").arg(n)));
        entry.insert(QStringLiteral("count"), n);
        list.append(entry);
    };
    add(RetakeWrong, S::retake_wrong());
    add(RetakeWrongAndUnanswered, S::retake_wrong_unanswered());
    add(RetakeMarked, S::retake_marked());
    return list;
}

QUrl TestReportsPageState::pdfFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestReportsPageState::preparePdfFolder() const
{
    QDir().mkpath(pdfFolder().toLocalFile());
}

QString TestReportsPageState::pdfName() const { return ReportPdf::suggestedName(d->record); }

QUrl TestReportsPageState::pdfFile() const
{
    return QUrl::fromLocalFile(QDir(pdfFolder().toLocalFile()).filePath(pdfName()));
}

void TestReportsPageState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void TestReportsPageState::details()
{
    // pushPage keeps the report beneath the review, so the review's Exit pops back to it.
    AttemptFlow::app().review();
    pushPage(Screen::TestMainPage);
}

void TestReportsPageState::openQuestion(int row)
{
    const int position = m_results->positionAt(row);
    // Rows without a question give a negative position and open nothing.
    if (position < 0)
        return;
    AttemptFlow::app().review(position);
    pushPage(Screen::TestMainPage);
}

void TestReportsPageState::retake()
{
    if (m_busy)
        return;
    setBusy(true);
    whenDone(AttemptFlow::app().retake(), this, [this](Status chosen) {
        setBusy(false);
        if (!chosen) {
            qCInfo(lcUi).noquote() << "No exam to retake:" << chosen.error();
            // A vanished exam gets its own message; any other code is worded by StoreMessages.
            Q_EMIT message(chosen.code() == AttemptFlow::ExamGone ? S::retake_exam_gone()
                                                                  : StoreMessages::failure(chosen.code(), chosen.error()));
            return;
        }
        // The ready screen replaces the report rather than stacking on it.
        pushRePage(Screen::TestReadyPage);
    });
}

void TestReportsPageState::retakePart(int part, bool shuffled)
{
    // This ignores part numbers outside the enum, as QML passes an int, and parts with no
    // questions.
    if (m_busy || part < RetakeWrong || part > RetakeMarked || countOf(Part(part)) == 0)
        return;
    AttemptFlow::Subset subset;
    QList<int> kept;
    switch (Part(part)) {
    case RetakeWrong:
        subset.kind = ExamHistory::AttemptKind::RetakeWrong;
        kept = {ResultRow::Wrong};
        break;
    case RetakeWrongAndUnanswered:
        subset.kind = ExamHistory::AttemptKind::RetakeWrongAndUnanswered;
        kept = {ResultRow::Wrong, ResultRow::Unanswered};
        break;
    case RetakeMarked:
        subset.kind = ExamHistory::AttemptKind::RetakeMarked;
        // Marked questions are chosen by the last argument of keysOf, so kept stays empty.
        break;
    }
    subset.keys = AttemptFlow::keysOf(d->questions, kept, part == RetakeMarked);
    // This records which attempt the retake comes from.
    subset.origin = d->record.exam_test_uniquecode;
    subset.random = shuffled;
    setBusy(true);
    whenDone(AttemptFlow::app().beginSubset(d->record.exam_uniquecode, subset), this, [this](Status begun) {
        setBusy(false);
        if (!begun) {
            qCInfo(lcUi).noquote() << "No retake begun:" << begun.error();
            // A retake that failed once the library's exam was read has let the attempt go:
            // it is opened again, so that "Exam Details" still reviews it.
            if (Global::initExam().examHistory.exam_test_uniquecode != d->record.exam_test_uniquecode)
                AttemptFlow::app().open(d->record);
            // A vanished exam and an empty subset get their own messages; any other code is worded
            // by StoreMessages.
            Q_EMIT message(begun.code() == AttemptFlow::ExamGone        ? S::retake_exam_gone()
                           : begun.code() == AttemptFlow::NothingToTake ? S::retake_none()
                                                                        : StoreMessages::failure(begun.code(), begun.error()));
            return;
        }
        // The new attempt takes the report's place, like an attempt started on the ready screen.
        pushRePage(Screen::TestMainPage);
    });
}

void TestReportsPageState::savePdf(const QUrl &file)
{
    if (m_saving)
        return;
    // A URL that is not a local file is used as its string.
    QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // An empty path, or one naming a folder with no file name, saves nothing.
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return; // no file chosen
    // "report" becomes "report.pdf", while "Report.PDF" is kept as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // The folder offered may not be there yet on a new account; one the user chose is.
    const QString folder = QFileInfo(path).absolutePath();
    // Only the offered documents folder is created here.
    if (folder == pdfFolder().toLocalFile())
        QDir().mkpath(folder);
    m_saving = true;
    Q_EMIT savingChanged();
    // The content is taken from the record and questions on the UI thread, then moved through the
    // asynchronous chain.
    ReportPdf::Content content = ReportPdf::contentOf(d->record, d->questions);
    // The chart from the stored numbers of the exam's finished attempts; the document without
    // it when they cannot be read.
    const QFuture<ReportPdf::Content> painted = unwrapped(
        whenDone(DbHelper::instance().queryDoneExamsHistory(d->record.exam_uniquecode), this,
                 [content = std::move(content)](Result<QList<ExamHistory>> finished) mutable {
                     // If the history query fails, the points stay empty and the chart is painted
                     // from none.
                     QList<ScoreChart::Point> points;
                     if (finished)
                         points = ScoreChart::pointsOf(finished.value());
                     else
                         qCInfo(lcUi).noquote() << "The report's chart is left out:" << finished.error();
                     // Painting runs on a pool thread; unwrapped flattens the future this returns
                     // into the outer one.
                     return QtConcurrent::run([content = std::move(content), points]() mutable {
                         content.chart = ScoreChart::paint(points);
                         return content;
                     });
                 }),
        this);
    // The write starts only after painting, and its own future is flattened the same way.
    const QFuture<Status> written = unwrapped(
        whenDone(painted, this, [path](ReportPdf::Content done) { return ReportPdf::save(std::move(done), path); }), this);
    whenDone(written, this, [this, path](Status saved) {
        // The flag is cleared on either outcome, so "Save as PDF" works again after a failure.
        m_saving = false;
        Q_EMIT savingChanged();
        if (!saved) {
            qCInfo(lcUi).noquote() << "The report was not saved:" << saved.error();
            Q_EMIT message(S::pdf_save_failed(QDir::toNativeSeparators(path)));
            return;
        }
        Toast::instance()->toast(S::pdf_saved(QDir::toNativeSeparators(path)));
        Q_EMIT pdfSaved(path);
    });
}
