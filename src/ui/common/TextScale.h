#pragma once

#include <QObject>

#include <algorithm>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// @brief The size of the interface's text, as a factor of its designed size (75 % to 200 %),
/// remembered in the preferences.
///
/// QML sizes text as `Math.round(16 * TextScale.factor)` (a read of the property, so the
/// binding follows a change); Ctrl+Plus, Ctrl+Minus and Ctrl+0 step it.
class TextScale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal factor READ factor NOTIFY factorChanged)
    Q_PROPERTY(int percent READ percent NOTIFY factorChanged)
    /// The factor for a box of fixed height that holds a line of text (a bar, a tab): its
    /// designed height has room to spare, so it grows only once the text outgrows that room.
    Q_PROPERTY(qreal boxFactor READ boxFactor NOTIFY factorChanged)

public:
    static constexpr int kSmallest = 75;
    static constexpr int kLargest = 200;
    /// @brief The steps, in percent.
    static const QList<int> &steps();

    static TextScale *instance();
    static TextScale *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    qreal factor() const { return m_percent / 100.0; }
    int percent() const { return m_percent; }
    qreal boxFactor() const { return std::max(1.0, 0.75 * factor()); }

    /// @brief The next step up or down, or 100 %; kept in the preferences.
    Q_INVOKABLE void larger();
    Q_INVOKABLE void smaller();
    Q_INVOKABLE void reset();
    /// @brief A size in percent, brought to the nearest step within the range.
    void setPercent(int percent);
    /// @brief Takes the size kept in the preferences (at start, once the profile is known).
    void load();

Q_SIGNALS:
    void factorChanged();

private:
    // Not default-constructible: QML would then make an instance of its own instead of
    // asking create() for the process's one.
    explicit TextScale(QObject *parent) : QObject(parent) {}
    int m_percent = 100;
};
