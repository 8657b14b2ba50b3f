#pragma once

#include "app/Result.h"
#include "app/WhenDone.h"
#include "store/DbHelper.h"
#include "text/StoreMessages.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// @brief Base of the list models fed by database reads: the loading state, the
/// count notification, the rule that only the newest read is shown, and the
/// reads that follow the store's change notices (StoreNotices).
class AsyncListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY loadingChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QString error READ error NOTIFY loadingChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    /// @brief Whether a read is running.
    bool loading() const { return m_loading; }
    /// @brief Whether a read has completed, so that an empty list is known to be empty.
    bool ready() const { return m_ready; }
    /// @brief Why the last read failed (translated), empty after a good read: a list that
    /// could not be read must not look like an empty one.
    QString error() const { return m_error; }
    /// @brief Starts a new read; an older read still running is dropped.
    Q_INVOKABLE virtual void reload() = 0;

Q_SIGNALS:
    void loadingChanged();
    void countChanged();
    /// @brief A read has completed and its rows are shown.
    void loaded();

protected:
    /// @brief Reads again from the event loop; a burst of notices gives one read.
    void reloadSoon()
    {
        if (m_reloadQueued)
            return;
        m_reloadQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this]() {
                m_reloadQueued = false;
                reload();
            },
            Qt::QueuedConnection);
    }

    /// @brief Shows the rows of a read in `rows` when it completes, unless a newer
    /// read was started meanwhile; a failed read shows none.
    template<typename Row>
    void follow(QFuture<Result<QList<Row>>> read, QList<Row> &rows)
    {
        const quint64 generation = ++m_generation;
        setLoading(true);
        // From the event loop, always: loaded() comes after reload() has returned.
        whenDone(read, this, [this, generation, &rows](Result<QList<Row>> result) {
            if (generation != m_generation)
                return;
            m_error = result ? QString() : StoreMessages::failure(result.code(), result.error());
            replaceRows(rows, result ? std::move(result).value() : QList<Row>());
            m_ready = true;
            setLoading(false);
            Q_EMIT loaded();
        });
    }

    /// @brief Replaces the rows as one model reset.
    template<typename Row>
    void replaceRows(QList<Row> &rows, QList<Row> next)
    {
        const bool countChanges = next.size() != rows.size();
        beginResetModel();
        rows = std::move(next);
        endResetModel();
        if (countChanges)
            Q_EMIT countChanged();
    }

    /// @brief The row at an index, or a default one outside the range.
    template<typename Row>
    static Row rowAt(const QList<Row> &rows, int row)
    {
        return row >= 0 && row < rows.size() ? rows.at(row) : Row();
    }

private:
    void setLoading(bool loading)
    {
        if (loading == m_loading)
            return;
        m_loading = loading;
        Q_EMIT loadingChanged();
    }

    bool m_loading = false;
    bool m_ready = false;
    QString m_error;
    bool m_reloadQueued = false;
    quint64 m_generation = 0;
};
