// The library screens through their real controls: rows swiped with the mouse, the
// actions they uncover pressed.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "LibraryFixture.h"
#include "QuickItems.h"
#include "text/S.h"
#include "ui/shell/RouteUtils.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace LibraryFixture;

class TstLibraryControls : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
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
        if (!QTest::qWaitFor([&]() { return !settledPage(m_window).isEmpty() && qmlContext(currentPage(m_window))->baseUrl() == url; }))
            return nullptr;
        return currentPage(m_window);
    }

    QQuickItem *find(const QString &name) const { return findItem(m_window, name); }

    // Waits for a list to show `count` rows and returns it.
    QQuickItem *listWithRows(const QString &name, int count)
    {
        QQuickItem *list = find(name);
        if (!list || !QTest::qWaitFor([&]() { return list->property("count").toInt() == count; }))
            return nullptr;
        return list;
    }

    // The confirmation dialog once it is open.
    QQuickItem *confirmation()
    {
        QQuickItem *dialog = nullptr;
        QTest::qWaitFor([&]() { return (dialog = find(QStringLiteral("deleteConfirmDelete"))) && dialog->isVisible(); });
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
        addAttempt(QStringLiteral("K"), false, 10, 1);
        addAttempt(QStringLiteral("G"), true, 10, 0, 2);
        QVERIFY(open(screen));
        QQuickItem *rows = listWithRows(list, 2);
        QVERIFY(rows);
        QQuickItem *first = find(row);
        QVERIFY(first);
        const QPointF topLeft = first->mapToScene(QPointF(0, 0));
        const int y = int(topLeft.y() + first->height() / 2);
        const int w = int(first->width());
        const int from = int(topLeft.x()) + w / 2 - direction * w / 4;
        dragMouse(m_window, QPoint(from, y), QPoint(from + direction * w * 6 / 10, y));
        QTRY_COMPARE(first->property("swipe").value<QObject *>()->property("complete").toBool(), true);

        // The action fills the uncovered half: right of the row's content when it moved left.
        QQuickItem *action = find(direction < 0 ? QStringLiteral("rowDeleteActionRight") : QStringLiteral("rowDeleteActionLeft"));
        QVERIFY(action && action->isVisible());
        const QRectF shown = action->mapRectToScene(QRectF(0, 0, action->width(), action->height()));
        QCOMPARE(shown.width(), first->width() / 2);
        QCOMPARE(shown.left(), direction < 0 ? topLeft.x() + w / 2.0 : topLeft.x());

        clickItem(action);
        QQuickItem *confirm = confirmation();
        QVERIFY(confirm);
        QTRY_VERIFY(!first->property("swipe").value<QObject *>()->property("complete").toBool()); // closed again
        clickItem(confirm);
        QTRY_COMPARE(rows->property("count").toInt(), 1);
        if (screen == QLatin1String("DownloadfilesPage")) {
            QTRY_VERIFY(!QFile::exists(gone.exam_filename));
            QCOMPARE(await(DbHelper::instance().queryAllExamsHistory())->size(), 2);
        }
    }
};

VELMORA_UI_TEST_MAIN(TstLibraryControls)
#include "tst_library_controls.moc"
