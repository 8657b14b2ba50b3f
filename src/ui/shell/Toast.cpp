/*
 * Runs one toast through two deadlines. toast() restyles it, sets showing and active and schedules
 * the hide. runDue handles due deadlines in time order: a hide clears showing and schedules the
 * removal kFadeOut later, and a removal clears active. arm keeps the single-shot timer on the
 * earliest pending deadline, except under the manual clock, where advance() calls runDue itself.
 */
#include "ui/shell/Toast.h"

#include <QQmlEngine>

#include <algorithm>

Toast::Toast(QObject *parent) : QObject(parent)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this]() { runDue(now()); });
}

Toast *Toast::instance()
{
    static Toast *toast = new Toast();
    return toast;
}

Toast *Toast::create(QQmlEngine *, QJSEngine *)
{
    Toast *t = instance();
    QQmlEngine::setObjectOwnership(t, QQmlEngine::CppOwnership);
    return t;
}

QColor Toast::cardColor() const
{
    QColor c = m_bgColor;
    c.setAlpha(50);
    return c;
}

qint64 Toast::now() const
{
    return m_manual ? m_manualNow : m_clock.elapsed();
}

void Toast::toast(const QString &msg)
{
    m_msg = msg;
    m_startedTime = now();
    m_showTime = kShowTime;
    m_bgColor = Qt::black;
    m_textColor = Qt::white;
    m_textSize = 14;
    m_toastPosition = bottom;
    m_pdHorizontal = 20;
    m_pdVertical = 10;
    m_showing = true;
    m_active = true;
    // For a toast at 200 ms, the hide falls at 1200 and the removal at 1600.
    m_hideAt = m_startedTime + m_showTime;
    // A fade-out still running belongs to an earlier call: it must not take this
    // toast away, so the new call owns the entry until its own time ends.
    m_removeAt.reset();
    Q_EMIT toastChanged();
    arm();
}

qreal Toast::buildToastPosition(qreal screenHeight) const
{
    return distanceFromTop(m_toastPosition, screenHeight);
}

qreal Toast::distanceFromTop(ToastPostion position, qreal screenHeight)
{
    switch (position) {
    case top: return screenHeight / 4;
    case center: return screenHeight * 2 / 5;
    case bottom: break;
    }
    return screenHeight * 3 / 4;
}

void Toast::runDue(qint64 until)
{
    for (;;) {
        // A hide no later than a pending removal runs first, and the loop repeats so that one late
        // call handles every deadline already passed.
        if (m_hideAt && *m_hideAt <= until && (!m_removeAt || *m_hideAt <= *m_removeAt)) {
            const qint64 at = *m_hideAt;
            m_hideAt.reset();
            if (at - m_startedTime >= m_showTime) {
                m_showing = false;
                m_removeAt = at + kFadeOut;
                Q_EMIT toastChanged();
            }
        } else if (m_removeAt && *m_removeAt <= until) {
            m_removeAt.reset();
            // A removal clears active only if nothing is showing again.
            if (!m_showing) {
                m_active = false;
                Q_EMIT toastChanged();
            }
        } else {
            break;
        }
    }
    arm();
}

void Toast::arm()
{
    m_timer.stop();
    if (m_manual)
        return;
    std::optional<qint64> next = m_hideAt;
    if (m_removeAt)
        next = next ? std::min(*next, *m_removeAt) : *m_removeAt;
    if (next)
        m_timer.start(int(std::max<qint64>(0, *next - now())));
}

void Toast::setManualClock(bool manual)
{
    if (m_manual == manual)
        return;
    // Deadlines taken on one clock mean nothing on the other, so the toast is dropped before
    // switching.
    reset();
    m_manual = manual;
    m_manualNow = 0;
}

void Toast::advance(qint64 ms)
{
    if (!m_manual)
        return;
    const qint64 target = m_manualNow + std::max<qint64>(0, ms);
    // Step the clock to each deadline so that a deadline's own time is "now" when it runs.
    for (;;) {
        std::optional<qint64> next = m_hideAt;
        if (m_removeAt)
            next = next ? std::min(*next, *m_removeAt) : *m_removeAt;
        if (!next || *next > target)
            break;
        // Trace: for a toast at 0, advance(1500) runs the hide at 1000 and the removal at 1400,
        // then leaves the clock at 1500.
        m_manualNow = std::max(m_manualNow, *next);
        runDue(m_manualNow);
    }
    m_manualNow = target;
}

void Toast::reset()
{
    m_timer.stop();
    m_hideAt.reset();
    m_removeAt.reset();
    // toastChanged fires only when something visible actually changes.
    const bool changed = m_active || m_showing || !m_msg.isEmpty();
    m_msg.clear();
    m_showing = false;
    m_active = false;
    if (changed)
        Q_EMIT toastChanged();
}
