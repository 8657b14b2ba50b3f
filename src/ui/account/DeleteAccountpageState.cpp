/*
 * Checks the e-mail and password, asks the view for a dismissible confirmation, and sends the
 * deletion only when the view then calls confirmDelete. Success clears the user, stores that empty
 * profile, then shows sign-in.
 */
#include "ui/account/DeleteAccountpageState.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "net/UrlUtils.h"
#include "text/Common.h"
#include "text/S.h"

DeleteAccountpageState::DeleteAccountpageState(QObject *parent) : AccountPage(parent) {}

void DeleteAccountpageState::setEmail(const QString &email)
{
    m_email = email;
    m_emailError = Common::CkEmail(m_email) ? QString() : fieldError(S::txt_login_usrname_err());
    Q_EMIT formChanged();
}

void DeleteAccountpageState::setPassword(const QString &password)
{
    m_password = password;
    m_passwordError = longEnough(m_password) ? QString() : fieldError(S::txt_login_pwd_err());
    Q_EMIT formChanged();
}

void DeleteAccountpageState::deleteAccount()
{
    // Re-runs both setters on the current values, so fields never edited still get their error
    // texts before the check below.
    setEmail(m_email);
    setPassword(m_password);
    if (!m_emailError.isEmpty() || !m_passwordError.isEmpty())
        return;
    Q_EMIT confirmRequested(S::txt_cancellation_btn(), S::txt_cancellation_content(), true);
}

void DeleteAccountpageState::confirmDelete()
{
    whenDone(UrlUtils(this).Deleteaccount(m_email, m_password), this, [this](const ApiOutcome &outcome) {
        if (!outcome.ok) {
            // Rejected or not sent: the account may well exist, so the user stays signed in.
            QString text = S::delete_account_failed();
            // Only an unsent request (no answer, status 0) adds its own reason; a refusal by the
            // server shows the generic text alone.
            if (!outcome.answered && outcome.status == 0)
                text += QLatin1Char('\n') + outcome.message;
            Q_EMIT alertRequested(S::txt_cancellation_btn(), text);
            return;
        }
        Global::user = User();
        Global::saveProfile();
        pushLoginpage();
    });
}

void DeleteAccountpageState::openLogin()
{
    pushLoginpage();
}
