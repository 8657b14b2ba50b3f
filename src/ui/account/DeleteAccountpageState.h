#pragma once

#include "ui/account/AccountPage.h"

/// @brief The account deletion screen: e-mail and password, a confirmation, then the request.
class DeleteAccountpageState : public AccountPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY formChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY formChanged)

public:
    explicit DeleteAccountpageState(QObject *parent = nullptr);

    QString email() const { return m_email; }
    QString password() const { return m_password; }
    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }
    void setEmail(const QString &email);
    void setPassword(const QString &password);

    /// @brief "Account cancellation": checks both fields and asks for confirmation.
    Q_INVOKABLE void deleteAccount();
    /// @brief "Comfirm": deletes; only a confirmed deletion signs out, anything else is shown.
    Q_INVOKABLE void confirmDelete();
    /// @brief The sign-in icon: to the sign-in screen, still signed in.
    Q_INVOKABLE void openLogin();

Q_SIGNALS:
    void formChanged();

private:
    QString m_email, m_password, m_emailError, m_passwordError;
};
