#pragma once

#include "session/ExamRun.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// @brief The option rows of one choice question: label, text, selection and colour.
class ChoiceListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page's model makes its option list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        TextRole,
        SelectedRole,
        ColorRole, ///< "#aarrggbb", from the palette
        CorrectRole,
    };
    Q_ENUM(Role)

    ChoiceListModel(ExamRun *run, int position, QObject *parent = nullptr);

    int count() const { return rowCount(); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// @brief A tap on a row.
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void countChanged();

private:
    void refresh();

    QPointer<ExamRun> m_run;
    int m_position;
};
