#include "ui/library/ExamListModel.h"

#include "store/DbHelper.h"
#include "store/StoreNotices.h"
#include "text/S.h"

ExamListModel::ExamListModel(QObject *parent) : AsyncListModel(parent)
{
    connect(StoreNotices::instance(), &StoreNotices::examsChanged, this, &ExamListModel::reloadSoon);
}

int ExamListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ExamListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ExamList &r = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return r.id ? QVariant(*r.id) : QVariant();
    case ExamCodeRole:
        return r.exam_code;
    case ExamVersionRole:
        return r.exam_version;
    case ExamTitleRole:
        return r.exam_title;
    case ExamUniquecodeRole:
        return r.exam_uniquecode;
    case ExamLengthRole:
        return r.exam_length ? QVariant(*r.exam_length) : QVariant();
    case QuestionsTextRole:
        return S::questions_exam_count(r.exam_length ? QString::number(*r.exam_length) : QString());
    }
    return {};
}

QHash<int, QByteArray> ExamListModel::roleNames() const
{
    return {{IdRole, "id"},
            {ExamCodeRole, "examCode"},
            {ExamVersionRole, "examVersion"},
            {ExamTitleRole, "examTitle"},
            {ExamUniquecodeRole, "examUniquecode"},
            {ExamLengthRole, "examLength"},
            {QuestionsTextRole, "questionsText"}};
}

void ExamListModel::reload()
{
    follow(DbHelper::instance().queryAllExams(), m_rows);
}

ExamList ExamListModel::record(int row) const
{
    return rowAt(m_rows, row);
}

void ExamListModel::setRows(QList<ExamList> rows)
{
    replaceRows(m_rows, std::move(rows));
}
