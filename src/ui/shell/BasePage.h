#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// @brief The base of every screen controller: the five navigation moves.
class BasePage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BasePage is the base of the screen controllers")

public:
    explicit BasePage(QObject *parent = nullptr);

    Q_INVOKABLE void pushPage(const QString &page, const QVariantMap &properties = {});
    Q_INVOKABLE void pushRePage(const QString &page, const QVariantMap &properties = {});
    Q_INVOKABLE void popPage();
    Q_INVOKABLE void pushHomepage();
    Q_INVOKABLE void pushLoginpage();
};
