// Fuzzes the picture questions' coordinates: an exam JSON whose drag-and-drop and
// hot-area questions are answered and reset by their rules (DragDropBoard, HotAreaRules),
// driven by the bytes after the first NUL (four bytes a step). After every step the answer
// is whole (a label lies on one target at most, and that target names it), a board built
// again from the coordinates alone, as a resumed attempt is, finds the same answer, and
// "Reset" leaves every label home and every target empty.
#include "FuzzSupport.h"
#include "session/DragDropBoard.h"
#include "session/ExamRun.h"
#include "session/HotAreaRules.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

/// Who lies where, as the board reads the coordinates (whatever a file put there).
QList<int> placement(const DragDropBoard &board, const ImagesItems &image)
{
    QList<int> out;
    for (int id = 0; id < board.count(); ++id) {
        if (board.isLabel(id)) {
            out.append(board.placedOn(image, id));
            continue;
        }
        board.targetState(image, id, false);
        board.targetState(image, id, true);
        out.append(board.heldBy(image, id));
    }
    return out;
}

void dragAndDrop(ExamRun &run, int p, QByteArrayView steps)
{
    ImagesItems *image = QuestionJudge::interactiveImage(*run.editQuestion(p));
    if (!image)
        return;
    DragDropBoard board;
    board.build(*image);
    placement(board, *image);
    const int items = std::max(board.count(), 1);
    for (qsizetype i = 0; i + 4 <= steps.size(); i += 4) {
        const int a = quint8(steps[i + 1]) % (items + 2) - 1; // also one before and one past the items
        const int b = quint8(steps[i + 2]) % (items + 2) - 1;
        run.editQuestion(p);
        bool changed = false;
        switch (quint8(steps[i]) % 4) {
        case 0:
            changed = board.drop(*image, a, b);
            // The target holds the label, named by its text.
            if (changed && (board.heldBy(*image, b) != a || board.coordinate(*image, b)->receiveLabel != board.coordinate(*image, a)->label))
                std::abort();
            break;
        case 1:
            changed = board.sendHome(*image, a);
            if (board.isLabel(a) && !board.coordinate(*image, a)->targetId.isEmpty())
                std::abort();
            break;
        case 2: board.heldBy(*image, a); board.placedOn(*image, b); break;
        case 3: run.toggleAnswer(); break;
        }
        if (changed)
            run.noteQuestionChanged(p);
        const QList<int> now = placement(board, *image);
        // Built again from the coordinates alone, the board finds the same answer.
        DragDropBoard again;
        again.build(*image);
        if (placement(again, *image) != now)
            std::abort();
    }
    DragDropBoard::reset(*run.editQuestion(p));
    run.noteQuestionChanged(p);
    for (int id : placement(board, *image))
        if (id >= 0)
            std::abort();
    if (QuestionJudge::isAnswered(*run.question(p)))
        std::abort();
}

void hotArea(ExamRun &run, int p, QByteArrayView steps)
{
    ImagesItems *image = QuestionJudge::interactiveImage(*run.editQuestion(p));
    if (!image)
        return;
    const int rows = std::max(HotAreaRules::answerCount(*image) + HotAreaRules::areaCount(*image), 1);
    for (qsizetype i = 0; i + 4 <= steps.size(); i += 4) {
        const int a = quint8(steps[i + 1]) % (rows + 2) - 1;
        switch (quint8(steps[i]) % 2) {
        case 0:
            run.editQuestion(p);
            if (HotAreaRules::flip(*image, a))
                run.noteQuestionChanged(p);
            break;
        case 1: run.toggleAnswer(); break;
        }
        for (int r = -1; r <= rows; ++r) {
            const auto state = HotAreaRules::state(*image, r, run.answersShown());
            const Coordinate *area = HotAreaRules::area(*image, r);
            // A clickable area's look follows its `clicked`; anything else is a correct area.
            if (area && r >= HotAreaRules::answerCount(*image)
                && (state == HotAreaRules::AreaState::Idle) == area->clicked)
                std::abort();
        }
    }
    // The counts on the screen are what judging says.
    if (run.answeredCount() != int(std::count_if(run.initExam().exam.questions->cbegin(),
                                                 run.initExam().exam.questions->cend(),
                                                 [](const Questions &q) { return QuestionJudge::isAnswered(q); })))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::ensureApp();
    const auto in = FuzzSupport::split(data, size);
    const auto exam = Exam::fromJson(in.head);
    if (!exam.ok())
        return 0;
    InitExam init;
    init.init();
    ExamList row;
    row.exam_uniquecode = QStringLiteral("FUZZ");
    row.full_exam = QStringLiteral("");
    init.readyWithList(row);
    ExamSetting setting;
    setting.rangeIndexStart = 1;
    setting.rangeIndexEnd = exam->questionCount();
    init.start(exam.value(), setting);
    ExamRun run(init);
    if (!run.open())
        std::abort();
    for (int p = 0; p < run.count(); ++p) {
        const Questions *q = run.question(p);
        if (!q)
            std::abort();
        run.jumpTo(p);
        if (q->questionType == DragAndDrop)
            dragAndDrop(run, p, in.tail);
        else if (q->questionType == HotArea)
            hotArea(run, p, in.tail);
    }
    // The answers, as stored, read back the same.
    FuzzSupport::checkRoundTrip(init.exam);
    return 0;
}
