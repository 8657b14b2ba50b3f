#include "ui/shell/IndexpageState.h"

#include "app/Logging.h"
#include "app/SignInRule.h"

IndexpageState::IndexpageState(QObject *parent) : BasePage(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &IndexpageState::runGate);
}

void IndexpageState::setGateDelay(int ms)
{
    if (ms == m_gateDelay)
        return;
    m_gateDelay = ms;
    Q_EMIT gateDelayChanged();
}

void IndexpageState::readCache()
{
    qCInfo(lcUi) << "readCache";
    m_timer.start(m_gateDelay);
}

void IndexpageState::runGate()
{
    if (SignInRule::admit())
        pushHomepage();
    else
        pushLoginpage();
}
