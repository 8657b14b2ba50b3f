// The message catalogue: naming and resolving locale codes, the per-key English
// fallback, the parameterised messages of every table, and the start-up choice.
#include "text/S.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using Locale = std::pair<QString, std::optional<QString>>;
// Lets addColumn and QFETCH carry an optional country, so data rows can tell an absent country
// (nullopt) from an empty one.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A table read from the built-in resources, with some keys taken out.
class TableWithout : public QTranslator
{
public:
    // Loads the built-in table for code at once and records in m_ok whether that worked, so a code
    // with no resource gives a translator that reports itself empty.
    TableWithout(const QString &code, QStringList hidden) : m_hidden(std::move(hidden))
    {
        m_ok = m_table.load(QStringLiteral(":/i18n/velmora_%1.qm").arg(code));
    }
    // Empty only when the resource failed to load; the loader in missingKeyShowsEnglish relies on
    // this to return null for codes without a table.
    bool isEmpty() const override { return !m_ok; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // A hidden key answers with an empty string, which the test expects the catalogue to treat
        // as untranslated and fill from English; every other key goes to the wrapped table
        // unchanged.
        if (m_hidden.contains(QLatin1String(sourceText)))
            return {};
        return m_table.translate(context, sourceText, disambiguation, n);
    }

private:
    // The real table is wrapped rather than inherited, so translate can filter keys before
    // delegating to it.
    QTranslator m_table;
    QStringList m_hidden;
    bool m_ok = false;
};

// Shorthand for an absent country in data rows: QTest checks that each streamed value has the
// column's exact type, so a bare std::nullopt would not match the optional column.
std::optional<QString> none() { return std::nullopt; }

// "ja-JP ja" -> {"ja-JP", "ja"}
QStringList langs(const char *tags)
{
    // Splits on single spaces and drops empty pieces, so langs("") gives the empty list used by
    // the "no preference" row.
    return QString::fromLatin1(tags).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function: it clears any injected loader and hook and goes back to
    // English, so no test depends on the table the previous one left in force.
    void cleanup()
    {
        S::setTableLoader({});
        S::setRetranslateHook({});
        S::load(QStringLiteral("en"));
    }

    void codeForms_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("shortForm");
        // Only a code of five or more characters whose third character is '-' or '_' gets an
        // underscore there. A two-character rest is then upper-cased (zh-cn -> zh_CN), while a
        // longer rest keeps its case (zh-hant -> zh_hant). The language part is never lowered (DE
        // stays DE). The short form is the first two characters in lower case, or the whole code
        // if it is shorter.
        QTest::newRow("hyphen, lower case") << "zh-cn" << "zh_CN" << "zh";
        QTest::newRow("underscore") << "zh_tw" << "zh_TW" << "zh";
        QTest::newRow("already canonical") << "zh_HK" << "zh_HK" << "zh";
        QTest::newRow("short") << "de" << "de" << "de";
        QTest::newRow("upper-case language") << "DE" << "DE" << "de";
        QTest::newRow("four characters") << "zh-c" << "zh-c" << "zh";
        QTest::newRow("third character not a separator") << "zhxcn" << "zhxcn" << "zh";
        QTest::newRow("long rest stays as written") << "zh-hant" << "zh_hant" << "zh";
        QTest::newRow("three-character rest") << "es-419" << "es_419" << "es";
        QTest::newRow("one character") << "x" << "x" << "x";
        QTest::newRow("empty") << "" << "" << "";
    }
    void codeForms()
    {
        QFETCH(QString, code);
        QFETCH(QString, canonical);
        QFETCH(QString, shortForm);
        QCOMPARE(S::canonicalForm(code), canonical);
        QCOMPARE(S::shortForm(code), shortForm);
    }

    void localeName()
    {
        // A present, non-empty country is joined with an underscore; nullopt and an empty string
        // both leave the language as given.
        QCOMPARE(S::localeName(QStringLiteral("zh_HK"), std::nullopt), QStringLiteral("zh_HK"));
        QCOMPARE(S::localeName(QStringLiteral("zh"), QStringLiteral("CN")), QStringLiteral("zh_CN"));
        QCOMPARE(S::localeName(QStringLiteral("de"), QString()), QStringLiteral("de"));
    }

    void initializeMessages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("registered");
        // True when the code, its canonical form or its short form names a table: zh-tw through
        // zh_TW, de_CH through de. Plain zh and ja match none of them.
        QTest::newRow("table code") << "kr" << true;
        QTest::newRow("canonical form has a table") << "zh-tw" << true;
        QTest::newRow("short form has a table") << "de_CH" << true;
        QTest::newRow("French") << "fr" << false;
        QTest::newRow("Chinese without country") << "zh" << false;
        QTest::newRow("standard Japanese code") << "ja" << false;
        QTest::newRow("empty") << "" << false;
    }
    void initializeMessages()
    {
        QFETCH(QString, code);
        QFETCH(bool, registered);
        QCOMPARE(S::initializeMessages(code), registered);
    }

    // Which table a load puts in force, seen through two texts that differ in every table.
    void load_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::optional<QString>>("country");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("confirm");
        // Expected texts for every row whose code reaches no table.
        const QString en = QStringLiteral("Cancel"), enC = QStringLiteral("Comfirm");
        QTest::newRow("en") << "en" << none() << "en" << en << enC;
        QTest::newRow("de") << "de" << none() << "de" << "Abbrechen" << "Bestätigen";
        QTest::newRow("jp") << "jp" << none() << "jp" << "キャンセル" << "確認";
        QTest::newRow("kr") << "kr" << none() << "kr" << "취소" << "확인";
        // Language and country are joined into zh_CN before lookup, and currentCode reports the
        // joined form.
        QTest::newRow("toolkit's zh-CN entry") << "zh" << std::optional<QString>(QStringLiteral("CN")) << "zh_CN"
                                               << "取消" << "确认";
        QTest::newRow("language screen's zh_HK") << "zh_HK" << none() << "zh_HK" << "取消" << "確認";
        QTest::newRow("zh_TW without country") << "zh_TW" << none() << "zh_TW" << "取消" << "確認";
        QTest::newRow("empty country") << "zh_TW" << std::optional<QString>(QString()) << "zh_TW" << "取消"
                                       << "確認";
        QTest::newRow("zh-cn written loosely") << "zh-cn" << none() << "zh_CN" << "取消" << "确认";
        // de_AT has no table of its own but its short form de does, and currentCode still keeps
        // de_AT.
        QTest::newRow("German of Austria") << "de" << std::optional<QString>(QStringLiteral("AT")) << "de_AT"
                                           << "Abbrechen" << "Bestätigen";
        QTest::newRow("upper-case DE") << "DE" << none() << "DE" << "Abbrechen" << "Bestätigen";
        // fr has no table, so the texts are English, yet currentCode reports fr: the code is what
        // was asked for, not the table found.
        QTest::newRow("French") << "fr" << none() << "fr" << en << enC;
        QTest::newRow("French of France") << "fr" << std::optional<QString>(QStringLiteral("FR")) << "fr_FR"
                                          << en << enC;
        QTest::newRow("Chinese without country") << "zh" << none() << "zh" << en << enC;
        QTest::newRow("Chinese of Singapore") << "zh" << std::optional<QString>(QStringLiteral("SG")) << "zh_SG"
                                              << en << enC;
        // ja_JP's short form ja is not a table code, so the result is English even though Japanese
        // is present under jp.
        QTest::newRow("standard Japanese code") << "ja" << std::optional<QString>(QStringLiteral("JP")) << "ja_JP"
                                                << en << enC;
    }
    void load()
    {
        QFETCH(QString, language);
        QFETCH(std::optional<QString>, country);
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(QString, confirm);

        // Start from another table, so a load that changes nothing shows.
        S::load(QStringLiteral("kr"));
        // load returns the catalogue it put in force; comparing it with current() checks that both
        // are the same pointer.
        S *catalogue = S::load(language, country);
        QVERIFY(catalogue);
        QCOMPARE(S::current(), catalogue);
        QCOMPARE(S::currentCode(), code);
        QCOMPARE(S::Cancel(), cancel);
        QCOMPARE(S::comfirm(), confirm);
    }

    // Qt's own texts (the file dialog's buttons) follow the interface language, English included.
    void qtOwnTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("open");
        QTest::newRow("de") << "de" << QStringLiteral("Abbrechen") << QStringLiteral("Öffnen");
        QTest::newRow("jp") << "jp" << QStringLiteral("キャンセル") << QStringLiteral("開く");
        QTest::newRow("kr") << "kr" << QStringLiteral("취소") << QStringLiteral("열기");
        QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("取消") << QStringLiteral("打开");
        QTest::newRow("zh_HK") << "zh_HK" << QStringLiteral("取消") << QStringLiteral("開啟");
        QTest::newRow("en after another") << "en" << QStringLiteral("Cancel") << QStringLiteral("Open");
    }
    void qtOwnTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(QString, open);
        // Loading kr first means the en row shows that Qt's Korean texts are removed, not merely
        // left in place.
        S::load(QStringLiteral("kr"));
        S::load(code);
        // The app's tables are queried with no context. Here the QPlatformTheme context is used,
        // which is the one Qt's standard dialog buttons are translated under.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Open"), open);
    }

    void everyTableHasEveryKey()
    {
        // Every supported code needs a resource and a non-empty text for each key; failure
        // messages carry the code and the key, so a gap can be found directly.
        for (const QString &code : S::supportedCodes()) {
            QTranslator table;
            QVERIFY2(table.load(QStringLiteral(":/i18n/velmora_%1.qm").arg(code)), qPrintable(code));
            for (const char *key : kMessageKeys)
                QVERIFY2(!table.translate(nullptr, key).isEmpty(), qPrintable(code + QLatin1Char(' ') + QLatin1String(key)));
        }
    }

    // zh_HK and zh_TW must agree on every key, which is why parameterisedMessages expects the same
    // output from both.
    void traditionalTablesAreIdentical()
    {
        QTranslator hk, tw;
        QVERIFY(hk.load(QStringLiteral(":/i18n/velmora_zh_HK.qm")));
        QVERIFY(tw.load(QStringLiteral(":/i18n/velmora_zh_TW.qm")));
        for (const char *key : kMessageKeys)
            QCOMPARE(tw.translate(nullptr, key), hk.translate(nullptr, key));
    }

    void missingKeyShowsEnglish()
    {
        // Only the German table loses two keys; for any code without a resource the loader returns
        // null instead of an empty translator.
        S::setTableLoader([](const QString &code) -> std::unique_ptr<QTranslator> {
            QStringList hidden;
            if (code == QLatin1String("de"))
                hidden = {QStringLiteral("txt_login_btn"), QStringLiteral("question_current_of_all")};
            auto t = std::make_unique<TableWithout>(code, hidden);
            if (t->isEmpty())
                return nullptr;
            return t;
        });
        S::load(QStringLiteral("de"));
        // The hidden keys come back in English while the table stays German, so fallback works per
        // key rather than per table. The parameterised key shows that arguments are still filled
        // into the English text.
        QCOMPARE(S::txt_login_btn(), QStringLiteral("Login"));
        QCOMPARE(S::question_current_of_all(QStringLiteral("3"), QStringLiteral("40")), QStringLiteral("Question 3 of 40"));
        // The rest of the table is still German.
        QCOMPARE(S::Cancel(), QStringLiteral("Abbrechen"));
        QCOMPARE(S::questions_exam_count(QStringLiteral("7")), QStringLiteral("Fragen: 7"));
    }

    void parameterisedMessages_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("examTest");
        QTest::addColumn<QString>("currentOfAll");
        QTest::addColumn<QString>("count");
        // Each row fixes spacing and word order per table: most put two spaces between the exam
        // code and the word, jp and kr one, and jp gives the total before the current number.
        QTest::newRow("en") << "en" << "AZ-900  Test" << "Question 3 of 40" << "Questions: 12";
        QTest::newRow("de") << "de" << "AZ-900  Prüfung" << "Fragen 3 von 40" << "Fragen: 12";
        QTest::newRow("jp") << "jp" << "AZ-900 テスト" << "40 質問 3" << "質問: 12";
        QTest::newRow("kr") << "kr" << "AZ-900 테스트" << "질문3 합계 40" << "질문: 12";
        QTest::newRow("zh_CN") << "zh_CN" << "AZ-900  测试" << "问题 3 / 40" << "题目: 12";
        QTest::newRow("zh_HK") << "zh_HK" << "AZ-900  測試" << "問題 3 / 40" << "題目: 12";
        QTest::newRow("zh_TW") << "zh_TW" << "AZ-900  測試" << "問題 3 / 40" << "題目: 12";
        // fr reaches no table, so every text is the English one.
        QTest::newRow("French falls back") << "fr" << "AZ-900  Test" << "Question 3 of 40" << "Questions: 12";
    }
    void parameterisedMessages()
    {
        QFETCH(QString, code);
        QFETCH(QString, examTest);
        QFETCH(QString, currentOfAll);
        QFETCH(QString, count);
        S::load(code);
        QCOMPARE(S::ExamCode_Test(QStringLiteral("AZ-900")), examTest);
        QCOMPARE(S::question_current_of_all(QString::number(3), QString::number(40)), currentOfAll);
        QCOMPARE(S::questions_exam_count(QString::number(12)), count);
    }

    void parametersAreInsertedAsText()
    {
        // An exam code is file content: a "%2" in it is not a place holder.
        S::load(QStringLiteral("en"));
        // Chained single-argument arg() calls would rewrite a "%2" inserted by an earlier call
        // (Question %2 of %2 -> Question %1 of %1). The expected texts require each argument to
        // appear exactly as passed.
        QCOMPARE(S::ExamCode_Test(QStringLiteral("X%2%1")), QStringLiteral("X%2%1  Test"));
        QCOMPARE(S::question_current_of_all(QStringLiteral("%2"), QStringLiteral("%1")), QStringLiteral("Question %2 of %1"));
    }

    void trailingBlanksKept()
    {
        S::load(QStringLiteral("en"));
        // Texts ending in a blank must keep it; Delete and Continue have none.
        QCOMPARE(S::Exam(), QStringLiteral("Exam: "));
        QCOMPARE(S::Random(), QStringLiteral("Random "));
        QCOMPARE(S::Show_Answer(), QStringLiteral("Show Answer "));
        QCOMPARE(S::delete_(), QStringLiteral("Delete"));
        QCOMPARE(S::continue_(), QStringLiteral("Continue"));
    }

    void loadCallsTheRetranslateHook()
    {
        int calls = 0;
        QString seen;
        // The hook reads a text itself, so seen records which table was in force when it ran.
        S::setRetranslateHook([&]() { ++calls; seen = S::Cancel(); });
        S::load(QStringLiteral("zh_CN"));
        QCOMPARE(calls, 1);
        QCOMPARE(seen, QStringLiteral("取消")); // the new table is in force when texts are evaluated again
        // The hook runs on every load, including one that falls back to English.
        S::load(QStringLiteral("fr"));
        QCOMPARE(calls, 2);
        QCOMPARE(seen, QStringLiteral("Cancel"));
    }

    void startupChoice_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::optional<QString>>("country");
        QTest::addColumn<QString>("cancel");
        const auto cn = std::optional<QString>(QStringLiteral("CN"));
        // The system codes ja and ko are not table codes, so they fall back to English even though
        // jp and kr tables exist.
        QTest::newRow("Japanese system") << langs("ja-JP ja") << "en" << none() << "Cancel";
        QTest::newRow("Korean system") << langs("ko-KR ko") << "en" << none() << "Cancel";
        // zh-SG alone maps to zh with CN. A later entry whose country has a table wins over it, as
        // the "a better country further down" row shows.
        QTest::newRow("Chinese of Singapore") << langs("zh-SG zh-Hans-SG zh") << "zh" << cn << "取消";
        QTest::newRow("Chinese of China") << langs("zh-CN") << "zh" << cn << "取消";
        // The script part of zh-Hant-TW is skipped and the country is read after it; an underscore
        // works as a separator as well as a hyphen.
        QTest::newRow("Chinese of Taiwan, script named")
            << langs("zh-Hant-TW zh-TW") << "zh" << std::optional<QString>(QStringLiteral("TW")) << "取消";
        QTest::newRow("Chinese of Hong Kong, underscore")
            << langs("zh_HK") << "zh" << std::optional<QString>(QStringLiteral("HK")) << "取消";
        // German comes back without a country even when one was given (de-DE, de-CH).
        QTest::newRow("German system") << langs("de-DE de-Latn-DE de") << "de" << none() << "Abbrechen";
        // Entries are tried in order: an unsupported first one is passed over, and the first
        // supported one wins over any later Chinese entry.
        QTest::newRow("French, then German") << langs("fr-FR de-DE") << "de" << none() << "Abbrechen";
        QTest::newRow("German first wins over Chinese")
            << langs("de-CH zh-TW") << "de" << none() << "Abbrechen";
        QTest::newRow("a better country further down")
            << langs("zh-SG zh-TW") << "zh" << std::optional<QString>(QStringLiteral("TW")) << "取消";
        // English counts as supported, so en-US ends the search before German is reached.
        QTest::newRow("English of the US") << langs("en-US de-DE") << "en" << none() << "Cancel";
        QTest::newRow("nothing supported") << langs("fr-FR es-ES") << "en" << none() << "Cancel";
        // An empty list, like one with nothing supported, gives en with no country.
        QTest::newRow("no preference") << langs("") << "en" << none() << "Cancel";
    }
    void startupChoice()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);
        QFETCH(std::optional<QString>, country);
        QFETCH(QString, cancel);
        const auto [gotLanguage, gotCountry] = S::pickSupported(preferred);
        QCOMPARE(gotLanguage, language);
        QCOMPARE(gotCountry, country);
        // The pair is fed straight back to load, so the test also checks that pickSupported's
        // answer can be loaded.
        S::load(gotLanguage, gotCountry);
        QCOMPARE(S::Cancel(), cancel);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which QCoreApplication::translate and installed
// translators need.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
