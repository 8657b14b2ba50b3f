#pragma once

// Finding items on the loaded window and driving them as a person does: a click
// on the item, a drag across it, a turn of the mouse wheel over it.

#include "ui/shell/ContentGuard.h"
#include "ui/shell/Screens.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>
#include <QWheelEvent>

#include <functional>

/// @brief The item with that object name under `root` (itself included), or null.
/// Walks the visual children, so items made by a Repeater are found too.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

/// @brief The item with that object name anywhere in the window, popups included
/// (the overlay is an item of the window's content).
inline QQuickItem *findItem(QQuickWindow *window, const QString &name)
{
    return window ? findItem(window->contentItem(), name) : nullptr;
}

/// @brief The application's window, loaded into `engine` (guarded as the program guards it)
/// and shown at `size`; null when it failed.
inline QQuickWindow *showAppWindow(QQmlApplicationEngine &engine, QSize size = QSize(800, 600))
{
    ContentGuard::install(engine);
    engine.load(Screens::windowUrl());
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return nullptr;
    window->resize(size);
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

/// @brief The screen on top of the window's navigation stack.
inline QQuickItem *currentPage(QQuickWindow *window)
{
    QQuickItem *stack = findItem(window, QStringLiteral("stack"));
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

/// @brief The object name of the screen on top, once the stack has finished moving.
inline QString settledPage(QQuickWindow *window)
{
    QQuickItem *stack = findItem(window, QStringLiteral("stack"));
    QQuickItem *page = currentPage(window);
    return page && !stack->property("busy").toBool() ? page->objectName() : QString();
}

/// @brief The open popup (menu, dialog, drawer) of that object name, or null. A popup shows
/// through its own item in the window's overlay; that item's parent object is the popup.
inline QObject *shownPopup(QQuickWindow *window, const QString &name)
{
    const std::function<QObject *(QQuickItem *)> search = [&](QQuickItem *item) -> QObject * {
        QObject *owner = item->parent();
        if (owner && owner->objectName() == name && owner->property("opened").toBool())
            return owner;
        for (QQuickItem *child : item->childItems()) {
            if (QObject *found = search(child))
                return found;
        }
        return nullptr;
    };
    return search(window->contentItem());
}

/// @brief The popup of that object name once it has finished opening, or null after 5 s.
inline QObject *openedPopup(QQuickWindow *window, const QString &name)
{
    QObject *popup = nullptr;
    // The caller checks the result: null when it never opened.
    (void)QTest::qWaitFor([&]() { return (popup = shownPopup(window, name)) != nullptr; });
    return popup;
}

/// @brief The name assistive tools read for an item.
inline QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

/// @brief The description assistive tools read for an item.
inline QString accessibleDescription(QQuickItem *item)
{
    QAccessibleInterface *face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->text(QAccessible::Description) : QString();
}

/// @brief The centre of an item, in window coordinates.
inline QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

/// @brief Whether an item is where a person would click it: shown with a size, its middle
/// inside the window, and at rest: the screens' stack not moving, the popup it is in (if any)
/// opened, and the item where and as large as it was at the last look (`last`; a tab or a
/// list may be sliding, a layout placing it).
inline bool atRest(QQuickItem *item, QRectF &last)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    if (QQuickItem *stack = findItem(window, QStringLiteral("stack")); stack && stack->property("busy").toBool())
        return false;
    // A popup shows through its own item, whose parent object is the popup.
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        QObject *owner = up->parent();
        if (owner && owner != up->parentItem() && owner->metaObject()->indexOfProperty("opened") >= 0
            && !owner->property("opened").toBool())
            return false;
    }
    const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const bool still = at == last;
    last = at;
    return still && QRectF(QPointF(), window->size()).contains(at.center());
}

/// @brief Waits until an item is at rest (atRest); false after 5 s.
inline bool waitAtRest(QQuickItem *item)
{
    QRectF last;
    return QTest::qWaitFor([&] { return atRest(item, last); });
}

/// @brief Clicks the middle of an item once it is shown and at rest: a screen, a tab or a
/// dialog still moving in is waited for, not slept over.
inline void clickItem(QQuickItem *item)
{
    QVERIFY(item);
    QVERIFY2(waitAtRest(item), qPrintable(item->objectName() + QStringLiteral(" never came to rest in the window")));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
}

/// @brief The first button below `root` whose text is `text` (Qt's own dialogs name theirs so).
inline QQuickItem *buttonWithText(QQuickItem *root, const QString &text)
{
    if (root->inherits("QQuickAbstractButton") && root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = buttonWithText(child, text))
            return found;
    return nullptr;
}

/// @brief Presses at `from`, moves to `to` in steps as a hand does, and releases there.
inline void dragMouse(QQuickWindow *window, QPoint from, QPoint to, int steps = 12)
{
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / steps, 16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to, 16);
}

/// @brief Turns the mouse wheel by `notches` at `at` (positive scrolls towards the start).
inline void turnWheel(QQuickWindow *window, QPoint at, int notches)
{
    const int step = notches > 0 ? 1 : -1;
    for (int i = 0; i != notches; i += step) {
        QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * step), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(window, &event);
    }
}

/// @brief Saves a grab of the window as `folder`/`name`.png, for looking at: the pointer moved
/// to the bottom edge first (no tooltip), and `settleMs` given to fades and transitions.
inline bool saveScreenshot(QQuickWindow *window, const QString &folder, const QString &name, int settleMs = 500)
{
    QTest::mouseMove(window, QPoint(window->width() / 2, window->height() - 2));
    QTest::qWait(settleMs);
    return window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

