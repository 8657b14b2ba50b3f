/*
 * Shared helpers for the account screens: an indented field error text and a trimmed six-character
 * length rule.
 */
#include "ui/account/AccountPage.h"

AccountPage::AccountPage(QObject *parent) : BasePage(parent) {}

QString AccountPage::fieldError(const QString &message)
{
    return QString(17, QLatin1Char(' ')) + message;
}

bool AccountPage::longEnough(const QString &password)
{
    return password.trimmed().size() >= 6;
}
