#pragma once

#include "session/QuestionListModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// @brief The navigator's rows: all questions, those from the current one on, the marked ones,
/// the unanswered ones, or (in a review) the wrong ones.
class QuestionFilterModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the test screen's state makes the navigator's list")
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Filter { All = 0, Incomplete = 1, Marked = 2, Unanswered = 3, Wrong = 4 };
    Q_ENUM(Filter)

    explicit QuestionFilterModel(QuestionListModel *source, QObject *parent = nullptr);

    int filter() const { return m_filter; }
    void setFilter(int filter);
    int count() const { return rowCount(); }

    /// @brief The navigator's segments, in order, each a map of `filter` and `label`: during a
    /// test All, Incomplete, Marked, Unanswered; in a review the report's filters with their
    /// counts, All, Wrong, Unanswered, Marked.
    Q_INVOKABLE QVariantList segments() const;

    /// @brief The position in the attempt of a row of this list (-1 when there is no such row).
    Q_INVOKABLE int positionAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return m_source->roleNames(); }

Q_SIGNALS:
    void filterChanged();
    void countChanged();

private:
    void rebuild();
    int rowOf(int position) const;
    void sourceChanged(const QModelIndex &from, const QModelIndex &to, const QList<int> &roles);

    QuestionListModel *m_source;
    int m_filter = All;
    int m_offset = 0;         ///< Incomplete: the first position listed
    QList<int> m_listed;      ///< Marked, Unanswered: the positions listed
};
