#pragma once

#include "text/S.h"
#include "ui/shell/BasePage.h"

#include <QStringList>

/// @brief The language screen: six languages, each loading its table and going home. Nothing is stored.
class LanguageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    /// The entry of the language in force (the table whose texts are shown).
    Q_PROPERTY(int current READ current CONSTANT)

public:
    explicit LanguageState(QObject *parent = nullptr);

    /// @brief The languages in their own scripts, in screen order.
    static QStringList labels();
    /// @brief The table codes, in the order of labels.
    static QStringList codes();

    /// @brief The entry whose texts a table code shows: "zh_TW" shows those of "zh_HK", and a
    /// code without an entry shows English.
    static int entryOf(const QString &code);
    int current() const { return entryOf(S::currentCode()); }

    /// @brief Loads the language of entry `index` and replaces the screen by the home screen.
    Q_INVOKABLE void choose(int index);
};
