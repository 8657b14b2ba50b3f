#pragma once

#include "ui/shell/Screens.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// @brief The one navigation stack of the application. It keeps the names of the
/// screens and emits what the root StackView must do. Every move goes through the
/// table of screens (Screens); a name that is not in it is logged and ignored.
class RouteUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList stack READ stack NOTIFY stackChanged)
    Q_PROPERTY(QString current READ current NOTIFY stackChanged)

public:
    static RouteUtils *instance();
    static RouteUtils *create(QQmlEngine *, QJSEngine *);

    QStringList stack() const { return m_stack; }
    QString current() const { return m_stack.isEmpty() ? QString() : m_stack.constLast(); }

    /// @brief Where a screen's QML lives (an empty URL for a name that is no screen).
    Q_INVOKABLE static QUrl urlFor(const QString &page);

    /// @brief Starts a new stack holding the splash and returns its URL (the root window's first screen).
    Q_INVOKABLE QUrl start();
    /// @brief Starts a new stack holding one screen.
    Q_INVOKABLE void resetTo(const QString &page);
    /// @brief Opens `page` on top of the current screen.
    Q_INVOKABLE void pushPage(const QString &page, const QVariantMap &properties = {});
    void pushPage(Screen screen, const QVariantMap &properties = {});
    /// @brief Replaces the current screen by `page`.
    Q_INVOKABLE void pushRePage(const QString &page, const QVariantMap &properties = {});
    void pushRePage(Screen screen, const QVariantMap &properties = {});
    /// @brief Closes the current screen (never the last one).
    Q_INVOKABLE void popPage();
    /// @brief Replaces every screen by a new home screen on its first tab: returning home
    /// leaves one home screen, never a pile of them.
    Q_INVOKABLE void pushHomepage();
    /// @brief The way out of a test, whose screens lie over the list they were opened from:
    /// the same as pushHomepage.
    Q_INVOKABLE void returnHome();
    /// @brief Replaces the current screen by the sign-in screen.
    Q_INVOKABLE void pushLoginpage();
    /// @brief As pushLoginpage, unless the sign-in screen is shown already: the home screen and
    /// its tabs each find a signed-out user, and the first of them to ask is the one that moves.
    void leaveForSignIn();

Q_SIGNALS:
    void pushRequested(const QUrl &url, const QVariantMap &properties);
    void replaceRequested(const QUrl &url, const QVariantMap &properties);
    /// @brief The whole stack is to be replaced by one screen.
    void resetRequested(const QUrl &url, const QVariantMap &properties);
    void popRequested();
    void stackChanged();

private:
    explicit RouteUtils(QObject *parent = nullptr);
    QStringList m_stack;
};
