/*
 * Draws an exam's score history for the report PDF. pointsOf turns history records into points of
 * finished attempts, sorted by date. paint draws those points onto a white image with a title, a 0
 * to 100 grid, a dashed pass line, a polyline with dots, and the first and last dates. Points are
 * spaced by their order, not by their time. All margins follow from the font, which grows with the
 * image's height.
 */
#include "ui/exam/ScoreChart.h"

#include "session/PassRule.h"
#include "text/Common.h"
#include "text/S.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QList<ScoreChart::Point> ScoreChart::pointsOf(const QList<ExamHistory> &finished)
{
    QList<Point> points;
    points.reserve(finished.size());
    // The lists come newest first; taken the other way round, attempts of one moment keep
    // the order they were made in.
    for (auto it = finished.crbegin(); it != finished.crend(); ++it)
        if (const ExamHistory &h = *it; h.exam_test_datetime && h.not_finish.value_or(0) == 0)
            points.append({*h.exam_test_datetime, std::clamp(h.score(), 0.0, 100.0)});
    // A stable sort keeps attempts with equal times in the order the reversed pass gave them.
    std::stable_sort(points.begin(), points.end(), [](const Point &a, const Point &b) { return a.at < b.at; });
    return points;
}

QImage ScoreChart::paint(const QList<Point> &points, QSize size)
{
    // Gives a null image, which the report takes as "no chart".
    if (points.isEmpty() || size.isEmpty())
        return {};
    // A printed chart: dark ink on paper whatever the screen's theme.
    const QColor paper(Qt::white), ink(0x21, 0x21, 0x21), grid(0xE0, 0xE0, 0xE0), line(0x1E, 0x88, 0xE5),
        pass(0xE5, 0x39, 0x35);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    // Scales with the height but never goes below 12 pixels: the default height of 520 gives 20.
    font.setPixelSize(std::max(12, size.height() / 26));
    p.setFont(font);
    const QFontMetrics fm(font);

    // The left margin fits the widest axis label, "100%", plus room before the axis.
    const int left = fm.horizontalAdvance(QStringLiteral("100%")) + 16;
    const int top = fm.height() * 2 + 8;
    const int bottom = fm.height() + 16;
    const int right = 24;
    const QRectF plot(left, top, size.width() - left - right, size.height() - top - bottom);

    p.setPen(ink);
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(0, 4, size.width(), fm.height()), Qt::AlignHCenter, S::chart_scores());
    p.setFont(font);

    // Score 0 maps to the plot's bottom and 100 to its top, so 50 lands halfway.
    const auto yOf = [&plot](double score) { return plot.bottom() - plot.height() * score / 100.0; };
    // Six grid lines: 0, 20, 40, 60, 80 and 100.
    for (int s = 0; s <= 100; s += 20) {
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(plot.left(), yOf(s)), QPointF(plot.right(), yOf(s)));
        p.setPen(ink);
        p.drawText(QRectF(0, yOf(s) - fm.height() / 2.0, left - 8, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1%").arg(s));
    }
    p.setPen(QPen(ink, 2));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // The pass line, dashed, with its name at its right end.
    p.setPen(QPen(pass, 2, Qt::DashLine));
    // Placed on the same scale as the scores, at PassRule's mark.
    const double passY = yOf(PassRule::passMark);
    p.drawLine(QPointF(plot.left(), passY), QPointF(plot.right(), passY));
    p.setPen(pass);
    p.drawText(QRectF(plot.left(), passY - fm.height() - 2, plot.width() - 4, fm.height()), Qt::AlignRight,
               S::chart_pass_line());

    // Attempts spaced evenly in their order, so that a day of many attempts stays readable.
    const qsizetype n = points.size();
    const auto xOf = [&plot, n](qsizetype i) {
        // A single point is centred. Otherwise the points sit 12 pixels in from each side: three
        // points go to left + 12, the centre, and right - 12.
        return n == 1 ? plot.center().x() : plot.left() + 12 + (plot.width() - 24) * double(i) / double(n - 1);
    };
    QPainterPath path;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF at(xOf(i), yOf(points[i].score));
        // The first point starts the path, and each later one extends it.
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    p.setPen(QPen(line, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // Dots shrink when there are more than 60 points, so they do not merge.
    const double dot = n > 60 ? 2 : 5;
    p.setBrush(line);
    for (qsizetype i = 0; i < n; ++i)
        p.drawEllipse(QPointF(xOf(i), yOf(points[i].score)), dot, dot);

    // The dates of the first and the last attempt under the axis.
    const QLocale locale = Common::localeInForce();
    p.setPen(ink);
    const auto dateOf = [&locale](qint64 at) {
        return locale.toString(QDateTime::fromMSecsSinceEpoch(at).date(), QLocale::ShortFormat);
    };
    const QRectF under(plot.left(), plot.bottom() + 6, plot.width(), fm.height());
    p.drawText(under, Qt::AlignLeft, dateOf(points.first().at));
    // With one point there is only the one date.
    if (n > 1)
        p.drawText(under, Qt::AlignRight, dateOf(points.last().at));
    p.end();
    return image;
}
