// The library screens through their real controls: rows swiped with the mouse, the
// actions they uncover pressed, the end of a list reachable past the add button.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "ImportFixtures.h"
#include "LibraryFixture.h"
#include "QuickItems.h"
#include "text/S.h"
#include "ui/library/ImportLocalPageState.h"
#include "ui/shell/RouteUtils.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

using namespace LibraryFixture;

// Drives the real application window. init gives each test function a fresh temporary profile,
// open shows one screen, and items found by objectName are then worked with mouse, wheel and keys.
// cleanup destroys the engine first, then resets the store, deletes the profile and calls
// QmlGuard::verifyClean, in that order.
class TstLibraryControls : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    // Replaced by each open. It is reset first in cleanup, so the window and its pages are gone
    // before the store and profile are.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not owned here. It is set from showAppWindow and cleared in cleanup.
    QQuickWindow *m_window = nullptr;

    // The window on a screen of the table, settled, at `size`.
    QQuickItem *open(const QString &screen, QSize size = QSize(800, 600), const QVariantMap &properties = {})
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, size);
        if (!m_window)
            return nullptr;
        RouteUtils::instance()->pushRePage(screen, properties);
        const QUrl url = RouteUtils::urlFor(screen);
        // This waits until a page has settled and the current page's QML base URL is the requested
        // screen's. That way a page shown before the push is not mistaken for the target. On
        // timeout it returns null, which callers check with QVERIFY.
        if (!QTest::qWaitFor([&]() { return !settledPage(m_window).isEmpty() && qmlContext(currentPage(m_window))->baseUrl() == url; }))
            return nullptr;
        return currentPage(m_window);
    }

    // The search starts from the whole window, not from the current page.
    QQuickItem *find(const QString &name) const { return findItem(m_window, name); }

    // Waits for a list to show `count` rows and returns it.
    QQuickItem *listWithRows(const QString &name, int count)
    {
        QQuickItem *list = find(name);
        // "count" is the list's row count. The result is null when the list is missing or never
        // reaches exactly `count` within qWaitFor's default timeout.
        if (!list || !QTest::qWaitFor([&]() { return list->property("count").toInt() == count; }))
            return nullptr;
        return list;
    }

    // The confirmation dialog once it is open.
    QQuickItem *confirmation()
    {
        QQuickItem *dialog = nullptr;
        (void)QTest::qWaitFor([&]() { return (dialog = find(QStringLiteral("deleteConfirmDelete"))) && dialog->isVisible(); });
        return dialog;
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

    // A row dragged either way uncovers "Delete" on the side it left, over half the row;
    // pressing it asks first and then removes the row. The downloaded files keep the attempts.
    void swipeToDelete_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("direction");
        // A direction of -1 drags to the left and +1 to the right. It scales both the start point
        // and the drag length in swipeToDelete.
        QTest::newRow("downloaded files, to the left") << "DownloadfilesPage" << "downloadsList" << "downloadRow0" << -1;
        QTest::newRow("downloaded files, to the right") << "DownloadfilesPage" << "downloadsList" << "downloadRow0" << 1;
        QTest::newRow("exams tab, to the left") << "MainPage" << "examList" << "examRow0" << -1;
        QTest::newRow("test history, to the right") << "ExamHistoryPage" << "examHistoryPageList" << "examHistoryPageRow0" << 1;
    }
    void swipeToDelete()
    {
        QFETCH(QString, screen);
        QFETCH(QString, list);
        QFETCH(QString, row);
        QFETCH(int, direction);
        addExam(QStringLiteral("K"));
        const ExamList gone = addExam(QStringLiteral("G")); // the newest, so the first row
        // Each exam gets one attempt, K finished and G paused. In the downloads case the two
        // attempts must both outlast G's removal.
        addAttempt(QStringLiteral("K"), false, 10, 1);
        addAttempt(QStringLiteral("G"), true, 10, 0, 2);
        QVERIFY(open(screen));
        QQuickItem *rows = listWithRows(list, 2);
        QVERIFY(rows);
        QQuickItem *first = find(row);
        QVERIFY(first);
        // The drag runs along the row's vertical centre in scene coordinates.
        const QPointF topLeft = first->mapToScene(QPointF(0, 0));
        const int y = int(topLeft.y() + first->height() / 2);
        const int w = int(first->width());
        // The drag starts a quarter of the row off centre, against the direction, and moves 60% of
        // the width, past the half-row mark. For example, with w = 800 and the row at x = 0: going
        // left runs from 600 to 120, and going right from 200 to 680.
        const int from = int(topLeft.x()) + w / 2 - direction * w / 4;
        dragMouse(m_window, QPoint(from, y), QPoint(from + direction * w * 6 / 10, y));
        // The row's swipe object reports complete once it rests fully open.
        QTRY_COMPARE(first->property("swipe").value<QObject *>()->property("complete").toBool(), true);

        // The action fills the uncovered half: right of the row's content when it moved left.
        QQuickItem *action = find(direction < 0 ? QStringLiteral("rowDeleteActionRight") : QStringLiteral("rowDeleteActionLeft"));
        QVERIFY(action && action->isVisible());
        const QRectF shown = action->mapRectToScene(QRectF(0, 0, action->width(), action->height()));
        // The uncovered action must be exactly half the row wide.
        QCOMPARE(shown.width(), first->width() / 2);
        // When the row moved left, the action starts at the row's midpoint; when it moved right,
        // it starts at the row's left edge.
        QCOMPARE(shown.left(), direction < 0 ? topLeft.x() + w / 2.0 : topLeft.x());

        clickItem(action);
        QQuickItem *confirm = confirmation();
        QVERIFY(confirm);
        // While the confirmation asks, the row must have swiped shut again.
        QTRY_VERIFY(!first->property("swipe").value<QObject *>()->property("complete").toBool()); // closed again
        clickItem(confirm);
        // The list drops from two rows to one only after the confirmation is pressed.
        QTRY_COMPARE(rows->property("count").toInt(), 1);
        if (screen == QLatin1String("DownloadfilesPage")) {
            // Only the downloads screen is checked for the exam file going, and for both attempts
            // still being stored.
            QTRY_VERIFY(!QFile::exists(gone.exam_filename));
            QCOMPARE(await(DbHelper::instance().queryAllExamsHistory())->size(), 2);
        }
    }

    // With the list at its end the add button leaves the last row's menu button free:
    // a click there opens that row's menu.
    void lastRowClearOfTheAddButton()
    {
        // Fourteen exams, named E00 to E13 with two-digit zero padding, overflow a 420x700 window.
        // Row 13 is the last one.
        for (int i = 0; i < 14; ++i)
            addExam(QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(open(QStringLiteral("MainPage"), QSize(420, 700)));
        QQuickItem *list = listWithRows(QStringLiteral("examList"), 14);
        QVERIFY(list);
        // Thirty notches toward the end is more than enough to reach the bottom of fourteen rows.
        turnWheel(m_window, centreOf(list), -30);
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QQuickItem *menuButton = nullptr;
        // The button is looked up only after the list is at its end, since the last row's delegate
        // has to be in view.
        QTRY_VERIFY((menuButton = find(QStringLiteral("examRowMenu13"))) && menuButton->isVisible());
        QQuickItem *add = find(QStringLiteral("mainAddButton"));
        const QRectF button = menuButton->mapRectToScene(QRectF(0, 0, menuButton->width(), menuButton->height()));
        const QRectF fab = add->mapRectToScene(QRectF(0, 0, add->width(), add->height()));
        // Both rectangles are in scene coordinates, so any overlap means the floating add button
        // would catch the click.
        QVERIFY2(!button.intersects(fab), "the add button covers the last row's menu button");
        clickItem(menuButton);
        QQuickItem *quickStart = nullptr;
        QTRY_VERIFY((quickStart = find(QStringLiteral("menuQuickStart"))) && quickStart->isVisible());
        // Escape closes the opened menu before the test function ends.
        QTest::keyClick(m_window, Qt::Key_Escape);
    }

    // A notch of the mouse wheel moves three rows, five quick notches fifteen; the list
    // stops at its ends.
    void wheelMovesThreeRowsANotch()
    {
        // Forty finished attempts make the 1280x800 history list long enough to scroll 18 rows.
        for (int i = 0; i < 40; ++i)
            addAttempt(QStringLiteral("A"), false, 10, i % 10);
        QVERIFY(open(QStringLiteral("ExamHistoryPage"), QSize(1280, 800)));
        QQuickItem *list = listWithRows(QStringLiteral("examHistoryPageList"), 40);
        QVERIFY(list);
        const qreal start = list->property("contentY").toReal();
        turnWheel(m_window, centreOf(list), -1);
        // The test expects rows 70 pixels high. One notch must move exactly three of them, with no
        // easing left pending.
        QCOMPARE(list->property("contentY").toReal() - start, 3 * 70.0);
        turnWheel(m_window, centreOf(list), -5);
        // The wait lets any leftover motion finish before the position is read.
        QTest::qWait(300); // no fling carries it further
        // Five more notches add fifteen rows to the three already scrolled: 18 × 70.
        QCOMPARE(list->property("contentY").toReal() - start, 18 * 70.0);
        turnWheel(m_window, centreOf(list), 2);
        // Two notches back remove six rows, leaving 12.
        QCOMPARE(list->property("contentY").toReal() - start, 12 * 70.0);
        turnWheel(m_window, centreOf(list), 30);
        // Thirty notches back more than cover 12 rows, so the list has to stop exactly at its
        // start.
        QCOMPARE(list->property("contentY").toReal(), start);
    }

    // At the smallest window a row with a long exam code still shows its badge and its
    // buttons whole: the code gives way, onto more lines, still whole.
    void rowsFitTheSmallestWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("test history") << "ExamHistoryPage"
                                      << QStringList{QStringLiteral("rowBadge"), QStringLiteral("examHistoryPageAction0"),
                                                     QStringLiteral("examHistoryPagePlay0")};
        QTest::newRow("exams tab") << "MainPage" << QStringList{QStringLiteral("rowBadge"), QStringLiteral("examRowMenu0")};
    }
    void rowsFitTheSmallestWindow()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, shown);
        // This code is too long for one line at 360 pixels wide.
        const QString code = QStringLiteral("LONG-EXAM-CODE-OF-A-CERTIFICATION-4711");
        addExam(code);
        // One paused attempt, so the history page and the exams tab each show exactly one row.
        addAttempt(code, true, 20, 0, 5);
        QVERIFY(open(screen, QSize(360, 480)));
        QQuickItem *list = listWithRows(screen == QLatin1String("MainPage") ? QStringLiteral("examList")
                                                                             : QStringLiteral("examHistoryPageList"), 1);
        QVERIFY(list);
        QQuickItem *title = nullptr;
        // The title is waited for until it has a width, since its line count and truncation are
        // only meaningful after layout.
        QTRY_VERIFY((title = findItem(list, QStringLiteral("rowTitle"))) && title->width() > 0);
        QVERIFY(!title->property("truncated").toBool());
        // The code must wrap onto more lines rather than be cut.
        QVERIFY(title->property("lineCount").toInt() > 1);
        for (const QString &name : shown) {
            QQuickItem *item = findItem(list, name);
            QVERIFY2(item && item->isVisible(), qPrintable(name));
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // Each named item must start right of the title's right edge and end within the
            // 360-pixel window.
            QVERIFY2(r.left() >= title->mapToScene(QPointF(title->width(), 0)).x() && r.right() <= 360,
                     qPrintable(QStringLiteral("%1 at %2..%3").arg(name).arg(r.left()).arg(r.right())));
        }
    }

    // A code that fits is shown whole, on every list and at both ends of the window sizes.
    void codesThatFitAreWhole_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("size");
        // Each list is checked at a narrow and a wide window.
        for (const QSize size : {QSize(420, 700), QSize(1280, 800)}) {
            const QByteArray at = QByteArray::number(size.width());
            QTest::newRow(QByteArray("exams tab " + at).constData()) << "MainPage" << 0 << "examList" << size;
            QTest::newRow(QByteArray("paused tab " + at).constData()) << "MainPage" << 1 << "examPausedWidgetList" << size;
            QTest::newRow(QByteArray("history tab " + at).constData()) << "MainPage" << 2 << "examHistoryWidgetList" << size;
            QTest::newRow(QByteArray("test history " + at).constData()) << "ExamHistoryPage" << 0 << "examHistoryPageList" << size;
        }
    }
    void codesThatFitAreWhole()
    {
        QFETCH(QString, screen);
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(QSize, size);
        // Every code gets one paused and one finished attempt. Each home tab then shows 5 rows,
        // and the test history shows all 10 attempts.
        for (const char *code : {"LNX-101", "AZ-900", "SAA-C03", "W", "1Z0-082-LNX"}) {
            const QString c = QString::fromLatin1(code);
            addExam(c);
            addAttempt(c, true, 20, 0, 5);
            addAttempt(c, false, 20, 3);
        }
        QVariantMap properties;
        // Only MainPage takes initialTab; the history page's tab column stays 0 and is not passed.
        if (screen == QLatin1String("MainPage"))
            properties.insert(QStringLiteral("initialTab"), tab);
        QVERIFY(open(screen, size, properties));
        QQuickItem *rows = listWithRows(list, screen == QLatin1String("ExamHistoryPage") ? 10 : 5);
        QVERIFY(rows);
        // The rows in view at the top, then at the end of the list.
        int checked = 0;
        for (const char *end : {"positionViewAtBeginning", "positionViewAtEnd"}) {
            QMetaObject::invokeMethod(rows, end);
            // A short pause lets the delegates for the new position be created before the tree is
            // walked.
            QTest::qWait(100);
            // This walks the whole item tree below the list and checks every visible rowTitle. The
            // failure message shows the text with its width against its implicit width.
            const std::function<void(QQuickItem *)> check = [&](QQuickItem *item) {
                if (item->objectName() == QLatin1String("rowTitle") && item->isVisible()) {
                    QVERIFY2(!item->property("truncated").toBool(),
                             qPrintable(QStringLiteral("%1 cut to %2 of %3").arg(item->property("text").toString())
                                            .arg(item->width()).arg(item->implicitWidth())));
                    ++checked;
                }
                for (QQuickItem *child : item->childItems())
                    check(child);
            };
            check(rows);
        }
        // At least the five codes must have been seen over both positions; titles seen at both
        // ends count twice.
        QVERIFY(checked >= 5);
    }

    // In the test history the green play icon beside "Continue" or "View" does what they do.
    void historyPlayIconOpensTheAttempt_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("paused: Continue") << true << false;
        QTest::newRow("finished: View") << false << false;
        QTest::newRow("damaged: says why") << false << true;
    }
    void historyPlayIconOpensTheAttempt()
    {
        QFETCH(bool, paused);
        QFETCH(bool, damaged);
        // A paused attempt has 5 questions left open and a finished one has 3 incorrect. The final
        // true is the same flag tst_lists' openAttempt uses for a real stored exam.
        ExamHistory h = addAttempt(QStringLiteral("A"), paused, 20, paused ? 0 : 3, paused ? 5 : 0, true);
        if (damaged) {
            h.full_exam_str = QStringLiteral("not a container");
            // updateExamHistory must report exactly one row changed, so the broken text is really
            // stored.
            QCOMPARE(await(DbHelper::instance().updateExamHistory(h)).value(), 1);
        }
        QVERIFY(open(QStringLiteral("ExamHistoryPage")));
        QVERIFY(listWithRows(QStringLiteral("examHistoryPageList"), 1));
        QQuickItem *play = find(QStringLiteral("examHistoryPagePlay0"));
        // The icon's accessible name must be the same word as the action beside it.
        QCOMPARE(accessibleName(play), paused ? S::continue_() : S::view());
        clickItem(play);
        if (damaged) {
            QQuickItem *message = nullptr;
            QTRY_VERIFY((message = find(QStringLiteral("alertMessage"))) && message->isVisible());
            QCOMPARE(message->property("text").toString(), S::exam_unreadable());
            // A damaged attempt leaves the route on the history page and shows the unreadable-exam
            // alert.
            QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("ExamHistoryPage"));
            return;
        }
        QTRY_COMPARE(RouteUtils::instance()->current(), QStringLiteral("TestMainPage"));
        // The run must hold this attempt, and it is in progress only when the attempt was paused.
        QCOMPARE(*Global::initExam().examHistory.id, *h.id);
        QCOMPARE(Global::initExam().inProgress, paused);
    }

    // An empty list says what would appear there, in the language in force, and gives way
    // to the first row written to the store.
    void emptyListsSayWhatWillAppear_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        // A fill of "exam" adds an exam; otherwise an attempt is added, paused only when fill is
        // "paused".
        QTest::addColumn<QString>("fill"); // what makes a row appear: "exam", "paused" or "finished"
        QTest::newRow("library") << "MainPage" << 0 << "examList" << S::empty_exams() << "exam";
        QTest::newRow("paused tab") << "MainPage" << 1 << "examPausedWidgetList" << S::empty_paused() << "paused";
        QTest::newRow("history tab") << "MainPage" << 2 << "examHistoryWidgetList" << S::empty_history() << "finished";
        QTest::newRow("test history") << "ExamHistoryPage" << 0 << "examHistoryPageList" << S::empty_test_history()
                                      << "paused";
        QTest::newRow("downloaded files") << "DownloadfilesPage" << 0 << "downloadsList" << S::empty_downloads() << "exam";
    }
    void emptyListsSayWhatWillAppear()
    {
        QFETCH(QString, screen);
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(QString, text);
        QFETCH(QString, fill);
        QVariantMap properties;
        if (screen == QLatin1String("MainPage"))
            properties.insert(QStringLiteral("initialTab"), tab);
        QVERIFY(open(screen, QSize(420, 700), properties));
        // The list is looked up under the current page, and the placeholder under the list.
        QQuickItem *rows = findItem(currentPage(m_window), list);
        QVERIFY(rows);
        QQuickItem *empty = findItem(rows, QStringLiteral("listEmpty"));
        QVERIFY(empty);
        // The placeholder is visible while the list is empty, before anything is added.
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(findItem(empty, QStringLiteral("listEmptyText"))->property("text").toString(), text);
        if (fill == QLatin1String("exam"))
            addExam(QStringLiteral("A"));
        else
            addAttempt(QStringLiteral("A"), fill == QLatin1String("paused"), 10, 1, 2);
        // The row written to the store must appear without a reload being called, and then the
        // placeholder has to hide.
        QTRY_COMPARE(rows->property("count").toInt(), 1);
        QVERIFY(!empty->isVisible());
    }

    // The file dialog of "Get from Local" opens in the folder of the file picked last while
    // it exists, else in the downloads folder, else in the documents folder, else at home.
    void importFolder_data()
    {
        QTest::addColumn<bool>("lastExists");
        QTest::addColumn<bool>("downloadsExists");
        QTest::addColumn<bool>("documentsExists");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first time") << false << true << true << "downloads";
        QTest::newRow("no downloads folder") << false << false << true << "documents";
        QTest::newRow("neither") << false << false << false << "home";
        QTest::newRow("used before") << true << true << true << "last";
    }
    void importFolder()
    {
        QFETCH(bool, lastExists);
        QFETCH(bool, downloadsExists);
        QFETCH(bool, documentsExists);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QDir dir(root.path());
        // A folder is created only when its flag is set. Its path is returned either way, so a
        // folder that does not exist is still passed to firstExistingFolder.
        const auto folder = [&](const char *name, bool exists) {
            if (exists)
                dir.mkpath(QLatin1String(name));
            return dir.filePath(QLatin1String(name));
        };
        // The home entry is the temporary root itself, which always exists, so the chain always
        // ends at a real folder.
        const QMap<QString, QString> at{{QStringLiteral("last"), folder("last", lastExists)},
                                        {QStringLiteral("downloads"), folder("Downloads", downloadsExists)},
                                        {QStringLiteral("documents"), folder("Documents", documentsExists)},
                                        {QStringLiteral("home"), root.path()}};
        // The order is the last folder, then the candidates in the order given, then the root as
        // the final fallback.
        QCOMPARE(ImportLocalPageState::firstExistingFolder(at[QStringLiteral("last")],
                                                           {at[QStringLiteral("downloads")], at[QStringLiteral("documents")]},
                                                           root.path()),
                 at[expected]);
    }

    // "Get from Local" through its dialog: it opens where the last file came from, the file
    // accepted there is imported and listed, and the next dialog opens in its folder.
    void localImportThroughTheDialog()
    {
        QTemporaryDir before, disk;
        // The stored last folder decides where the first dialog opens.
        Global::prefs().setValue(ImportLocalPageState::lastFolderKey, before.path());
        const QString file = QDir(disk.path()).filePath(QStringLiteral("linux.ulk"));
        QVERIFY(ImportFixtures::writeFile(file, ImportFixtures::container(ImportFixtures::examJson(QStringLiteral("LINUX-1")))));

        QVERIFY(open(QStringLiteral("ImportLocalPage")));
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("importFileDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(before.path()));
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(disk.path())); // as its path bar does
        // The file's row in the dialog, then its "Open" button.
        QQuickItem *row = nullptr;
        // The file in the dialog is row 0, since it is the only file in `disk`.
        QTRY_VERIFY((row = findItem(m_window, QStringLiteral("fileDialogDelegate0")))
                    && row->property("fileName").toString() == QLatin1String("linux.ulk"));
        clickItem(row);
        QQuickItem *openButton = nullptr;
        // The Open button is found by its visible text and is only pressed once it is enabled,
        // that is once a file is selected.
        QTRY_VERIFY((openButton = buttonWithText(m_window->contentItem(), QStringLiteral("Open"))) && openButton->isEnabled());
        clickItem(openButton);
        // The import can take a while, so the return to the main page gets ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(settledPage(m_window), QStringLiteral("mainpage"), 10000);
        QTRY_COMPARE(find(QStringLiteral("examList"))->property("count").toInt(), 1);

        RouteUtils::instance()->pushPage(QStringLiteral("ImportLocalPage"));
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("importlocalpage"));
        // The dialog is looked up under the current page, so this finds the new page's own dialog.
        dialog = currentPage(m_window)->findChild<QObject *>(QStringLiteral("importFileDialog"));
        QVERIFY(dialog);
        // The second dialog opens in the folder of the file just imported, not in the one stored
        // before.
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(disk.path()));
        // Rejecting the dialog must lead back to the main page.
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("mainpage"));
    }
};

VELMORA_UI_TEST_MAIN(TstLibraryControls)
#include "tst_library_controls.moc"
