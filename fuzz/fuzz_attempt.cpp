// Fuzzes the stored attempt as a resume or a review reads it. The first byte picks
// what the other bytes are:
//   0  the record's `full_exam` text (a container), decoded and then taken up;
//   1  the exam JSON inside it, with the user's answers, taken up;
//   2  the record's `exam_setting` JSON, then the question range it chooses;
//   3  a whole record as a JSON object of its columns, then made ready to resume.
// Taking up an attempt opens a run on it and visits every question as its page does.
#include "FuzzSupport.h"
#include "exam/MarkupLayout.h"
#include "exam/QuestionMarkup.h"
#include "exam/UlkHandle.h"
#include "session/ChoiceRules.h"
#include "session/ExamHandle.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"
#include "store/ExamHistory.h"
#include "store/ExamSetting.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

void takeUp(const Exam &exam, quint8 extra)
{
    FuzzSupport::checkRoundTrip(exam);
    InitExam init;
    init.init();
    ExamHistory record;
    record.not_finish = 1;
    record.exam_count = exam.questionCount();
    record.incomplete_count = extra % 8; // a record whose counts may disagree with its exam
    init.ready(std::nullopt, record);
    ExamSetting setting;
    setting.isShowanswer = extra & 0x80;
    init.continueStart(exam, setting);
    ExamRun run(init);
    if (!run.open())
        std::abort();
    if (run.currentIndex() < 0 || (run.count() > 0 && run.currentIndex() >= run.count()))
        std::abort();
    for (int p = 0; p < run.count(); ++p) {
        run.jumpTo(p);
        // What its page reads: the laid-out texts, the options and the answer box.
        run.restoreSelections(p);
        const Questions *q = run.question(p);
        if (!q)
            std::abort();
        qint64 pixels = QuestionMarkup::kPagePixels;
        MarkupLayout::questionText(*q, init.imagePath, 1, pixels);
        MarkupLayout::markup(q->answerContentHtml, init.imagePath, 1, pixels);
        ChoiceRules::yourAnswer(*q);
        ChoiceRules::correctAnswer(*q);
        if (ChoiceRules::isChoice(*q) && q->choicesItems && !q->choicesItems->isEmpty()) {
            for (qsizetype r = 0; r < q->choicesItems->size(); ++r) {
                ChoiceRules::isSelected(*q, r);
                ChoiceRules::optionState(*q, r, run.answersShown());
            }
            run.choose(p, int(extra) % int(q->choicesItems->size()));
        }
        QuestionJudge::isCorrect(*q);
        QuestionJudge::isAnswered(*q);
    }
    run.toggleMark(0);
    run.close();
    if (init.exam.questions)
        QuestionJudge::incorrectCount(*init.exam.questions);
    // The answers given, as stored, read back the same.
    FuzzSupport::checkRoundTrip(init.exam);
}

void setting(QByteArrayView json)
{
    ExamHistory record;
    record.exam_setting_str = QString::fromUtf8(json);
    const auto read = ExamSetting::fromMap(record.examSetting());
    if (!read)
        return;
    record.exam_setting_str = QString::fromUtf8(read->toJson());
    const auto again = ExamSetting::fromMap(record.examSetting());
    if (!again || !(again.value() == read.value()))
        std::abort();
    // The range it names, over an exam of seven questions.
    static const Exam seven = [] {
        Exam e;
        e.questions = QList<Questions>(7);
        for (int i = 0; i < 7; ++i)
            (*e.questions)[i].iD = i + 1;
        return e;
    }();
    ExamHandle::Generator generator(1);
    const QList<Questions> chosen =
        ExamHandle::initExam(*seven.questions, read->isRandom, read->rangeIndexEnd, read->rangeIndexStart, generator);
    if (chosen.size() > seven.questions->size())
        std::abort();
}

void record(QByteArrayView json, quint8 extra)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray());
    if (!doc.isObject())
        return;
    const auto read = ExamHistory::fromMap(doc.object().toVariantMap());
    if (!read)
        return;
    const QByteArray once = read->toJson();
    const auto again = ExamHistory::fromMap(QJsonDocument::fromJson(once).object().toVariantMap());
    if (!again || again->toJson() != once)
        std::abort();
    InitExam init;
    init.init();
    init.ready(std::nullopt, read.value());
    const qint64 count = read->exam_count.value_or(0);
    if (init.currentQuestion < 0 || (count > 0 && init.currentQuestion >= count))
        std::abort();
    // A paused record's settings are read when it is resumed.
    ExamSetting::fromMap(read->examSetting());
    (void)extra;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    FuzzSupport::ensureApp();
    const quint8 extra = data[1];
    const QByteArrayView rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    switch (data[0] % 4) {
    case 0: {
        const auto exam = UlkHandle::decodeExam(FuzzSupport::key(), rest);
        if (exam.ok())
            takeUp(exam.value(), extra);
        break;
    }
    case 1: {
        const auto exam = Exam::fromJson(rest);
        if (exam.ok())
            takeUp(exam.value(), extra);
        break;
    }
    case 2:
        setting(rest);
        break;
    case 3:
        record(rest, extra);
        break;
    }
    return 0;
}
