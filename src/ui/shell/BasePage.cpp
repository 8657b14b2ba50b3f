/*
 * Gives the screen controllers their navigation by forwarding each move to the RouteUtils
 * singleton, plus a sign-in check that reads the global user.
 */
#include "ui/shell/BasePage.h"

#include "app/Global.h"
#include "ui/shell/RouteUtils.h"

BasePage::BasePage(QObject *parent) : QObject(parent) {}

void BasePage::pushPage(Screen screen, const QVariantMap &properties)
{
    RouteUtils::instance()->pushPage(screen, properties);
}

void BasePage::pushRePage(Screen screen, const QVariantMap &properties)
{
    RouteUtils::instance()->pushRePage(screen, properties);
}

void BasePage::popPage() { RouteUtils::instance()->popPage(); }
void BasePage::pushHomepage() { RouteUtils::instance()->pushHomepage(); }
void BasePage::pushLoginpage() { RouteUtils::instance()->pushLoginpage(); }

bool BasePage::requireSignedIn()
{
    // A signed-in user passes; otherwise leaveForSignIn is called and the caller gets false.
    if (Global::user.isSignedIn())
        return true;
    RouteUtils::instance()->leaveForSignIn();
    return false;
}
