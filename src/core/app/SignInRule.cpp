#include "app/SignInRule.h"

namespace {
std::function<DateTime()> &nowFunction()
{
    static std::function<DateTime()> fn;
    return fn;
}
} // namespace

DateTime Clock::now()
{
    const auto &fn = nowFunction();
    return fn ? fn() : DateTime::now();
}

void Clock::setNowFunction(std::function<DateTime()> fn)
{
    nowFunction() = std::move(fn);
}

bool SignInRule::isValid(const User &user, const DateTime &now)
{
    if (!user.isSignedIn() || !user.lastLogin)
        return false;
    return now.usecs <= user.lastLogin->addSecs(validitySeconds).usecs;
}
