/*
 * Keeps one process-wide state for the language in force and installs Qt translators in a fixed
 * order: the English table, then the chosen table, then Qt's own table. load turns a language and
 * optional country into a canonical locale name, registers the table that name resolves to, and
 * looks it up again among the registered tables. It then swaps the chosen translator, records the
 * code, appends a new catalogue and runs the retranslate hook. pickSupported and initFromSystem
 * choose the locale before load. setTableLoader changes where tables are read from and drops the
 * loaded ones, so the next load reads them again.
 */
#include "text/S.h"

#include "app/Logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>
#include <vector>

namespace {

struct CatalogueState
{
    QString code;
    // Every catalogue handed out stays valid: a screen may still hold the one
    // it got before a later load.
    std::vector<std::unique_ptr<S>> catalogues;
    // When empty, tables are read from the built-in resource files.
    std::function<std::unique_ptr<QTranslator>(const QString &)> tableLoader;
    std::unique_ptr<QTranslator> english;
    std::unique_ptr<QTranslator> chosen;
    std::unique_ptr<QTranslator> qtOwn; // Qt's own texts (file dialog, standard buttons)
    // Entries are only ever added, never removed, so a table registered once stays reachable for
    // later loads.
    std::map<QString, QString> registered; // code (and its canonical form) -> table code
    std::function<void()> retranslate;
};

// A function-local static, so the state is built on first use.
CatalogueState &state()
{
    static CatalogueState s;
    return s;
}

QString tablePath(const QString &code)
{
    // For example, "zh_CN" gives ":/i18n/velmora_zh_CN.qm".
    return QStringLiteral(":/i18n/velmora_%1.qm").arg(code);
}

std::unique_ptr<QTranslator> loadTranslator(const QString &code)
{
    // A null result means the table could not be read; the callers log a warning and carry on
    // without it.
    if (state().tableLoader)
        return state().tableLoader(code);
    auto t = std::make_unique<QTranslator>();
    if (!t->load(tablePath(code)))
        return nullptr;
    return t;
}

// Qt's own tables (qt6-translations-l10n) beside ours, so that Qt's dialogs speak the
// interface language; the traditional Chinese tables share Qt's zh_TW.
void installQtTable(const QString &table)
{
    auto &st = state();
    // The previous Qt table is removed first, so at most one is installed. On English or a missing
    // file, none stays installed.
    if (st.qtOwn) {
        QCoreApplication::removeTranslator(st.qtOwn.get());
        st.qtOwn.reset();
    }
    const QString qtCode = S::qtTableCode(table);
    if (qtCode.isEmpty())
        return;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qt_") + qtCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qCInfo(lcApp).noquote() << "Qt's own texts stay in English: no Qt table for" << qtCode;
        return;
    }
    QCoreApplication::installTranslator(t.get());
    st.qtOwn = std::move(t);
}

} // namespace

QString S::qtTableCode(const QString &table)
{
    // "zh_HK" shares Qt's "zh_TW"; "en" is absent, so it gets an empty code.
    static const std::map<QString, QString> codes = {
        {QStringLiteral("de"), QStringLiteral("de")},       {QStringLiteral("jp"), QStringLiteral("ja")},
        {QStringLiteral("kr"), QStringLiteral("ko")},       {QStringLiteral("zh_CN"), QStringLiteral("zh_CN")},
        {QStringLiteral("zh_HK"), QStringLiteral("zh_TW")}, {QStringLiteral("zh_TW"), QStringLiteral("zh_TW")},
    };
    const auto it = codes.find(table);
    return it == codes.end() ? QString() : it->second;
}

const QStringList &S::supportedCodes()
{
    static const QStringList codes = {
        QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("jp"), QStringLiteral("kr"),
        QStringLiteral("zh_CN"), QStringLiteral("zh_HK"), QStringLiteral("zh_TW"),
    };
    return codes;
}

bool S::hasTable(const QString &code)
{
    // Both conditions must hold: a resource file whose code is not among the seven listed codes is
    // ignored.
    return supportedCodes().contains(code) && QFile::exists(tablePath(code));
}

QString S::canonicalForm(const QString &code)
{
    // Trace: "zh-cn" has '-' at index 2, so rest is "cn", which becomes "CN", giving "zh_CN". With
    // "zh-Hant-TW" the rest is longer than three characters and keeps its case: "zh_Hant-TW".
    if (code.size() < 5 || (code.at(2) != QLatin1Char('-') && code.at(2) != QLatin1Char('_')))
        return code;
    QString rest = code.mid(3);
    if (rest.size() <= 3)
        rest = rest.toUpper();
    return code.left(2) + QLatin1Char('_') + rest;
}

QString S::shortForm(const QString &code)
{
    if (code.size() < 2)
        return code;
    return code.left(2).toLower();
}

QString S::localeName(const QString &language, const std::optional<QString> &country)
{
    if (!country || country->isEmpty())
        return language;
    return language + QLatin1Char('_') + *country;
}

std::optional<QString> S::resolveTable(const QString &code)
{
    // The exact code is tried first, then the canonical form, then the short form. "de-AT" fails,
    // "de_AT" fails, and "de" resolves.
    for (const QString &candidate : {code, canonicalForm(code), shortForm(code)}) {
        if (hasTable(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool S::initializeMessages(const QString &code)
{
    const auto table = resolveTable(code);
    if (!table)
        return false;
    auto &st = state();
    // Both the table code and its canonical form are recorded, so a later lookup by either finds
    // it.
    if (st.registered.find(*table) == st.registered.end()) {
        st.registered[*table] = *table;
        st.registered[canonicalForm(*table)] = *table;
    }
    return true;
}

S *S::load(const QString &language, const std::optional<QString> &country)
{
    auto &st = state();
    // For example, ("zh", "cn") gives "zh_cn" and then "zh_CN". If initializeMessages finds no
    // table, nothing is registered, table stays empty below, and only English is shown.
    const QString name = canonicalForm(localeName(language, country));
    initializeMessages(name);
    // The table in force is the one the name resolves to among the registered
    // ones, so "de_AT" reads the German table.
    std::optional<QString> table;
    for (const QString &candidate : {name, canonicalForm(name), shortForm(name)}) {
        const auto it = st.registered.find(candidate);
        if (it != st.registered.end()) {
            table = it->second;
            break;
        }
    }

    // English is read and installed once and kept across loads; only setTableLoader clears it.
    if (!st.english) {
        st.english = loadTranslator(QStringLiteral("en"));
        if (st.english)
            QCoreApplication::installTranslator(st.english.get());
        else
            qCWarning(lcApp) << "The English message table is missing";
    }
    // The old chosen table goes even when the new one is the same, so a changed loader is read
    // afresh.
    if (st.chosen) {
        QCoreApplication::removeTranslator(st.chosen.get());
        st.chosen.reset();
    }
    // Installed after the English table, so Qt asks it first and falls back to
    // English for any key it lacks.
    if (table && *table != QLatin1String("en")) {
        st.chosen = loadTranslator(*table);
        if (st.chosen)
            QCoreApplication::installTranslator(st.chosen.get());
        else
            qCWarning(lcApp).noquote() << "The message table" << *table << "is missing";
    }
    // With no table, "en" is passed, which has no Qt table, so Qt's texts return to English.
    installQtTable(table.value_or(QStringLiteral("en")));
    st.code = name;
    // Every load adds a new catalogue. Earlier pointers stay valid because the vector owns each
    // one through unique_ptr.
    st.catalogues.push_back(std::make_unique<S>());
    // Runs after the code and catalogue are updated, so re-evaluated texts see the new language.
    if (st.retranslate)
        st.retranslate();
    return st.catalogues.back().get();
}

S *S::current()
{
    const auto &catalogues = state().catalogues;
    return catalogues.empty() ? nullptr : catalogues.back().get();
}

QString S::currentCode()
{
    return state().code;
}

std::pair<QString, std::optional<QString>> S::pickSupported(const QStringList &preferred)
{
    struct Entry { QString language; std::optional<QString> country; };
    static const QList<Entry> entries = {
        {QStringLiteral("en"), std::nullopt}, {QStringLiteral("de"), std::nullopt},
        {QStringLiteral("jp"), std::nullopt}, {QStringLiteral("kr"), std::nullopt},
        {QStringLiteral("zh"), QStringLiteral("CN")}, {QStringLiteral("zh"), QStringLiteral("HK")},
        {QStringLiteral("zh"), QStringLiteral("TW")},
    };
    const auto split = [](const QString &tag) {
        // Underscores become hyphens, so "zh_TW" and "zh-TW" split alike.
        const QStringList parts = QString(tag).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
        Entry e{parts.value(0).toLower(), std::nullopt};
        // Skip a script subtag ("Hant"); the country is the two-letter or three-digit region.
        for (int i = 1; i < parts.size(); ++i) {
            const QString &p = parts.at(i);
            // For example, "419" counts as a region and "Hant" is skipped.
            if (p.size() == 2 || (p.size() == 3 && p.at(0).isDigit())) {
                e.country = p.toUpper();
                break;
            }
        }
        return e;
    };

    std::optional<Entry> languageMatch;
    for (int i = 0; i < preferred.size(); ++i) {
        const Entry user = split(preferred.at(i));
        for (const Entry &e : entries) {
            // An exact language-and-country match of the current preference beats any
            // language-only match found earlier.
            if (e.language == user.language && e.country == user.country)
                return {e.language, e.country};
        }
        // Reached only when the current preference had no exact match. A language match from an
        // earlier preference then wins.
        if (languageMatch)
            return {languageMatch->language, languageMatch->country};
        for (const Entry &e : entries) {
            if (e.language == user.language) {
                // The first entry of that language is taken. "zh" alone yields zh with country CN.
                languageMatch = e;
                break;
            }
        }
        // A language-only match of the first preference wins at once, unless the
        // next preference is the same language (it may name a better country).
        if (languageMatch && i == 0
            && !(i + 1 < preferred.size() && split(preferred.at(i + 1)).language == user.language))
            return {languageMatch->language, languageMatch->country};
    }
    if (languageMatch)
        return {languageMatch->language, languageMatch->country};
    // No preference shared a language with any entry, so English, the first entry, is used.
    return {entries.first().language, entries.first().country};
}

void S::initFromSystem()
{
    const auto [language, country] = pickSupported(QLocale::system().uiLanguages());
    load(language, country);
}

void S::setRetranslateHook(std::function<void()> hook)
{
    state().retranslate = std::move(hook);
}

void S::setTableLoader(std::function<std::unique_ptr<QTranslator>(const QString &code)> loader)
{
    auto &st = state();
    // Only the English and chosen tables are dropped; Qt's own table, the code and the catalogues
    // stay. The next load reads both tables through the new loader.
    st.tableLoader = std::move(loader);
    // Tables already read came from the previous source.
    if (st.chosen) {
        QCoreApplication::removeTranslator(st.chosen.get());
        st.chosen.reset();
    }
    if (st.english) {
        QCoreApplication::removeTranslator(st.english.get());
        st.english.reset();
    }
}
