#pragma once

#include "ui/account/AccountPage.h"

/// @brief First registration step: e-mail and password, checked on "Next", then the existence check.
class RegisterPageState : public AccountPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER m_email NOTIFY formChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY formChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY formChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY formChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit RegisterPageState(QObject *parent = nullptr);

    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }
    bool busy() const { return m_busy; }

    /// @brief "Next": checks the fields, asks whether the address is taken, then opens the second step.
    Q_INVOKABLE void next();
    /// @brief The sign-in icon: replaces this screen by the sign-in screen.
    Q_INVOKABLE void openLogin();

Q_SIGNALS:
    void formChanged();
    void busyChanged();

private:
    QString m_email, m_password, m_emailError, m_passwordError;
    bool m_busy = false;
};
