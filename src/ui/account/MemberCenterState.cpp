/*
 * Routes the member center's three actions; signing out empties Global::user and saves that empty
 * profile before showing sign-in.
 */
#include "ui/account/MemberCenterState.h"

#include "app/Global.h"

MemberCenterState::MemberCenterState(QObject *parent) : BasePage(parent) {}

void MemberCenterState::changePassword()
{
    pushPage(Screen::ChangePWdStep1);
}

void MemberCenterState::logout()
{
    Global::user = User();
    Global::saveProfile();
    pushLoginpage();
}

void MemberCenterState::openCancellation()
{
    pushRePage(Screen::DeleteAccountpage);
}
