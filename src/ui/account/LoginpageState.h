#pragma once

#include "ui/account/AccountPage.h"

/// @brief The sign-in screen: e-mail and password, checked as typed, then the account API.
class LoginpageState : public AccountPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY formChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY formChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit LoginpageState(QObject *parent = nullptr);

    QString email() const { return m_email; }
    QString password() const { return m_password; }
    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }
    /// @brief A sign-in request is under way (until an answer, or a limit of UrlUtils::Limits).
    bool busy() const { return m_busy; }
    /// @brief A change by the user: the field is checked from now on.
    void setEmail(const QString &email);
    void setPassword(const QString &password);

    /// @brief Checks both fields; true when both are valid.
    Q_INVOKABLE bool validate();
    /// @brief "Login": validates, signs in, stores the profile and goes home; a failure shows a message.
    /// Ignored while a sign-in is under way, so a second press or Return sends nothing.
    Q_INVOKABLE void login();
    /// @brief "Register Account": replaces this screen by the registration screen.
    Q_INVOKABLE void openRegister();
    /// @brief "Reset Password": replaces this screen by the reset screen.
    Q_INVOKABLE void openResetPwd();

Q_SIGNALS:
    void formChanged();
    void busyChanged();

private:
    void checkEmail();
    void checkPassword();

    void setBusy(bool busy);

    QString m_email, m_password, m_emailError, m_passwordError;
    bool m_busy = false;
};
