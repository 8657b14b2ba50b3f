// Every language on screen: each table's texts have glyphs in the fonts of the
// machine, the shared components show the language in force, and a language
// switch re-evaluates texts already shown.
//
// For a look: VELMORA_SHOT_DIR=dir saves one picture per language, and
// VELMORA_SHOT_HOLD=ms keeps each language on screen that long (run under Xvfb
// with QT_QPA_PLATFORM=xcb to take screenshots from outside); VELMORA_SHOT_SIZE=WxH
// sets the window size (480x760 otherwise).
#include <QtQml/QQmlExtensionPlugin>
// Registers the statically linked QML module's types, so the engines created below can resolve its
// imports.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "QuickItems.h"
#include "app/Global.h"
#include "text/S.h"
#include "ui/common/CommonQml.h"
#include "ui/shell/Screens.h"
#include "ui/shell/Toast.h"

#include <QDir>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

namespace {

// Finds the item by objectName anywhere under the window's content item. On a miss it returns "<no
// name>" rather than an empty string, so a failing QCOMPARE shows which item was absent.
QString textOf(QQuickWindow *window, const char *name)
{
    QQuickItem *item = findItem(window->contentItem(), QLatin1String(name));
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The characters of a text that the fonts in use draw as the missing-glyph box.
QString missingGlyphs(const QString &text, const QFont &font)
{
    // Glyph runs exist only after layout. createLine returns an invalid line once the whole text
    // is placed, which ends the empty loop.
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    // Glyph index 0 is a font's missing-glyph box. The runs use whatever fallback fonts layout
    // chose, so a 0 means no font here covers a character. The whole text is returned, and an
    // empty text yields no runs and so nothing.
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            return text;
    }
    return {};
}

} // namespace

// Each test function builds its own engine. The temporary profile lives as long as the test object
// and is handed to Global once.
class TstLanguages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_profile;

private Q_SLOTS:
    void initTestCase()
    {
        // Set before any engine loads QML, since the Quick Controls style must be chosen before
        // the first import.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Global::configure({}, m_profile.path());
        Toast::instance()->setManualClock(true);
    }
    void cleanup()
    {
        // switchRetranslatesShownTexts captures its local engine by reference, and that engine is
        // gone once the function returns. Clearing the hook keeps the next S::load from calling
        // into it. Loading "en" undoes the languages the other tests leave in force.
        S::setRetranslateHook({});
        S::load(QStringLiteral("en"));
        QmlGuard::verifyClean();
    }

    void everyTextHasGlyphs_data()
    {
        QTest::addColumn<QString>("code");
        // One row per supported code, named by the code, so a failure names its language.
        for (const QString &code : S::supportedCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyTextHasGlyphs()
    {
        QFETCH(QString, code);
        QTranslator table;
        // The table is loaded straight from resources, apart from S::load, so this test checks
        // table contents without switching the app's language.
        QVERIFY(table.load(QStringLiteral(":/i18n/velmora_%1.qm").arg(code)));
        QStringList missing;
        // The font is copied, so setPixelSize leaves the application font alone. A text is checked
        // in both fonts, so a key may be reported twice.
        for (QFont font : {QGuiApplication::font(), QFont(QStringLiteral("Roboto"))}) {
            font.setPixelSize(18);
            // The check itself must see a box: no font here has Phoenician letters.
            QVERIFY(!missingGlyphs(QString::fromUcs4(U"\U00010900"), font).isEmpty());
            for (const char *key : kMessageKeys) {
                // A key without a translation gives an empty text, which lays out no glyphs and is
                // never reported.
                const QString gap = missingGlyphs(table.translate(nullptr, key), font);
                if (!gap.isEmpty())
                    missing << QLatin1String(key) + QStringLiteral(": ") + gap;
            }
        }
        // Every gap across all keys and both fonts goes into one failure message, rather than
        // stopping at the first.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void screens_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : S::supportedCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void screens()
    {
        QFETCH(QString, code);
        // Loaded before the engine exists, so the window's texts evaluate in this language from
        // the start. No retranslate hook is set here.
        S::load(code);

        QQmlApplicationEngine engine;
        engine.load(Screens::windowUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QSize size(480, 760);
        // For example, "1024x768" gives QSize(1024, 768). Anything that does not split into
        // exactly two parts keeps 480x760, and a non-numeric part becomes 0.
        if (const QStringList wh = qEnvironmentVariable("VELMORA_SHOT_SIZE").split(QLatin1Char('x')); wh.size() == 2)
            size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
        window->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The panel is parented to the window's content item, so textOf finds its loadingText
        // under the window.
        QQmlComponent loading(&engine, QUrl(QStringLiteral("qrc:/Velmora/common/LoadingWidget.qml")));
        QScopedPointer<QObject> panel(loading.createWithInitialProperties(
            {{QStringLiteral("parent"), QVariant::fromValue(window->contentItem())},
             {QStringLiteral("width"), size.width()}, {QStringLiteral("height"), 300}}));
        QVERIFY2(panel, qPrintable(loading.errorString()));

        // The QPointer turns null when the dialog object is destroyed; the wait after close relies
        // on this.
        QPointer<QObject> dialog = CommonQml::instance()->showDialogs(
            window->contentItem(), QStringLiteral("BaseDialog"),
            {{QStringLiteral("title"), S::txt_cancellation_btn()},
             {QStringLiteral("content"), S::txt_cancellation_content()},
             {QStringLiteral("dismissible"), false}});
        QVERIFY(dialog);
        // The texts are compared only once the dialog reports itself opened.
        QTRY_VERIFY(dialog->property("opened").toBool());
        Toast::instance()->toast(S::marked());

        QCOMPARE(textOf(window, "baseDialogTitle"), S::txt_cancellation_btn());
        QCOMPARE(textOf(window, "baseDialogContent"), S::txt_cancellation_content());
        QCOMPARE(textOf(window, "baseDialogCancel"), S::Cancel());
        QCOMPARE(textOf(window, "baseDialogConfirm"), S::comfirm());
        QCOMPARE(textOf(window, "loadingText"), S::loading());
        // QTRY because the toast's text may appear only after the toast call returns.
        QTRY_COMPARE(textOf(window, "toastText"), S::marked());
        QCOMPARE(window->title(), S::appTitle());
        // Catches a table that falls back to English: every other language must translate Cancel.
        if (code != QLatin1String("en"))
            QVERIFY(S::Cancel() != QLatin1String("Cancel"));

        const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
        if (!shots.isEmpty()) {
            QTest::qWait(300); // let the fades finish
            QDir().mkpath(shots);
            QVERIFY(window->grabWindow().save(QDir(shots).filePath(QStringLiteral("language-%1.png").arg(code))));
        }
        if (const int hold = qEnvironmentVariableIntValue("VELMORA_SHOT_HOLD"); hold > 0)
            QTest::qWait(hold);

        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog);
        // Resets the toast so the next row starts without this one's message, before cleanup's
        // verifyClean.
        Toast::instance()->reset();
    }

    void loadingPanel()
    {
        S::load(QStringLiteral("kr"));
        QQmlApplicationEngine engine;
        QQmlComponent loading(&engine, QUrl(QStringLiteral("qrc:/Velmora/common/LoadingWidget.qml")));
        // With no parent, the widget is 800x600. The panel is expected centred at ((800-300)/2,
        // (600-200)/2) = (250, 200).
        QScopedPointer<QObject> widget(loading.createWithInitialProperties(
            {{QStringLiteral("width"), 800}, {QStringLiteral("height"), 600}}));
        QVERIFY2(widget, qPrintable(loading.errorString()));
        auto *root = qobject_cast<QQuickItem *>(widget.data());
        QQuickItem *panel = findItem(root, QStringLiteral("loadingPanel"));
        QQuickItem *spinner = findItem(root, QStringLiteral("loadingSpinner"));
        QQuickItem *text = findItem(root, QStringLiteral("loadingText"));
        QVERIFY(panel && spinner && text);
        QCOMPARE(QRectF(panel->x(), panel->y(), panel->width(), panel->height()), QRectF(250, 200, 300, 200));
        QCOMPARE(spinner->size(), QSizeF(50, 50));
        QCOMPARE(text->property("text").toString(), QStringLiteral("불러오는 중..."));
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 14);
        // The rotation is an animation, not a QQuickItem, so it is found with findChild rather
        // than findItem.
        QObject *turn = widget->findChild<QObject *>(QStringLiteral("loadingTurn"));
        QVERIFY(turn);
        QCOMPARE(turn->property("duration").toInt(), 1200);
        // One full turn per loop: 360 degrees over 1200 ms, repeated without end.
        QCOMPARE(turn->property("to").toReal() - turn->property("from").toReal(), 360.0);
        QCOMPARE(turn->property("loops").toInt(), -1); // Animation.Infinite
    }

    // Texts already on screen follow a language switch, as the root's engine is
    // told to re-evaluate them after every load.
    void switchRetranslatesShownTexts()
    {
        S::load(QStringLiteral("en"));
        QQmlApplicationEngine engine;
        // Set before the load, so every later S::load re-evaluates bindings already on screen
        // through engine.retranslate().
        S::setRetranslateHook([&engine]() { engine.retranslate(); });
        engine.load(Screens::windowUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QPointer<QObject> dialog = CommonQml::instance()->showDialogs(
            window->contentItem(), QStringLiteral("BaseDialog"), {{QStringLiteral("dismissible"), true}});
        QVERIFY(dialog);
        QCOMPARE(textOf(window, "baseDialogCancel"), QStringLiteral("Cancel"));
        QCOMPARE(window->title(), QStringLiteral("Velmora"));

        S::load(QStringLiteral("jp"));
        // Compared straight after the load, without QTRY, so the new texts must be in place by the
        // time S::load returns.
        QCOMPARE(textOf(window, "baseDialogCancel"), QStringLiteral("キャンセル"));
        QCOMPARE(textOf(window, "baseDialogConfirm"), S::comfirm());
        S::load(QStringLiteral("zh_HK"));
        QCOMPARE(textOf(window, "baseDialogCancel"), QStringLiteral("取消"));
        QCOMPARE(textOf(window, "baseDialogConfirm"), QStringLiteral("確認"));

        // A card opened after the switch is built in the new language.
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog);
        S::load(QStringLiteral("de"));
        // The same QPointer is reused for the second dialog, which is created after "de" is
        // loaded.
        dialog = CommonQml::instance()->showDialogs(window->contentItem(), QStringLiteral("BaseDialog"), {});
        QVERIFY(dialog);
        QCOMPARE(textOf(window, "baseDialogConfirm"), QStringLiteral("Bestätigen"));
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog);
    }
};

VELMORA_UI_TEST_MAIN(TstLanguages)
#include "tst_languages.moc"
