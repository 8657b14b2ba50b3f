/*
 * Turns a finished attempt into a PDF. contentOf gathers the texts and result rows. document
 * builds a QTextDocument with a cursor: the title, a summary table, an optional note and chart,
 * then one tab-stopped block per line of each result row. render prints that document through
 * QPdfWriter into a byte buffer, and save runs render and the file write on a worker thread. The
 * page layout, the 96-per-inch unit and the column stops are shared by document, pageSize and
 * render, so the writer prints in the same units the document was laid out in.
 */
#include "ui/exam/ReportPdf.h"

#include "exam/FileHelper.h"
#include "session/ScoreReport.h"
#include "store/ExamHistory.h"
#include "text/S.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The image format refers to the chart resource by this URL, so the two must stay the same.
const QUrl kChartUrl(QStringLiteral("velmora-report:chart"));
// Where the results' columns begin, in the document's units (96 per inch) on an A4 page
// within its margins, and the room kept between two columns.
constexpr qreal kColumnAt[] = {0, 70, 250, 450};
// The right edge of the last column: 210 mm of A4 less two 15 mm margins is 180 mm, about 680 at
// 96 per inch.
constexpr qreal kPageWidth = 680;
constexpr int kDotsPerInch = 96;

// Used by both pageSize and render, so the document's page and the writer's page agree.
QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}
// Taken off every column's width, so a cell's text stops short of the next tab stop.
constexpr qreal kColumnGap = 8;

// Unscored gets no symbol, and a marked question has the mark word added after its outcome.
QString outcomeText(const ResultRow &row)
{
    QString text;
    switch (row.outcome) {
    case ResultRow::Right:
        text = QStringLiteral("✓ ") + S::result_right();
        break;
    case ResultRow::Wrong:
        text = QStringLiteral("✗ ") + S::result_wrong();
        break;
    case ResultRow::Unanswered:
        text = QStringLiteral("— ") + S::unanswered();
        break;
    case ResultRow::Unscored:
        text = S::result_unscored();
        break;
    }
    if (row.marked)
        text += QStringLiteral(" · ") + S::marked();
    return text;
}

QTextCharFormat textFormat(qreal points, bool bold = false)
{
    QTextCharFormat f;
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

QTextTableFormat tableFormat(qreal border)
{
    QTextTableFormat f;
    f.setBorder(border);
    // A zero border also turns the border style off, which leaves the summary table without lines.
    f.setBorderStyle(border > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    f.setBorderCollapse(true);
    f.setCellPadding(3);
    f.setCellSpacing(0);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return f;
}

/// The lines of a text within a column's width, broken where the text's language allows.
QStringList wrapped(const QString &text, const QFont &font, const QFontMetricsF &metrics, qreal width)
{
    // Text that fits skips the layout and is returned whole. An empty text also ends here as one
    // empty line, so every cell gives at least one line.
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    // createLine returns an invalid line once the text is used up. Each line is trimmed of the
    // spaces left at its break.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void putCell(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &format)
{
    // Writes at the start of the cell's own frame, not at the main cursor.
    QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
    cell.insertText(text, format);
}

} // namespace

ReportPdf::Content ReportPdf::contentOf(const ExamHistory &record, const QList<Questions> &questions)
{
    // A record without an elapsed time is reported as 0 seconds.
    const ScoreReport report(record, record.elapsed_sec.value_or(0));
    Content c;
    c.title = record.exam_title;
    c.code = record.exam_code;
    c.dateText = report.dateText;
    c.scoreText = report.scoreText;
    c.passed = report.passed;
    c.resultText = report.passed ? S::result_passed() : S::result_failed();
    c.modeText = report.modeText;
    c.takesText = report.takesText;
    c.note = report.note;
    c.rows = AttemptResults(questions).rows();
    return c;
}

std::unique_ptr<QTextDocument> ReportPdf::document(const Content &content)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDocumentMargin(0);
    QTextCursor cursor(doc.get());

    // The heading falls back to the code. The code gets its own line only when both are present,
    // so it is never shown twice.
    cursor.insertText(content.title.isEmpty() ? content.code : content.title, textFormat(18, true));
    if (!content.title.isEmpty() && !content.code.isEmpty()) {
        cursor.insertBlock();
        cursor.insertText(content.code, textFormat(12));
    }
    cursor.insertBlock();

    // The summary: label and value, as on the report screen.
    const QList<std::pair<QString, QString>> summary{
        {S::Your_Score(), content.scoreText + QStringLiteral("  ") + content.resultText},
        {S::Date(), content.dateText},
        {S::Mode(), content.modeText},
        {S::Takes(), content.takesText},
    };
    QTextTable *facts = cursor.insertTable(int(summary.size()), 2, tableFormat(0));
    for (int i = 0; i < summary.size(); ++i) {
        putCell(facts, i, 0, summary[i].first, textFormat(11));
        putCell(facts, i, 1, summary[i].second, textFormat(11, true));
    }
    // insertTable leaves the cursor in the first cell; moving to the end puts the following blocks
    // after the table.
    cursor.movePosition(QTextCursor::End);
    if (!content.note.isEmpty()) {
        cursor.insertBlock();
        cursor.insertText(content.note, textFormat(11, true));
    }
    if (!content.chart.isNull()) {
        doc->addResource(QTextDocument::ImageResource, kChartUrl, content.chart);
        cursor.insertBlock();
        QTextImageFormat image;
        image.setName(kChartUrl.toString());
        // Its width on the page: 16 cm at the document's 96 dots per inch.
        image.setWidth(16 / 2.54 * kDotsPerInch);
        // Keeps the chart's aspect ratio. std::max guards a zero width. A 1200 by 520 chart gets
        // about 605 by 262.
        image.setHeight(image.width() * content.chart.height() / std::max(content.chart.width(), 1));
        cursor.insertImage(image);
    }
    cursor.insertBlock();

    // The results, one block per line of a question, its four columns at tab stops: blocks lay
    // out in time that grows with their number, where a table of thousands of rows takes
    // seconds. A cell too wide for its column is wrapped here, each line in its own column.
    QTextBlockFormat columns;
    // Column 0 starts at the block's left edge, so only the three later columns need stops.
    columns.setTabPositions({QTextOption::Tab(kColumnAt[1], QTextOption::LeftTab),
                             QTextOption::Tab(kColumnAt[2], QTextOption::LeftTab),
                             QTextOption::Tab(kColumnAt[3], QTextOption::LeftTab)});
    // Only a row's first block gets a top margin; its wrapped lines use plain columns and stay
    // close under it.
    QTextBlockFormat first = columns;
    first.setTopMargin(3);
    QTextBlockFormat header = columns;
    header.setTopMargin(12);
    const QTextCharFormat head = textFormat(10, true);
    const QTextCharFormat body = textFormat(10);
    // Resolved against the document's default font, so the metrics measure the font the text will
    // be drawn in.
    const QFont headFont = doc->defaultFont().resolve(head.font());
    const QFont bodyFont = doc->defaultFont().resolve(body.font());
    const QFontMetricsF headMetrics(headFont), bodyMetrics(bodyFont);
    const auto putRow = [&](const QStringList &cells, const QTextBlockFormat &block, bool isHead) {
        const QTextCharFormat &text = isHead ? head : body;
        QList<QStringList> lines;
        qsizetype height = 1;
        for (int c = 0; c < 4; ++c) {
            // Each width runs to the next column's start, or to kPageWidth for the last, less the
            // gap: column 1 gets 250 - 70 - 8 = 172 and column 3 gets 680 - 450 - 8 = 222.
            const qreal width = (c < 3 ? kColumnAt[c + 1] : kPageWidth) - kColumnAt[c] - kColumnGap;
            lines << wrapped(cells[c], isHead ? headFont : bodyFont, isHead ? headMetrics : bodyMetrics, width);
            height = std::max(height, lines.last().size());
        }
        // A row takes as many blocks as its tallest cell. A shorter cell gives an empty string
        // from value, so the tabs still put each part in its own column.
        for (qsizetype l = 0; l < height; ++l) {
            QStringList parts;
            for (const QStringList &cell : std::as_const(lines))
                parts << cell.value(l);
            cursor.insertBlock(l == 0 ? block : columns, text);
            cursor.insertText(parts.join(QLatin1Char('\t')));
        }
    };
    putRow({S::pdf_number(), S::pdf_result(), S::pdf_given(), S::pdf_correct()}, header, true);
    for (const ResultRow &row : content.rows)
        putRow({row.number.isEmpty() ? QString::number(row.position + 1) : row.number, outcomeText(row), row.given,
                row.correct},
               first, false);
    return doc;
}

QSizeF ReportPdf::pageSize()
{
    // The page's printable rectangle in pixels at 96 per inch gives the document's units.
    return pageLayout().paintRectPixels(kDotsPerInch).size();
}

QByteArray ReportPdf::render(const Content &content)
{
    const std::unique_ptr<QTextDocument> doc = document(content);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(content.title.isEmpty() ? content.code : content.title);
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setPageLayout(pageLayout());
        // The document's own units on the page: laid out once, for these pages, and printed as
        // laid out (a document without pages would be copied and laid out again to print).
        writer.setResolution(kDotsPerInch);
        doc->setPageSize(pageSize());
        doc->print(&writer);
    }
    return bytes;
}

QFuture<Status> ReportPdf::save(Content content, const QString &path)
{
    // The content is moved into the task and the path is copied, so the worker owns all it reads.
    return QtConcurrent::run([content = std::move(content), path]() -> Status {
        const QByteArray bytes = render(content);
        // Empty output is reported as a failure, and no file is written.
        if (bytes.isEmpty())
            return Status::failure(QStringLiteral("the document could not be rendered"));
        return FileHelper::writeWhole(path, bytes, true);
    });
}

QString ReportPdf::suggestedName(const ExamHistory &record)
{
    // A record without a date is named with the epoch's date.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(record.exam_test_datetime.value_or(0));
    QString code = record.exam_code;
    // The code comes from the exam file: only characters any file system takes.
    for (QChar &ch : code)
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('-') && ch != QLatin1Char('_') && ch != QLatin1Char('.'))
            ch = QLatin1Char('_');
    // An empty code, or one that starts with a dot, gets "report" in front: ".x" gives "report.x".
    if (code.isEmpty() || code.startsWith(QLatin1Char('.')))
        code.prepend(QStringLiteral("report"));
    // The code is cut to 60 characters and followed by the date and time in a fixed, locale-free
    // pattern.
    return code.left(60) + QLatin1Char(' ') + at.toString(QStringLiteral("yyyy-MM-dd HHmm")) + QStringLiteral(".pdf");
}
