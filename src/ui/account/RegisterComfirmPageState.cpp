/*
 * The constructor takes the first step's e-mail and password out of Global::tempStr, and next
 * compares the retyped fields with them before registering. Success signs in and goes home, and
 * busy blocks further requests while one runs.
 */
#include "ui/account/RegisterComfirmPageState.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "app/SignInRule.h"
#include "net/UrlUtils.h"
#include "text/S.h"

#include <utility>

RegisterComfirmPageState::RegisterComfirmPageState(QObject *parent)
    : AccountPage(parent), m_first(std::exchange(Global::tempStr, QVariant()).toStringList())
{
    // The hand-over holds a password: it stays with this step, not in a process-wide static.
}

void RegisterComfirmPageState::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT busyChanged();
}

void RegisterComfirmPageState::next()
{
    // Anything but a two-item list, such as an empty one when this step opens without the first,
    // fails both fields.
    const bool handedOver = m_first.size() == 2;
    m_emailError = handedOver && m_email == m_first.at(0) ? QString() : fieldError(S::txt_login_usrname_err());
    m_passwordError = handedOver && m_password == m_first.at(1) ? QString() : fieldError(S::txt_login_pwd_err());
    Q_EMIT formChanged();
    if (!m_emailError.isEmpty() || !m_passwordError.isEmpty() || m_busy)
        return;
    setBusy(true);
    whenDone(UrlUtils(this).Register(m_email, m_password, m_name), this, [this](const Result<User> &result) {
        setBusy(false);
        if (!result || !result->isSignedIn()) {
            // Only a failed request whose code UrlUtils counts as no answer shows its own error;
            // any other failure asks to register again.
            const bool noAnswer = !result && UrlUtils::noAnswer(result.code());
            Q_EMIT alertRequested(S::register_failed(), noAnswer ? result.error() : S::reregistration_please());
            return;
        }
        SignInRule::signIn(result.value());
        pushHomepage();
    });
}

void RegisterComfirmPageState::back()
{
    popPage();
}
