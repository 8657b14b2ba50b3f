#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// @brief The icon set of the interface: the Material icon font, embedded in the
/// module's resources at build time, and the icons the screens use, by name.
///
/// QML draws an icon with `Icon { name: "delete" }` (or `IconButton` for a button);
/// the names are the icon font's own, and only those listed here are known, so a
/// misspelt name is reported instead of drawing nothing.
class Icons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)

public:
    explicit Icons(QObject *parent = nullptr) : QObject(parent) {}

    /// @brief The family of the embedded font, registered with the first call.
    static QString family();
    /// @brief The character of a known icon, or an empty text.
    static QString glyphOf(const QString &name);
    /// @brief The names of every known icon.
    static QStringList names();

    /// @brief As glyphOf; an unknown name is reported as a QML warning.
    Q_INVOKABLE QString glyph(const QString &name) const;
};
