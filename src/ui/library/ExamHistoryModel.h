#pragma once

#include "store/ExamHistory.h"
#include "ui/common/AsyncListModel.h"

#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// @brief Attempts (`exam_history`), newest first: the paused ones, the finished ones, or all of them.
///
/// Read anew after every change of the attempts it lists. Row texts are made when a row is drawn, so a list of many attempts costs its
/// read and nothing per row beyond that.
class ExamHistoryModel : public AsyncListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list controllers")

public:
    /// @brief Which attempts are listed.
    enum Filter { Paused, Done, All };
    Q_ENUM(Filter)

    enum Roles {
        IdRole = Qt::UserRole + 1,
        ExamCodeRole,
        ExamUniquecodeRole,
        NotFinishRole,      ///< true for a paused attempt
        ProgressTextRole,   ///< "(answered/count)"
        ScoreTextRole,      ///< "85.0%"
        ScoreColorRole,     ///< green for a pass (80 or more), red otherwise
        BadgeTextRole,      ///< the progress text of a paused attempt, else the score text
        BadgeColorRole,     ///< black for a progress text, else the score colour
        QuestionsTextRole,  ///< "Questions: 20"
        DateTextRole,       ///< exam_test_datetime in the short form of the language in force
        ActionTextRole,     ///< "Continue" for a paused attempt, else "View"
    };
    Q_ENUM(Roles)

    explicit ExamHistoryModel(Filter filter, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Filter filter() const { return m_filter; }
    /// @brief Only the attempts of this exam; a null text lists all (ignored by the All filter).
    void setUniquecode(const QString &uniquecode) { m_uniquecode = uniquecode; }
    QString uniquecode() const { return m_uniquecode; }

    void reload() override;
    /// @brief The record of a row (a default record outside the range).
    ExamHistory record(int row) const;
    /// @brief Replaces the rows (a failed read gives none).
    void setRows(QList<ExamHistory> rows);

    /// @brief The score as its shortest decimal form with at least one fraction digit, and "%".
    static QString scoreText(double score);
    /// @brief The palette's colour of a score that passes (PassRule: 80 or more), or fails.
    static QColor scoreColor(double score);
    /// @brief "(answered/count)", answered being count minus the unanswered questions.
    static QString progressText(const ExamHistory &h);

private:
    Filter m_filter;
    QString m_uniquecode;
    QList<ExamHistory> m_rows;
};
