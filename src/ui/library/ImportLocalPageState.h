#pragma once

#include "ui/shell/BasePage.h"

#include <QString>
#include <QStringList>
#include <QUrl>

/// @brief The import of an exam file from disk: the chosen file is decoded, copied
/// into the data directory and listed, then the home screen replaces the page.
class ImportLocalPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool picked READ picked NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)

public:
    explicit ImportLocalPageState(QObject *parent = nullptr);

    bool picked() const { return m_picked; }
    bool busy() const { return m_busy; }
    /// @brief Where the file dialog opens: the folder of the file picked last, else the
    /// user's downloads or documents folder, else the home folder.
    QUrl startFolder() const;
    /// @brief The first of `lastUsed` and `standard` that is an existing folder; else `home`.
    static QString firstExistingFolder(const QString &lastUsed, const QStringList &standard, const QString &home);
    /// @brief The preferences entry that keeps the folder of the file picked last.
    static inline const QString lastFolderKey = QStringLiteral("lastImportFolder");

    /// @brief Imports the file the dialog returned; an empty URL means the dialog was cancelled.
    Q_INVOKABLE void DecodeULK(const QUrl &chosen);
    /// @brief As DecodeULK, with a local path (no dialog needed).
    Q_INVOKABLE void importPath(const QString &path);
    /// @brief Back to the home screen once a failure was shown.
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void changed();
    /// @brief The import failed; the page shows the reason and then calls leave().
    void importFailed(const QString &title, const QString &message);

private:
    bool m_picked = false;
    bool m_busy = false;
};
