#pragma once

#include "ui/shell/BasePage.h"

#include <QStringList>
#include <QVariantList>

/// @brief The home screen: its tabs, the sign-in check when it is made, and the import chooser.
class MainPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tabLabels READ tabLabels CONSTANT)
    Q_PROPERTY(QVariantList importEntries READ importEntries CONSTANT)

public:
    /// @brief The tabs, in screen order (the screen's initialTab).
    enum Tab { ExamsTab, PausedTab, HistoryTab };
    Q_ENUM(Tab)

    /// @brief Where the import chooser brings an exam from.
    enum ImportSource { DownloadWithUrl, GetFromLocal };
    Q_ENUM(ImportSource)

    /// @brief Forgets the exam run in progress and schedules readCache.
    explicit MainPageState(QObject *parent = nullptr);

    /// @brief "Exams", "Paused", "History", read when the state was made.
    QStringList tabLabels() const { return m_tabLabels; }
    /// @brief The chooser's entries, each `{source, text}`: "Download with URL", "Get from Local".
    QVariantList importEntries() const { return m_importEntries; }

    /// @brief The 7-day sign-in rule: expired or missing goes to the sign-in screen, else lastLogin moves to now.
    Q_INVOKABLE void readCache();
    /// @brief The chooser's on-select: the download screen or the local import.
    Q_INVOKABLE void chooseImport(MainPageState::ImportSource source);
    /// @brief The app bar's import button: the download screen.
    Q_INVOKABLE void openImport();

Q_SIGNALS:
    /// @brief readCache found the sign-in valid (the screen redraws its tabs).
    void signedInChecked();

private:
    QStringList m_tabLabels;
    QVariantList m_importEntries;
};
