#include "ui/library/ScoreListModel.h"

#include "session/PassRule.h"
#include "text/Common.h"
#include "text/S.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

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
        return Common::formatDatetimeEn(s.when);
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
    return S::progress_point(Common::formatDatetimeEn(s.when), scoreText(s.score).chopped(2));
}

QString ScoreListModel::dateText(int row) const
{
    return row >= 0 && row < m_scores.size() ? Common::formatDatetimeEn(m_scores.at(row).when) : QString();
}

double ScoreListModel::score(int row) const
{
    return row >= 0 && row < m_scores.size() ? m_scores.at(row).score : 0;
}

QString ScoreListModel::scoreText(double score)
{
    // One decimal at most, none when it is whole.
    const double rounded = std::round(score * 10) / 10;
    return QString::number(rounded, 'f', rounded == std::floor(rounded) ? 0 : 1) + QStringLiteral(" %");
}

QVariant ScoreListModel::linePath(double width, double height) const
{
    QPolygonF line;
    const qsizetype n = m_scores.size();
    if (n == 0 || width <= 0 || height <= 0)
        return QVariant::fromValue(line);
    const auto y = [height](double score) { return height * (1.0 - std::clamp(score, 0.0, 100.0) / 100.0); };
    if (n == 1) {
        line << QPointF(0, y(m_scores[0].score)) << QPointF(width, y(m_scores[0].score));
        return QVariant::fromValue(line);
    }
    const double step = width / double(n - 1);
    if (n <= qsizetype(width)) {
        line.reserve(n);
        for (qsizetype i = 0; i < n; ++i)
            line << QPointF(double(i) * step, y(m_scores[i].score));
        return QVariant::fromValue(line);
    }
    // More attempts than pixels: each column keeps its lowest and highest score, in their order.
    const int columns = std::max(1, int(width));
    line.reserve(2 * columns);
    qsizetype i = 0;
    for (int c = 0; c < columns && i < n; ++c) {
        const qsizetype end = std::min(n, qsizetype(std::ceil(double(c + 1) * double(n) / columns)));
        qsizetype lo = i, hi = i;
        for (qsizetype k = i; k < end; ++k) {
            if (m_scores[k].score < m_scores[lo].score)
                lo = k;
            if (m_scores[k].score > m_scores[hi].score)
                hi = k;
        }
        const qsizetype first = std::min(lo, hi), second = std::max(lo, hi);
        line << QPointF(double(first) * step, y(m_scores[first].score));
        if (second != first)
            line << QPointF(double(second) * step, y(m_scores[second].score));
        i = end;
    }
    return QVariant::fromValue(line);
}
