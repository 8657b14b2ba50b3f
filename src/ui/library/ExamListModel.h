#pragma once

#include "store/ExamList.h"
#include "ui/common/AsyncListModel.h"

#include <QHash>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// @brief The library rows (`exam_list`), newest first, read anew by reload and after every change of the library.
class ExamListModel : public AsyncListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list controllers")

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        ExamCodeRole,
        ExamVersionRole,
        ExamTitleRole,
        ExamUniquecodeRole,
        ExamLengthRole,
        QuestionsTextRole,
        DueCountRole, ///< questions of the exam due now (learning records)
        DueTextRole,  ///< "N due", empty for none
    };
    Q_ENUM(Roles)

    explicit ExamListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reload() override;
    /// @brief The record of a row (a default record outside the range).
    ExamList record(int row) const;
    /// @brief Replaces the rows (a failed read gives none).
    void setRows(QList<ExamList> rows);
    /// @brief How many questions of the row's exam are due (as last counted).
    int dueCount(int row) const;
    /// @brief Counts the due questions of every row again, off the UI thread.
    void reloadDue();

Q_SIGNALS:
    /// @brief A count of due questions has been read and shown.
    void dueLoaded();

private:
    QList<ExamList> m_rows;
    QHash<QString, int> m_due;
    quint64 m_dueGeneration = 0;
    bool m_dueQueued = false;
};
