#include "ui/account/ChangePWdStepState2.h"
#include "app/WhenDone.h"

#include "app/Global.h"
#include "net/UrlUtils.h"
#include "text/S.h"

#include <utility>

ChangePWdStepState2::ChangePWdStepState2(QObject *parent)
    : AccountPage(parent), m_first(std::exchange(Global::tempStr, QVariant()).toString())
{
    // The hand-over is a password: it stays with this step, not in a process-wide static.
}

void ChangePWdStepState2::change()
{
    m_passwordError = m_password == m_first ? QString() : fieldError(S::txt_login_pwd_err());
    Q_EMIT formChanged();
    if (!m_passwordError.isEmpty())
        return;
    whenDone(UrlUtils(this).ModifyPwd(Global::user.login, m_password), this, [this](const ApiOutcome &outcome) {
        // The server's own answer when it is not "true"; a failed request says why.
        const bool changed = outcome.answered && outcome.message == QLatin1String("true");
        Q_EMIT alertRequested(QString(), changed ? S::txt_modify_pwd_done() : outcome.message);
    });
}

void ChangePWdStepState2::outcomeClosed()
{
    // This step replaced the first, which lay on the member center.
    popPage();
}

void ChangePWdStepState2::back()
{
    popPage();
}
