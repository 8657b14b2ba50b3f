#pragma once

#include "ui/shell/BasePage.h"

/// @brief The member center: change the password, sign out, delete the account.
class MemberCenterState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MemberCenterState(QObject *parent = nullptr);

    /// @brief "Change Password": opens the first step on top.
    Q_INVOKABLE void changePassword();
    /// @brief "Logout": forgets the user, stores the empty profile, goes to sign-in.
    Q_INVOKABLE void logout();
    /// @brief "Account cancellation": replaces this screen by the deletion screen.
    Q_INVOKABLE void openCancellation();
};
