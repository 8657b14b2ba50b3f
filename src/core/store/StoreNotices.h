#pragma once

#include <QObject>
#include <QString>

/// @brief Says what a completed database write changed, so that open lists follow on their own.
///
/// DbHelper emits these from its database thread once a write that changed rows
/// has completed; receivers on the UI thread get them queued, after the write.
class StoreNotices : public QObject
{
    Q_OBJECT

public:
    /// @brief The single instance; it lives on the application's main thread.
    static StoreNotices *instance();

Q_SIGNALS:
    /// @brief Library rows (`exam_list`) were added or removed.
    void examsChanged();
    /// @brief Attempts (`exam_history`) of this exam were added, changed or removed.
    void attemptsChanged(const QString &uniqueCode);
    /// @brief Learning records (`learning_record`) of this exam were written or removed: its due
    /// count and progress changed.
    void learningChanged(const QString &uniqueCode);

private:
    using QObject::QObject;
};
