// The toast: its display time, fades and the one overlay entry, on a manual clock,
// and its card in the real root window.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "QuickItems.h"
#include "app/Global.h"
#include "ui/shell/Screens.h"
#include "ui/shell/Toast.h"
#include "ui/common/UlkColors.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The toast as the user sees it at one moment.
struct Seen
{
    bool entry;
    bool showing;
    QString message;
};

Seen seen()
{
    Toast *t = Toast::instance();
    return {t->active(), t->showing(), t->message()};
}

} // namespace

class TstToast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }
    void init() { Toast::instance()->setManualClock(true); }
    void cleanup()
    {
        Toast::instance()->reset();
        Toast::instance()->setManualClock(false);
        QmlGuard::verifyClean();
    }

    void oneToastLifetime()
    {
        Toast *t = Toast::instance();
        QVERIFY(!t->active());
        t->toast(QStringLiteral("Marked"));
        QCOMPARE(seen().entry, true);
        QCOMPARE(seen().showing, true);
        QCOMPARE(seen().message, QStringLiteral("Marked"));
        QCOMPARE(t->showTime(), 1000);
        QCOMPARE(t->fadeInTime(), 100);
        QCOMPARE(t->fadeOutTime(), 400);

        t->advance(999);
        QVERIFY(seen().showing);
        t->advance(1); // 1000 ms: the fade-out starts, the entry stays
        QVERIFY(!seen().showing);
        QVERIFY(seen().entry);
        t->advance(399);
        QVERIFY(seen().entry);
        t->advance(1); // 1400 ms: the entry is gone
        QVERIFY(!seen().entry);
    }

    void secondToastRestartsTheTime()
    {
        Toast *t = Toast::instance();
        t->toast(QStringLiteral("Marked"));
        t->advance(500);
        t->toast(QStringLiteral("Mark removed"));
        QCOMPARE(seen().message, QStringLiteral("Mark removed")); // replaced at once
        t->advance(500);  // the first call's time is up, but the second restarted it
        QVERIFY(seen().showing);
        t->advance(499);
        QVERIFY(seen().showing);
        t->advance(1);    // 1000 ms after the second call
        QVERIFY(!seen().showing);
        t->advance(400);
        QVERIFY(!seen().entry);
    }

    // A toast started while the previous one fades out keeps its own full time:
    // the earlier fade-out must not take the entry away at 1400 ms.
    void toastDuringFadeOut()
    {
        Toast *t = Toast::instance();
        t->toast(QStringLiteral("Marked"));
        t->advance(1200); // fading since 1000, its removal was due at 1400
        QVERIFY(!seen().showing);
        t->toast(QStringLiteral("Mark removed"));
        QVERIFY(seen().showing);
        t->advance(200);  // 1400
        QVERIFY(seen().entry);
        QVERIFY(seen().showing);
        QCOMPARE(seen().message, QStringLiteral("Mark removed"));
        t->advance(799);  // 2199
        QVERIFY(seen().showing);
        t->advance(1);    // 2200: its own time is up
        QVERIFY(!seen().showing);
        QVERIFY(seen().entry);
        t->advance(400);
        QVERIFY(!seen().entry);
    }

    void oneLongStepRunsEverythingDue()
    {
        Toast *t = Toast::instance();
        t->toast(QStringLiteral("x"));
        t->advance(60'000);
        QVERIFY(!seen().entry);
        QVERIFY(!seen().showing);
        t->toast(QStringLiteral("y")); // and the entry comes back for the next toast
        QVERIFY(seen().entry);
    }

    void positions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<qreal>("distance");
        QTest::newRow("top") << int(Toast::top) << 200.0;
        QTest::newRow("center") << int(Toast::center) << 320.0;
        QTest::newRow("bottom") << int(Toast::bottom) << 600.0;
    }
    void positions()
    {
        QFETCH(int, position);
        QFETCH(qreal, distance);
        QCOMPARE(Toast::distanceFromTop(Toast::ToastPostion(position), 800), distance);
    }

    void cardInTheRootWindow()
    {
        QTemporaryDir profile;
        Global::configure({}, profile.path());
        QQmlApplicationEngine engine;
        engine.load(Screens::windowUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        window->resize(400, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QVERIFY(!findItem(window->contentItem(), QStringLiteral("toastCard")));
        Toast *t = Toast::instance();
        t->toast(QStringLiteral("Marked"));
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = findItem(window->contentItem(), QStringLiteral("toastCard"))));
        auto *text = findItem(card, QStringLiteral("toastText"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), QStringLiteral("Marked"));
        // Drawn in the palette's toast roles, readable in either theme.
        QCOMPARE(text->property("color").value<QColor>(), UlkColors::instance()->toastText());
        QCOMPARE(card->property("color").value<QColor>(), UlkColors::instance()->toastBackground());
        QCOMPARE(card->property("color").value<QColor>().alpha(), 50); // the light set: black at alpha 50
        QCOMPARE(card->y(), 600.0); // three quarters of the height
        QCOMPARE(card->width(), text->width() + 40);
        QTRY_COMPARE(card->opacity(), 1.0);

        // Draw it above the screens, for a look.
        const QImage shot = window->grabWindow();
        QVERIFY(!shot.isNull());

        t->toast(QStringLiteral("Mark removed"));
        QCOMPARE(findItem(window->contentItem(), QStringLiteral("toastCard")), card); // the same entry
        QCOMPARE(text->property("text").toString(), QStringLiteral("Mark removed"));

        t->advance(1000);
        QTRY_COMPARE(card->opacity(), 0.0);
        QVERIFY(findItem(window->contentItem(), QStringLiteral("toastCard")));
        t->advance(400);
        QTRY_VERIFY(!findItem(window->contentItem(), QStringLiteral("toastCard")));
    }

    void realClock()
    {
        Toast *t = Toast::instance();
        t->setManualClock(false);
        QElapsedTimer elapsed;
        elapsed.start();
        t->toast(QStringLiteral("Marked"));
        QTRY_VERIFY_WITH_TIMEOUT(!t->showing(), 3000);
        QVERIFY(elapsed.elapsed() >= 1000);
        QVERIFY(t->active());
        QTRY_VERIFY_WITH_TIMEOUT(!t->active(), 3000);
        QVERIFY(elapsed.elapsed() >= 1400);
    }
};

VELMORA_UI_TEST_MAIN(TstToast)
#include "tst_toast.moc"
