/*
 * Exposes the app's palette colours and three resource URLs to QML as a singleton named UlkColors.
 * Each value is computed once, in the member initialisers, from the constants in UlkColors and the
 * asset names in Ulk_Messages. Every property is CONSTANT, so QML reads it once and never waits
 * for a change signal.
 */
#pragma once

#include "app/UlkColors.h"
#include "app/Ulk_Messages.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The colours and asset paths, for QML.
class UlkColorsQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UlkColors)
    QML_SINGLETON
    Q_PROPERTY(QColor primaryColor MEMBER m_primaryColor CONSTANT)
    Q_PROPERTY(QColor primarySwatch MEMBER m_primarySwatch CONSTANT)
    Q_PROPERTY(QColor secondSwatch MEMBER m_secondSwatch CONSTANT)
    Q_PROPERTY(QColor SelectOptionBackground MEMBER m_optionBackground CONSTANT)
    Q_PROPERTY(QColor SelectOptionSelected MEMBER m_optionSelected CONSTANT)
    Q_PROPERTY(QColor SelectOptionIsCorrect MEMBER m_optionCorrect CONSTANT)
    Q_PROPERTY(QColor SelectOptionIsWrong MEMBER m_optionWrong CONSTANT)
    Q_PROPERTY(QColor AnswerAreaBackground MEMBER m_answerArea CONSTANT)
    Q_PROPERTY(QString logo MEMBER m_logo CONSTANT)
    Q_PROPERTY(QString passed MEMBER m_passed CONSTANT)
    Q_PROPERTY(QString failed MEMBER m_failed CONSTANT)

public:
    explicit UlkColorsQml(QObject *parent = nullptr) : QObject(parent) {}

private:
    // fromRgba reads each constant as a packed QRgb, so the alpha channel is kept along with red,
    // green and blue.
    QColor m_primaryColor = QColor::fromRgba(UlkColors::primaryColor);
    QColor m_primarySwatch = QColor::fromRgba(UlkColors::primarySwatch);
    QColor m_secondSwatch = QColor::fromRgba(UlkColors::secondSwatch);
    QColor m_optionBackground = QColor::fromRgba(UlkColors::SelectOptionBackground);
    QColor m_optionSelected = QColor::fromRgba(UlkColors::SelectOptionSelected);
    QColor m_optionCorrect = QColor::fromRgba(UlkColors::SelectOptionIsCorrect);
    QColor m_optionWrong = QColor::fromRgba(UlkColors::SelectOptionIsWrong);
    QColor m_answerArea = QColor::fromRgba(UlkColors::AnswerAreaBackground);
    // Each asset name is appended to the same resource prefix that UlkMessagesQml::url uses, which
    // gives QML a qrc URL it can bind straight to an image source.
    QString m_logo = QStringLiteral("qrc:/Velmora/") + QLatin1String(Ulk_Messages::logo);
    QString m_passed = QStringLiteral("qrc:/Velmora/") + QLatin1String(Ulk_Messages::passed);
    QString m_failed = QStringLiteral("qrc:/Velmora/") + QLatin1String(Ulk_Messages::failed);
};
