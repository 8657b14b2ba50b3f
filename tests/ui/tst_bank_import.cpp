// A question bank of another format brought in through "Get from Local" on the real window:
// the file chosen in the dialog, the conversion report, "Add to library", and the imported
// exam taken as a test through its controls (choice keys, labels dragged onto their targets)
// and scored. Also the report's "Cancel" (nothing added) and a bank that fails (its reason).
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "LibraryFixture.h"
#include "QmlGuard.h"
#include "QuickItems.h"
#include "bank/BankConverter.h"
#include "session/ExamRun.h"
#include "session/QuestionJudge.h"
#include "text/S.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Toast.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

using namespace LibraryFixture;

namespace {
QString fixture(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_DATA "/bank/") + name;
}
} // namespace

class TstBankImport : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    QTemporaryDir m_disk;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name) const { return findItem(m_window->contentItem(), name); }
    QQuickItem *page() const { return currentPage(m_window); }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    /// Clicks an item once it is shown, enabled and inside the window (a dialog may still move in).
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible() && item->isEnabled()
                    && QRect(QPoint(), m_window->size()).contains(centreOf(item)));
        QTest::qWait(50);
        clickItem(item);
    }
    void clickNamed(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = find(name)) && item->isVisible());
        click(item);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(m_window, Qt::Key(k), mods); }
    /// An item of the pager's page of the question on screen.
    QQuickItem *onPage(const QString &name) const
    {
        const int at = page()->property("run").value<QObject *>()->property("currentIndex").toInt();
        return findItem(findItem(page(), QStringLiteral("questionPage%1").arg(at)), name);
    }
    /// A picture when $VELMORA_SCREENSHOTS names a folder (run under Xvfb to look at them).
    void shot(const QString &name)
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            return;
        QTest::qWait(400);
        m_window->grabWindow().save(QDir(out).filePath(name + QStringLiteral(".png")));
    }

    /// Home, its add button, "Get from Local", and the dialog's file accepted with its "Open".
    void chooseInDialog(const QString &file)
    {
        RouteUtils::instance()->pushHomepage();
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("mainpage"));
        clickNamed(QStringLiteral("mainAddButton"));
        QQuickItem *entry = nullptr;
        for (int i = 0; i < 4 && !entry; ++i) {
            QQuickItem *e = nullptr;
            QTRY_VERIFY(i > 0 || (e = find(QStringLiteral("bottomSheetEntry0"))));
            e = find(QStringLiteral("bottomSheetEntry%1").arg(i));
            if (e && e->property("text").toString() == S::get_from_local())
                entry = e;
        }
        QVERIFY(entry);
        click(entry);
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("importlocalpage"));
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("importFileDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // The filters name the banks beside the exam files; the first takes both.
        const QStringList filters = dialog->property("nameFilters").toStringList();
        QCOMPARE(filters.size(), 3);
        QVERIFY(filters.first().contains(QStringLiteral("*.ulk")) && filters.first().contains(QStringLiteral("*.xml"))
                && filters.first().contains(QStringLiteral("*.gift"))
                && filters.first().contains(QStringLiteral("*.zip")));
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(m_disk.path())); // as its path bar does
        QQuickItem *row = nullptr;
        for (int i = 0; i < 10; ++i) {
            QTRY_VERIFY(find(QStringLiteral("fileDialogDelegate0")));
            QQuickItem *r = find(QStringLiteral("fileDialogDelegate%1").arg(i));
            if (r && r->property("fileName").toString() == file) {
                row = r;
                break;
            }
        }
        QVERIFY2(row, qPrintable(file));
        click(row);
        QQuickItem *openButton = nullptr;
        if (S::bank_add() != QLatin1String("Add to library")) {
            // Another language: Qt names the dialog's button in its own words.
            QTest::qWait(300);
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
        QTRY_VERIFY((openButton = buttonWithText(m_window->contentItem(), QStringLiteral("Open")))
                    && openButton->isEnabled());
        click(openButton);
    }

    /// From the home screen: the first exam's "Quick start", in the file's order, then "Start".
    void startTest()
    {
        clickNamed(QStringLiteral("examRowMenu0"));
        clickNamed(QStringLiteral("menuQuickStart"));
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("testReadyPage"));
        QTRY_VERIFY(find(QStringLiteral("readyStart"))->isEnabled());
        if (find(QStringLiteral("readyRandom"))->property("checked").toBool())
            clickNamed(QStringLiteral("readyRandom"));
        clickNamed(QStringLiteral("readyStart"));
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("testMainPage"));
        page()->forceActiveFocus();
    }

    bool reportOpen()
    {
        QObject *report = m_window->findChild<QObject *>(QStringLiteral("bankReportDialog"));
        return QTest::qWaitFor([&]() { return report && report->property("opened").toBool(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *name : {"moodle-all.xml", "gift-all.gift", "bad-gift.gift"})
            QVERIFY(QFile::copy(fixture(QLatin1String(name)), m_disk.filePath(QLatin1String(name))));
    }
    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        S::load(QStringLiteral("en"));
        Toast::instance()->reset();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, QSize(1000, 800));
        QVERIFY(m_window);
        QmlGuard::take();
    }
    void cleanup()
    {
        QmlGuard::verifyClean();
        m_engine.reset();
        m_window = nullptr;
        DbHelper::resetForTests();
        delete m_profile;
        m_profile = nullptr;
    }

    // The Moodle bank: the report, "Add to library", and the exam taken and scored. Questions:
    // 1 single (B), 2 multiple (A C), 3 true/false (A; answered B, wrong), 4 and 5 drag and drop, 6 single (A).
    void bankIsReportedAddedTakenAndScored()
    {
        chooseInDialog(QStringLiteral("moodle-all.xml"));
        QVERIFY(reportOpen());
        QCOMPARE(text(QStringLiteral("bankReportFile")), QStringLiteral("moodle-all.xml"));
        QCOMPARE(text(QStringLiteral("bankReportSummary")), QStringLiteral("Questions converted: 6, skipped: 2"));
        QCOMPARE(text(QStringLiteral("bankReportFormat")), QStringLiteral("Format: Moodle XML"));
        const QStringList notes = find(QStringLiteral("bankReportNotes"))->property("model").toStringList();
        QVERIFY(notes.contains(QStringLiteral("Question 6: skipped, kind not supported (essay)")));
        QVERIFY(notes.contains(QStringLiteral("Question 7: skipped, no correct answer")));
        QVERIFY(notes.contains(QStringLiteral("Question 5: converted, shape approximated (circle)")));
        // The keyboard starts on "Add to library".
        QTRY_VERIFY(find(QStringLiteral("bankReportAdd"))->hasActiveFocus());
        clickNamed(QStringLiteral("bankReportAdd"));
        QTRY_COMPARE_WITH_TIMEOUT(settledPage(m_window), QStringLiteral("mainpage"), 10000);
        QTRY_COMPARE(find(QStringLiteral("examList"))->property("count").toInt(), 1);

        // Quick start, Start: the test screen.
        startTest();

        key(Qt::Key_B);
        key(Qt::Key_PageDown);
        key(Qt::Key_A);
        key(Qt::Key_C);
        key(Qt::Key_PageDown);
        key(Qt::Key_B); // wrong
        for (int question = 3; question <= 4; ++question) {
            key(Qt::Key_PageDown);
            QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("%1 / 6").arg(question + 1));
            QTRY_VERIFY(onPage(QStringLiteral("draggableWidget")));
            if (question == 3)
                shot(QStringLiteral("bank-drag"));
            // Each label dragged with the mouse onto the target whose label it is.
            QObject *state
                = onPage(QStringLiteral("draggableWidget"))->findChild<QObject *>(QStringLiteral("draggableState"));
            QVERIFY(state);
            const int labels = state->property("labelCount").toInt();
            QCOMPARE(labels, 3);
            // What belongs on each target is in the attempt's tree (the screen does not show it).
            auto *run = qobject_cast<ExamRun *>(page()->property("run").value<QObject *>());
            QVERIFY(run);
            const QList<Coordinate> placed
                = *QuestionJudge::interactiveImage(*run->question(question))->placedCoordinates;
            for (int t = labels; t < 2 * labels; ++t) {
                QQuickItem *target = onPage(QStringLiteral("dragTarget%1").arg(t));
                QVERIFY(target);
                const QString wanted = placed.at(2 * (t - labels)).label;
                for (int l = 0; l < labels; ++l) {
                    QQuickItem *label = onPage(QStringLiteral("dragLabel%1").arg(l));
                    if (label->property("itemText").toString() == wanted && !label->property("dragged").toBool()) {
                        dragMouse(m_window, centreOf(label), centreOf(target));
                        QTRY_VERIFY(label->property("dragged").toBool());
                        break;
                    }
                }
            }
        }
        key(Qt::Key_PageDown);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("6 / 6"));
        key(Qt::Key_A);
        QTRY_COMPARE(text(QStringLiteral("NextBtn")), QStringLiteral("Submit"));
        clickNamed(QStringLiteral("NextBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(settledPage(m_window), QStringLiteral("testReportsPage"), 10000);
        // Five of six right: the drag-and-drop questions judged right.
        QCOMPARE(text(QStringLiteral("reportCorrect")), QStringLiteral("5/6"));
        QCOMPARE(text(QStringLiteral("reportScore")), QStringLiteral("83.33%"));
        shot(QStringLiteral("bank-report-score"));
    }

    // "Cancel" (or Escape) on the report adds nothing; a bank that fails names its line.
    void cancelAndFailure()
    {
        chooseInDialog(QStringLiteral("gift-all.gift"));
        QVERIFY(reportOpen());
        QCOMPARE(text(QStringLiteral("bankReportSummary")), QStringLiteral("Questions converted: 4, skipped: 4"));
        key(Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(settledPage(m_window), QStringLiteral("mainpage"), 10000);
        QTRY_COMPARE(find(QStringLiteral("examList"))->property("count").toInt(), 0);
        QCOMPARE(QDir(Global::dataDirectory()).entryList(QDir::Files), QStringList());

        chooseInDialog(QStringLiteral("bad-gift.gift"));
        QObject *alert = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((alert = m_window->findChild<QObject *>(QStringLiteral("alertDialog")))
                                     && alert->property("opened").toBool(),
                                 10000);
        QCOMPARE(alert->property("message").toString(),
                 S::bank_err_malformed(S::bank_where_line(QStringLiteral("bad-gift.gift"), QStringLiteral("3")),
                                       QStringLiteral("\"{\" without \"}\"")));
        clickNamed(QStringLiteral("alertOk"));
        QTRY_COMPARE(settledPage(m_window), QStringLiteral("mainpage"));
    }

    // The report and the taken test as a person sees them ($VELMORA_SCREENSHOTS, under Xvfb):
    // English and Japanese, narrow and wide.
    void screenshots()
    {
        if (qEnvironmentVariable("VELMORA_SCREENSHOTS").isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("jp")}) {
            for (const QSize size : {QSize(420, 760), QSize(1200, 860)}) {
                // Each round in a library of its own, so the bank is new to it.
                QTemporaryDir profile;
                DbHelper::resetForTests();
                useProfile(profile.path());
                S::load(lang);
                m_window->resize(size);
                const QString name = QStringLiteral("%1-%2").arg(lang).arg(size.width());
                chooseInDialog(QStringLiteral("moodle-all.xml"));
                QVERIFY(reportOpen());
                shot(QStringLiteral("bank-report-") + name);
                clickNamed(QStringLiteral("bankReportAdd"));
                QTRY_COMPARE_WITH_TIMEOUT(settledPage(m_window), QStringLiteral("mainpage"), 10000);
                shot(QStringLiteral("bank-home-") + name);
                startTest();
                shot(QStringLiteral("bank-question1-") + name);
                for (int i = 0; i < 4; ++i)
                    key(Qt::Key_PageDown);
                QTRY_VERIFY(onPage(QStringLiteral("draggableWidget")));
                shot(QStringLiteral("bank-marker-") + name);
                RouteUtils::instance()->pushHomepage();
                QTRY_COMPARE_WITH_TIMEOUT(settledPage(m_window), QStringLiteral("mainpage"), 10000);
                DbHelper::resetForTests();
            }
        }
    }
};

VELMORA_UI_TEST_MAIN(TstBankImport)
#include "tst_bank_import.moc"
