#include "ui/exam/QuestionFilterModel.h"

#include <algorithm>

QuestionFilterModel::QuestionFilterModel(QuestionListModel *source, QObject *parent)
    : QAbstractListModel(parent), m_source(source)
{
    connect(source, &QAbstractItemModel::dataChanged, this, &QuestionFilterModel::sourceChanged);
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
        Q_EMIT countChanged();
    });
    rebuild();
}

void QuestionFilterModel::setFilter(int filter)
{
    if (filter < All || filter > Unanswered || filter == m_filter)
        return;
    beginResetModel();
    m_filter = filter;
    rebuild();
    endResetModel();
    Q_EMIT filterChanged();
    Q_EMIT countChanged();
}

void QuestionFilterModel::rebuild()
{
    m_listed.clear();
    m_offset = 0;
    if (m_filter == Incomplete) {
        m_offset = m_source->current();
    } else if (m_filter == Marked || m_filter == Unanswered) {
        // Only these filters look at every question, and only when one is chosen.
        const int role = m_filter == Marked ? QuestionListModel::MarkedRole : QuestionListModel::AnsweredRole;
        const bool wanted = m_filter == Marked;
        const int n = m_source->rowCount();
        for (int p = 0; p < n; ++p)
            if (m_source->data(m_source->index(p), role).toBool() == wanted)
                m_listed.append(p);
    }
}

int QuestionFilterModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    switch (m_filter) {
    case Incomplete:
        return std::max(m_source->rowCount() - m_offset, 0);
    case Marked:
    case Unanswered:
        return int(m_listed.size());
    default:
        return m_source->rowCount();
    }
}

int QuestionFilterModel::positionAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    switch (m_filter) {
    case Incomplete:
        return m_offset + row;
    case Marked:
    case Unanswered:
        return m_listed[row];
    default:
        return row;
    }
}

int QuestionFilterModel::rowOf(int position) const
{
    switch (m_filter) {
    case Incomplete:
        return position >= m_offset ? position - m_offset : -1;
    case Marked:
    case Unanswered:
        return int(m_listed.indexOf(position));
    default:
        return position;
    }
}

QVariant QuestionFilterModel::data(const QModelIndex &index, int role) const
{
    const int position = positionAt(index.row());
    if (!index.isValid() || position < 0)
        return {};
    // Only the full list shows where the user is.
    if (role == QuestionListModel::CurrentRole && m_filter != All)
        return false;
    return m_source->data(m_source->index(position), role);
}

void QuestionFilterModel::sourceChanged(const QModelIndex &from, const QModelIndex &to, const QList<int> &roles)
{
    const bool marks = roles.isEmpty() || roles.contains(QuestionListModel::MarkedRole);
    const bool answers = roles.isEmpty() || roles.contains(QuestionListModel::AnsweredRole);
    const bool moved = m_filter == Incomplete && m_offset != m_source->current();
    if ((m_filter == Marked && marks) || (m_filter == Unanswered && answers) || moved) {
        beginResetModel();
        rebuild();
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    for (int p = from.row(); p <= to.row(); ++p) {
        const int row = rowOf(p);
        if (row >= 0 && row < rowCount())
            Q_EMIT dataChanged(index(row), index(row), roles);
    }
}
