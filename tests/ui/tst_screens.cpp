// The table of screens: every entry loads in the real window in each of the seven
// languages, at the smallest window and a large one, without a QML warning (screens
// that no journey reaches are loaded too); the choices that cross the QML/C++ line
// are named, not counted.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "LibraryFixture.h"
#include "QuickItems.h"
#include "text/S.h"
#include "ui/common/TextScale.h"
#include "ui/common/ThemeChoice.h"
#include "ui/library/ExamListModel.h"
#include "ui/shell/RouteUtils.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace LibraryFixture;

namespace {

const QSize kSmall(360, 480); // the window's minimum size
const QSize kLarge(1280, 800);
const QSize kTextSizeWindow(1024, 720); // where the largest text size must still fit

// The words of every shown text item that the reader cannot see whole: elided, painted
// wider or higher than the item where it neither wraps nor elides, or lying outside the
// window where nothing scrolls. Items scrolled out of a view count too: scrolling must show
// them whole.
QStringList cutTexts(QQuickItem *item, bool scrolls = false)
{
    QStringList out;
    if (!item->isVisible() || item->opacity() == 0)
        return out;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        const bool wraps = item->property("wrapMode").toInt() != 0;
        const bool elides = item->property("elide").toInt() != 0;
        const qreal painted = item->property("contentWidth").toReal();
        if (!text.trimmed().isEmpty() && item->width() > 0) {
            if (item->property("truncated").toBool())
                out << QStringLiteral("%1 \"%2\" elided").arg(item->objectName(), text.left(40));
            else if (!wraps && !elides && painted > item->width() + 1)
                out << QStringLiteral("%1 \"%2\" painted %3 in %4").arg(item->objectName(), text.left(40)).arg(painted).arg(item->width());
            else if (item->height() > 0 && item->property("contentHeight").toReal() > item->height() + 2)
                out << QStringLiteral("%1 \"%2\" painted %3 high in %4").arg(item->objectName(), text.left(40))
                           .arg(item->property("contentHeight").toReal()).arg(item->height());
            else if (const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                     !scrolls && item->window()
                     && !QRectF(QPointF(), item->window()->size()).adjusted(-1, -1, 1, 1).contains(at))
                out << QStringLiteral("%1 \"%2\" outside the window at %3,%4").arg(item->objectName(), text.left(40))
                           .arg(at.left()).arg(at.bottom());
        }
    }
    scrolls = scrolls || item->inherits("QQuickFlickable");
    for (QQuickItem *child : item->childItems())
        out << cutTexts(child, scrolls);
    return out;
}

} // namespace

class TstScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_profile;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QString m_language;

    QQuickItem *find(const QString &name) const { return findItem(m_window, name); }

    // A window whose screens speak `language`, made anew when the language changes.
    void useLanguage(const QString &language)
    {
        if (m_window && language == m_language)
            return;
        m_engine.reset();
        S::load(language);
        m_language = language;
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, kSmall);
        QVERIFY(m_window);
        // A hundred screens: without the slide between them the run stays short.
        QQuickItem *stack = find(QStringLiteral("stack"));
        for (const char *transition : {"replaceEnter", "replaceExit", "pushEnter", "pushExit", "popEnter", "popExit"})
            stack->setProperty(transition, QVariant::fromValue<QObject *>(nullptr));
    }

    // The exam screens show an exam run: a chosen exam, a started attempt, a saved one.
    static void prepareRun(Screen screen)
    {
        static const QString code = QStringLiteral("RUN");
        if (screen != Screen::TestReadyPage && screen != Screen::TestMainPage && screen != Screen::TestReportsPage)
            return;
        auto rows = await(DbHelper::instance().queryAllExams());
        const auto known = std::find_if(rows->begin(), rows->end(),
                                        [](const ExamList &r) { return r.exam_uniquecode == code; });
        const ExamList row = known != rows->end() ? *known : addRealExam(code, 8);
        if (screen == Screen::TestReadyPage) {
            Global::initExam().init();
            Global::initExam().readyWithList(row);
            return;
        }
        startAttempt(row);
        if (screen == Screen::TestReportsPage) {
            ExamHistory &h = Global::initExam().examHistory;
            h.exam_code = QStringLiteral("200-301");
            h.incorrect_count = 2;
            h.not_finish = 0;
        }
    }

    // Shows a screen by its name and waits until the window shows its QML file.
    void show(Screen screen)
    {
        prepareRun(screen);
        RouteUtils::instance()->pushRePage(Screens::name(screen));
        const QUrl url = Screens::url(screen);
        QTRY_VERIFY_WITH_TIMEOUT(!settledPage(m_window).isEmpty() && qmlContext(currentPage(m_window))->baseUrl() == url, 5000);
    }

    // The local import's file dialog would outlive its page: answer it as the user would,
    // which takes the window home.
    void closeFileDialog()
    {
        if (QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("importFileDialog"))) {
            QMetaObject::invokeMethod(dialog, "reject");
            QTRY_COMPARE(settledPage(m_window), QStringLiteral("mainpage"));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        useProfile(m_profile.path());
        // Rows in every list, one with a long code, so that delegates are laid out too.
        for (const char *code : {"A-100", "B-200", "LONG-EXAM-CODE-OF-A-CERTIFICATION-4711"}) {
            addExam(QString::fromLatin1(code));
            addAttempt(QString::fromLatin1(code), true, 20, 0, 5);
            addAttempt(QString::fromLatin1(code), false, 20, 3);
        }
    }
    void cleanupTestCase()
    {
        m_engine.reset();
        DbHelper::resetForTests();
        S::load(QStringLiteral("en"));
    }
    void cleanup() { QmlGuard::verifyClean(); }

    void everyScreenInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("screen");
        for (const QString &language : S::supportedCodes()) {
            for (const Screens::Entry &e : Screens::kTable)
                QTest::addRow("%s %s", qPrintable(language), e.name) << language << int(e.screen);
        }
    }
    void everyScreenInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, screen);
        useLanguage(language);
        if (QTest::currentTestFailed())
            return;
        const Screen s = Screen(screen);
        m_window->resize(kSmall);
        show(s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(RouteUtils::instance()->current(), Screens::name(s));
        QCOMPARE(RouteUtils::urlFor(Screens::name(s)), Screens::url(s));
        QTest::qWait(50); // what the screen does once shown (reads, timers) may still warn
        m_window->resize(kLarge);
        QTest::qWait(50);
        closeFileDialog();
    }

    // Every screen at the designed text size and at the largest, in a 1024x720 window:
    // no text cut or elided, no warning. In English, and at the largest size also in German,
    // whose words run longest.
    void everyScreenAtTextSize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("screen");
        for (const auto &[language, percent] : {std::pair{"en", 100}, std::pair{"en", 200}, std::pair{"de", 200}}) {
            for (const Screens::Entry &e : Screens::kTable)
                QTest::addRow("%s %d%% %s", language, percent, e.name) << QString::fromLatin1(language) << percent
                                                                      << int(e.screen);
        }
    }
    void everyScreenAtTextSize()
    {
        QFETCH(QString, language);
        QFETCH(int, percent);
        QFETCH(int, screen);
        useLanguage(language);
        if (QTest::currentTestFailed())
            return;
        TextScale::instance()->setPercent(percent);
        m_window->resize(kTextSizeWindow);
        show(Screen(screen));
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(50);
        const QStringList cut = cutTexts(currentPage(m_window));
        TextScale::instance()->setPercent(100);
        closeFileDialog();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The menu, the import chooser and the question navigator, opened by their buttons, at both sizes.
    void popupsAtTextSize_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100%") << 100;
        QTest::newRow("200%") << 200;
    }
    void popupsAtTextSize()
    {
        QFETCH(int, percent);
        useLanguage(QStringLiteral("en"));
        if (QTest::currentTestFailed())
            return;
        TextScale::instance()->setPercent(percent);
        m_window->resize(kTextSizeWindow);
        QStringList cut;
        const auto look = [&](const char *button, const char *popup) {
            clickItem(find(QString::fromLatin1(button)));
            QObject *shown = openedPopup(m_window, QString::fromLatin1(popup));
            QVERIFY2(shown, popup);
            QQuickItem *content = shown->property("contentItem").value<QQuickItem *>();
            for (const QString &c : cutTexts(content->parentItem()))
                cut << QString::fromLatin1(popup) + QStringLiteral(": ") + c;
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY(!shown->property("visible").toBool());
        };
        show(Screen::MainPage);
        look("mainMenuButton", "myDrawer");
        look("mainAddButton", "bottomSheet");
        show(Screen::TestMainPage);
        look("testNavigatorButton", "examListSelect");
        TextScale::instance()->setPercent(100);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The row menu and the import chooser, through their real controls: each entry is the
    // one C++ names, wherever it stands in the menu.
    void namedEntriesOnScreen()
    {
        useLanguage(QStringLiteral("en"));
        m_window->resize(QSize(800, 640));
        show(Screen::MainPage);
        if (QTest::currentTestFailed())
            return;
        QQuickItem *list = find(QStringLiteral("examList"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() >= 3); // the exam screens add one of their own
        const QString code = list->property("model").value<QAbstractItemModel *>()->index(0, 0)
                                 .data(ExamListModel::ExamUniquecodeRole).toString();

        QQuickItem *menuButton = nullptr;
        QTRY_VERIFY((menuButton = find(QStringLiteral("examRowMenu0"))));
        clickItem(menuButton);
        QVERIFY(openedPopup(m_window, QStringLiteral("examRowMenuPopup")));
        clickItem(find(QStringLiteral("menuPausedSessions")));
        QTRY_COMPARE(RouteUtils::instance()->stack(), (QStringList{QStringLiteral("MainPage"), QStringLiteral("MainPage")}));
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("mainpage"));
        QQuickItem *filtered = currentPage(m_window);
        QCOMPARE(filtered->property("uniquecode").toString(), code);
        QCOMPARE(findItem(filtered, QStringLiteral("mainSwipe"))->property("currentIndex").toInt(), 1);

        clickItem(findItem(filtered, QStringLiteral("mainAddButton")));
        QVERIFY(openedPopup(m_window, QStringLiteral("bottomSheet")));
        QQuickItem *download = find(QStringLiteral("bottomSheetEntry0"));
        QVERIFY(download);
        QCOMPARE(download->property("text").toString(), S::download_with_url());
        clickItem(download);
        QTRY_COMPARE(RouteUtils::instance()->current(), QStringLiteral("ImportPage"));
    }

    // Every screen in English and Japanese at 420x700 and 1280x800, with the home screen's
    // chooser, menu and row menu, saved as PNG files into $VELMORA_SCREENSHOTS (run under
    // Xvfb with QT_QPA_PLATFORM=xcb: the offscreen platform draws no shadows and no bars).
    void screenshots()
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        QDir().mkpath(out);
        const auto save = [&](const QString &name) { QVERIFY(saveScreenshot(m_window, out, name, 600)); };
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("jp")}) {
            useLanguage(language);
            for (const QSize size : {QSize(420, 700), kLarge}) {
                m_window->resize(size);
                const QString prefix = QStringLiteral("%1-%2-").arg(size.width()).arg(language);
                for (const Screens::Entry &e : Screens::kTable) {
                    show(e.screen);
                    if (QTest::currentTestFailed())
                        return;
                    save(prefix + QLatin1String(e.name));
                    closeFileDialog();
                }
                show(Screen::MainPage);
                clickItem(find(QStringLiteral("mainAddButton")));
                save(prefix + QStringLiteral("MainPage-chooser"));
                QTest::keyClick(m_window, Qt::Key_Escape);
                clickItem(find(QStringLiteral("mainMenuButton")));
                save(prefix + QStringLiteral("MainPage-drawer"));
                QTest::keyClick(m_window, Qt::Key_Escape);
                QTest::qWait(400);
                clickItem(find(QStringLiteral("examRowMenu0")));
                save(prefix + QStringLiteral("MainPage-rowmenu"));
                QTest::keyClick(m_window, Qt::Key_Escape);
                QTest::qWait(400);
            }
        }
        // Every screen in the dark theme at the largest text size, in English.
        useLanguage(QStringLiteral("en"));
        m_window->resize(kTextSizeWindow);
        ThemeChoice::instance()->setMode(ThemeChoice::Dark);
        TextScale::instance()->setPercent(200);
        for (const Screens::Entry &e : Screens::kTable) {
            show(e.screen);
            if (QTest::currentTestFailed())
                break;
            save(QStringLiteral("dark-200-") + QLatin1String(e.name));
            closeFileDialog();
        }
        ThemeChoice::instance()->setMode(ThemeChoice::System);
        TextScale::instance()->setPercent(100);
    }
};

VELMORA_UI_TEST_MAIN(TstScreens)
#include "tst_screens.moc"
