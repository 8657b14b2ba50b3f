#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;


/// @brief The shared checks and formatters for QML, and showDialogs. The rules live in Common.
class CommonQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Common)
    QML_SINGLETON

public:
    static CommonQml *instance();
    static CommonQml *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE static bool CkEmail(const QString &text);
    Q_INVOKABLE static bool CkPwd(const QString &text);
    Q_INVOKABLE static bool CkURL(const QString &text);
    /// @brief The option letter at a position; an empty text (and a warning) outside 0 to 25.
    Q_INVOKABLE static QString getAlphabetBySort(int position);
    Q_INVOKABLE static QString ConstructTime(double seconds);
    Q_INVOKABLE static QString formatDatetimeEn(double msecsSinceEpoch);

    /// @brief Opens a dialog over the window of `context` and returns at once.
    ///
    /// `dialog` is a Component, a URL, or the name of a dialog in shell/
    /// ("BaseDialog"); `properties` are set before it opens. A popup is opened and
    /// destroyed when it closes. Returns the dialog, or null when it could not be made.
    Q_INVOKABLE QObject *showDialogs(QQuickItem *context, const QVariant &dialog,
                                     const QVariantMap &properties = {});

    /// @brief Return on a screen: the control with the keyboard focus in the window of `context`
    /// gets a Space press, so Return does there what Space does. False when no control but
    /// `context` itself has the focus.
    Q_INVOKABLE static bool pressFocused(QQuickItem *context);
    /// @brief Gives the keyboard back to `item` (a menu or chooser closed without a choice)
    /// so that its ring shows, as after Tab. Nothing when it is hidden or disabled.
    Q_INVOKABLE static void giveFocusBack(QQuickItem *item);

private:
    explicit CommonQml(QObject *parent = nullptr);
};
