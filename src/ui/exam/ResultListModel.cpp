/*
 * Serves the score report's result rows to a QML list: every row of the attempt, or only the rows
 * a filter keeps. For All no index list is kept, and a list row is the attempt position itself.
 * For any other filter, rebuild stores the kept positions in m_listed, and positionAt maps list
 * rows through it. setResults and setFilter both reset the model around rebuild, and data builds
 * each role's value from the ResultRow when it is asked for.
 */
#include "ui/exam/ResultListModel.h"

#include "text/S.h"

ResultListModel::ResultListModel(QObject *parent) : QAbstractListModel(parent) {}

void ResultListModel::setResults(const AttemptResults &results)
{
    // filterChanged is also emitted because count and the kept rows depend on the results.
    beginResetModel();
    m_results = results;
    rebuild();
    endResetModel();
    Q_EMIT resultsChanged();
    Q_EMIT filterChanged();
}

void ResultListModel::setFilter(int filter)
{
    // A filter out of range, or the one already in force, is ignored and causes no reset.
    if (filter < All || filter > Marked || filter == m_filter)
        return;
    beginResetModel();
    m_filter = filter;
    rebuild();
    endResetModel();
    Q_EMIT filterChanged();
}

void ResultListModel::rebuild()
{
    m_listed.clear();
    // Under All the list stays empty, and rowCount and positionAt read the rows directly.
    if (m_filter == All)
        return;
    const auto filter = AttemptResults::Filter(m_filter);
    const QList<ResultRow> &rows = m_results.rows();
    for (const ResultRow &row : rows)
        if (AttemptResults::keeps(filter, row))
            m_listed.append(row.position);
}

QVariantList ResultListModel::filters() const
{
    // Each chip carries its count both as a number and inside its label.
    const auto chip = [this](Filter f, const QString &label) {
        QVariantMap entry;
        entry.insert(QStringLiteral("filter"), int(f));
        entry.insert(QStringLiteral("label"), label);
        entry.insert(QStringLiteral("count"), countOf(f));
        return QVariant(entry);
    };
    return {chip(All, S::filter_all_count(QString::number(countOf(All)))),
            chip(Wrong, S::filter_wrong_count(QString::number(countOf(Wrong)))),
            chip(Unanswered, S::filter_unanswered_count(QString::number(countOf(Unanswered)))),
            chip(Marked, S::filter_marked_count(QString::number(countOf(Marked))))};
}

int ResultListModel::countOf(int filter) const
{
    // A filter out of range counts 0 rows.
    if (filter < All || filter > Marked)
        return 0;
    return m_results.count(AttemptResults::Filter(filter));
}

int ResultListModel::positionAt(int row) const
{
    // With Wrong keeping positions 2 and 7, row 1 gives 7 and row 2 gives -1.
    if (row < 0 || row >= rowCount())
        return -1;
    return m_filter == All ? row : m_listed.at(row);
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no item has children.
    if (parent.isValid())
        return 0;
    return m_filter == All ? int(m_results.rows().size()) : int(m_listed.size());
}

QString ResultListModel::symbolOf(ResultRow::Outcome outcome)
{
    switch (outcome) {
    case ResultRow::Right:
        return QStringLiteral("\u2713");
    case ResultRow::Wrong:
        return QStringLiteral("\u2717");
    case ResultRow::Unanswered:
        return QStringLiteral("\u2014");
    case ResultRow::Unscored:
        break;
    }
    // Unscored, and any value outside the enum, gets the middle dot.
    return QStringLiteral("\u00B7");
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, which positionAt already turns into -1.
    const int position = positionAt(index.row());
    if (!index.isValid() || position < 0)
        return {};
    const ResultRow &row = m_results.rows().at(position);
    // Shared by the outcome text and the description, so the two always use the same words.
    const auto outcomeText = [&row] {
        switch (row.outcome) {
        case ResultRow::Right:
            return S::result_right();
        case ResultRow::Wrong:
            return S::result_wrong();
        case ResultRow::Unanswered:
            return S::unanswered();
        case ResultRow::Unscored:
            break;
        }
        return S::result_unscored();
    };
    switch (role) {
    case PositionRole:
        return row.position;
    case NumberRole:
        return row.number;
    case OutcomeRole:
        return int(row.outcome);
    case SymbolRole:
        return symbolOf(row.outcome);
    case OutcomeTextRole:
        return outcomeText();
    case MarkedRole:
        return row.marked;
    case GivenRole:
        return row.given;
    case DescriptionRole: {
        // A question without a number is described by its 1-based position.
        QString text = S::results_row(row.number.isEmpty() ? QString::number(row.position + 1) : row.number, outcomeText());
        if (row.marked)
            text += QStringLiteral(", ") + S::marked();
        return text;
    }
    }
    return {};
}

QHash<int, QByteArray> ResultListModel::roleNames() const
{
    return {{PositionRole, "position"},   {NumberRole, "number"}, {OutcomeRole, "outcome"},
            {SymbolRole, "symbol"},       {OutcomeTextRole, "outcomeText"}, {MarkedRole, "marked"},
            {GivenRole, "given"},         {DescriptionRole, "description"}};
}
