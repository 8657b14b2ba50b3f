#pragma once

#include "MessageKeys.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QTranslator;

/// @brief The message catalogue: one accessor per key (from SMessages), and the choice of language.
///
/// Texts come from id-based Qt translation tables. The English table is always
/// installed first and the chosen one after it, so a key missing from a table
/// shows its English text, and a code without a table shows English everywhere.
class S : public SMessages
{
public:
    /// @brief The seven table codes, in the order of the supported locales (English first, the fallback).
    static const QStringList &supportedCodes();

    /// @brief "zh-cn" and "zh_cn" become "zh_CN"; codes shorter than five characters, or
    /// without "-"/"_" as third character, stay unchanged.
    static QString canonicalForm(const QString &code);
    /// @brief The first two characters in lower case (the code itself when shorter).
    static QString shortForm(const QString &code);
    /// @brief The name of a locale: the language code alone when the country is absent or empty.
    static QString localeName(const QString &language, const std::optional<QString> &country);
    /// @brief The table code a code resolves to (itself, its canonical form, its short form), if any.
    static std::optional<QString> resolveTable(const QString &code);
    /// @brief Registers the table of a code; false when the code has no table.
    static bool initializeMessages(const QString &code);

    /// @brief Makes a locale's language the one in force and returns the new catalogue.
    static S *load(const QString &language, const std::optional<QString> &country = std::nullopt);
    /// @brief The catalogue made by the last load (null before the first).
    static S *current();
    /// @brief The locale code in force, as load named it.
    static QString currentCode();

    /// @brief The supported locale that best matches the preferred languages ("ja-JP", "zh-Hant-TW" ...):
    /// language and country first, else the language alone, else English. Returns language and country.
    static std::pair<QString, std::optional<QString>> pickSupported(const QStringList &preferred);
    /// @brief Loads the language picked from the operating system's preferred languages.
    static void initFromSystem();
    /// @brief Called after every load, so that texts already on screen are evaluated again.
    static void setRetranslateHook(std::function<void()> hook);

    /// @brief The code of Qt's own table that goes with one of ours ("jp" reads Qt's "ja");
    /// empty for English, which needs none.
    static QString qtTableCode(const QString &table);

    /// @brief Whether a table for the exact code is built in.
    static bool hasTable(const QString &code);

    /// @brief Replaces how the table of a code is read (tests use it to take a key out of a table);
    /// an empty loader restores the built-in tables. Takes effect at the next load.
    static void setTableLoader(std::function<std::unique_ptr<QTranslator>(const QString &code)> loader);
};
