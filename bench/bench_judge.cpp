// judge: judging every question of a 5,000-question attempt (all four types,
// answered right and wrong), as a save does on the UI thread; goal at most 2 ms.
// The floor walks the same questions and reads the answer fields the judge
// looks at, without the rules.
#include "ExamFixtures.h"
#include "session/ChoiceRules.h"
#include "session/QuestionJudge.h"

#include <benchmark/benchmark.h>

namespace {

/// The generated exam with an answer on every question: roughly half right.
Exam answeredAttempt()
{
    Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(5000)).value();
    int i = 0;
    for (Questions &q : *exam.questions) {
        switch (q.questionType.value_or(-1)) {
        case SingleChoice:
            ChoiceRules::choose(q, i % 4);
            break;
        case MultipleChoice:
            ChoiceRules::choose(q, i % 4);
            ChoiceRules::choose(q, (i + 1 + (i / 4) % 2) % 4);
            break;
        case DragAndDrop:
            for (Coordinate &t : *(*q.imagesItems)[0].placedCoordinates)
                t.receiveLabel = (i / 4) % 2 ? t.label : QStringLiteral("other");
            break;
        case HotArea: {
            QList<Coordinate> &areas = *(*q.imagesItems)[0].selectedCoordinates;
            for (qsizetype a = 0; a < areas.size(); ++a)
                areas[a].clicked = (i / 4) % 2 || a == 0;
            break;
        }
        }
        ++i;
    }
    return exam;
}

const Exam &attempt()
{
    static const Exam exam = answeredAttempt();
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
