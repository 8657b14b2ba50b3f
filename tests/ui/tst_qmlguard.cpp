// The guard of the UI tests sees each kind of QML fault in the log, and only those.
#include "QmlGuard.h"

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QTest>

// The category name "velmora.net" stands for the program's own logging, which the guard must let
// pass even at warning level.
Q_LOGGING_CATEGORY(lcGuardTestNet, "velmora.net")

class TstQmlGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function, so each test below drains what it caused with QmlGuard::take
    // before verifyClean looks at what is left.
    void cleanup() { QmlGuard::verifyClean(); }

    void recordsQmlFaults_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("expected");
        // Each row pairs a snippet with a fragment that must appear in the joined log; "import
        // QtQuick" is prepended when loading, so bare Item and Image resolve.
        QTest::newRow("TypeError") << QByteArray("Item { property var o: ({}); Component.onCompleted: o.f() }")
                                   << QStringLiteral("TypeError");
        QTest::newRow("ReferenceError") << QByteArray("Item { Component.onCompleted: nothing.x = 1 }")
                                        << QStringLiteral("ReferenceError");
        QTest::newRow("binding loop") << QByteArray("Item { width: height + 1; height: width + 1 }")
                                      << QStringLiteral("Binding loop");
        QTest::newRow("unknown property") << QByteArray("Item { nosuch: 1 }") << QStringLiteral("non-existent property");
        QTest::newRow("asset that does not load")
            << QByteArray("Image { source: \"qrc:/Velmora/images/none.png\" }") << QStringLiteral("Cannot open");
        QTest::newRow("console.warn") << QByteArray("Item { Component.onCompleted: console.warn(\"odd\") }")
                                      << QStringLiteral("odd");
    }
    void recordsQmlFaults()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, expected);
        {
            // The engine lives in its own scope so it is torn down before take() reads what was
            // logged.
            QQmlApplicationEngine engine;
            engine.loadData("import QtQuick\n" + qml, QUrl(QStringLiteral("file:///guard/Snippet.qml")));
            // Lets queued events run, so faults reported after loading reach the log while the
            // engine still exists.
            QCoreApplication::processEvents();
        }
        const QStringList problems = QmlGuard::take();
        // The failure message prints everything recorded, so a miss shows what the guard saw
        // instead.
        QVERIFY2(problems.join(QLatin1Char('\n')).contains(expected), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The program's own warnings and QML's log lines are no QML faults.
    void leavesOtherMessages()
    {
        qCWarning(lcGuardTestNet) << "Connection refused";
        qWarning() << "a warning of the program";
        {
            QQmlApplicationEngine engine;
            engine.loadData("import QtQuick\nItem { Component.onCompleted: console.log(\"hello\") }",
                            QUrl(QStringLiteral("file:///guard/Fine.qml")));
        }
        // The lcGuardTestNet warning, the plain qWarning and console.log must all leave take()
        // empty.
        QCOMPARE(QmlGuard::take(), QStringList());
    }
};

VELMORA_UI_TEST_MAIN(TstQmlGuard)
#include "tst_qmlguard.moc"
