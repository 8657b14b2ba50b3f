/*
 * Offers six languages as two lists in matching order, maps a table code to its entry, and loads
 * the chosen table before going home.
 */
#include "ui/shell/LanguageState.h"


LanguageState::LanguageState(QObject *parent) : BasePage(parent) {}

QStringList LanguageState::labels()
{
    return {QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("日本語"),
            QStringLiteral("한국어"), QStringLiteral("简体中文"), QStringLiteral("繁體中文")};
}

QStringList LanguageState::codes()
{
    return {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("jp"),
            QStringLiteral("kr"), QStringLiteral("zh_CN"), QStringLiteral("zh_HK")};
}

int LanguageState::entryOf(const QString &code)
{
    const QStringList all = codes();
    const int at = all.indexOf(code == QLatin1String("zh_TW") ? QStringLiteral("zh_HK") : code);
    // A code with no entry falls back to English, which is entry 1.
    return at >= 0 ? at : int(all.indexOf(QStringLiteral("en")));
}

void LanguageState::choose(int index)
{
    const QStringList all = codes();
    // An out-of-range entry does nothing: no table is loaded and the screen stays.
    if (index < 0 || index >= all.size())
        return;
    // Loaded before the home screen is made, so that it shows the new texts.
    S::load(all.at(index));
    pushHomepage();
}
