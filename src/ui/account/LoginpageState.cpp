#include "ui/account/LoginpageState.h"
#include "app/WhenDone.h"

#include "app/Logging.h"
#include "app/SignInRule.h"
#include "net/UrlUtils.h"
#include "text/Common.h"
#include "text/S.h"

LoginpageState::LoginpageState(QObject *parent) : AccountPage(parent) {}

void LoginpageState::setEmail(const QString &email)
{
    m_email = email;
    checkEmail();
    Q_EMIT formChanged();
}

void LoginpageState::setPassword(const QString &password)
{
    m_password = password;
    checkPassword();
    Q_EMIT formChanged();
}

void LoginpageState::checkEmail()
{
    m_emailError = Common::CkEmail(m_email) ? QString() : fieldError(S::txt_login_usrname_err());
}

void LoginpageState::checkPassword()
{
    m_passwordError = longEnough(m_password) ? QString() : fieldError(S::txt_login_pwd_err());
}

bool LoginpageState::validate()
{
    checkEmail();
    checkPassword();
    Q_EMIT formChanged();
    return m_emailError.isEmpty() && m_passwordError.isEmpty();
}

void LoginpageState::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT busyChanged();
}

void LoginpageState::login()
{
    if (m_busy || !validate())
        return;
    setBusy(true);
    // The e-mail only: never the password or its token.
    qCInfo(lcUi).noquote() << QStringLiteral("Login: username=") + m_email;
    whenDone(UrlUtils(this).login(m_email, m_password), this, [this](const Result<User> &result) {
        setBusy(false);
        if (!result || !result->isSignedIn()) {
            // A wrong address or password, or any answer that is no account, reads as such;
            // no connection, no configuration or an answer ended by a limit says what it is.
            const bool noAnswer = !result && UrlUtils::noAnswer(result.code());
            Q_EMIT alertRequested(S::txt_login_failed_title(), noAnswer ? result.error() : S::txt_login_failed_msg());
            return;
        }
        SignInRule::signIn(result.value());
        pushHomepage();
    });
}

void LoginpageState::openRegister()
{
    pushRePage(Screen::RegisterPage);
}

void LoginpageState::openResetPwd()
{
    pushRePage(Screen::ResetPwdPage);
}
