#pragma once

#include "ui/shell/Screens.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// @brief The base of every screen controller: the five navigation moves.
class BasePage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BasePage is the base of the screen controllers")

public:
    explicit BasePage(QObject *parent = nullptr);

    void pushPage(Screen screen, const QVariantMap &properties = {});
    void pushRePage(Screen screen, const QVariantMap &properties = {});
    Q_INVOKABLE void popPage();
    Q_INVOKABLE void pushHomepage();
    Q_INVOKABLE void pushLoginpage();

protected:
    /// @brief The lists' check: true when a user is signed in; otherwise the sign-in screen
    /// replaces the current one, once however many screens ask at the same time.
    bool requireSignedIn();
};
