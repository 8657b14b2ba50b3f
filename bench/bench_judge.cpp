// judge: judging every question of a 5,000-question attempt (all four types,
// answered right and wrong), as a save does on the UI thread; goal at most 2 ms.
// The floor walks the same questions and reads the answer fields the judge
// looks at, without the rules.
#include "ExamFixtures.h"
#include "session/QuestionJudge.h"

#include <benchmark/benchmark.h>

namespace {

const Exam &attempt()
{
    static const Exam exam = ExamFixtures::answeredExam(5000);
    return exam;
}

void judgeOurs(benchmark::State &state)
{
    const QList<Questions> &questions = *attempt().questions;
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestionJudge::incorrectCount(questions));
}

void judgeFloor(benchmark::State &state)
{
    const QList<Questions> &questions = *attempt().questions;
    for (auto _ : state) {
        qint64 sum = 0;
        for (const Questions &q : questions) {
            sum += q.questionType.value_or(0) + q.selectedOptions.size() + (q.selectedOption ? 1 : 0);
            if (q.imagesItems)
                for (const ImagesItems &img : *q.imagesItems)
                    if (img.placedCoordinates)
                        for (const Coordinate &c : *img.placedCoordinates)
                            sum += c.receiveLabel.size() + c.clicked;
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(judgeOurs)->Name("judge/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(judgeFloor)->Name("judge/floor")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
