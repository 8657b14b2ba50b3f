/*
 * The e-mail is checked on each change and again on reset, which asks for a confirmation that
 * cannot be dismissed; confirmReset then sends the request and goes to sign-in on success.
 */
#include "ui/account/ResetPwdPageState.h"
#include "app/WhenDone.h"

#include "net/UrlUtils.h"
#include "text/Common.h"
#include "text/S.h"

ResetPwdPageState::ResetPwdPageState(QObject *parent) : AccountPage(parent) {}

void ResetPwdPageState::setEmail(const QString &email)
{
    m_email = email;
    m_emailError = Common::CkEmail(m_email) ? QString() : fieldError(S::txt_login_usrname_err());
    Q_EMIT formChanged();
}

void ResetPwdPageState::reset()
{
    setEmail(m_email);
    if (!m_emailError.isEmpty())
        return;
    Q_EMIT confirmRequested(S::txt_resetpwd_btn(), S::txt_resetpwd_ok(), false);
}

void ResetPwdPageState::confirmReset()
{
    whenDone(UrlUtils(this).ResetPwd(m_email), this, [this](const ApiOutcome &outcome) {
        if (!outcome.ok) {
            // Every failure appends the outcome's message to the generic text, unlike the deletion
            // screen.
            Q_EMIT alertRequested(S::txt_resetpwd_btn(), S::reset_failed() + QLatin1Char('\n') + outcome.message);
            return;
        }
        pushLoginpage();
    });
}

void ResetPwdPageState::openLogin()
{
    pushLoginpage();
}

void ResetPwdPageState::openRegister()
{
    pushRePage(Screen::RegisterPage);
}
