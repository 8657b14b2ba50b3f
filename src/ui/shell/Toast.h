#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

/// @brief The short message that floats over the window: one entry for the whole process,
/// shown for 1000 ms, fading in over 100 ms and out over 400 ms.
///
/// The state lives here and ToastOverlay.qml draws it. Time comes from a monotonic
/// clock, or, in tests, from a manual clock moved by advance().
class Toast : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString message READ message NOTIFY toastChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY toastChanged)
    Q_PROPERTY(bool active READ active NOTIFY toastChanged)
    Q_PROPERTY(ToastPostion position READ position NOTIFY toastChanged)
    Q_PROPERTY(QColor bgColor READ bgColor NOTIFY toastChanged)
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY toastChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY toastChanged)
    Q_PROPERTY(int textSize READ textSize NOTIFY toastChanged)
    Q_PROPERTY(int pdHorizontal READ pdHorizontal NOTIFY toastChanged)
    Q_PROPERTY(int pdVertical READ pdVertical NOTIFY toastChanged)
    Q_PROPERTY(int showTime READ showTime NOTIFY toastChanged)
    Q_PROPERTY(int fadeInTime READ fadeInTime CONSTANT)
    Q_PROPERTY(int fadeOutTime READ fadeOutTime CONSTANT)

public:
    /// @brief Where the toast stands: a quarter, two fifths or three quarters down the window.
    enum ToastPostion { top, center, bottom };
    Q_ENUM(ToastPostion)

    static constexpr int kShowTime = 1000;
    static constexpr int kFadeIn = 100;
    static constexpr int kFadeOut = 400;

    static Toast *instance();
    static Toast *create(QQmlEngine *, QJSEngine *);

    /// @brief Shows a message at once (replacing one on screen) and starts its display time anew.
    Q_INVOKABLE void toast(const QString &msg);
    /// @brief The toast's distance from the top of a window of the given height.
    Q_INVOKABLE qreal buildToastPosition(qreal screenHeight) const;
    /// @brief The distance from the top for a position: 1/4, 2/5 or 3/4 of the height.
    static qreal distanceFromTop(ToastPostion position, qreal screenHeight);

    QString message() const { return m_msg; }
    /// @brief True from a toast call until its display time ends (then it fades out).
    bool showing() const { return m_showing; }
    /// @brief True while the overlay entry exists: from a toast call to the end of the last fade-out.
    bool active() const { return m_active; }
    ToastPostion position() const { return m_toastPosition; }
    QColor bgColor() const { return m_bgColor; }
    /// @brief The card's colour: the background colour at alpha 50 of 255.
    QColor cardColor() const;
    QColor textColor() const { return m_textColor; }
    int textSize() const { return m_textSize; }
    int pdHorizontal() const { return m_pdHorizontal; }
    int pdVertical() const { return m_pdVertical; }
    int showTime() const { return m_showTime; }
    int fadeInTime() const { return kFadeIn; }
    int fadeOutTime() const { return kFadeOut; }

    /// @brief Tests: time stands still and moves only by advance(); off returns to the real clock.
    void setManualClock(bool manual);
    /// @brief Tests: moves the manual clock forward, running what falls due on the way, in order.
    void advance(qint64 ms);
    /// @brief Milliseconds on the toast's clock.
    qint64 now() const;
    /// @brief Forgets any toast at once (tests start from a clean state).
    void reset();

Q_SIGNALS:
    void toastChanged();

private:
    explicit Toast(QObject *parent = nullptr);
    void runDue(qint64 until);
    void arm();

    QString m_msg;
    qint64 m_startedTime = 0;
    int m_showTime = kShowTime;
    QColor m_bgColor = Qt::black;
    QColor m_textColor = Qt::white;
    int m_textSize = 14;
    ToastPostion m_toastPosition = bottom;
    int m_pdHorizontal = 20;
    int m_pdVertical = 10;
    bool m_showing = false;
    bool m_active = false;

    std::optional<qint64> m_hideAt;   // end of the display time of the latest call
    std::optional<qint64> m_removeAt; // end of the fade-out that follows it
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_manual = false;
    qint64 m_manualNow = 0;
};
