/*
 * Checks the new password on "Next" and, only when it passes, leaves it in Global::tempStr for the
 * second step, which replaces this one.
 */
#include "ui/account/ChangePWdStepState.h"

#include "app/Global.h"
#include "text/S.h"

ChangePWdStepState::ChangePWdStepState(QObject *parent) : AccountPage(parent) {}

void ChangePWdStepState::next()
{
    m_passwordError = longEnough(m_password) ? QString() : fieldError(S::txt_login_pwd_err());
    Q_EMIT formChanged();
    if (!m_passwordError.isEmpty())
        return;
    Global::tempStr = m_password;
    pushRePage(Screen::ChangePWdStep2);
}

void ChangePWdStepState::back()
{
    popPage();
}
