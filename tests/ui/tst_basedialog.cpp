// The confirmation card opened with Common.showDialogs from QML: its texts and
// which user actions close it.
#include <QtQml/QQmlExtensionPlugin>
// Brings the statically linked Velmora QML module into the binary, so the `import Velmora` line in
// kHost resolves.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "QuickItems.h"
#include "text/S.h"
#include "ui/common/TextScale.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

namespace {

// A window whose page opens cards the way the account screens do.
const char *kHost = R"(
import QtQuick
import QtQuick.Controls
import Velmora

ApplicationWindow {
    width: 400
    height: 640
    visible: true
    property int confirms: 0
    property bool openAtConfirm: false
    property var dialog: null

    Item {
        id: page
        objectName: "page"
        anchors.fill: parent
    }

    Component {
        id: cardComponent
        BaseDialog { title: "From a component" }
    }
    function showComponent() {
        dialog = Common.showDialogs(page, cardComponent, { content: "Given" })
        return dialog
    }

    function show(title, content, dismissible, withAction) {
        const props = { title: title, content: content, dismissible: dismissible }
        if (withAction)
            props.confirmAction = function() { confirms += 1; openAtConfirm = dialog.opened }
        dialog = Common.showDialogs(page, "BaseDialog", props)
        return dialog
    }
}
)";

// Maps the item's midpoint to scene coordinates and rounds it to whole pixels, the form QTest
// mouse clicks on the window take. For example, an 80x40 item whose top-left is at scene (100,
// 200) gives (140, 220).
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// One engine and window are built once in initTestCase and shared by every test function. Each
// test opens a card through the window's QML functions, checks it, and waits until the card is
// destroyed.
class TstBaseDialog : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine *m_engine = nullptr;
    // The engine's first root object; the engine owns it.
    QQuickWindow *m_window = nullptr;

    // Calls the QML `show` function and turns its `var` result into a QObject pointer. The pointer
    // is null if the call fails or the result is not an object.
    QObject *show(const QString &title, const QString &content, bool dismissible, bool withAction)
    {
        QVariant dialog;
        // All arguments and the return value go as QVariant because the QML function's parameters
        // and return are untyped JavaScript values.
        QMetaObject::invokeMethod(m_window, "show", Q_RETURN_ARG(QVariant, dialog), Q_ARG(QVariant, title),
                                  Q_ARG(QVariant, content), Q_ARG(QVariant, dismissible), Q_ARG(QVariant, withAction));
        return dialog.value<QObject *>();
    }

    // Popups live in the window's overlay, under the root item.
    QQuickItem *item(const char *name)
    {
        QQuickItem *found = findItem(m_window->contentItem(), QLatin1String(name));
        // The warning names the object name the lookup missed, so a failing check points to the
        // QML item.
        if (!found)
            qWarning("no item named %s", name);
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before the engine loads any QML, since Qt Quick Controls fixes its style when
        // it is first imported.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // The card's texts are compared against English strings, so the English set is loaded
        // first.
        S::load(QStringLiteral("en"));
        // Parented to the test object, so it is deleted with it and takes the window along.
        m_engine = new QQmlApplicationEngine(this);
        m_engine->loadData(QByteArray(kHost));
        // loadData leaves no root objects when the QML fails to compile.
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        // Clicks and sizes are only meaningful once the window is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // QtTest runs this after every test function, once per data row for data-driven ones.
    void cleanup() { QmlGuard::verifyClean(); }
    void init()
    {
        // closing increments `confirms` and sets `openAtConfirm`, so both are zeroed before every
        // row.
        m_window->setProperty("confirms", 0);
        m_window->setProperty("openAtConfirm", false);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QString>("shownContent");
        QTest::newRow("given") << "Reset Password" << "Sent." << "Reset Password" << "Sent.";
        // An empty title or content falls back to a placeholder text rather than an empty label.
        QTest::newRow("empty title") << "" << "Sent." << "Title" << "Sent.";
        QTest::newRow("empty content") << "Reset Password" << "" << "Reset Password" << "Content";
    }
    void texts()
    {
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(QString, shownTitle);
        QFETCH(QString, shownContent);
        // A QPointer becomes null when the card is destroyed, which is what `QTRY_VERIFY(!dialog)`
        // waits for.
        QPointer<QObject> dialog = show(title, content, true, false);
        QVERIFY(dialog);
        // `opened` turns true only after the open transition, so it is polled rather than read
        // once.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(item("baseDialogTitle"));
        QCOMPARE(item("baseDialogTitle")->property("text").toString(), shownTitle);
        QCOMPARE(item("baseDialogContent")->property("text").toString(), shownContent);
        QCOMPARE(item("baseDialogCancel")->property("text").toString(), QStringLiteral("Cancel"));
        // Expected exactly as the English texts spell it.
        QCOMPARE(item("baseDialogConfirm")->property("text").toString(), QStringLiteral("Comfirm"));
        QQuickItem *card = item("baseDialogCard");
        // 86% of the 400-pixel window width: 344.
        QCOMPARE(card->width(), 400 * 0.86);
        // The fixed height at 100% text scale; growsWithTheTextSize relies on it as the baseline.
        QCOMPARE(card->height(), 186.0);
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog); // a card opened by showDialogs goes away once closed
    }

    // At the largest text size the card grows to hold its words and its two choices whole.
    void growsWithTheTextSize()
    {
        // Twice the normal text size. It is set back to 100 at the end so later tests measure at
        // normal scale.
        TextScale::instance()->setPercent(200);
        QPointer<QObject> dialog = show(QStringLiteral("Reset Password"),
                                        QStringLiteral("A message has been sent to your address; follow it to choose a new password."),
                                        true, false);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickItem *card = item("baseDialogCard");
        QVERIFY(card->height() > 186.0);
        // The card and each part are compared in scene coordinates, so nesting inside the card
        // doesn't skew the containment check.
        const QRectF inside = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        for (const char *name : {"baseDialogTitle", "baseDialogContent", "baseDialogCancel", "baseDialogConfirm"}) {
            QQuickItem *part = item(name);
            QVERIFY2(inside.contains(part->mapRectToScene(QRectF(0, 0, part->width(), part->height()))), name);
            // The QVERIFY2 message is the part's name, so a failure tells which text or button
            // overflowed.
            QVERIFY2(!part->property("truncated").toBool(), name);
        }
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog);
        TextScale::instance()->setPercent(100);
    }

    // Passes a Component instead of a type name. The title comes from the component's own binding,
    // and the content from the properties given to showDialogs.
    void showsAComponent()
    {
        QVariant result;
        QMetaObject::invokeMethod(m_window, "showComponent", Q_RETURN_ARG(QVariant, result));
        QPointer<QObject> dialog = result.value<QObject *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(item("baseDialogTitle")->property("text").toString(), QStringLiteral("From a component"));
        QCOMPARE(item("baseDialogContent")->property("text").toString(), QStringLiteral("Given"));
        QTest::keyClick(m_window, Qt::Key_Escape); // dismissible by default
        QTRY_VERIFY(!dialog);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("confirms");
        QTest::newRow("dismissible, tap outside the card") << true << true << "outside" << true << 0;
        QTest::newRow("fixed, tap outside the card") << false << true << "outside" << false << 0;
        QTest::newRow("dismissible, tap on the card") << true << true << "card" << true << 0;
        QTest::newRow("fixed, tap on the card") << false << true << "card" << false << 0;
        QTest::newRow("dismissible, Escape") << true << true << "escape" << true << 0;
        // A card that is not dismissible still closes on Escape, which acts as Cancel. The back
        // key, by contrast, leaves it open.
        QTest::newRow("fixed, Escape (as Cancel)") << false << true << "escape" << true << 0;
        QTest::newRow("dismissible, back key") << true << true << "back" << true << 0;
        QTest::newRow("fixed, back key") << false << true << "back" << false << 0;
        QTest::newRow("fixed, Cancel") << false << true << "cancel" << true << 0;
        QTest::newRow("dismissible, Cancel") << true << true << "cancel" << true << 0;
        // Only a confirm with an action counts; without an action, Confirm just closes the card.
        QTest::newRow("fixed, Comfirm with an action") << false << true << "confirm" << true << 1;
        QTest::newRow("dismissible, Comfirm without an action") << true << false << "confirm" << true << 0;
    }
    void closing()
    {
        QFETCH(bool, dismissible);
        QFETCH(bool, withAction);
        QFETCH(QString, action);
        QFETCH(bool, closes);
        QFETCH(int, confirms);

        QPointer<QObject> dialog = show(QStringLiteral("Account cancellation"), QStringLiteral("Sure?"), dismissible,
                                        withAction);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());

        QQuickItem *card = item("baseDialogCard");
        QVERIFY(card);
        // (5, 5) is near the window's top-left corner, outside the card.
        if (action == QLatin1String("outside"))
            QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5));
        else if (action == QLatin1String("card"))
            QTest::mouseClick(m_window, Qt::LeftButton, {},
                              card->mapToScene(QPointF(card->width() - 10, 10)).toPoint());
        else if (action == QLatin1String("escape"))
            QTest::keyClick(m_window, Qt::Key_Escape);
        else if (action == QLatin1String("back"))
            QTest::keyClick(m_window, Qt::Key_Back);
        else if (action == QLatin1String("cancel"))
            QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(item("baseDialogCancel")));
        else if (action == QLatin1String("confirm"))
            QTest::mouseClick(m_window, Qt::LeftButton, {}, centreOf(item("baseDialogConfirm")));

        if (closes) {
            QTRY_VERIFY(!dialog);
        } else {
            // A card that stays open gives no event to wait for, so the test waits a fixed time
            // and then checks it is still open.
            QTest::qWait(300); // longer than the close transition
            QVERIFY(dialog);
            QVERIFY(dialog->property("opened").toBool());
        }
        QCOMPARE(m_window->property("confirms").toInt(), confirms);
        // `openAtConfirm` was copied from `dialog.opened` inside the action, so true means the
        // card was still open when the action ran.
        if (confirms)
            QVERIFY(m_window->property("openAtConfirm").toBool()); // the action ran before the card closed

        // Rows where the card stays open close it here, so the next row starts with no card on the
        // page.
        if (dialog) {
            QMetaObject::invokeMethod(dialog, "close");
            QTRY_VERIFY(!dialog);
        }
    }
};

VELMORA_UI_TEST_MAIN(TstBaseDialog)
#include "tst_basedialog.moc"
