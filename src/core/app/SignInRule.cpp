/*
 * Checks whether the stored sign-in is still valid, and stamps lastLogin with the current time on
 * each admitted visit or new sign-in, then saves the profile.
 */
#include "app/SignInRule.h"

#include "app/Global.h"

bool SignInRule::isValid(const User &user, const DateTime &now)
{
    if (!user.isSignedIn() || !user.lastLogin)
        return false;
    return now.usecs <= user.lastLogin->addSecs(validitySeconds).usecs;
}

bool SignInRule::admit()
{
    const DateTime now = Clock::now();
    if (!isValid(Global::user, now))
        return false;
    // Each admitted visit restarts the seven days, so a user who visits at least weekly stays
    // signed in.
    Global::user.lastLogin = now;
    Global::saveProfile();
    return true;
}

void SignInRule::signIn(const User &user)
{
    Global::user = user;
    Global::user.lastLogin = Clock::now();
    Global::saveProfile();
}
