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
    Q_PROPERTY(QString uniquecode READ uniquecode WRITE setUniquecode NOTIFY filterChanged)
    Q_PROPERTY(QString examCode READ examCode WRITE setExamCode NOTIFY filterChanged)
    Q_PROPERTY(bool filtered READ filtered NOTIFY filterChanged)
    Q_PROPERTY(QString title READ title NOTIFY filterChanged)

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

    QString uniquecode() const { return m_uniquecode; }
    /// @brief The exam whose attempts the "Paused" and "History" tabs list; empty for all.
    void setUniquecode(const QString &uniquecode);
    QString examCode() const { return m_examCode; }
    /// @brief That exam's code, as its row shows it (the title of a screen of one exam).
    void setExamCode(const QString &examCode);
    /// @brief Whether the screen shows the attempts of one exam: it then has a way back.
    bool filtered() const { return !m_uniquecode.isEmpty(); }
    /// @brief The app bar's title: the application, or the exam a filtered screen shows.
    QString title() const;

    /// @brief The 7-day sign-in rule: expired or missing goes to the sign-in screen, else lastLogin moves to now.
    Q_INVOKABLE void readCache();
    /// @brief The chooser's on-select: the download screen or the local import.
    Q_INVOKABLE void chooseImport(MainPageState::ImportSource source);
    /// @brief The app bar's import button: the download screen.
    Q_INVOKABLE void openImport();
    /// @brief The way back of a filtered screen (its back button, Escape); a screen of the
    /// whole library has none.
    Q_INVOKABLE void back();

Q_SIGNALS:
    /// @brief readCache found the sign-in valid (the screen redraws its tabs).
    void signedInChecked();
    void filterChanged();

private:
    QStringList m_tabLabels;
    QVariantList m_importEntries;
    QString m_uniquecode;
    QString m_examCode;
};
