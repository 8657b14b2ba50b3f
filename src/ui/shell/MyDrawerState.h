#pragma once

#include "ui/shell/BasePage.h"

#include <QStringList>

/// @brief The application menu: the user's header and six entries opened on top of the current screen.
class MyDrawerState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)

public:
    explicit MyDrawerState(QObject *parent = nullptr);

    /// @brief The user's name, or the e-mail address when the name is empty.
    QString headerText() const;
    /// @brief The screen names of the entries, in menu order.
    static QStringList entryPages();

    /// @brief Opens entry `index` (0 "Exams List" ... 5 "Member Center") with pushPage.
    Q_INVOKABLE void openEntry(int index);
    /// @brief Reads the user again (the menu may outlive a change of user).
    Q_INVOKABLE void refresh() { Q_EMIT headerTextChanged(); }

Q_SIGNALS:
    void headerTextChanged();
};
