// What a page of the pager shows, without a window: its kind, header, option rows and their
// colours, answer lines, and markup laid out in bounded steps with bounded pictures.
#include "SessionFixtures.h"
#include "exam/MarkupLayout.h"
#include "exam/PictureSize.h"
#include "exam/QuestionMarkup.h"
#include "ui/exam/MarkupLines.h"
#include "ui/exam/QuestionPageModel.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QUrl>
#include <QTest>

using namespace SessionFixtures;

class TstQuestionPageModel : public SessionTest
{
    Q_OBJECT

private Q_SLOTS:
    void markupLines()
    {
        QTemporaryDir images;
        QFile pic(images.filePath(QStringLiteral("net-1.jpg")));
        QVERIFY(pic.open(QIODevice::WriteOnly));
        pic.close();

        const QVariantList lines = MarkupLines::lines(MarkupLayout::markup(
            QStringLiteral("Look:<br/><img src=\"[HTTPPATH]net-1.jpg\" /><br/><br/>Which?<br/>"
                           "<img src=\"[HTTPPATH]gone.jpg\" /><br/><img src=\"[HTTPPATH]../../etc/passwd\" />"),
            images.path()));
        QCOMPARE(lines.size(), 6);
        const auto line = [&lines](int i) { return lines[i].toMap(); };
        QCOMPARE(line(0).value(QStringLiteral("text")).toString(), QStringLiteral("Look:"));
        QVERIFY(!line(0).value(QStringLiteral("image")).toBool());
        QVERIFY(line(1).value(QStringLiteral("image")).toBool());
        QCOMPARE(line(1).value(QStringLiteral("source")).toString(),
                 QUrl::fromLocalFile(images.filePath(QStringLiteral("net-1.jpg"))).toString());
        QVERIFY(!line(1).value(QStringLiteral("missing")).toBool());
        QCOMPARE(line(2).value(QStringLiteral("text")).toString(), QString()); // empty lines stay
        QVERIFY(line(4).value(QStringLiteral("missing")).toBool());
        // A name that would leave the exam's folder draws nothing.
        QVERIFY(line(5).value(QStringLiteral("image")).toBool());
        QCOMPARE(line(5).value(QStringLiteral("source")).toString(), QString());
    }

    // Long texts are laid out a step at a time: lines and characters are cut where a step
    // ends (never inside a surrogate pair), and the rest is counted for the notice.
    void markupTextBounds_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lastLength");
        QTest::addColumn<qsizetype>("hidden");
        const qsizetype step = QuestionMarkup::kTextStep;
        const QString many = QStringLiteral("ab<br/>").repeated(60000);
        QTest::newRow("60,000 short lines") << many << int(QuestionMarkup::kLineStep) << 2
                                            << many.size() - 7 * QuestionMarkup::kLineStep;
        QTest::newRow("a megabyte without a space") << QString(1 << 20, QLatin1Char('x')) << 1 << int(step)
                                                    << (1 << 20) - step;
        // A pair of surrogates (an emoji) would straddle the end of the step: it moves on whole.
        QTest::newRow("an emoji on the edge") << QString(step - 1, QLatin1Char('x')) + QStringLiteral("🚀 tail") << 1
                                              << int(step - 1) << qsizetype(2 + 5);
        QTest::newRow("short text stays whole") << QStringLiteral("one<br/>two") << 2 << 3 << qsizetype(0);
    }
    void markupTextBounds()
    {
        QFETCH(QString, markup);
        QFETCH(int, lines);
        QFETCH(int, lastLength);
        QFETCH(qsizetype, hidden);
        const MarkupLayout::Page page = MarkupLayout::markup(markup, QString());
        QCOMPARE(page.lines.size(), lines);
        QCOMPARE(MarkupLines::lines(page).last().toMap().value(QStringLiteral("text")).toString().size(), lastLength);
        QCOMPARE(page.hiddenChars, hidden);
        // Two steps show twice as much, and all of it once the steps cover it.
        qint64 pixels = QuestionMarkup::kPagePixels;
        const auto two = MarkupLayout::markup(markup, QString(), 2, pixels);
        QVERIFY(two.hiddenChars < qMax<qsizetype>(1, hidden));
        pixels = QuestionMarkup::kPagePixels;
        QCOMPARE(MarkupLayout::markup(markup, QString(), 1000, pixels).hiddenChars, 0);
    }

    // Pictures are decoded at a bounded size, and a page decodes a bounded number of pixels:
    // the size is read from the header, so a picture that claims 5500 × 5500 costs nothing
    // until it is drawn, and then at most the limits.
    void markupPictureBounds()
    {
        QTemporaryDir images;
        QImage big(5500, 5500, QImage::Format_Mono);
        big.fill(0);
        QVERIFY(big.save(images.filePath(QStringLiteral("big.png"))));
        QImage small(300, 200, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(images.filePath(QStringLiteral("small.png"))));

        const QSize decode = PictureSize::decodeSize(images.filePath(QStringLiteral("big.png")));
        QVERIFY(decode.width() <= QuestionMarkup::kPictureWidth);
        QVERIFY(qint64(decode.width()) * decode.height() <= QuestionMarkup::kPicturePixels);
        QCOMPARE(decode.width(), decode.height());
        QCOMPARE(PictureSize::decodeSize(images.filePath(QStringLiteral("small.png"))), QSize(300, 200));

        QString markup = QStringLiteral("<img src=\"[HTTPPATH]small.png\" />");
        for (int i = 0; i < 25; ++i)
            markup += QStringLiteral("<br/><img src=\"[HTTPPATH]big.png\" />");
        const QVariantList lines = MarkupLines::lines(MarkupLayout::markup(markup, images.path()));
        QCOMPARE(lines.size(), 26);
        qint64 decoded = 0;
        int cut = 0;
        for (const QVariant &v : lines) {
            const QVariantMap line = v.toMap();
            if (line.value(QStringLiteral("cut")).toBool()) {
                ++cut;
                QCOMPARE(line.value(QStringLiteral("source")).toString(), QString()); // never loaded
                QVERIFY(line.value(QStringLiteral("note")).toString().contains(QStringLiteral("big.png")));
                continue;
            }
            decoded += line.value(QStringLiteral("decodeWidth")).toLongLong() * line.value(QStringLiteral("decodeHeight")).toLongLong();
        }
        QVERIFY(decoded <= QuestionMarkup::kPagePixels);
        QVERIFY(cut > 0 && cut < 25);
        QCOMPARE(lines.first().toMap().value(QStringLiteral("decodeWidth")).toInt(), 300);
    }

    void pageModel()
    {
        InitExam initExam;
        Exam exam = examOf({choiceQuestion(MultipleChoice, QStringLiteral("AC")), Questions(), dragQuestion({}, {})});
        Questions &plain = (*exam.questions)[1];
        plain.questionType = 9;
        plain.ask = QStringLiteral("Plain text only");
        plain.answerContentHtml = QStringLiteral("First<br/>Second");
        plain.explanation = QStringLiteral("Why");
        // A stored selection, as a resumed attempt brings it.
        (*exam.questions)[0].selectedOptions = {option(QStringLiteral("C"), true)};
        startNew(initExam, exam);
        ExamRun run(initExam);
        run.open();

        QuestionPageModel choice(&run, 0);
        QCOMPARE(choice.kind(), QuestionPageModel::Multiple);
        QVERIFY(choice.hasOptions());
        QCOMPARE(choice.headerText(), QStringLiteral("Question 1 of 3"));
        ChoiceListModel *rows = choice.choices();
        QCOMPARE(rows->rowCount(), 4);
        QVERIFY(initExam.exam.questions->at(0).choicesItems->at(2).isChecked); // restored when built
        QCOMPARE(rows->data(rows->index(2), ChoiceListModel::SelectedRole).toBool(), true);
        QSignalSpy rowsChanged(rows, &QAbstractItemModel::dataChanged);
        QSignalSpy pageChanged(&choice, &QuestionPageModel::changed);
        rows->choose(0);
        QCOMPARE(choice.yourAnswer(), QStringLiteral("C A "));
        QCOMPARE(rowsChanged.size(), 1);
        QCOMPARE(pageChanged.size(), 1);
        QCOMPARE(rows->data(rows->index(0), ChoiceListModel::ColorRole).toString(), QStringLiteral("#ffe0e0e0"));
        run.toggleAnswer();
        QCOMPARE(rows->data(rows->index(1), ChoiceListModel::ColorRole).toString(), QStringLiteral("#ffeeeeee"));
        QCOMPARE(rows->data(rows->index(0), ChoiceListModel::ColorRole).toString(), QStringLiteral("#ffa5d6a7"));
        QCOMPARE(choice.correctAnswer(), QStringLiteral("A C "));

        QuestionPageModel text(&run, 1);
        QCOMPARE(text.kind(), QuestionPageModel::Text);
        QVERIFY(!text.hasOptions());
        QVERIFY(!text.choices());
        QCOMPARE(text.questionLines().size(), 1);
        QCOMPARE(text.questionLines().first().toMap().value(QStringLiteral("text")).toString(),
                 QStringLiteral("Plain text only"));
        QStringList answer;
        for (const QVariant &l : text.answerLines())
            answer << l.toMap().value(QStringLiteral("text")).toString();
        QCOMPARE(answer, (QStringList{QStringLiteral("Answer:"), QStringLiteral("First"), QStringLiteral("Second"),
                                      QStringLiteral("Why")}));

        QCOMPARE(QuestionPageModel(&run, 2).kind(), QuestionPageModel::DragDrop);
    }
};

QTEST_GUILESS_MAIN(TstQuestionPageModel)
#include "tst_questionpagemodel.moc"
