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
        OutcomeRole,                     ///< how it counts as judged now (a ResultRow::Outcome)
    };
    Q_ENUM(Role)

    explicit QuestionListModel(const InitExam &attempt, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int current() const { return m_current; }
    /// @brief Whether the attempt is a review of a finished one.
    bool reviewing() const;

    /// @brief The run's question list was replaced.
    void reload();
    /// @brief The answer or mark of one question changed.
    void questionChanged(int position);
    /// @brief Another question is on screen.
    void setCurrent(int position);

private:
    const InitExam &m_attempt;
    int m_current = 0;
    int m_count = 0;
};
