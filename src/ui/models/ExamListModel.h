#pragma once

#include "store/ExamList.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// @brief The library rows (`exam_list`), newest first, read anew by reload.
class ExamListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list controllers")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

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

    /// @brief Whether a read is running.
    bool loading() const { return m_loading; }
    /// @brief Starts a new read of the library; an older read still running is dropped.
    Q_INVOKABLE void reload();
    /// @brief The record of a row (a default record outside the range).
    ExamList record(int row) const;
    /// @brief Replaces the rows (a failed read gives none).
    void setRows(QList<ExamList> rows);

Q_SIGNALS:
    void loadingChanged();
    void countChanged();
    /// @brief A read has completed and its rows are shown.
    void loaded();

private:
    QList<ExamList> m_rows;
    bool m_loading = false;
    quint64 m_generation = 0;
};
