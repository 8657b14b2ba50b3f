/*
 * Keeps a list of page names that mirrors a QML StackView and asks the view to change through
 * signals: push, replace or pop requests, each followed by stackChanged. Pages are QML files under
 * the resource prefix, and a push or replace of a page with no file changes nothing. One
 * process-wide instance is shared by C++ and every QML engine.
 */
#include "RouteUtils.h"

#include "app/Logging.h"

#include <QFile>
#include <QQmlEngine>

namespace {

// A screen that is not built in is logged and ignored, never pushed (the StackView would fail on it).
bool exists(const QString &page)
{
    if (QFile::exists(QStringLiteral(":/Velmora/qml/pages/%1.qml").arg(page)))
        return true;
    qCWarning(lcUi).noquote() << "No screen named" << page;
    return false;
}

} // namespace

RouteUtils::RouteUtils(QObject *parent) : QObject(parent) {}

RouteUtils *RouteUtils::instance()
{
    // A function-local static, created on the first call and never deleted; every caller and every
    // engine gets the same pointer.
    static RouteUtils *routes = new RouteUtils();
    return routes;
}

RouteUtils *RouteUtils::create(QQmlEngine *, QJSEngine *)
{
    RouteUtils *r = instance();
    // C++ ownership stops the QML garbage collector from deleting the shared instance.
    QQmlEngine::setObjectOwnership(r, QQmlEngine::CppOwnership);
    return r;
}

QUrl RouteUtils::urlFor(const QString &page)
{
    return QUrl(QStringLiteral("qrc:/Velmora/qml/pages/%1.qml").arg(page));
}

void RouteUtils::resetTo(const QString &page)
{
    // Only the list changes here: no request signal is sent and the page is not checked.
    m_stack = QStringList{page};
    Q_EMIT stackChanged();
}

void RouteUtils::pushPage(const QString &page, const QVariantMap &properties)
{
    if (!exists(page))
        return;
    m_stack.append(page);
    Q_EMIT pushRequested(urlFor(page), properties);
    Q_EMIT stackChanged();
}

void RouteUtils::pushRePage(const QString &page, const QVariantMap &properties)
{
    if (!exists(page))
        return;
    // On an empty list the page is appended, so the list holds it either way. For example,
    // [MainPage, Quiz] becomes [MainPage, Result] after pushRePage("Result").
    if (m_stack.isEmpty())
        m_stack.append(page);
    else
        m_stack.last() = page;
    Q_EMIT replaceRequested(urlFor(page), properties);
    Q_EMIT stackChanged();
}

void RouteUtils::popPage()
{
    // The bottom page is never popped, so a non-empty list keeps at least one entry.
    if (m_stack.size() <= 1)
        return;
    m_stack.removeLast();
    Q_EMIT popRequested();
    Q_EMIT stackChanged();
}

void RouteUtils::pushHomepage()
{
    // Home replaces the current page instead of stacking on it, and opens tab 0.
    pushRePage(QStringLiteral("MainPage"), QVariantMap{{QStringLiteral("initialTab"), 0}});
}

void RouteUtils::pushLoginpage()
{
    pushRePage(QStringLiteral("Loginpage"));
}
