// The screens by keyboard alone: the menu and the import chooser, the home lists, the
// forms' first fields, Escape on dialogs and on screens with a way back, and a focus
// that shows wherever it is.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "LibraryFixture.h"
#include "QuickItems.h"
#include "text/S.h"
#include "ui/common/CommonQml.h"
#include "ui/shell/RouteUtils.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

using namespace LibraryFixture;

class TstKeyboard : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name) const { return findItem(m_window, name); }
    QQuickItem *focused() const { return m_window->activeFocusItem(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(m_window, k, modifiers); }

    // The window, settled on `screen` (pushed over the screens before it, the last one on top).
    bool open(const QStringList &screens, QSize size = QSize(800, 600))
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, size);
        if (!m_window)
            return false;
        RouteUtils::instance()->pushRePage(screens.first());
        for (const QString &s : screens.mid(1))
            RouteUtils::instance()->pushPage(s);
        return QTest::qWaitFor([&]() { return !settledPage(m_window).isEmpty() && RouteUtils::instance()->current() == screens.last(); });
    }

    // Whether an item shows the ring of the keyboard focus.
    static bool ringShown(QQuickItem *item)
    {
        QQuickItem *ring = findItem(item, QStringLiteral("focusRing"));
        return ring && ring->isVisible();
    }

private Q_SLOTS:
    void initTestCase() { S::load(QStringLiteral("en")); }
    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
    }
    void cleanup()
    {
        m_engine.reset();
        m_window = nullptr;
        DbHelper::resetForTests();
        delete m_profile;
        QmlGuard::verifyClean();
    }

    // The menu: Space on its button opens it on the first entry, arrows and Tab move round
    // the ends, Escape closes it, Return opens an entry.
    void drawerByKeyboard()
    {
        QVERIFY(open({QStringLiteral("MainPage")}));
        QQuickItem *menuButton = find(QStringLiteral("mainMenuButton"));
        menuButton->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ringShown(menuButton));
        key(Qt::Key_Space);
        QObject *drawer = openedPopup(m_window, QStringLiteral("myDrawer"));
        QVERIFY(drawer);
        QTRY_COMPARE(focusedName(), QStringLiteral("drawerExamsList"));
        QVERIFY(ringShown(focused()));
        key(Qt::Key_Up); // round the end to the theme's last choice
        QCOMPARE(focusedName(), QStringLiteral("drawerThemeDark"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("drawerImport"));
        key(Qt::Key_Backtab);
        QCOMPARE(focusedName(), QStringLiteral("drawerTestHistory"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("MainPage"));

        menuButton->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        QVERIFY(openedPopup(m_window, QStringLiteral("myDrawer")));
        QTRY_COMPARE(focusedName(), QStringLiteral("drawerExamsList"));
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Down);
        QCOMPARE(focusedName(), QStringLiteral("drawerLanguage"));
        key(Qt::Key_Return);
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("language"));
        QTRY_COMPARE(focusedName(), QStringLiteral("languageChoice0")); // and the screen takes the keyboard
    }

    // The import chooser: Space on the add button opens it on its first entry; the arrows
    // pass through "Cancel" round the ends; Return on "Cancel" or Escape closes it; Return
    // on "Download with URL" opens that screen with the address field ready for typing.
    void chooserByKeyboard()
    {
        QVERIFY(open({QStringLiteral("MainPage")}));
        QQuickItem *add = find(QStringLiteral("mainAddButton"));
        add->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ringShown(add));
        key(Qt::Key_Space);
        QObject *sheet = openedPopup(m_window, QStringLiteral("bottomSheet"));
        QVERIFY(sheet);
        QTRY_COMPARE(focusedName(), QStringLiteral("bottomSheetEntry0"));
        QVERIFY(ringShown(focused()));
        key(Qt::Key_Down);
        QCOMPARE(focusedName(), QStringLiteral("bottomSheetEntry1"));
        key(Qt::Key_Down);
        QCOMPARE(focusedName(), QStringLiteral("bottomSheetCancel"));
        key(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("bottomSheetEntry0"));
        key(Qt::Key_Up);
        QCOMPARE(focusedName(), QStringLiteral("bottomSheetCancel"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!sheet->property("visible").toBool());

        add->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        QVERIFY(openedPopup(m_window, QStringLiteral("bottomSheet")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("visible").toBool());
        QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("MainPage"));
        // The keyboard is back where it was, and shows there.
        QTRY_COMPARE(focusedName(), QStringLiteral("mainAddButton"));
        QTRY_VERIFY(ringShown(add));

        add->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        QVERIFY(openedPopup(m_window, QStringLiteral("bottomSheet")));
        QTRY_COMPARE(focusedName(), QStringLiteral("bottomSheetEntry0"));
        key(Qt::Key_Return);
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("importpage"));
        QTRY_COMPARE(focusedName(), QStringLiteral("importUrlInput"));
    }

    // The home lists: the list of the tab in view has the keyboard; the arrows, PageUp/Down
    // and Home/End move the current row and keep it in view (End shows the room for the add
    // button too); Return opens the row's menu on its first entry; Delete asks first.
    void homeListKeys()
    {
        for (int i = 0; i < 30; ++i)
            addExam(QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(open({QStringLiteral("MainPage")}, QSize(1280, 800)));
        QQuickItem *list = find(QStringLiteral("examList"));
        QTRY_COMPARE(list->property("count").toInt(), 30);
        QTRY_VERIFY(list->hasActiveFocus());
        const int page = list->property("rowsPerPage").toInt();
        QCOMPARE(page, int(list->height() / 70));
        const auto current = [&]() { return list->property("currentIndex").toInt(); };
        const auto inView = [&](int index) {
            const qreal top = list->property("contentY").toReal();
            return index * 70.0 >= top - 0.5 && (index + 1) * 70.0 <= top + list->height() + 0.5;
        };

        key(Qt::Key_Down);
        QCOMPARE(current(), 0);
        QVERIFY(findItem(list, QStringLiteral("examRow0"))->property("keyCurrent").toBool());
        key(Qt::Key_Down);
        QCOMPARE(current(), 1);
        key(Qt::Key_PageDown);
        QCOMPARE(current(), 1 + page);
        QVERIFY(inView(current()));
        key(Qt::Key_End);
        QCOMPARE(current(), 29);
        QVERIFY(list->property("atYEnd").toBool());
        key(Qt::Key_PageUp);
        QCOMPARE(current(), 29 - page);
        QVERIFY(inView(current()));
        key(Qt::Key_Home);
        QCOMPARE(current(), 0);
        QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        key(Qt::Key_Up);
        QCOMPARE(current(), 0);

        // Return: the row's menu, on its first entry; Escape closes it and the list keeps the keyboard.
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QObject *menu = openedPopup(m_window, QStringLiteral("examRowMenuPopup"));
        QVERIFY(menu);
        QCOMPARE(menu->property("currentIndex").toInt(), 0);
        // The entry the keyboard is on shows the ring, and only that one.
        const auto menuRings = [&]() {
            QStringList on;
            auto *entries = menu->property("contentItem").value<QQuickItem *>();
            for (const char *name : {"menuQuickStart", "menuPausedSessions", "menuHistory", "menuDelete"}) {
                if (ringShown(findItem(entries, QString::fromLatin1(name))))
                    on << QString::fromLatin1(name);
            }
            return on;
        };
        QTRY_COMPARE(menuRings(), QStringList{QStringLiteral("menuQuickStart")});
        key(Qt::Key_Down);
        QTRY_COMPARE(menuRings(), QStringList{QStringLiteral("menuPausedSessions")});
        key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QTRY_VERIFY(list->hasActiveFocus());
        // Space on a row's menu button opens the menu on its first entry too; Escape gives the
        // keyboard back to the button, showing there.
        QQuickItem *menuButton = findItem(list, QStringLiteral("examRowMenu1"));
        menuButton->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        menu = openedPopup(m_window, QStringLiteral("examRowMenuPopup"));
        QVERIFY(menu);
        QTRY_COMPARE(menuRings(), QStringList{QStringLiteral("menuQuickStart")});
        key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QTRY_COMPARE(focusedName(), QStringLiteral("examRowMenu1"));
        QTRY_VERIFY(ringShown(menuButton));
        list->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        menu = openedPopup(m_window, QStringLiteral("examRowMenuPopup"));
        QVERIFY(menu);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return); // "History" of the second row
        QTRY_COMPARE(RouteUtils::instance()->stack().size(), 2);
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("mainpage"));
        QCOMPARE(currentPage(m_window)->property("uniquecode").toString(), QStringLiteral("E28"));
        QQuickItem *historyList = findItem(currentPage(m_window), QStringLiteral("examHistoryWidgetList"));
        QVERIFY(historyList);
        QTRY_VERIFY(historyList->hasActiveFocus());
    }

    // Every stop of the home screen shows the keyboard with exactly one ring, inside the
    // focused control and in sight: the list with and without a current row, then Tab
    // through the rows' buttons, the add button, the app bar and the tabs.
    void homeShowsOneRingAtEveryStop()
    {
        addExam(QStringLiteral("A"));
        addExam(QStringLiteral("B"));
        QVERIFY(open({QStringLiteral("MainPage")}));
        QQuickItem *list = find(QStringLiteral("examList"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QTRY_VERIFY(list->hasActiveFocus());

        const auto checkOneRing = [&](const char *where) {
            QList<QQuickItem *> rings;
            const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
                if (item->objectName() == QLatin1String("focusRing") && item->isVisible())
                    rings << item;
                for (QQuickItem *child : item->childItems())
                    collect(child);
            };
            collect(m_window->contentItem());
            QQuickItem *f = focused();
            QVERIFY2(f, where);
            QVERIFY2(rings.size() == 1, qPrintable(QStringLiteral("%1: %2 rings with the focus on %3 (%4)")
                                                       .arg(QLatin1String(where)).arg(rings.size())
                                                       .arg(f->objectName(), QLatin1String(f->metaObject()->className()))));
            QVERIFY2(f->isAncestorOf(rings.first()), qPrintable(QStringLiteral("%1: the ring is not on %2").arg(QLatin1String(where), f->objectName())));
            // In sight: not on a tab out of view.
            QQuickItem *ring = rings.first();
            const QRectF r = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
            QVERIFY2(QRectF(0, 0, m_window->width(), m_window->height()).contains(r.center()),
                     qPrintable(QStringLiteral("%1: the ring is out of sight").arg(QLatin1String(where))));
        };

        checkOneRing("the list, no current row");
        key(Qt::Key_Down);
        checkOneRing("the list, on a row");

        // Tab from the list through the rows' buttons, the add button, the app bar and the
        // tabs, up to where it enters the list again.
        QList<QQuickItem *> seen;
        bool backInList = false;
        for (int i = 0; i < 20 && !backInList; ++i) {
            key(Qt::Key_Tab);
            backInList = !seen.isEmpty() && (list == focused() || list->isAncestorOf(focused())) && list != seen.last()
                         && !list->isAncestorOf(seen.last());
            if (backInList)
                break;
            seen << focused();
            checkOneRing(qPrintable(QStringLiteral("Tab stop %1 (%2)").arg(i).arg(focusedName())));
            if (QTest::currentTestFailed())
                return;
        }
        for (const char *name : {"examRowMenu0", "examRowMenu1", "mainAddButton", "mainMenuButton", "mainImportButton",
                                 "mainTab0", "mainTab2"})
            QVERIFY2(seen.contains(find(QString::fromLatin1(name))), name);
        // Past the tabs, Tab comes round into the list again.
        QVERIFY2(backInList, qPrintable(QStringLiteral("Tab stays out of the list, last on %1").arg(focusedName())));
        checkOneRing("back in the list");
    }

    // Left and Right move along the tabs, which show their focus on the green bar.
    void tabsByKeyboard()
    {
        QVERIFY(open({QStringLiteral("MainPage")}));
        QQuickItem *first = find(QStringLiteral("mainTab0"));
        first->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ringShown(first));
        key(Qt::Key_Right);
        QCOMPARE(find(QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 1);
        QCOMPARE(focusedName(), QStringLiteral("mainTab1"));
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QCOMPARE(find(QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 2);
        key(Qt::Key_Left);
        QCOMPARE(find(QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 1);
    }

    // Each form opens with its first field ready for typing; Escape takes the way back of
    // its title bar, where it has one.
    void formsFocusAndEscape_data()
    {
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("afterEscape");
        const auto list = [](std::initializer_list<const char *> names) {
            QStringList out;
            for (const char *n : names)
                out << QString::fromLatin1(n);
            return out;
        };
        QTest::newRow("sign-in") << list({"Loginpage"}) << "loginEmailInput" << "Loginpage";
        QTest::newRow("registration") << list({"RegisterPage"}) << "registerEmailInput" << "Loginpage";
        QTest::newRow("registration, second step") << list({"RegisterPage", "RegisterComfirmPage"})
                                                   << "comfirmEmailInput" << "RegisterPage";
        QTest::newRow("password reset") << list({"ResetPwdPage"}) << "resetEmailInput" << "Loginpage";
        QTest::newRow("password change") << list({"MainPage", "MemberCenter", "ChangePWdStep1"})
                                         << "changePwd1PasswordInput" << "MemberCenter";
        QTest::newRow("password change, second step") << list({"MainPage", "MemberCenter", "ChangePWdStep2"})
                                                      << "changePwd2PasswordInput" << "MemberCenter";
        QTest::newRow("account deletion") << list({"MainPage", "MemberCenter", "DeleteAccountpage"})
                                          << "deleteEmailInput" << "DeleteAccountpage";
        QTest::newRow("download with URL") << list({"MainPage", "ImportPage"}) << "importUrlInput" << "ImportPage";
    }
    void formsFocusAndEscape()
    {
        QFETCH(QStringList, screens);
        QFETCH(QString, field);
        QFETCH(QString, afterEscape);
        QVERIFY(open(screens));
        QTRY_COMPARE(focusedName(), field);
        key(Qt::Key_Escape);
        QTRY_COMPARE(RouteUtils::instance()->current(), afterEscape);
        QTRY_VERIFY(!settledPage(m_window).isEmpty());
    }

    // Escape answers a dialog as its "Cancel" does: the confirmation keeps the row, the
    // message closes.
    void escapeClosesDialogs()
    {
        addExam(QStringLiteral("A"));
        QVERIFY(open({QStringLiteral("DownloadfilesPage")}));
        QQuickItem *list = find(QStringLiteral("downloadsList"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QTRY_VERIFY(list->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Delete);
        QObject *dialog = openedPopup(m_window, QStringLiteral("deleteConfirmDialog"));
        QVERIFY(dialog);
        QCOMPARE(focusedName(), QStringLiteral("deleteConfirmDelete"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!shownPopup(m_window, QStringLiteral("deleteConfirmDialog")));
        QTest::qWait(100);
        QCOMPARE(list->property("count").toInt(), 1);

        QPointer<QObject> alert = CommonQml::instance()->showDialogs(
            currentPage(m_window), QStringLiteral("AlertDialog"), {{QStringLiteral("message"), S::txt_login_failed_msg()}});
        QVERIFY(openedPopup(m_window, QStringLiteral("alertDialog")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!alert);
    }


    // A tooltip belongs to its screen: when a key changes the screen, the tooltip of the
    // control under the pointer goes with it (a control's own tooltip and the shared one).
    void tooltipLeavesWithItsScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("hovered");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("keyToLeave");
        QTest::addColumn<QString>("next");
        QTest::newRow("own tooltip, screen replaced") << "RegisterPage" << "registerToLogin" << "registerEmailInput"
                                                     << int(Qt::Key_Escape) << "Loginpage";
        QTest::newRow("shared tooltip, screen pushed") << "MainPage" << "mainAddButton" << "mainImportButton"
                                                      << int(Qt::Key_Space) << "ImportPage";
    }
    void tooltipLeavesWithItsScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, hovered);
        QFETCH(QString, focus);
        QFETCH(int, keyToLeave);
        QFETCH(QString, next);
        QVERIFY(open({screen}));
        // The tooltips on screen: a popup shows through its item in the window's overlay.
        const auto shownTips = [&]() {
            QSet<QObject *> shown;
            const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                QObject *owner = item->parent();
                if (owner && owner->inherits("QQuickToolTip") && owner->property("visible").toBool())
                    shown.insert(owner);
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(m_window->contentItem());
            return int(shown.size());
        };
        QQuickItem *control = find(hovered);
        QVERIFY(control);
        control->setProperty("hoverEnabled", true);
        QTest::mouseMove(m_window, centreOf(control));
        QTRY_VERIFY(control->property("hovered").toBool());
        QTRY_COMPARE(shownTips(), 1);

        find(focus)->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key(keyToLeave));
        QTRY_COMPARE(RouteUtils::instance()->current(), next);
        QTRY_VERIFY(!settledPage(m_window).isEmpty());
        QTRY_COMPARE(shownTips(), 0);
        QTest::qWait(300);
        QCOMPARE(shownTips(), 0);
    }

    // The green main button of a form shows its focus with a dark edge.
    void primaryButtonShowsFocus()
    {
        QVERIFY(open({QStringLiteral("Loginpage")}));
        QQuickItem *button = find(QStringLiteral("loginButton"));
        auto *background = button->property("background").value<QQuickItem *>();
        QCOMPARE(background->property("border").value<QObject *>()->property("width").toInt(), 0);
        button->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(background->property("border").value<QObject *>()->property("width").toInt() > 0);
    }
};

VELMORA_UI_TEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
