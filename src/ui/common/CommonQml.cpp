/*
 * A single shared object gives QML the checks and formatters of Common, plus helpers for dialogs
 * and keyboard focus. create hands every engine the same instance under C++ ownership. Numbers
 * from QML are clamped to qint64 before formatting. showDialogs builds a component, parents the
 * object to the window's content item and opens it.
 */
#include "ui/common/CommonQml.h"

#include "app/Logging.h"
#include "text/Common.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

qint64 toInteger(double value)
{
    // QML numbers are doubles; keep them inside qint64 so the conversion is defined.
    constexpr double lo = double(std::numeric_limits<qint64>::min());
    // Kept below qint64's maximum, which as a double rounds up to 2^63 and would overflow the
    // conversion.
    constexpr double hi = 9.2e18;
    // NaN is the only value unequal to itself; clamp cannot order it, so it maps to 0.
    if (!(value == value))
        return 0;
    return qint64(std::clamp(value, lo, hi));
}

} // namespace

CommonQml::CommonQml(QObject *parent) : QObject(parent) {}

CommonQml *CommonQml::instance()
{
    // Made once on first use and never deleted, so every engine and caller shares it.
    static CommonQml *common = new CommonQml();
    return common;
}

CommonQml *CommonQml::create(QQmlEngine *, QJSEngine *)
{
    CommonQml *c = instance();
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

bool CommonQml::CkEmail(const QString &text)
{
    return Common::CkEmail(text);
}

bool CommonQml::CkPwd(const QString &text)
{
    return Common::CkPwd(text);
}

bool CommonQml::CkURL(const QString &text)
{
    return Common::CkURL(text);
}

QString CommonQml::getAlphabetBySort(int position)
{
    const auto letter = Common::getAlphabetBySort(position);
    // A failed lookup is logged and QML gets an empty string.
    if (!letter) {
        qCWarning(lcUi).noquote() << letter.error();
        return {};
    }
    return letter.value();
}

QString CommonQml::ConstructTime(double seconds)
{
    return Common::ConstructTime(toInteger(seconds));
}

QString CommonQml::formatDatetimeEn(double msecsSinceEpoch)
{
    return Common::formatDatetimeEn(toInteger(msecsSinceEpoch));
}

QObject *CommonQml::showDialogs(QQuickItem *context, const QVariant &dialog, const QVariantMap &properties)
{
    QQmlEngine *engine = context ? qmlEngine(context) : nullptr;
    QQuickWindow *window = context ? context->window() : nullptr;
    if (!engine || !window) {
        qCWarning(lcUi) << "showDialogs needs an item that is shown in a window";
        return nullptr;
    }

    QQmlComponent *component = qvariant_cast<QQmlComponent *>(dialog);
    std::unique_ptr<QQmlComponent> owned;
    if (!component) {
        QUrl url = dialog.toUrl();
        const QString name = dialog.toString();
        // A bare name with no scheme or path separator names a shell dialog, e.g. "Alert" becomes
        // qrc:/Velmora/shell/Alert.qml; other relative URLs resolve against the caller's context.
        if (!name.isEmpty() && !name.contains(QLatin1Char(':')) && !name.contains(QLatin1Char('/')))
            url = QUrl(QStringLiteral("qrc:/Velmora/shell/%1.qml").arg(name));
        else if (url.isRelative() && qmlContext(context))
            url = qmlContext(context)->resolvedUrl(url);
        // owned deletes a component built here when the call returns; a component passed in stays
        // with its owner.
        owned = std::make_unique<QQmlComponent>(engine, url);
        component = owned.get();
    }
    if (component->isError() || component->isNull()) {
        qCWarning(lcUi).noquote() << "showDialogs:" << component->errorString();
        return nullptr;
    }

    QVariantMap initial = properties;
    QQuickItem *layer = window->contentItem();
    // parent is given as an initial property, so the dialog lies on the window's content item from
    // its creation.
    initial.insert(QStringLiteral("parent"), QVariant::fromValue(layer));
    QQmlContext *ctx = qmlContext(context);
    QObject *object = component->createWithInitialProperties(initial, ctx ? ctx : engine->rootContext());
    if (!object) {
        qCWarning(lcUi).noquote() << "showDialogs:" << component->errorString();
        return nullptr;
    }
    // C++ ownership and the QObject parent keep the JavaScript collector from deleting it; the
    // layer or deleteLater on closed() ends it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(layer);

    // A popup opens now and goes away once closed; the caller does not wait for it.
    if (object->metaObject()->indexOfSignal("closed()") >= 0)
        connect(object, SIGNAL(closed()), object, SLOT(deleteLater()));
    if (object->metaObject()->indexOfMethod("open()") >= 0)
        QMetaObject::invokeMethod(object, "open");
    return object;
}

void CommonQml::giveFocusBack(QQuickItem *item)
{
    // A hidden or disabled item cannot take focus, so the call does nothing then.
    if (!item || !item->isVisible() || !item->isEnabled())
        return;
    item->forceActiveFocus(Qt::TabFocusReason);
    // The window may already have given the focus back, without the keyboard's reason: a
    // control then shows no ring until it is told the reason.
    if (item->hasActiveFocus() && item->metaObject()->indexOfProperty("focusReason") >= 0)
        item->setProperty("focusReason", QVariant::fromValue(Qt::TabFocusReason));
}

bool CommonQml::pressFocused(QQuickItem *context)
{
    QQuickWindow *window = context ? context->window() : nullptr;
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    // Nothing is pressed when no item has focus or the context itself has it, and false tells the
    // caller so.
    if (!focused || focused == context)
        return false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // A Space press and release sent to the window reach the focused item, as a keyboard press
    // would.
    QGuiApplication::sendEvent(window, &press);
    QGuiApplication::sendEvent(window, &release);
    return true;
}
