/*
 * Checks the e-mail and password format, asks the server whether the address is taken, and only
 * when it is not leaves both in Global::tempStr and opens the confirmation step on top.
 */
#include "ui/account/RegisterPageState.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "net/UrlUtils.h"
#include "text/Common.h"
#include "text/S.h"

RegisterPageState::RegisterPageState(QObject *parent) : AccountPage(parent) {}

void RegisterPageState::next()
{
    m_emailError = Common::CkEmail(m_email) ? QString() : fieldError(S::txt_login_usrname_err());
    m_passwordError = Common::CkPwd(m_password) ? QString() : fieldError(S::txt_login_pwd_err());
    Q_EMIT formChanged();
    // One check at a time, so that a double press opens the second step only once.
    if (!m_emailError.isEmpty() || !m_passwordError.isEmpty() || m_busy)
        return;
    m_busy = true;
    Q_EMIT busyChanged();
    // Copies taken now, so edits made while the check runs do not change what is handed over.
    const QString email = m_email, password = m_password;
    whenDone(UrlUtils(this).CkExistEmail(email), this, [this, email, password](bool exists) {
        m_busy = false;
        Q_EMIT busyChanged();
        if (exists) {
            Q_EMIT alertRequested(S::txt_login_failed_title(), S::email_is_already_exists());
            return;
        }
        Global::tempStr = QStringList{email, password};
        pushPage(Screen::RegisterComfirmPage);
    });
}

void RegisterPageState::openLogin()
{
    pushLoginpage();
}
