#pragma once

#include "ui/account/AccountPage.h"

/// @brief Second registration step: the e-mail and password again and a name, then the account is made.
class RegisterComfirmPageState : public AccountPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER m_email NOTIFY formChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY formChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY formChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY formChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY formChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    /// @brief Takes the first step's e-mail and password out of Global::tempStr, which is empty afterwards.
    explicit RegisterComfirmPageState(QObject *parent = nullptr);

    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }
    bool busy() const { return m_busy; }

    /// @brief "Next": checks against the first step, registers, signs in and goes home.
    /// While a registration is on its way, further presses send nothing.
    Q_INVOKABLE void next();
    /// @brief The back arrow: returns to the first step.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void formChanged();
    void busyChanged();

private:
    void setBusy(bool busy);

    QString m_email, m_password, m_name, m_emailError, m_passwordError;
    QStringList m_first; ///< e-mail and password of the first step
    bool m_busy = false;
};
