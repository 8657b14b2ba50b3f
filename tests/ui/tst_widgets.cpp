// The shared pieces of the look: the embedded icon set and the round picture.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"
#include "QuickItems.h"

#include "ui/common/AssetImage.h"
#include "ui/common/Icons.h"
#include "ui/common/RoundImage.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QTest>
#include <QtMath>

class TstWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QmlGuard::verifyClean(); }

    // The font comes from the program's resources, and it draws every icon the screens name.
    void everyIconIsInTheEmbeddedFont()
    {
        QVERIFY2(!Icons::family().isEmpty(), "the icon font is not in the resources");
        QFont font(Icons::family());
        font.setPixelSize(24);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), Icons::family());
        for (const QString &name : Icons::names()) {
            const QString glyph = Icons::glyphOf(name);
            QCOMPARE(glyph.size(), 1);
            QVERIFY2(raw.supportsCharacter(glyph.at(0)), qPrintable(name));
        }
        QVERIFY(Icons::glyphOf(QStringLiteral("no_such_icon")).isEmpty());
    }

    // An icon is one square of its size; a misspelt name is a QML warning, not a blank.
    void iconComponent()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Velmora\nItem { property Item good: Icon { name: \"delete\"; size: 18 }\n"
                          "property Item bad: Icon { name: \"delte\" } }",
                          QUrl(QStringLiteral("file:///icons/Icons.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *good = root->property("good").value<QQuickItem *>();
        QCOMPARE(good->implicitWidth(), 18.0);
        QCOMPARE(good->childItems().first()->property("text").toString(), Icons::glyphOf(QStringLiteral("delete")));
        const QStringList problems = QmlGuard::take();
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().contains(QLatin1String("unknown icon delte")));
    }

    // The picture is cut to a true circle with a smooth edge, not to a polygon: the logo's
    // transparent margin is left out, so the circle is full right up to its edge.
    void roundImageIsRound()
    {
        RoundImage image;
        image.setSource(QUrl(QStringLiteral("qrc:/Velmora/images/logo.png")));
        QVERIFY(image.ready());
        image.setSize(QSizeF(100, 100));
        // Painted with a margin of 10 around it, so that the circle's outside is on the canvas.
        QImage canvas(120, 120, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            painter.translate(10, 10);
            image.paint(&painter);
        }
        int partial = 0;
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const qreal a = qDegreesToRadians(qreal(degrees));
            const auto at = [&](qreal r) { return canvas.pixelColor(int(60 + r * qCos(a)), int(60 + r * qSin(a))).alpha(); };
            QVERIFY2(at(48.5) == 255, qPrintable(QStringLiteral("inside at %1°").arg(degrees)));
            QVERIFY2(at(51.5) == 0, qPrintable(QStringLiteral("outside at %1°").arg(degrees)));
            for (qreal r = 49; r < 51; r += 0.25) {
                const int alpha = at(r);
                partial += alpha > 0 && alpha < 255;
            }
        }
        QVERIFY2(partial > 20, "the edge is not smoothed");
        QCOMPARE(canvas.pixelColor(14, 14).alpha(), 0); // the square's corner
    }

    // The splash's logo: painted whole at the first paint, even while its reading is still
    // under way (the paint waits for it), fitted to the item; a missing asset says so.
    void assetImageIsInItsFirstPaint()
    {
        AssetImage image;
        image.setSource(QUrl(QStringLiteral("qrc:/Velmora/images/logo.png")));
        image.setSize(QSizeF(100, 60)); // wider than tall: fitted to the height, centred
        QImage canvas(100, 60, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            image.paint(&painter);
        }
        QCOMPARE(canvas.pixelColor(50, 30).alpha(), 255); // the logo's middle
        QCOMPARE(canvas.pixelColor(10, 30).alpha(), 0); // left of the 60 x 60 square
        QCOMPARE(canvas.pixelColor(90, 30).alpha(), 0);
        QTRY_VERIFY(image.ready()); // the reading reports back on the event loop

        AssetImage missing;
        missing.setSource(QUrl(QStringLiteral("qrc:/Velmora/images/no-such.png")));
        QStringList problems;
        QTRY_VERIFY((problems += QmlGuard::take(), !problems.isEmpty())); // reported when the reading ends
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(QLatin1String("Cannot open: qrc:/Velmora/images/no-such.png")),
                 qPrintable(problems.first()));
        QVERIFY(!missing.ready());
    }
};

VELMORA_UI_TEST_MAIN(TstWidgets)
#include "tst_widgets.moc"
