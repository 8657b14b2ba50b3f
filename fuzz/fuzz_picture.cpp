// Fuzzes the picture questions' coordinates: an exam JSON whose drag-and-drop and
// hot-area questions are drawn, answered and reset, driven by the bytes after the
// first NUL (four bytes a step). Afterwards the question is drawn again from its
// coordinates alone, as a resumed attempt is, and must look the same; "Reset"
// leaves every label home and every target empty.
#include "FuzzSupport.h"
#include "session/DraggableWidgetState.h"
#include "session/ExamRun.h"
#include "session/HotAreaWidgetState.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

/// Every role of every row, as the view would read them; `skip` leaves one role out.
QList<QVariant> snapshot(const QAbstractItemModel &m, int skip = -1)
{
    QList<QVariant> out;
    const auto roles = m.roleNames().keys();
    for (int r = 0; r < m.rowCount(); ++r)
        for (int role : roles)
            if (role != skip)
                out.append(m.data(m.index(r, 0), role));
    // Rows outside the model give nothing.
    for (int role : roles)
        if (m.data(m.index(m.rowCount(), 0), role).isValid())
            std::abort();
    return out;
}

template<typename State>
std::unique_ptr<State> drawn(ExamRun &run, int position, qreal width)
{
    auto s = std::make_unique<State>();
    s->setAvailableWidth(width);
    s->setRun(&run);
    s->setPosition(position);
    return s;
}

void dragAndDrop(ExamRun &run, int p, QByteArrayView steps)
{
    auto s = drawn<DraggableWidgetState>(run, p, 900);
    snapshot(*s);
    const int rows = std::max(s->rowCount(), 1);
    for (qsizetype i = 0; i + 4 <= steps.size(); i += 4) {
        const int a = quint8(steps[i + 1]) % (rows + 2) - 1; // also one before and one past the rows
        const int b = quint8(steps[i + 2]) % (rows + 2) - 1;
        const qreal x = quint8(steps[i + 2]) * 4.0 - 50, y = quint8(steps[i + 3]) * 4.0 - 50;
        switch (quint8(steps[i]) % 7) {
        case 0: s->activate(a); break;
        case 1:
            if (s->startDrag(a))
                s->release(a, x, y);
            break;
        case 2: s->drop(a, b); break;
        case 3: s->targetAt(x, y); break;
        case 4: s->clearPick(); break;
        case 5: s->setAvailableWidth(quint8(steps[i + 1]) * 8.0); break;
        case 6: run.toggleAnswer(); break;
        }
        snapshot(*s);
    }
    // Drawn again from the coordinates alone, the question looks the same (a pick is not kept).
    s->clearPick();
    auto again = drawn<DraggableWidgetState>(run, p, s->availableWidth());
    if (snapshot(*s) != snapshot(*again))
        std::abort();
    // Reset is checked where the view offers it: with the answers hidden.
    if (run.answersShown())
        run.toggleAnswer();
    if (run.answersShown())
        return;
    s->resetDrag();
    for (int r = 0; r < s->rowCount(); ++r) {
        const QModelIndex at = s->index(r, 0);
        if (s->data(at, DraggableWidgetState::IsDragRole).toBool() || s->data(at, DraggableWidgetState::DraggedRole).toBool())
            std::abort();
        if (!s->data(at, DraggableWidgetState::IsLabelRole).toBool() && !s->data(at, DraggableWidgetState::TextRole).toString().isEmpty())
            std::abort();
    }
    auto reset = drawn<DraggableWidgetState>(run, p, s->availableWidth());
    if (snapshot(*s) != snapshot(*reset))
        std::abort();
}

void hotArea(ExamRun &run, int p, QByteArrayView steps)
{
    auto s = drawn<HotAreaWidgetState>(run, p, 700);
    snapshot(*s);
    const int rows = std::max(s->rowCount(), 1);
    for (qsizetype i = 0; i + 4 <= steps.size(); i += 4) {
        const int a = quint8(steps[i + 1]) % (rows + 2) - 1;
        switch (quint8(steps[i]) % 3) {
        case 0: s->flip(a); break;
        case 1: s->setAvailableWidth(quint8(steps[i + 2]) * 8.0); break;
        case 2: run.toggleAnswer(); break;
        }
        snapshot(*s);
    }
    auto again = drawn<HotAreaWidgetState>(run, p, s->availableWidth());
    if (snapshot(*s) != snapshot(*again))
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
