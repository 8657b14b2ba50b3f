// The table of screens: every entry loads in the real window, and the choices that
// cross the QML/C++ line are named, not counted.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "LibraryFixture.h"
#include "QuickItems.h"
#include "text/S.h"
#include "ui/shell/RouteUtils.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

using namespace LibraryFixture;

class TstScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *stackView() const { return findItem(m_window->contentItem(), QStringLiteral("stack")); }
    QQuickItem *currentPage() const { return stackView()->property("currentItem").value<QQuickItem *>(); }
    // Popups (menus, the chooser) are found too: the overlay is an item of the window's content.
    QQuickItem *find(const QString &name) const { return findItem(m_window->contentItem(), name); }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible() && item->width() > 0);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Shows a screen by its name and waits until the window shows its QML file.
    void show(Screen screen)
    {
        RouteUtils::instance()->pushRePage(Screens::name(screen));
        const QUrl url = Screens::url(screen);
        QTRY_VERIFY_WITH_TIMEOUT(currentPage() && qmlContext(currentPage())->baseUrl() == url
                                     && !stackView()->property("busy").toBool(),
                                 5000);
    }

private Q_SLOTS:
    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        S::load(QStringLiteral("en"));
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->load(Screens::windowUrl());
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        m_window->resize(800, 640);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        m_engine.reset();
        m_window = nullptr;
        DbHelper::resetForTests();
        S::load(QStringLiteral("en"));
        delete m_profile;
        m_profile = nullptr;
        QmlGuard::verifyClean();
    }

    void everyEntryLoads_data()
    {
        QTest::addColumn<int>("screen");
        for (const Screens::Entry &e : Screens::kTable)
            QTest::newRow(e.name) << int(e.screen);
    }
    void everyEntryLoads()
    {
        QFETCH(int, screen);
        const Screen s = Screen(screen);
        show(s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(RouteUtils::instance()->stack(), QStringList{Screens::name(s)});
        QCOMPARE(RouteUtils::urlFor(Screens::name(s)), Screens::url(s));
        QTest::qWait(100); // what the screen does once shown (reads, timers) may still warn
    }

    // The row menu and the import chooser, through their real controls: each entry is the
    // one C++ names, wherever it stands in the menu.
    void namedEntriesOnScreen()
    {
        addExam(QStringLiteral("A"));
        show(Screen::MainPage);
        if (QTest::currentTestFailed())
            return;
        QQuickItem *list = find(QStringLiteral("examList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 1);

        QQuickItem *menuButton = nullptr;
        QTRY_VERIFY((menuButton = find(QStringLiteral("examRowMenu0"))));
        click(menuButton);
        click(find(QStringLiteral("menuPausedSessions")));
        QTRY_COMPARE(RouteUtils::instance()->stack(), (QStringList{QStringLiteral("MainPage"), QStringLiteral("MainPage")}));
        QTRY_VERIFY(!stackView()->property("busy").toBool());
        QQuickItem *filtered = currentPage();
        QCOMPARE(filtered->property("uniquecode").toString(), QStringLiteral("A"));
        QCOMPARE(findItem(filtered, QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 1);

        click(findItem(filtered, QStringLiteral("mainAddButton")));
        QQuickItem *download = nullptr;
        QTRY_VERIFY((download = find(QStringLiteral("bottomSheetEntry0"))));
        QCOMPARE(download->property("text").toString(), S::download_with_url());
        click(download);
        QTRY_COMPARE(RouteUtils::instance()->current(), QStringLiteral("ImportPage"));
    }

    // Every screen in English and Japanese, saved as PNG files into $VELMORA_SCREENSHOTS.
    void screenshots()
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        QDir().mkpath(out);
        for (const char *code : {"A-100", "B-200"}) {
            addExam(QString::fromLatin1(code));
            addAttempt(QString::fromLatin1(code), true, 20, 0, 5);
            addAttempt(QString::fromLatin1(code), false, 20, 3);
        }
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("jp")}) {
            S::load(lang);
            for (const Screens::Entry &e : Screens::kTable) {
                show(e.screen);
                if (QTest::currentTestFailed())
                    return;
                QTest::qWait(600);
                const QString file = QDir(out).filePath(lang + QLatin1Char('-') + QLatin1String(e.name) + QStringLiteral(".png"));
                QVERIFY(m_window->grabWindow().save(file));
                // The local import's file dialog would outlive its page: answer it as the user would.
                if (QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("importFileDialog")))
                    QMetaObject::invokeMethod(dialog, "reject");
            }
        }
    }
};

VELMORA_UI_TEST_MAIN(TstScreens)
#include "tst_screens.moc"
