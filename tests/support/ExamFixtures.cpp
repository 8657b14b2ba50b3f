/*
 * Builds a deterministic exam as JSON text through JsonWriter, then turns it back into an answered
 * Exam. generatedExamJson cycles the question type code through 0–3 by index. Codes 0 and 1 get
 * four choices, while codes 2 and 3 get one category-2 picture whose name is also collected into
 * ExamImgs. coordinate writes each picture rectangle, with its position derived from its index.
 * answeredExam parses that same text and fills in an answer on each question, so it depends on the
 * parse succeeding and on the shapes the generator emits.
 */
#include "ExamFixtures.h"

#include "app/JsonWriter.h"
#include "session/ChoiceRules.h"

#include <QString>
#include <QStringList>

namespace {

// Positions grow with the index, so rectangles never coincide: for i = 2, PlaceX is 220, PlaceY is
// 120, ScalePlaceX is 0.25 and ScalePlaceY is 0.2. Only target rectangles get an id such as "t2".
void coordinate(JsonWriter &w, int i, const char *label, bool target)
{
    w.startObject();
    w.key("Label"); w.string(QString::fromLatin1(label));
    w.key("PlaceX"); w.integer(40 + 90 * i);
    w.key("PlaceY"); w.integer(60 + 30 * i);
    w.key("SizeWidth"); w.integer(80);
    w.key("SizeHeight"); w.integer(24);
    w.key("ScalePlaceX"); w.real(0.05 + 0.1 * i);
    w.key("ScalePlaceY"); w.real(0.1 + 0.05 * i);
    w.key("ScaleSizeWidth"); w.real(0.125);
    w.key("ScaleSizeHeight"); w.real(0.0375);
    w.key("imgFileName"); w.string(QString());
    w.key("clicked"); w.boolean(false);
    w.key("targetId"); w.string(QString());
    w.key("receiveLabel"); w.string(QString());
    w.key("id"); w.string(target ? QStringLiteral("t%1").arg(i) : QString());
    w.endObject();
}

} // namespace

QByteArray ExamFixtures::generatedExamJson(int count, const QByteArray &uniqueCode)
{
    JsonWriter w;
    // About 2,300 bytes per question plus a margin, so 5,000 questions reserve 11,504,096 bytes
    // and the writer avoids repeated growth.
    w.reserve(size_t(count) * 2300 + 4096);
    // Text of roughly realistic length, with accents, CJK and an emoji.
    const QString filler = QStringLiteral(
        "Ein Router leitet Pakete zwischen Netzen weiter; ルーターはパケットを転送します。"
        "路由器在网络之间转发数据包。Which statement about the subnet mask 255.255.255.0 is true? ");
    const QString longText = filler.repeated(2);
    QStringList images;

    w.startObject();
    w.key("ExamTitle"); w.string(QStringLiteral("Generated Networking Exam — Übung"));
    w.key("ExamCode"); w.string(QStringLiteral("GEN-100"));
    w.key("ExamVersion"); w.string(QStringLiteral("1.0"));
    w.key("Certification"); w.null();
    w.key("Questions");
    w.startArray();
    for (int i = 0; i < count; ++i) {
        // The type code repeats every four questions: index 0 gets 0, index 5 gets 1, and index 7
        // gets 3.
        const int type = i % 4;
        const QString img = QStringLiteral("q%1").arg(i);
        w.startObject();
        w.key("ID"); w.integer(i + 1);
        w.key("Ask"); w.string(QStringLiteral("Question %1: ").arg(i + 1) + longText);
        w.key("Explanation"); w.string(QStringLiteral("Because 🚀 ") + filler);
        w.key("QuestionType"); w.integer(type);
        if (type < 2) {
            w.key("ChoicesItems");
            w.startArray();
            for (int c = 0; c < 4; ++c) {
                w.startObject();
                w.key("ChoiceLabel"); w.string(QString(QLatin1Char(char('A' + c))));
                w.key("ChoiceText"); w.string(QStringLiteral("Option %1 — réponse %2 答案").arg(c + 1).arg(i));
                // Code 0 has one correct choice, at i % 4. Code 1 also marks the next choice. For
                // i = 5, choices B (c = 1) and C (c = 2) are correct.
                w.key("IsCorrect"); w.boolean(c == i % 4 || (type == 1 && c == (i + 1) % 4));
                w.key("showLabel"); w.string(QString(QLatin1Char(char('A' + c))));
                w.endObject();
            }
            w.endArray();
        } else {
            // Picture names are collected in question order so ExamImgs below lists exactly the
            // pictures the questions use.
            images << img;
            w.key("ImagesItems");
            w.startArray();
            w.startObject();
            w.key("Category"); w.integer(2);
            w.key("Picture"); w.string(QString());
            w.key("PictureName"); w.string(img + QStringLiteral(".jpg"));
            w.key("Height"); w.integer(480);
            w.key("Width"); w.integer(640);
            w.key("SelectedCoordinates");
            w.startArray();
            for (int c = 0; c < 3; ++c)
                coordinate(w, c, type == 2 ? "Switch" : "Area", false);
            w.endArray();
            w.key("PlacedCoordinates");
            w.startArray();
            for (int c = 0; c < 3; ++c)
                coordinate(w, c, type == 2 ? "Switch" : "Area", type == 2);
            w.endArray();
            w.endObject();
            w.endArray();
        }
        w.key("Memo"); w.string(QString());
        w.key("AnswerContent"); w.string(QStringLiteral("A"));
        w.key("AskHtml");
        w.string(QStringLiteral("Question %1<br/>").arg(i + 1) + longText
                 + (type >= 2 ? QStringLiteral("<br/><img src=\"[HTTPPATH]") + img + QStringLiteral(".jpg\" />") : QString()));
        w.key("AnswerContentHtml"); w.string(QStringLiteral("A<br/>") + filler);
        w.key("questionAnswer"); w.string(QString());
        w.key("uniqueCode"); w.string(QString::fromLatin1(uniqueCode));
        w.key("isLocked"); w.boolean(false);
        w.key("marked"); w.boolean(false);
        w.key("selectedOptions"); w.startArray(); w.endArray();
        w.endObject();
    }
    w.endArray();
    w.key("UniqueCode"); w.string(QString::fromLatin1(uniqueCode));
    w.key("CreateTime"); w.string(QStringLiteral("2026-01-02 03:04:05"));
    w.key("ExamStatus"); w.boolean(true);
    w.key("ExamImgs");
    w.startArray();
    for (const QString &name : images)
        w.string(name);
    w.endArray();
    w.endObject();
    return w.text();
}

Exam ExamFixtures::answeredExam(int questions)
{
    // value() requires the generated text to parse. The default unique code is used.
    Exam exam = Exam::fromJson(generatedExamJson(questions)).value();
    int i = 0;
    // Dereferencing is fine here because the generated text always has a Questions array.
    for (Questions &q : *exam.questions) {
        switch (q.questionType.value_or(-1)) {
        case SingleChoice:
            ChoiceRules::choose(q, i % 4);
            break;
        case MultipleChoice:
            ChoiceRules::choose(q, i % 4);
            // The second pick alternates every block of four indices. For i = 1, i / 4 is 0, so it
            // picks 1 then 2, the same as the marked choices. For i = 5, it picks 1 then 3, and 3
            // is not marked.
            ChoiceRules::choose(q, (i + 1 + (i / 4) % 2) % 4);
            break;
        case DragAndDrop:
            // The generator gives every picture question exactly one image with three rectangles
            // in each list, so index 0 exists.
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
