/*
 * Serves the attempt's questions as list rows, reading each one from the attempt on every data
 * call; only the row count and the current row are kept. The count is taken at construction and
 * again on reload. data also checks the live count, so a row past the end of a shrunk list returns
 * nothing until reload runs.
 */
#include "session/QuestionListModel.h"
#include "session/AttemptResults.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"

QuestionListModel::QuestionListModel(const InitExam &attempt, QObject *parent) : QAbstractListModel(parent), m_attempt(attempt)
{
    m_count = int(m_attempt.exam.questionCount());
}

int QuestionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant QuestionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count || index.row() >= m_attempt.exam.questionCount())
        return {};
    const int row = index.row();
    const Questions &q = m_attempt.exam.questions->at(row);
    switch (role) {
    case PositionRole:
        return row;
    case NumberRole:
        return q.iD ? QString::number(*q.iD) : QString();
    case AnswerTextRole:
        return q.answer();
    case MarkedRole:
        return q.marked;
    case TypeRole:
        return q.questionType.value_or(-1);
    case AnsweredRole:
        return QuestionJudge::isAnswered(q);
    case CurrentRole:
        return row == m_current;
    case OutcomeRole:
        return int(AttemptResults::of(q, row).outcome);
    default:
        return {};
    }
}

QHash<int, QByteArray> QuestionListModel::roleNames() const
{
    return {{PositionRole, "position"}, {NumberRole, "number"}, {AnswerTextRole, "answerText"},
            {MarkedRole, "marked"},     {TypeRole, "type"},     {AnsweredRole, "answered"},
            {CurrentRole, "current"},   {OutcomeRole, "outcome"}};
}

bool QuestionListModel::reviewing() const
{
    return !m_attempt.inProgress;
}

void QuestionListModel::reload()
{
    beginResetModel();
    m_count = int(m_attempt.exam.questionCount());
    // Keeps the current row inside the new list: 5 questions with current 7 gives 4, and an empty
    // list gives 0.
    m_current = std::clamp(m_current, 0, std::max(m_count - 1, 0));
    endResetModel();
}

void QuestionListModel::questionChanged(int position)
{
    if (position < 0 || position >= m_count)
        return;
    const QModelIndex i = index(position);
    // Only the roles an answer or a mark can change are announced.
    Q_EMIT dataChanged(i, i, {AnswerTextRole, MarkedRole, AnsweredRole});
}

void QuestionListModel::setCurrent(int position)
{
    if (position == m_current)
        return;
    const int old = m_current;
    m_current = position;
    // Both the old and the new row repaint. A position outside the list is still stored but
    // announces nothing.
    for (int p : {old, position})
        if (p >= 0 && p < m_count)
            Q_EMIT dataChanged(index(p), index(p), {CurrentRole});
}
