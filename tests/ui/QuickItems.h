#pragma once

#include <QQuickItem>
#include <QString>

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
