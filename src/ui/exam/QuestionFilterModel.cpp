/*
 * A filtered view over QuestionListModel for the navigator. Each row maps to an attempt position
 * in one of three ways: unchanged (All), offset from the current question (Incomplete), or through
 * a list of positions that rebuild collects by scanning the source (Marked, Unanswered, Wrong).
 * When the source changes, a change that can alter which positions are listed rebuilds the whole
 * list; any other change is forwarded row by row through rowOf. data reads the source at the
 * mapped position, and segments builds the navigator's filter buttons, with counts in a review.
 */
#include "ui/exam/QuestionFilterModel.h"

#include "session/AttemptResults.h"
#include "text/S.h"

#include <algorithm>

QuestionFilterModel::QuestionFilterModel(QuestionListModel *source, QObject *parent)
    : QAbstractListModel(parent), m_source(source)
{
    // The source is used at once and in every method, so it must not be null.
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
    // Out-of-range values and the current filter are ignored; setFilter(5) does nothing.
    if (filter < All || filter > Wrong || filter == m_filter)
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
    // Both are cleared on each rebuild so nothing stale survives a change of filter.
    m_listed.clear();
    m_offset = 0;
    if (m_filter == Incomplete) {
        // Incomplete keeps just the current position; no scan is needed.
        m_offset = m_source->current();
    } else if (m_filter == Wrong || (m_filter == Unanswered && m_source->reviewing())) {
        // As the report counts them: a question that is never scored is neither.
        const int wanted = m_filter == Wrong ? ResultRow::Wrong : ResultRow::Unanswered;
        // In a review, Unanswered matches OutcomeRole here like Wrong; the branch below sees it
        // only during a test, where it uses AnsweredRole.
        const int n = m_source->rowCount();
        for (int p = 0; p < n; ++p)
            if (m_source->data(m_source->index(p), QuestionListModel::OutcomeRole).toInt() == wanted)
                m_listed.append(p);
    } else if (m_filter == Marked || m_filter == Unanswered) {
        // Only these filters look at every question, and only when one is chosen.
        const int role = m_filter == Marked ? QuestionListModel::MarkedRole : QuestionListModel::AnsweredRole;
        // Marked keeps rows whose MarkedRole is true; Unanswered keeps rows whose AnsweredRole is
        // false.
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
        // With 40 questions and current 12 there are 28 rows, row 0 being position 12; max keeps
        // the count at 0 if the offset is past the end.
        return std::max(m_source->rowCount() - m_offset, 0);
    case Marked:
    case Unanswered:
    case Wrong:
        return int(m_listed.size());
    default:
        return m_source->rowCount();
    }
}

int QuestionFilterModel::positionAt(int row) const
{
    // The range check lets QML pass any int and get -1 back.
    if (row < 0 || row >= rowCount())
        return -1;
    switch (m_filter) {
    case Incomplete:
        return m_offset + row;
    case Marked:
    case Unanswered:
    case Wrong:
        return m_listed[row];
    default:
        return row;
    }
}

int QuestionFilterModel::rowOf(int position) const
{
    switch (m_filter) {
    case Incomplete:
        // Positions before the offset are not listed.
        return position >= m_offset ? position - m_offset : -1;
    case Marked:
    case Unanswered:
    case Wrong:
        // A position absent from the list gives -1; the search is linear.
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
    // An empty roles list means any role may have changed.
    const bool marks = roles.isEmpty() || roles.contains(QuestionListModel::MarkedRole);
    const bool answers = roles.isEmpty() || roles.contains(QuestionListModel::AnsweredRole);
    // When the source's current position no longer matches the offset, the Incomplete window has
    // to move.
    const bool moved = m_filter == Incomplete && m_offset != m_source->current();
    // Wrong reacts to answer changes, since an answer can change a question's outcome.
    if ((m_filter == Marked && marks) || ((m_filter == Unanswered || m_filter == Wrong) && answers) || moved) {
        beginResetModel();
        rebuild();
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    // Any other change is forwarded for each source row that this list shows; unlisted rows are
    // skipped.
    for (int p = from.row(); p <= to.row(); ++p) {
        const int row = rowOf(p);
        if (row >= 0 && row < rowCount())
            Q_EMIT dataChanged(index(row), index(row), roles);
    }
}

QVariantList QuestionFilterModel::segments() const
{
    const auto segment = [](Filter filter, const QString &label) {
        QVariantMap entry;
        entry.insert(QStringLiteral("filter"), int(filter));
        entry.insert(QStringLiteral("label"), label);
        return QVariant(entry);
    };
    // During a test the labels carry no counts.
    if (!m_source->reviewing())
        return {segment(All, S::all()), segment(Incomplete, S::incomplete()), segment(Marked, S::marked()),
                segment(Unanswered, S::unanswered())};
    // In a review the three counts are gathered in one pass over the source.
    int wrong = 0, unanswered = 0, marked = 0;
    const int n = m_source->rowCount();
    for (int p = 0; p < n; ++p) {
        const QModelIndex i = m_source->index(p);
        const int outcome = m_source->data(i, QuestionListModel::OutcomeRole).toInt();
        wrong += outcome == ResultRow::Wrong ? 1 : 0;
        unanswered += outcome == ResultRow::Unanswered ? 1 : 0;
        marked += m_source->data(i, QuestionListModel::MarkedRole).toBool() ? 1 : 0;
    }
    return {segment(All, S::filter_all_count(QString::number(n))),
            segment(Wrong, S::filter_wrong_count(QString::number(wrong))),
            segment(Unanswered, S::filter_unanswered_count(QString::number(unanswered))),
            segment(Marked, S::filter_marked_count(QString::number(marked)))};
}
