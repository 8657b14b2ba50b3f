// The score report as a PDF file, read back with pdftotext as a person's PDF reader would.
#include "TestWait.h"
#include "store/ExamHistory.h"
#include "text/S.h"
#include "ui/exam/ReportPdf.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The text of a PDF file as pdftotext reads it, or a failure note. Compatibility forms are
/// folded (a CJK font's shared glyphs come back as radicals: "⼀" for "一").
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return u"<pdftotext failed: %1>"_s.arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

/// Whether `text` holds `part`, white space aside (the reader spaces words by their position).
bool holds(const QString &text, const QString &part)
{
    static const QRegularExpression space(u"\\s+"_s);
    return QString(text).remove(space).contains(QString(part).remove(space));
}

ResultRow row(int position, const char *number, ResultRow::Outcome outcome, const char *given,
                   const char *correct, bool marked = false)
{
    ResultRow r;
    r.position = position;
    r.number = QString::fromUtf8(number);
    r.outcome = outcome;
    r.given = QString::fromUtf8(given);
    r.correct = QString::fromUtf8(correct);
    r.marked = marked;
    return r;
}

} // namespace

class TstReportPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QFAIL("pdftotext is missing: scripts/setup installs poppler-utils");
    }

    // The report's facts and every question's row are in the file, in the language in force;
    // texts from the exam file stay plain text, markup and all.
    void readsBack_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_s;
        QTest::newRow("Japanese") << u"jp"_s;
    }
    void readsBack()
    {
        QFETCH(QString, language);
        S::load(language);
        ReportPdf::Content c;
        c.title = u"Netzwerk <b>Grundlagen</b> 基礎"_s;
        c.code = u"200-301"_s;
        c.dateText = u"Mar 05 , 2023   09:07"_s;
        c.scoreText = u"66.67%"_s;
        c.resultText = S::result_failed();
        c.modeText = S::Partial_Exam();
        c.takesText = u"00:12:05"_s;
        c.rows = {row(0, "1", ResultRow::Right, "B", "B"), row(1, "2", ResultRow::Wrong, "A C", "B C", true),
                  row(2, "", ResultRow::Unanswered, "-", "1, 3")};
        c.chart = QImage(400, 200, QImage::Format_RGB32);
        c.chart.fill(Qt::white);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.pdf"_s);
        const Status saved = await(ReportPdf::save(c, path));
        QVERIFY2(saved, qPrintable(saved.error()));
        const QString text = pdfText(path);
        for (const QString &expected : {c.title, c.code, c.dateText, c.scoreText, c.resultText, c.modeText, c.takesText,
                                        S::Your_Score(), S::pdf_number(), S::pdf_result(), S::pdf_given(), S::pdf_correct(),
                                        S::result_right(), S::result_wrong(), S::unanswered(), S::marked(),
                                        u"A C"_s, u"B C"_s, u"1, 3"_s})
            QVERIFY2(holds(text, expected), qPrintable(u"no \"%1\" in:\n%2"_s.arg(expected, text)));
        // A question without its own number is named by its place in the attempt.
        QVERIFY2(text.contains(QRegularExpression(u"\\n\\s*3\\s+— "_s)), qPrintable(text));
    }

    // Five thousand questions run over many pages, the last row included.
    void longAttemptsRunOverPages()
    {
        S::load(u"en"_s);
        ReportPdf::Content c;
        c.code = u"BIG"_s;
        for (int i = 1; i <= 5000; ++i)
            c.rows << row(i - 1, QByteArray::number(i).constData(), i % 3 ? ResultRow::Right : ResultRow::Wrong,
                          "A", "A");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"big.pdf"_s);
        QVERIFY(await(ReportPdf::save(c, path)));
        const QString text = pdfText(path);
        QVERIFY(text.contains(QRegularExpression(u"\\n\\s*4998\\s+✗"_s)));
        QVERIFY(text.contains(QRegularExpression(u"\\n\\s*5000\\s+✓"_s)));
        QVERIFY2(text.count(QLatin1Char('\f')) > 50, "many pages");
    }

    void suggestedNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"200-301"_s << u"200-301 2023-03-05 0907.pdf"_s;
        QTest::newRow("path characters") << u"../a/b:c"_s << u"report.._a_b_c 2023-03-05 0907.pdf"_s;
        QTest::newRow("empty") << QString() << u"report 2023-03-05 0907.pdf"_s;
    }
    void suggestedNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        ExamHistory h;
        h.exam_code = code;
        h.exam_test_datetime = QDateTime(QDate(2023, 3, 5), QTime(9, 7)).toMSecsSinceEpoch();
        QCOMPARE(ReportPdf::suggestedName(h), name);
    }
};

QTEST_MAIN(TstReportPdf)
#include "tst_reportpdf.moc"
