#pragma once

#include "app/Ulk_Messages.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The asset paths of Ulk_Messages, for QML, as URLs of the interface's resources.
class UlkMessagesQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Ulk_Messages)
    QML_SINGLETON
    Q_PROPERTY(QString logo READ logo CONSTANT)
    Q_PROPERTY(QString passed READ passed CONSTANT)
    Q_PROPERTY(QString failed READ failed CONSTANT)

public:
    explicit UlkMessagesQml(QObject *parent = nullptr) : QObject(parent) {}

    /// @brief The URL of an asset path of Ulk_Messages.
    static QString url(const QString &asset) { return QStringLiteral("qrc:/Velmora/") + asset; }

    static QString logo() { return url(QLatin1String(Ulk_Messages::logo)); }
    static QString passed() { return url(QLatin1String(Ulk_Messages::passed)); }
    static QString failed() { return url(QLatin1String(Ulk_Messages::failed)); }
};
