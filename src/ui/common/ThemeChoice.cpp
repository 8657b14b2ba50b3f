/*
 * Decides whether the light or dark colour set is in use, from a mode stored under "theme" and, in
 * System mode, from the lightness of the application palette's window colour. setMode and load
 * both end in apply, which hands UlkColors the matching set only when the outcome flips. An event
 * filter on the application reruns apply when the palette changes.
 */
#include "ui/common/ThemeChoice.h"

#include "app/Global.h"
#include "ui/common/UlkColors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("theme");

// Any mode other than Light or Dark is stored as "system".
QString keyOf(ThemeChoice::Mode mode)
{
    switch (mode) {
    case ThemeChoice::Light: return QStringLiteral("light");
    case ThemeChoice::Dark: return QStringLiteral("dark");
    case ThemeChoice::System: break;
    }
    return QStringLiteral("system");
}

} // namespace

ThemeChoice::ThemeChoice(QObject *parent) : QObject(parent)
{
    // Filtering the application is how ApplicationPaletteChange reaches eventFilter; created
    // before any application exists, the parent is null and no change is followed.
    if (parent)
        parent->installEventFilter(this);
}

ThemeChoice *ThemeChoice::instance()
{
    static ThemeChoice *choice = new ThemeChoice(QCoreApplication::instance());
    return choice;
}

ThemeChoice *ThemeChoice::create(QQmlEngine *, QJSEngine *)
{
    ThemeChoice *choice = instance();
    // Every engine shares the process's choice; none may delete it.
    QJSEngine::setObjectOwnership(choice, QJSEngine::CppOwnership);
    return choice;
}

bool ThemeChoice::isDarkWindow(const QColor &window)
{
    // An invalid colour counts as light; a grey of 0x303030 has lightness about 0.19, so it counts
    // as dark.
    return window.isValid() && window.lightnessF() < 0.5;
}

void ThemeChoice::setMode(Mode mode)
{
    if (mode != m_mode) {
        m_mode = mode;
        Q_EMIT modeChanged();
    }
    // Stored and applied even when the mode is unchanged.
    Global::prefs().setValue(kKey, keyOf(mode));
    apply();
}

void ThemeChoice::load()
{
    const QString stored = Global::prefs().value(kKey).toString();
    Mode mode = System;
    // Any stored text other than "light" or "dark", a missing one included, means System.
    for (Mode m : {Light, Dark})
        if (stored == keyOf(m))
            mode = m;
    if (mode != m_mode) {
        m_mode = mode;
        Q_EMIT modeChanged();
    }
    apply();
}

void ThemeChoice::apply()
{
    bool dark = m_mode == Dark;
    // Without a QGuiApplication, System mode resolves to light.
    if (m_mode == System)
        dark = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               && isDarkWindow(QGuiApplication::palette().color(QPalette::Window));
    const bool changed = dark != m_dark;
    m_dark = dark;
    // m_dark starts false and the palette starts with the light set, so a first light outcome
    // needs no setColors.
    if (!changed)
        return;
    UlkColors::instance()->setColors(dark ? UlkColors::dark() : UlkColors::light());
    Q_EMIT darkChanged();
}

bool ThemeChoice::eventFilter(QObject *watched, QEvent *event)
{
    // The platform announces a new scheme as a new application palette.
    if (event->type() == QEvent::ApplicationPaletteChange && m_mode == System)
        apply();
    return QObject::eventFilter(watched, event);
}
