/*
 * Runs the splash. readCache starts the library once the first frame is up and arms a single-shot
 * timer that calls runGate. Leaving needs three things at once: the gate is due, the library is
 * ready and no notice is open. Whichever of runGate, the library's completion or noticeClosed
 * comes last makes the move.
 */
#include "ui/shell/IndexpageState.h"
#include "app/WhenDone.h"

#include "app/FirstFrame.h"
#include "app/Logging.h"
#include "app/SignInRule.h"
#include "library/LibraryStart.h"
#include "text/S.h"
#include "text/StoreMessages.h"

namespace {
double g_timeScale = 1;
} // namespace

void IndexpageState::setTimeScale(double scale)
{
    // A zero or negative scale falls back to 1. Example: a scale of 0.01 turns the 2000 ms gate
    // into 20 ms.
    g_timeScale = scale > 0 ? scale : 1;
}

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
    if (!m_started) {
        m_started = true;
        // The library opens once the splash is on screen: its threads and its disk work would
        // otherwise compete with the first frame, and the gate waits two seconds anyway.
        whenDone(FirstFrame::passed(), this, [this]() { openLibrary(); });
    }
    // Each call restarts the timer, so a second readCache pushes the gate back again.
    m_timer.start(int(m_gateDelay * g_timeScale));
}

void IndexpageState::openLibrary()
{
    whenDone(LibraryStart::run(), this, [this](const DbHelper::Startup &started) {
        m_libraryReady = true;
        const QString message = StoreMessages::startup(started);
        if (!message.isEmpty()) {
            m_noticeOpen = true;
            Q_EMIT libraryNotice(S::db_start_title(), message);
            return;
        }
        leaveWhenReady();
    });
}

void IndexpageState::runGate()
{
    if (!m_started)
        readCache();
    // Stopped so that a direct runGate call leaves no pending timeout to run the gate a second
    // time.
    m_timer.stop();
    m_gateDue = true;
    leaveWhenReady();
}

void IndexpageState::noticeClosed()
{
    m_noticeOpen = false;
    leaveWhenReady();
}

void IndexpageState::leaveWhenReady()
{
    if (!m_gateDue || !m_libraryReady || m_noticeOpen)
        return;
    // Cleared so the splash leaves only once per gate, even if another event arrives later.
    m_gateDue = false;
    if (SignInRule::admit())
        pushHomepage();
    else
        pushLoginpage();
}
