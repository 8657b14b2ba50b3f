/*
 * Lists the library's exams together with a count of due questions for each exam. The rows and the
 * due counts are read separately: a change to the exams rereads both, while a change to learning
 * records recounts only the due questions. The counts are kept in a hash keyed by the exam's
 * uniquecode and looked up when a row is drawn, so they still apply if they arrive before the
 * rows. A generation number makes sure only the latest count is kept.
 */
#include "ui/library/ExamListModel.h"

#include "app/WhenDone.h"
#include "store/DbHelper.h"
#include "store/StoreNotices.h"
#include "text/S.h"

ExamListModel::ExamListModel(QObject *parent) : AsyncListModel(parent)
{
    connect(StoreNotices::instance(), &StoreNotices::examsChanged, this, &ExamListModel::reloadSoon);
    // A finished attempt (or a removal) changes the due counts, not the rows: a burst gives one count.
    connect(StoreNotices::instance(), &StoreNotices::learningChanged, this, [this] {
        // The first learning change queues one recount; later ones before it runs are dropped, so
        // a burst of changes gives one count.
        if (m_dueQueued)
            return;
        m_dueQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            // The flag is cleared before counting, so a change that comes during the count queues
            // another.
            m_dueQueued = false;
            reloadDue();
        }, Qt::QueuedConnection);
    });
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
    case DueCountRole:
        // An exam with no entry in the hash shows 0.
        return m_due.value(r.exam_uniquecode);
    case DueTextRole: {
        const int due = m_due.value(r.exam_uniquecode);
        return due > 0 ? S::due_count(QString::number(due)) : QString();
    }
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
            {QuestionsTextRole, "questionsText"},
            {DueCountRole, "dueCount"},
            {DueTextRole, "dueText"}};
}

void ExamListModel::reload()
{
    follow(DbHelper::instance().queryAllExams(), m_rows);
    // Counted anew on every reload, since new rows may be exams not yet in m_due.
    reloadDue();
}

int ExamListModel::dueCount(int row) const
{
    // A row outside the list has no due questions.
    return row >= 0 && row < m_rows.size() ? m_due.value(m_rows.at(row).exam_uniquecode) : 0;
}

void ExamListModel::reloadDue()
{
    // Two calls take generations 1 and 2; if the first count finishes last, 1 != 2 and it is
    // dropped, so a slow old count never overwrites a newer one.
    const quint64 generation = ++m_dueGeneration;
    whenDone(DbHelper::instance().dueCounts(), this, [this, generation](Result<QHash<QString, int>> counts) {
        if (generation != m_dueGeneration)
            return;
        // A failed count shows none due: the row still works, only without its badge.
        m_due = counts ? std::move(counts).value() : QHash<QString, int>();
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {DueCountRole, DueTextRole});
        Q_EMIT dueLoaded();
    });
}

ExamList ExamListModel::record(int row) const
{
    return rowAt(m_rows, row);
}

void ExamListModel::setRows(QList<ExamList> rows)
{
    replaceRows(m_rows, std::move(rows));
}
