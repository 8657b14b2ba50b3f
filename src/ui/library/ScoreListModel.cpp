/*
 * Holds one exam's scores and serves them two ways: as list rows through role lookups, and as
 * chart polygons for a plot of a given size. setScores replaces the whole list with a model reset.
 * linePath and bandPath both rely on columns, which groups the scores into buckets a few pixels
 * wide once there are more scores than the plot can show one by one.
 */
#include "ui/library/ScoreListModel.h"

#include "session/PassRule.h"
#include "text/Common.h"
#include "text/S.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Width of one column in pixels: a 400-pixel plot gets 100 columns.
constexpr double kPixelsPerColumn = 4;

} // namespace

int ScoreListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_scores.size());
}

QVariant ScoreListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_scores.size())
        return {};
    const ExamProgress::Score &s = m_scores.at(index.row());
    switch (role) {
    case WhenRole:
        return s.when;
    case DateTextRole:
        return Common::formatDatetimeLocal(s.when);
    case ScoreRole:
        return s.score;
    case ScoreTextRole:
        return scoreText(s.score);
    case PassedRole:
        return PassRule::passes(s.score);
    case DescriptionRole:
        return description(index.row());
    }
    return {};
}

QHash<int, QByteArray> ScoreListModel::roleNames() const
{
    return {{WhenRole, "when"},         {DateTextRole, "dateText"}, {ScoreRole, "score"},
            {ScoreTextRole, "scoreText"}, {PassedRole, "passed"},     {DescriptionRole, "description"}};
}

void ScoreListModel::setScores(QList<ExamProgress::Score> scores)
{
    // Compared before the move, because afterwards m_scores already holds the new list; count
    // signals only when the size differs.
    const bool countChanges = scores.size() != m_scores.size();
    beginResetModel();
    m_scores = std::move(scores);
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

QString ScoreListModel::description(int row) const
{
    if (row < 0 || row >= m_scores.size())
        return {};
    const ExamProgress::Score &s = m_scores.at(row);
    // chopped(2) drops the " %" that scoreText appends, so a score of 85 reaches the message table
    // as "85".
    return S::progress_point(Common::formatDatetimeLocal(s.when), scoreText(s.score).chopped(2));
}

QString ScoreListModel::dateText(int row) const
{
    return row >= 0 && row < m_scores.size() ? Common::formatDatetimeLocal(m_scores.at(row).when) : QString();
}

double ScoreListModel::score(int row) const
{
    return row >= 0 && row < m_scores.size() ? m_scores.at(row).score : 0;
}

QString ScoreListModel::scoreText(double score)
{
    // One decimal at most, none when it is whole.
    const double rounded = std::round(score * 10) / 10;
    // Example: 72.46 rounds to 72.5 and prints "72.5 %"; 84.96 rounds to 85.0, equals its floor,
    // and prints "85 %".
    return QString::number(rounded, 'f', rounded == std::floor(rounded) ? 0 : 1) + QStringLiteral(" %");
}

QList<ScoreListModel::Column> ScoreListModel::columns(double width) const
{
    // One column for every few pixels: a line drawn denser than that shows nothing more, and
    // costs far more to draw (a stroke that zigzags over the whole plot).
    const qsizetype n = m_scores.size();
    // At least one column even on a plot under four pixels wide, so the later division never uses
    // zero.
    const qsizetype count = std::max<qsizetype>(1, qsizetype(width / kPixelsPerColumn));
    QList<Column> out;
    // Every score has room of its own, and the empty result tells both callers to draw each point.
    if (n <= count)
        return out;
    out.reserve(count);
    qsizetype i = 0;
    for (qsizetype c = 0; c < count && i < n; ++c) {
        // Each column ends at the ceiling of its share of n. Example: with n 25 and count 10, the
        // ends run 3, 5, 8, 10, 13 and so on up to 25, so each column holds two or three scores.
        const qsizetype end = std::min(n, qsizetype(std::ceil(double(c + 1) * double(n) / double(count))));
        // at is the column's middle index, for example 1 for indices 0 to 2; low and high start
        // from the first score and mean starts at zero.
        Column col{double(i + end - 1) / 2, m_scores[i].score, m_scores[i].score, 0};
        for (qsizetype k = i; k < end; ++k) {
            col.low = std::min(col.low, m_scores[k].score);
            col.high = std::max(col.high, m_scores[k].score);
            col.mean += m_scores[k].score;
        }
        // Because n exceeds count, each end is at least one past i, so this never divides by zero.
        col.mean /= double(end - i);
        out.append(col);
        i = end;
    }
    return out;
}

QVariant ScoreListModel::linePath(double width, double height) const
{
    QPolygonF line;
    const qsizetype n = m_scores.size();
    if (n == 0 || width <= 0 || height <= 0)
        return QVariant::fromValue(line);
    // Puts 0 % at the bottom and 100 % at the top, clamping scores outside that range. Example:
    // height 200 and score 75 give y 50.
    const auto y = [height](double score) { return height * (1.0 - std::clamp(score, 0.0, 100.0) / 100.0); };
    if (n == 1) {
        // A single score leaves no gap to divide the width by, so it draws a flat line across the
        // whole plot.
        line << QPointF(0, y(m_scores[0].score)) << QPointF(width, y(m_scores[0].score));
        return QVariant::fromValue(line);
    }
    // Index i sits at i * step, from 0 for the first score to width for the last; a column's at
    // uses the same scale.
    const double step = width / double(n - 1);
    const QList<Column> dense = columns(width);
    if (dense.isEmpty()) {
        line.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            line << QPointF(double(i) * step, y(m_scores[i].score));
    } else {
        // More attempts than columns: the mean of each column (bandPath shows their range).
        line.reserve(dense.size());
        for (const Column &c : dense)
            line << QPointF(c.at * step, y(c.mean));
    }
    return QVariant::fromValue(line);
}

QVariant ScoreListModel::bandPath(double width, double height) const
{
    QPolygonF band;
    const qsizetype n = m_scores.size();
    if (n < 2 || width <= 0 || height <= 0)
        return QVariant::fromValue(band);
    const QList<Column> dense = columns(width);
    if (dense.isEmpty())
        return QVariant::fromValue(band);
    const auto y = [height](double score) { return height * (1.0 - std::clamp(score, 0.0, 100.0) / 100.0); };
    const double step = width / double(n - 1);
    // The highest scores left to right, then the lowest back: one outline, never crossing itself.
    band.reserve(2 * dense.size() + 1);
    for (const Column &c : dense)
        band << QPointF(c.at * step, y(c.high));
    for (qsizetype i = dense.size() - 1; i >= 0; --i)
        band << QPointF(dense[i].at * step, y(dense[i].low));
    band << band.first();
    return QVariant::fromValue(band);
}
