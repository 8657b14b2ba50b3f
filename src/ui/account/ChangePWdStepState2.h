#pragma once

#include "ui/account/AccountPage.h"

/// @brief Second password-change step: the password again, then the change and its outcome.
class ChangePWdStepState2 : public AccountPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString password MEMBER m_password NOTIFY formChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY formChanged)

public:
    /// @brief Takes the first step's password out of Global::tempStr, which is empty afterwards.
    explicit ChangePWdStepState2(QObject *parent = nullptr);

    QString passwordError() const { return m_passwordError; }

    /// @brief "Change Password": checks the repetition, sends the change and shows its outcome.
    Q_INVOKABLE void change();
    /// @brief "OK" on the outcome: back to the member center.
    Q_INVOKABLE void outcomeClosed();
    /// @brief The back arrow: back to the member center.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void formChanged();

private:
    QString m_password, m_passwordError;
    QString m_first; ///< the password of the first step
};
