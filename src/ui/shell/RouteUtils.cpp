/*
 * Keeps a list of screen names that mirrors the root StackView. Each move updates the list first,
 * then emits the request signal the QML StackView acts on, then stackChanged. The overloads that
 * take a name resolve it through screenNamed, which warns about an unknown name and drops it.
 * start and resetTo only rewrite the list and request nothing, so the caller loads that screen
 * itself. One instance serves the whole process, and create hands that same object to QML.
 */
#include "ui/shell/RouteUtils.h"

#include "app/Logging.h"

#include <QQmlEngine>

namespace {

// A screen that is not in the table is logged and ignored, never pushed (the StackView would fail on it).
std::optional<Screen> screenNamed(const QString &page)
{
    const auto screen = Screens::byName(page);
    if (!screen)
        qCWarning(lcUi).noquote() << "No screen named" << page;
    return screen;
}

} // namespace

RouteUtils::RouteUtils(QObject *parent) : QObject(parent) {}

RouteUtils *RouteUtils::instance()
{
    static RouteUtils *routes = new RouteUtils();
    return routes;
}

RouteUtils *RouteUtils::create(QQmlEngine *, QJSEngine *)
{
    RouteUtils *r = instance();
    // Without C++ ownership the QML engine could delete the object returned here, which would
    // leave instance() pointing at a deleted object.
    QQmlEngine::setObjectOwnership(r, QQmlEngine::CppOwnership);
    return r;
}

QUrl RouteUtils::urlFor(const QString &page)
{
    const auto screen = Screens::byName(page);
    // Unlike pushPage, an unknown name is not logged; it just yields an empty URL.
    return screen ? Screens::url(*screen) : QUrl();
}

QUrl RouteUtils::start()
{
    resetTo(Screens::name(Screen::Indexpage));
    return Screens::url(Screen::Indexpage);
}

void RouteUtils::resetTo(const QString &page)
{
    m_stack = QStringList{page};
    Q_EMIT stackChanged();
}

void RouteUtils::pushPage(const QString &page, const QVariantMap &properties)
{
    if (const auto screen = screenNamed(page))
        pushPage(*screen, properties);
}

void RouteUtils::pushPage(Screen screen, const QVariantMap &properties)
{
    m_stack.append(Screens::name(screen));
    Q_EMIT pushRequested(Screens::url(screen), properties);
    Q_EMIT stackChanged();
}

void RouteUtils::pushRePage(const QString &page, const QVariantMap &properties)
{
    if (const auto screen = screenNamed(page))
        pushRePage(*screen, properties);
}

void RouteUtils::pushRePage(Screen screen, const QVariantMap &properties)
{
    const QString page = Screens::name(screen);
    // On an empty list the replace adds the name, and replaceRequested is still emitted.
    if (m_stack.isEmpty())
        m_stack.append(page);
    else
        m_stack.last() = page;
    Q_EMIT replaceRequested(Screens::url(screen), properties);
    Q_EMIT stackChanged();
}

void RouteUtils::popPage()
{
    // A list of one or zero names is left alone, and nothing is emitted.
    if (m_stack.size() <= 1)
        return;
    m_stack.removeLast();
    Q_EMIT popRequested();
    Q_EMIT stackChanged();
}

void RouteUtils::pushHomepage()
{
    m_stack = QStringList{Screens::name(Screen::MainPage)};
    Q_EMIT resetRequested(Screens::url(Screen::MainPage), QVariantMap{{QStringLiteral("initialTab"), 0}});
    Q_EMIT stackChanged();
}

void RouteUtils::returnHome()
{
    pushHomepage();
}

void RouteUtils::pushLoginpage()
{
    pushRePage(Screen::Loginpage);
}

void RouteUtils::leaveForSignIn()
{
    if (current() != Screens::name(Screen::Loginpage))
        pushLoginpage();
}
