#pragma once

#include "session/AttemptResults.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// @brief The score report's results list: one row per question of the attempt (or of the
/// filter chosen), with its outcome and mark, and the number of rows each filter keeps.
///
/// Rows are made when drawn, so an attempt of thousands of questions costs one judging pass
/// when the report opens and one pass over the rows per change of filter.
class ResultListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the score report's state makes its results list")
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY filterChanged)
    /// The filter chips, in order: each a map of `filter` (a Filter) and `label` ("Wrong (3)").
    Q_PROPERTY(QVariantList filters READ filters NOTIFY resultsChanged)

public:
    enum Filter { All = AttemptResults::All, Wrong = AttemptResults::Wrong,
                  Unanswered = AttemptResults::Unanswered, Marked = AttemptResults::Marked };
    Q_ENUM(Filter)

    enum Role {
        PositionRole = Qt::UserRole + 1, ///< in the attempt, from 0
        NumberRole,                      ///< the question's number ("" when it has none)
        OutcomeRole,                     ///< a ResultRow::Outcome
        SymbolRole,                      ///< "✓", "✗", "—", or "·" for a question never scored
        OutcomeTextRole,                 ///< "Right", "Wrong", "Unanswered", "Not scored"
        MarkedRole,
        GivenRole,                       ///< the answer given, "-" for none
        DescriptionRole,                 ///< what a screen reader says of the row
    };
    Q_ENUM(Role)

    explicit ResultListModel(QObject *parent = nullptr);

    /// @brief The questions of a judged attempt, in its order.
    void setResults(const AttemptResults &results);
    const AttemptResults &results() const { return m_results; }

    int filter() const { return m_filter; }
    void setFilter(int filter);
    int count() const { return rowCount(); }
    QVariantList filters() const;
    /// @brief How many rows a filter keeps.
    Q_INVOKABLE int countOf(int filter) const;
    /// @brief The position in the attempt of a row of the filtered list, -1 outside it.
    Q_INVOKABLE int positionAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// @brief The mark of an outcome as the list shows it.
    static QString symbolOf(ResultRow::Outcome outcome);

Q_SIGNALS:
    void filterChanged();
    void resultsChanged();

private:
    void rebuild();

    AttemptResults m_results;
    int m_filter = All;
    QList<int> m_listed; ///< positions kept by a filter other than All
};
