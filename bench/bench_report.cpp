// report-pdf: the score report of a finished 5,000-question attempt (all four types,
// answered right and wrong) as a PDF file's bytes, at most 3x the floor. The floor builds
// the same document in QTextDocument and lays it out for the same pages, without printing.
#include "BenchSupport.h"
#include "ExamFixtures.h"
#include "session/QuestionJudge.h"
#include "store/ExamHistory.h"
#include "text/S.h"
#include "ui/exam/ReportPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <ctime>

namespace {

/// CPU time of this thread, in milliseconds: the document is built and printed on it.
double threadMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

ReportPdf::Content reportContent()
{
    const Exam exam = ExamFixtures::answeredExam(5000);
    ExamHistory record;
    record.exam_code = exam.examCode;
    record.exam_title = exam.examTitle;
    record.exam_count = exam.questionCount();
    record.incorrect_count = QuestionJudge::incorrectCount(*exam.questions);
    record.exam_test_datetime = 1700000000000;
    record.elapsed_sec = 4000;
    return ReportPdf::contentOf(record, *exam.questions);
}

void BM_ReportPdf(benchmark::State &state)
{
    S::load(QStringLiteral("en"));
    const ReportPdf::Content content = reportContent();
    std::vector<double> ours, floor;
    qint64 bytes = 0;
    for (auto _ : state) {
        // Taking turns, so that a busy moment elsewhere falls on both sides alike.
        for (int round = 0; round < 5; ++round) {
            double t = threadMs();
            {
                const std::unique_ptr<QTextDocument> doc = ReportPdf::document(content);
                doc->setPageSize(ReportPdf::pageSize());
                benchmark::DoNotOptimize(doc->documentLayout()->documentSize());
            }
            floor.push_back(threadMs() - t);
            t = threadMs();
            bytes = ReportPdf::render(content).size();
            ours.push_back(threadMs() - t);
        }
    }
    if (bytes < 100000)
        state.SkipWithError("the PDF is too small to hold 5,000 questions");
    BenchSupport::report(state, BenchSupport::median(ours), BenchSupport::median(floor),
           "ms CPU for a 5,000-question report as PDF, median of 5; goal: ratio <= 3");
}

} // namespace

BENCHMARK(BM_ReportPdf)->Name("report-pdf/report")->Iterations(1);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
