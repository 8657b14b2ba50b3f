#pragma once

#include "ui/account/AccountPage.h"

/// @brief The password reset screen: one e-mail field, a confirmation, then the request.
class ResetPwdPageState : public AccountPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY formChanged)

public:
    explicit ResetPwdPageState(QObject *parent = nullptr);

    QString email() const { return m_email; }
    QString emailError() const { return m_emailError; }
    /// @brief A change by the user: the field is checked from now on.
    void setEmail(const QString &email);

    /// @brief "Reset Password": checks the address and asks for confirmation.
    Q_INVOKABLE void reset();
    /// @brief "Comfirm": sends the request; success goes to sign-in, a failure is shown and the screen stays.
    Q_INVOKABLE void confirmReset();
    /// @brief The sign-in icon.
    Q_INVOKABLE void openLogin();
    /// @brief "Register Account".
    Q_INVOKABLE void openRegister();

Q_SIGNALS:
    void formChanged();

private:
    QString m_email, m_emailError;
};
