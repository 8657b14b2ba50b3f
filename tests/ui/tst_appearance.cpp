// The theme and the text size through the real controls: the menu's theme choices, the
// system's scheme followed on "System", the size shortcuts pressed on the window, and both
// kept in the preferences for the next start.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "LibraryFixture.h"
#include "QuickItems.h"
#include "text/S.h"
#include "ui/common/TextScale.h"
#include "ui/common/ThemeChoice.h"
#include "ui/common/UlkColors.h"
#include "ui/shell/RouteUtils.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QTest>

using namespace LibraryFixture;

class TstAppearance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_profile;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name) const { return findItem(m_window, name); }

    // What the next start reads: the preferences file itself, not the process's copy.
    QVariant stored(const QString &key) const
    {
        Global::prefs().sync();
        return QSettings(m_profile.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat).value(key);
    }

    void chooseTheme(const QString &entry)
    {
        clickItem(find(QStringLiteral("mainMenuButton")));
        QVERIFY(openedPopup(m_window, QStringLiteral("myDrawer")));
        clickItem(find(entry));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!drawer()->property("visible").toBool());
    }

    QObject *drawer() const { return m_window->findChild<QObject *>(QStringLiteral("myDrawer")); }

    QColor pageGround() const
    {
        return currentPage(m_window)->property("background").value<QQuickItem *>()->property("color").value<QColor>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        useProfile(m_profile.path());
        S::load(QStringLiteral("en"));
        addExam(QStringLiteral("A-100"));
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, QSize(1024, 720));
        QVERIFY(m_window);
        // The shortcuts answer while a window of the application is active, as a person's is.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        RouteUtils::instance()->pushRePage(QStringLiteral("MainPage"));
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("mainpage"));
    }
    void cleanupTestCase()
    {
        m_engine.reset();
        DbHelper::resetForTests();
    }
    void cleanup() { QmlGuard::verifyClean(); }

    void themeThroughTheMenu()
    {
        QCOMPARE(ThemeChoice::instance()->mode(), ThemeChoice::System);
        QVERIFY(!ThemeChoice::instance()->dark()); // the offscreen platform's palette is light
        const QColor lightGround = UlkColors::light().background, darkGround = UlkColors::dark().background;
        QCOMPARE(pageGround(), lightGround);

        chooseTheme(QStringLiteral("drawerThemeDark"));
        QCOMPARE(ThemeChoice::instance()->mode(), ThemeChoice::Dark);
        QCOMPARE(UlkColors::instance()->background(), darkGround);
        QTRY_COMPARE(m_window->color(), darkGround);
        QTRY_COMPARE(pageGround(), darkGround); // Material's own ground follows the theme
        QCOMPARE(find(QStringLiteral("mainTitle"))->property("color").value<QColor>(), UlkColors::dark().onPrimary);
        QCOMPARE(stored(QStringLiteral("theme")).toString(), QStringLiteral("dark"));

        clickItem(find(QStringLiteral("mainMenuButton")));
        QVERIFY(openedPopup(m_window, QStringLiteral("myDrawer")));
        QVERIFY(find(QStringLiteral("drawerThemeDark"))->property("checked").toBool());
        QVERIFY(!find(QStringLiteral("drawerThemeSystem"))->property("checked").toBool());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!drawer()->property("visible").toBool());

        chooseTheme(QStringLiteral("drawerThemeLight"));
        QTRY_COMPARE(pageGround(), lightGround);
        QCOMPARE(stored(QStringLiteral("theme")).toString(), QStringLiteral("light"));

        // "System" follows the platform's palette, also when it changes while running.
        chooseTheme(QStringLiteral("drawerThemeSystem"));
        QVERIFY(!ThemeChoice::instance()->dark());
        const QPalette before = QGuiApplication::palette();
        QPalette night = before;
        night.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QGuiApplication::setPalette(night);
        QTRY_VERIFY(ThemeChoice::instance()->dark());
        QTRY_COMPARE(pageGround(), darkGround);
        QGuiApplication::setPalette(before);
        QTRY_VERIFY(!ThemeChoice::instance()->dark());
        QCOMPARE(stored(QStringLiteral("theme")).toString(), QStringLiteral("system"));

        // A light choice stays light whatever the platform does.
        chooseTheme(QStringLiteral("drawerThemeLight"));
        QGuiApplication::setPalette(night);
        QTest::qWait(50);
        QVERIFY(!ThemeChoice::instance()->dark());
        QGuiApplication::setPalette(before);

        // The next start takes the kept choice.
        Global::prefs().setValue(QStringLiteral("theme"), QStringLiteral("dark"));
        ThemeChoice::instance()->load();
        QCOMPARE(ThemeChoice::instance()->mode(), ThemeChoice::Dark);
        QTRY_COMPARE(pageGround(), darkGround);
        chooseTheme(QStringLiteral("drawerThemeSystem"));
        QTRY_COMPARE(pageGround(), lightGround);
    }

    void textSizeByKeys()
    {
        QQuickItem *title = find(QStringLiteral("mainTitle"));
        QVERIFY(title);
        const auto titleSize = [&] { return title->property("font").value<QFont>().pixelSize(); };
        QCOMPARE(TextScale::instance()->percent(), 100);
        QCOMPARE(titleSize(), 20);

        struct Step { Qt::Key key; int percent; };
        const Step steps[] = {{Qt::Key_Plus, 110}, {Qt::Key_Equal, 125}, {Qt::Key_Plus, 150}, {Qt::Key_Minus, 125},
                              {Qt::Key_0, 100}, {Qt::Key_Minus, 90}, {Qt::Key_Minus, 75}, {Qt::Key_Minus, 75},
                              {Qt::Key_0, 100}};
        for (const Step &s : steps) {
            QTest::keyClick(m_window, s.key, Qt::ControlModifier);
            QCOMPARE(TextScale::instance()->percent(), s.percent);
            QCOMPARE(titleSize(), qRound(20 * s.percent / 100.0));
        }
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(m_window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(TextScale::instance()->percent(), 200); // the largest step, however often pressed
        QCOMPARE(titleSize(), 40);

        // Also with a dialog open: the shortcuts belong to the whole application.
        clickItem(find(QStringLiteral("mainMenuButton")));
        QVERIFY(openedPopup(m_window, QStringLiteral("myDrawer")));
        QTest::keyClick(m_window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(TextScale::instance()->percent(), 175);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!drawer()->property("visible").toBool());
        QCOMPARE(stored(QStringLiteral("textScale")).toInt(), 175);

        // The next start takes the kept size; what a hand edited into the file is brought to a step.
        Global::prefs().setValue(QStringLiteral("textScale"), 149);
        TextScale::instance()->load();
        QCOMPARE(TextScale::instance()->percent(), 150);
        QCOMPARE(titleSize(), 30);
        Global::prefs().setValue(QStringLiteral("textScale"), 900);
        TextScale::instance()->load();
        QCOMPARE(TextScale::instance()->percent(), 200);
        QTest::keyClick(m_window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(titleSize(), 20);
    }

    // The menu with its theme choices, light and dark, at 100 % and 200 %, for looking at
    // (set VELMORA_SCREENSHOTS to a folder).
    void screenshots()
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        QDir().mkpath(out);
        for (const ThemeChoice::Mode mode : {ThemeChoice::Light, ThemeChoice::Dark}) {
            for (const int percent : {100, 200}) {
                ThemeChoice::instance()->setMode(mode);
                TextScale::instance()->setPercent(percent);
                clickItem(find(QStringLiteral("mainMenuButton")));
                QVERIFY(openedPopup(m_window, QStringLiteral("myDrawer")));
                QVERIFY(saveScreenshot(m_window, out, QStringLiteral("drawer-%1-%2").arg(int(mode)).arg(percent)));
                QTest::keyClick(m_window, Qt::Key_Escape);
                QTRY_VERIFY(!drawer()->property("visible").toBool());
            }
        }
        ThemeChoice::instance()->setMode(ThemeChoice::System);
        TextScale::instance()->setPercent(100);
    }
};

VELMORA_UI_TEST_MAIN(TstAppearance)
#include "tst_appearance.moc"
