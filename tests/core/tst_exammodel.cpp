/*
 * Qt Test suite for the exam model's JSON reading and writing. Exam, Questions, ChoicesItems and
 * Coordinate each read bytes through fromJson, which returns a result holding either the object or
 * an error text, and write bytes through toJson. The tests pin the exact written text: key order,
 * which defaults get written, and how absent lists differ from empty ones across a round trip.
 * They also check which type mismatches make the whole read fail. A last test checks how
 * QuestionMarkup splits question text into lines and picks out image lines.
 */
#include "exam/Exam.h"
#include "exam/QuestionMarkup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TstExamModel : public QObject
{
    Q_OBJECT

private:
    // Builds the smallest exam text the reader accepts; ExamImgs must be present because a missing
    // one fails the read. The questions text becomes the value of Questions, and extra is appended
    // raw, so it must start with a comma. For example, minimal("[]", ",\"Certification\":\"x\"")
    // gives {"ExamTitle":"T","ExamImgs":[],"Questions":[],"Certification":"x"}.
    static QByteArray minimal(const QByteArray &questions = "[]", const QByteArray &extra = {})
    {
        return "{\"ExamTitle\":\"T\",\"ExamImgs\":[],\"Questions\":" + questions + extra + "}";
    }

private Q_SLOTS:
    void writesKeysInFileOrderCompactAndUtf8()
    {
        // The input keys are out of order and include an unknown key plus the isChecked and
        // userSelect flags.
        const QByteArray in = R"({"ExamImgs":["a","b"],"UniqueCode":"U1","ExamStatus":true,"Certification":null,)" R"("ExamTitle":"Prüfung 試験","ExamCode":"C-1","ExamVersion":"2","CreateTime":"now","Unknown":{"x":1},)" R"("Questions":[{"ID":7,"QuestionType":0,"Ask":"a/b\u00e9","ChoicesItems":[{"ChoiceLabel":"A","ChoiceText":"x","IsCorrect":true,"isChecked":true,"userSelect":false}],)" R"("selectedOption":{"ChoiceLabel":"A","showLabel":"B"}}]})";
        auto exam = Exam::fromJson(in);
        QVERIFY2(exam.ok(), qPrintable(exam.error()));
        const QByteArray out = exam->toJson();
        // The writer uses its own fixed key order and drops Unknown, isChecked and userSelect. It
        // leaves non-ASCII text and the slash unescaped and writes null for absent text fields.
        // The choice's showLabel comes from its ChoiceLabel "A", while selectedOption keeps its
        // own "B" and gains ChoiceText null and IsCorrect false.
        const QByteArray expected =
            "{\"ExamTitle\":\"Prüfung 試験\",\"ExamCode\":\"C-1\",\"ExamVersion\":\"2\",\"Certification\":null,"
            "\"Questions\":[{\"ID\":7,\"Ask\":\"a/bé\",\"Explanation\":null,\"QuestionType\":0,"
            "\"ChoicesItems\":[{\"ChoiceLabel\":\"A\",\"ChoiceText\":\"x\",\"IsCorrect\":true,\"showLabel\":\"A\"}],"
            "\"Memo\":null,\"AnswerContent\":null,\"AskHtml\":null,\"AnswerContentHtml\":null,\"questionAnswer\":null,"
            "\"uniqueCode\":null,\"isLocked\":false,\"marked\":false,"
            "\"selectedOption\":{\"ChoiceLabel\":\"A\",\"ChoiceText\":null,\"IsCorrect\":false,\"showLabel\":\"B\"},"
            "\"selectedOptions\":[]}],"
            "\"UniqueCode\":\"U1\",\"CreateTime\":\"now\",\"ExamStatus\":true,\"ExamImgs\":[\"a\",\"b\"]}";
        QCOMPARE(out, expected);
        // What was written reads back to the same text.
        auto again = Exam::fromJson(out);
        QVERIFY(again.ok());
        QCOMPARE(again->toJson(), out);
    }

    void escapesQuotesAndControlCharacters()
    {
        Questions q;
        q.ask = QStringLiteral("say \"hi\"\n\tnow\\");
        // Quote, newline, tab and backslash become \", \n, \t and \\, and an unset ID is written
        // first as null.
        QVERIFY(q.toJson().startsWith("{\"ID\":null,\"Ask\":\"say \\\"hi\\\"\\n\\tnow\\\\\","));
        QCOMPARE(Questions::fromJson(q.toJson())->ask, q.ask);
    }

    void absentListsStayAbsentAndEmptyStayEmpty()
    {
        // The first question has no lists at all and the second has empty ones; the reader keeps
        // these as unset versus set-but-empty.
        auto exam = Exam::fromJson(R"({"ExamImgs":[],"Questions":[{"ID":1},{"ID":2,"ChoicesItems":[],"ImagesItems":[]}]})");
        QVERIFY(exam.ok());
        const auto &q = *exam->questions;
        QVERIFY(!q[0].choicesItems && !q[0].imagesItems);
        QVERIFY(q[1].choicesItems && q[1].choicesItems->isEmpty());
        const QByteArray out = exam->toJson();
        const QJsonObject first = QJsonDocument::fromJson(out).object().value(QStringLiteral("Questions")).toArray().at(0).toObject();
        QVERIFY(!first.contains(QStringLiteral("ChoicesItems")));
        QVERIFY(!first.contains(QStringLiteral("ImagesItems")));
        // An unset selectedOption is left out entirely, but selectedOptions is always written, as
        // [] when nothing was chosen.
        QVERIFY(!first.contains(QStringLiteral("selectedOption")));
        QVERIFY(first.contains(QStringLiteral("selectedOptions")));
        QVERIFY(out.contains("\"ChoicesItems\":[],\"ImagesItems\":[]"));
        // An exam without questions writes no "Questions" key.
        auto bare = Exam::fromJson(R"({"ExamImgs":[]})");
        QVERIFY(bare.ok());
        QVERIFY(!bare->toJson().contains("Questions"));
    }

    void choiceLabelRules()
    {
        // When showLabel is missing it is copied from ChoiceLabel.
        auto noShow = ChoicesItems::fromJson(R"({"ChoiceLabel":"C"})");
        QVERIFY(noShow.ok());
        QCOMPARE(noShow->showLabel, QStringLiteral("C"));
        auto neither = ChoicesItems::fromJson(R"({"ChoiceText":"x"})");
        QVERIFY(neither.ok());
        QVERIFY(neither->showLabel.isNull());
        // With neither label present, showLabel is written as false rather than null.
        QCOMPARE(neither->toJson(), QByteArray(R"({"ChoiceLabel":null,"ChoiceText":"x","IsCorrect":false,"showLabel":false})"));
        // The label written as false reads back as absent, so a stored attempt stays readable.
        auto reread = ChoicesItems::fromJson(neither->toJson());
        QVERIFY2(reread.ok(), qPrintable(reread.error()));
        QVERIFY(reread->showLabel.isNull());
    }

    void tickedOptionsComeBackUnticked()
    {
        // isChecked is read in but never written, so after a store and reread every choice is
        // unticked and only selectedOptions keeps the chosen answers.
        auto exam = Exam::fromJson(minimal(R"([{"QuestionType":1,"ChoicesItems":[{"ChoiceLabel":"A","isChecked":true},{"ChoiceLabel":"B","isChecked":true}],)" R"("selectedOptions":[{"ChoiceLabel":"A"},{"ChoiceLabel":"B"}]}])"));
        QVERIFY(exam.ok());
        QVERIFY((*exam->questions)[0].choicesItems->at(0).isChecked);
        auto stored = Exam::fromJson(exam->toJson());
        QVERIFY(stored.ok());
        const Questions &q = (*stored->questions)[0];
        QVERIFY(!q.choicesItems->at(0).isChecked && !q.choicesItems->at(1).isChecked);
        QCOMPARE(q.selectedOptions.size(), 2);
    }

    void answerText_data()
    {
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<QString>("answer");
        // A single-choice question answers with the selectedOption's showLabel, "C", not its
        // ChoiceLabel "x".
        QTest::newRow("single chosen") << QByteArray(R"({"QuestionType":0,"selectedOption":{"ChoiceLabel":"x","showLabel":"C"}})") << QStringLiteral("C");
        QTest::newRow("single none") << QByteArray(R"({"QuestionType":0})") << QStringLiteral("-");
        // Multiple choice appends each showLabel followed by a space, so B and D give "B D " with
        // a trailing space.
        QTest::newRow("multiple B D") << QByteArray(R"({"QuestionType":1,"selectedOptions":[{"showLabel":"B"},{"showLabel":"D"}]})") << QStringLiteral("B D ");
        QTest::newRow("multiple none") << QByteArray(R"({"QuestionType":1})") << QStringLiteral("-");
        // Drag and drop and unknown types give "-" even when options are selected.
        QTest::newRow("drag and drop") << QByteArray(R"({"QuestionType":2,"selectedOptions":[{"showLabel":"B"}]})") << QStringLiteral("-");
        QTest::newRow("unknown type") << QByteArray(R"({"QuestionType":9})") << QStringLiteral("-");
    }
    void answerText()
    {
        QFETCH(QByteArray, question);
        QFETCH(QString, answer);
        auto q = Questions::fromJson(question);
        QVERIFY2(q.ok(), qPrintable(q.error()));
        QCOMPARE(q->answer(), answer);
    }

    void typeErrorsFailTheWholeRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        // A mismatch at any depth fails the whole read. Integers must be whole, Certification may
        // only be null, and ExamImgs must be a present, non-null list of strings. All four Scale
        // values must be present and non-null.
        QTest::newRow("ID as text") << minimal(R"([{"ID":"1"}])");
        QTest::newRow("ID with fraction") << minimal(R"([{"ID":1.5}])");
        QTest::newRow("Certification not null") << minimal("[]", R"(,"Certification":"x")");
        QTest::newRow("userSelect not boolean") << minimal(R"([{"ChoicesItems":[{"userSelect":"yes"}]}])");
        QTest::newRow("ExamImgs missing") << QByteArray(R"({"ExamTitle":"T"})");
        QTest::newRow("ExamImgs null") << QByteArray(R"({"ExamImgs":null})");
        QTest::newRow("ExamImgs holds a number") << QByteArray(R"({"ExamImgs":[1]})");
        QTest::newRow("Scale value missing") << minimal(R"([{"ImagesItems":[{"PlacedCoordinates":[{"ScalePlaceX":1,"ScalePlaceY":1,"ScaleSizeWidth":1}]}]}])");
        QTest::newRow("Scale value null") << minimal(R"([{"ImagesItems":[{"PlacedCoordinates":[{"ScalePlaceX":null,"ScalePlaceY":1,"ScaleSizeWidth":1,"ScaleSizeHeight":1}]}]}])");
        QTest::newRow("Questions not a list") << minimal(R"({"a":1})");
        QTest::newRow("question not an object") << minimal(R"([1])");
        QTest::newRow("marked as text") << minimal(R"([{"marked":"true"}])");
        QTest::newRow("title as number") << QByteArray(R"({"ExamImgs":[],"ExamTitle":5})");
        QTest::newRow("not JSON") << QByteArray("{\"ExamImgs\":[]");
        QTest::newRow("not an object") << QByteArray("[]");
    }
    void typeErrorsFailTheWholeRead()
    {
        QFETCH(QByteArray, json);
        auto exam = Exam::fromJson(json);
        QVERIFY(!exam.ok());
        // A failed read always carries a non-empty error text.
        QVERIFY(!exam.error().isEmpty());
    }

    void integersReadAsRealsAndRealsKeepAFraction()
    {
        // Scale fields are reals, so the integer 1 reads as 1.0 and is written with ".0". PlaceX
        // is an integer and is written plainly, and the absent clicked is written as false.
        auto c = Coordinate::fromJson(R"({"ScalePlaceX":1,"ScalePlaceY":0.25,"ScaleSizeWidth":2,"ScaleSizeHeight":3,"PlaceX":10})");
        QVERIFY(c.ok());
        QCOMPARE(c->scalePlaceX, 1.0);
        const QByteArray out = c->toJson();
        QVERIFY2(out.contains("\"ScalePlaceX\":1.0,\"ScalePlaceY\":0.25,\"ScaleSizeWidth\":2.0"), out.constData());
        QVERIFY(out.contains("\"PlaceX\":10,"));
        QVERIFY(out.contains("\"clicked\":false"));
    }

    void defaultsOfAQuestion()
    {
        // A null isLocked or marked reads as false, and selectedOptions defaults to empty.
        auto q = Questions::fromJson(R"({"isLocked":null,"marked":null})");
        QVERIFY(q.ok());
        QVERIFY(!q->isLocked && !q->marked && q->selectedOptions.isEmpty());
        QVERIFY(q->toJson().contains("\"isLocked\":false,\"marked\":false,\"selectedOptions\":[]"));
    }

    void emptyTextStaysPresent()
    {
        // An empty string stays non-null and is written as "" instead of null.
        auto e = Exam::fromJson(R"({"ExamImgs":[],"ExamTitle":""})");
        QVERIFY(e.ok());
        QVERIFY(!e->examTitle.isNull());
        QVERIFY(e->toJson().startsWith("{\"ExamTitle\":\"\","));
    }

    void markupLines()
    {
        // <br/> splits the text into three lines, and the image line's file name is what follows
        // the bracketed prefix in src.
        const QString text = QStringLiteral("Look:<br/><img src=\"[HTTPPATH]net-1.jpg\" /><br/>Which?");
        const QStringList lines = QuestionMarkup::lines(text);
        QCOMPARE(lines.size(), 3);
        QVERIFY(!QuestionMarkup::isImageLine(lines[0]));
        QVERIFY(QuestionMarkup::isImageLine(lines[1]));
        QCOMPARE(QuestionMarkup::imageFileName(lines[1]), QStringLiteral("net-1.jpg"));
        QCOMPARE(lines[2], QStringLiteral("Which?"));
    }
};

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TstExamModel)
#include "tst_exammodel.moc"
