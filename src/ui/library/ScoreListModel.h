#pragma once

#include "store/ExamProgress.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// @brief The finished attempts of one exam as the progress screen's chart and table show them:
/// oldest first, each with its date, score and whether it passed.
class ScoreListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ProgressPageState")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Roles {
        WhenRole = Qt::UserRole + 1, ///< milliseconds since the Unix epoch
        DateTextRole,
        ScoreRole,
        ScoreTextRole,
        PassedRole,
        DescriptionRole, ///< what a screen reader says of the point or row
    };
    Q_ENUM(Roles)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setScores(QList<ExamProgress::Score> scores);
    /// @brief The description of one attempt ("<date>: 85 %"), empty outside the list.
    Q_INVOKABLE QString description(int row) const;
    /// @brief The date of one attempt as the lists write it, empty outside the list.
    Q_INVOKABLE QString dateText(int row) const;
    /// @brief The score of one attempt (0 outside the list).
    Q_INVOKABLE double score(int row) const;
    /// @brief The line through the scores in a plot of `width` × `height` (0 % at the bottom,
    /// 100 % at the top, the attempts spread evenly). With more attempts than columns of a few
    /// pixels it goes through each column's mean instead, so a long history draws as fast as a
    /// short one.
    Q_INVOKABLE QVariant linePath(double width, double height) const;
    /// @brief With more attempts than columns, the outline of each column's lowest to highest
    /// score (a band behind the line); empty otherwise.
    Q_INVOKABLE QVariant bandPath(double width, double height) const;

    /// @brief A score as the screen writes it ("85 %", "72.5 %").
    static QString scoreText(double score);

Q_SIGNALS:
    void countChanged();

private:
    /// @brief The attempts of one column: its middle position, and its lowest, highest and mean score.
    struct Column
    {
        double at;
        double low;
        double high;
        double mean;
    };
    /// @brief The columns of a plot `width` wide; none when every attempt has room of its own.
    QList<Column> columns(double width) const;

    QList<ExamProgress::Score> m_scores;
};
