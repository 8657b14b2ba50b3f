#pragma once

#include "ui/shell/BasePage.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

struct BankConversion;

/// @brief The import of an exam file from disk: the chosen file is decoded, copied
/// into the data directory and listed, then the home screen replaces the page.
///
/// A question bank of another format is converted first (off the UI thread) and its
/// report shown; only "Add to library" imports it, as an ordinary exam.
class ImportLocalPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool picked READ picked NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)
    Q_PROPERTY(bool reportShown READ reportShown NOTIFY changed)
    Q_PROPERTY(QString reportFile READ reportFile NOTIFY changed)
    Q_PROPERTY(QString reportFormat READ reportFormat NOTIFY changed)
    Q_PROPERTY(QString reportSummary READ reportSummary NOTIFY changed)
    Q_PROPERTY(QStringList reportNotes READ reportNotes NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(QString busyText READ busyText NOTIFY changed)

public:
    explicit ImportLocalPageState(QObject *parent = nullptr);
    ~ImportLocalPageState() override;

    bool picked() const { return m_picked; }
    bool busy() const { return m_busy; }
    /// @brief Where the file dialog opens: the folder of the file picked last, else the
    /// user's downloads or documents folder, else the home folder.
    QUrl startFolder() const;
    /// @brief The first of `lastUsed` and `standard` that is an existing folder; else `home`.
    static QString firstExistingFolder(const QString &lastUsed, const QStringList &standard, const QString &home);
    /// @brief The file dialog's filters: exam files and banks together, then each alone.
    QStringList nameFilters() const;
    bool reportShown() const { return m_reportShown; }
    QString reportFile() const { return m_reportFile; }
    QString reportFormat() const { return m_reportFormat; }
    QString reportSummary() const { return m_reportSummary; }
    QStringList reportNotes() const { return m_reportNotes; }
    /// @brief Something converted: "Add to library" may import it.
    bool canAdd() const { return m_bank != nullptr; }
    QString busyText() const { return m_busyText; }
    /// @brief The preferences entry that keeps the folder of the file picked last.
    static inline const QString lastFolderKey = QStringLiteral("lastImportFolder");

    /// @brief Imports the file the dialog returned; an empty URL means the dialog was cancelled.
    Q_INVOKABLE void DecodeULK(const QUrl &chosen);
    /// @brief As DecodeULK, with a local path (no dialog needed).
    Q_INVOKABLE void importPath(const QString &path);
    /// @brief Back to the home screen once a failure was shown.
    Q_INVOKABLE void leave();
    /// @brief Imports the converted bank of the report ("Add to library").
    Q_INVOKABLE void addToLibrary();
    /// @brief Closes the report without adding anything.
    Q_INVOKABLE void cancelReport();

Q_SIGNALS:
    void changed();
    /// @brief The import failed; the page shows the reason and then calls leave().
    void importFailed(const QString &title, const QString &message);

private:
    void convertBank(const QString &path);
    void showReport(const QString &path, const BankConversion &conversion);
    bool m_picked = false;
    bool m_busy = false;
    bool m_reportShown = false;
    QString m_reportFile;
    QString m_reportFormat;
    QString m_reportSummary;
    QStringList m_reportNotes;
    QString m_busyText;
    QString m_bankPath;
    std::shared_ptr<const BankConversion> m_bank;
};
