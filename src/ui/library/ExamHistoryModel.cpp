/*
 * Lists attempt records for the history screens, read through DbHelper with the query chosen by
 * the filter. The constructor ties the list to the store: a change to attempts it could show
 * rereads it, and a palette change repaints the score colours without a read. data builds every
 * row text and colour when a role is asked for, from the stored record and the static helpers
 * scoreText, scoreColor and progressText.
 */
#include "ui/library/ExamHistoryModel.h"

#include "session/PassRule.h"
#include "store/DbHelper.h"
#include "store/StoreNotices.h"
#include "text/Common.h"
#include "text/S.h"
#include "ui/common/UlkColors.h"

#include <QLocale>

#include <algorithm>

ExamHistoryModel::ExamHistoryModel(Filter filter, QObject *parent) : AsyncListModel(parent), m_filter(filter)
{
    connect(StoreNotices::instance(), &StoreNotices::attemptsChanged, this, [this](const QString &uniqueCode) {
        // The All filter and a null uniquecode list every exam, so any change to attempts concerns
        // them; otherwise only a change to this exam's attempts rereads the list.
        if (m_filter == All || m_uniquecode.isNull() || uniqueCode == m_uniquecode)
            reloadSoon();
    });
    connect(UlkColors::instance(), &UlkColors::paletteChanged, this, [this] {
        // On an empty list, index(rowCount() - 1) would be index(-1), so nothing is announced.
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {ScoreColorRole});
    });
}

int ExamHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString ExamHistoryModel::scoreText(double score)
{
    // Shortest form that reads back as the same number; whole numbers keep one fraction digit.
    QString text = QString::number(score, 'f', QLocale::FloatingPointShortest);
    // 85 becomes "85", then "85.0%"; 72.5 already has its point and gives "72.5%".
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text + QLatin1Char('%');
}

QColor ExamHistoryModel::scoreColor(double score)
{
    return PassRule::passes(score) ? UlkColors::instance()->scorePass() : UlkColors::instance()->scoreFail();
}

QString ExamHistoryModel::progressText(const ExamHistory &h)
{
    // A missing count or missing unanswered count is taken as 0.
    const qint64 count = h.exam_count.value_or(0);
    // A record with impossible counts stays readable rather than showing "(-34/20)".
    const qint64 answered = std::clamp<qint64>(count - h.incomplete_count.value_or(0), 0, std::max<qint64>(count, 0));
    // count 20 with 54 unanswered gives 20 - 54 = -34, clamped to 0, so "(0/20)"; a count of -5
    // clamps to the range 0..0 and shows "(0/0)".
    return QStringLiteral("(%1/%2)").arg(answered).arg(std::max<qint64>(count, 0));
}

QVariant ExamHistoryModel::data(const QModelIndex &index, int role) const
{
    // An invalid index stops here, so m_rows.at never sees a row outside the list.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ExamHistory &h = m_rows.at(index.row());
    // Only a not_finish of exactly 1 counts as paused; a missing value counts as finished.
    const bool paused = h.not_finish.value_or(0) == 1;
    switch (role) {
    case IdRole:
        return h.id ? QVariant(*h.id) : QVariant();
    case ExamCodeRole:
        return h.exam_code;
    case ExamUniquecodeRole:
        return h.exam_uniquecode;
    case NotFinishRole:
        return paused;
    case ProgressTextRole:
        return progressText(h);
    case ScoreTextRole:
        return scoreText(h.score());
    case ScoreColorRole:
        return scoreColor(h.score());
    case BadgeTextRole:
        return paused ? progressText(h) : scoreText(h.score());
    case BadgeColorRole:
        return paused ? UlkColors::instance()->text() : scoreColor(h.score());
    case QuestionsTextRole:
        // A missing exam_count leaves the number in the text empty.
        return S::questions_exam_count(h.exam_count ? QString::number(*h.exam_count) : QString());
    case DateTextRole:
        return h.exam_test_datetime ? Common::formatDatetimeLocal(*h.exam_test_datetime) : QString();
    case ActionTextRole:
        return paused ? S::continue_() : S::view();
    }
    return {};
}

QHash<int, QByteArray> ExamHistoryModel::roleNames() const
{
    return {{IdRole, "id"},
            {ExamCodeRole, "examCode"},
            {ExamUniquecodeRole, "examUniquecode"},
            {NotFinishRole, "notFinish"},
            {ProgressTextRole, "progressText"},
            {ScoreTextRole, "scoreText"},
            {ScoreColorRole, "scoreColor"},
            {BadgeTextRole, "badgeText"},
            {BadgeColorRole, "badgeColor"},
            {QuestionsTextRole, "questionsText"},
            {DateTextRole, "dateText"},
            {ActionTextRole, "actionText"}};
}

void ExamHistoryModel::reload()
{
    DbHelper &db = DbHelper::instance();
    // The Paused and Done queries are narrowed to m_uniquecode; the All query takes no exam, so
    // the filter text does not apply to it. follow is given the query and m_rows, the list it
    // fills.
    follow(m_filter == Paused ? db.queryPausedExamsHistory(m_uniquecode)
           : m_filter == Done ? db.queryDoneExamsHistory(m_uniquecode)
                              : db.queryAllExamsHistory(),
           m_rows);
}

ExamHistory ExamHistoryModel::record(int row) const
{
    return rowAt(m_rows, row);
}

void ExamHistoryModel::setRows(QList<ExamHistory> rows)
{
    replaceRows(m_rows, std::move(rows));
}
