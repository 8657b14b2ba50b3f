#pragma once

#include <QAbstractListModel>
#include <QList>

class InitExam;

/// @brief The questions of the attempt in the attempt's order: the pager's pages and the navigator's rows.
///
/// It reads the questions from the run when asked and keeps nothing per row, so
/// a model over thousands of questions costs nothing until rows are drawn.
class QuestionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        PositionRole = Qt::UserRole + 1, ///< index in the attempt
        NumberRole,                      ///< the question's number in the file ("" when it has none)
        AnswerTextRole,                  ///< the answer so far ("A C ", "-")
        MarkedRole,
        TypeRole,                        ///< question type code
        AnsweredRole,
        CurrentRole,                     ///< the question on screen
    };
    Q_ENUM(Role)

    explicit QuestionListModel(const InitExam &run, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int current() const { return m_current; }

    /// @brief The run's question list was replaced.
    void reload();
    /// @brief The answer or mark of one question changed.
    void questionChanged(int position);
    /// @brief Another question is on screen.
    void setCurrent(int position);

private:
    const InitExam &m_run;
    int m_current = 0;
    int m_count = 0;
};

/// @brief The navigator's rows: all questions, those from the current one on, the marked ones,
/// or the unanswered ones.
class QuestionFilterModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Filter { All = 0, Incomplete = 1, Marked = 2, Unanswered = 3 };
    Q_ENUM(Filter)

    explicit QuestionFilterModel(QuestionListModel *source, QObject *parent = nullptr);

    int filter() const { return m_filter; }
    void setFilter(int filter);
    int count() const { return rowCount(); }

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
