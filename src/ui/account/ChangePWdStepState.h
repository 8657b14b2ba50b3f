#pragma once

#include "ui/account/AccountPage.h"

/// @brief First password-change step: the new password, at least 6 characters once trimmed.
class ChangePWdStepState : public AccountPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString password MEMBER m_password NOTIFY formChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY formChanged)

public:
    explicit ChangePWdStepState(QObject *parent = nullptr);

    QString passwordError() const { return m_passwordError; }

    /// @brief "Next": hands the password over and replaces this step by the second one.
    Q_INVOKABLE void next();
    /// @brief The back arrow: back to the member center.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void formChanged();

private:
    QString m_password, m_passwordError;
};
