/*
 * Keeps the text size as a percent snapped to a fixed list of steps and stores it in the
 * preferences under "textScale". One process-wide instance is shared by every QML engine.
 * setPercent, larger, smaller and reset all go through the same snapping, and factorChanged is
 * emitted only on a real change.
 */
#include "ui/common/TextScale.h"

#include "app/Global.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("textScale");

int nearestStep(int percent)
{
    // Starting at 100 with a strict comparison settles ties toward 100 or the earlier step: 95
    // stays 100, while 80 becomes 75.
    int nearest = 100;
    for (int step : TextScale::steps())
        if (std::abs(step - percent) < std::abs(nearest - percent))
            nearest = step;
    return nearest;
}

} // namespace

const QList<int> &TextScale::steps()
{
    static const QList<int> percents{75, 90, 100, 110, 125, 150, 175, 200};
    return percents;
}

TextScale *TextScale::instance()
{
    static TextScale *scale = new TextScale(QCoreApplication::instance());
    return scale;
}

TextScale *TextScale::create(QQmlEngine *, QJSEngine *)
{
    TextScale *scale = instance();
    // Every engine shares the process's scale; none may delete it.
    QJSEngine::setObjectOwnership(scale, QJSEngine::CppOwnership);
    return scale;
}

void TextScale::setPercent(int percent)
{
    const int nearest = nearestStep(percent);
    if (nearest == m_percent)
        return;
    m_percent = nearest;
    Global::prefs().setValue(kKey, m_percent);
    Q_EMIT factorChanged();
}

void TextScale::larger()
{
    // At 200 no step is larger, so nothing happens; smaller likewise does nothing at 75.
    for (int step : steps())
        if (step > m_percent) {
            setPercent(step);
            return;
        }
}

void TextScale::smaller()
{
    for (auto it = steps().crbegin(); it != steps().crend(); ++it)
        if (*it < m_percent) {
            setPercent(*it);
            return;
        }
}

void TextScale::reset()
{
    setPercent(100);
}

void TextScale::load()
{
    bool ok = false;
    const int stored = Global::prefs().value(kKey).toInt(&ok);
    // A missing or non-numeric value gives 100, and a stored 300 is clamped to 200. Unlike
    // setPercent, load never writes back to the preferences.
    const int nearest = nearestStep(ok ? std::clamp(stored, kSmallest, kLargest) : 100);
    if (nearest != m_percent) {
        m_percent = nearest;
        Q_EMIT factorChanged();
    }
}
