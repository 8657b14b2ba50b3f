#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// @brief Which set of the palette is in use: the system's, the light or the dark one,
/// kept in the preferences.
///
/// On `System` the choice follows the platform's palette: a dark window colour means a
/// dark scheme (Qt 6.4 cannot ask the platform directly), and a change of the application's
/// palette is followed while the program runs. Whenever the outcome changes, the palette
/// (`UlkColors`) gets the matching set.
class ThemeChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    enum Mode { System, Light, Dark };
    Q_ENUM(Mode)

    static ThemeChoice *instance();
    static ThemeChoice *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Mode mode() const { return m_mode; }
    /// @brief Whether the dark set is in use.
    bool dark() const { return m_dark; }

    /// @brief Takes another choice and keeps it in the preferences.
    void setMode(Mode mode);
    /// @brief Takes the choice kept in the preferences (at start, once the profile is known).
    void load();

    /// @brief Whether a palette's window colour belongs to a dark scheme.
    static bool isDarkWindow(const QColor &window);

Q_SIGNALS:
    void modeChanged();
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ThemeChoice(QObject *parent);
    void apply();

    Mode m_mode = System;
    bool m_dark = false;
};
