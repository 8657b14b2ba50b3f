#pragma once

#include "ui/shell/BasePage.h"

#include <QStringList>
#include <QVariantList>

/// @brief The application menu: the user's header and six entries opened on top of the current screen.
class MyDrawerState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)

public:
    explicit MyDrawerState(QObject *parent = nullptr);

    /// @brief The user's name, or the e-mail address when the name is empty.
    QString headerText() const;
    /// @brief The entries in menu order, each `{screen, key, icon, objectName}`: the screen's
    /// name, the message key of its label, its icon's name and the entry's object name.
    static QVariantList entries();
    /// @brief The screen names of the entries, in menu order.
    static QStringList entryPages();

    /// @brief Opens the entry of that screen with pushPage (the home screen on its first tab);
    /// a screen that is no entry does nothing.
    Q_INVOKABLE void openEntry(const QString &screen);
    /// @brief Reads the user again (the menu may outlive a change of user).
    Q_INVOKABLE void refresh() { Q_EMIT headerTextChanged(); }

Q_SIGNALS:
    void headerTextChanged();
};
