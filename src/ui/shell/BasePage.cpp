#include "ui/shell/BasePage.h"
#include "ui/shell/RouteUtils.h"

BasePage::BasePage(QObject *parent) : QObject(parent) {}

void BasePage::pushPage(const QString &page, const QVariantMap &properties)
{
    RouteUtils::instance()->pushPage(page, properties);
}

void BasePage::pushRePage(const QString &page, const QVariantMap &properties)
{
    RouteUtils::instance()->pushRePage(page, properties);
}

void BasePage::popPage() { RouteUtils::instance()->popPage(); }
void BasePage::pushHomepage() { RouteUtils::instance()->pushHomepage(); }
void BasePage::pushLoginpage() { RouteUtils::instance()->pushLoginpage(); }
