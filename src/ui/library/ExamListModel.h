#pragma once

#include "store/ExamList.h"
#include "ui/common/AsyncListModel.h"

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

private:
    QList<ExamList> m_rows;
};
