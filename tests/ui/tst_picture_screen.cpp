// Drag-and-drop and hot-area questions on the real test screen, driven by mouse and keys (their
// models without a window are tst_picture_models): labels dragged with the
// mouse, picked and placed by keyboard, moved again and pushed off, "Reset", areas clicked
// and toggled by Tab and Space, the answer colours, the geometry in a wide and a narrow
// window, and a review in which nothing changes.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "LibraryFixture.h"
#include "PictureFixtures.h"
#include "ui/common/TextScale.h"
#include "ui/common/ThemeChoice.h"
#include "QuickItems.h"
#include "session/QuestionJudge.h"
#include "session/UlkSetting.h"
#include "text/S.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Screens.h"
#include "ui/shell/Toast.h"

#include <QImage>
#include <QPointer>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

using namespace LibraryFixture;

namespace {

using namespace PictureFixtures;

void savePicture(const QString &path, int w, int h, const QColor &color, const QString &text = QString())
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QPainter p(&image);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    p.end();
    QVERIFY(image.save(path, "JPG"));
}

/// Question 1: labels A, B, C (each listed twice, as the files do) and targets for A and B
/// on an 800-pixel picture. Question 2: four areas on a 640-pixel picture, the second correct.
Exam pictureExamIn(const QString &folder)
{
    QList<Coordinate> labels;
    for (const QString &l : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        labels << rect(40, 40 + 60 * labels.size(), 140, 44, l);
        labels.last().imgFileName = QStringLiteral("label-") + l;
    }
    const Questions drag = pictureQuestion(1, DragAndDrop, QStringLiteral("Drag each label onto its box."),
                                           QStringLiteral("board.jpg"), 800, 400, labelsTwice(labels),
                                           labelsTwice({rect(560, 60, 160, 44, QStringLiteral("A")),
                                                        rect(560, 200, 160, 44, QStringLiteral("B"))}));
    QList<Coordinate> areas;
    for (int i = 0; i < 4; ++i)
        areas << rect(40 + 140 * i, 100 + 30 * i, 120, 60, QStringLiteral("Area")); // told apart by their top edge
    Questions hot = pictureQuestion(2, HotArea, QStringLiteral("Click the router."), QStringLiteral("net.jpg"), 640, 320,
                                    areas, {areas[1]});
    hot.askHtml += QStringLiteral("<br/>One area is right.");

    QDir().mkpath(folder);
    savePicture(folder + QStringLiteral("/board.jpg"), 800, 400, QColor(0xEC, 0xEF, 0xF1));
    savePicture(folder + QStringLiteral("/net.jpg"), 640, 320, QColor(0xE3, 0xF2, 0xFD));
    for (const QString &l : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        savePicture(folder + QStringLiteral("/label-%1.jpg").arg(l), 140, 44, QColor(0xFF, 0xF5, 0x9D), l);
    return pictureExam({drag, hot});
}

const ImagesItems &picture(int position)
{
    return *QuestionJudge::interactiveImage(Global::initExam().exam.questions->at(position));
}

} // namespace

class TstPictureScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *page() const
    {
        QQuickItem *stack = findItem(m_window->contentItem(), QStringLiteral("stack"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    QObject *run() const { return page() ? page()->property("run").value<QObject *>() : nullptr; }
    /// An item of the page of the question on screen.
    QQuickItem *onPage(const QString &name) const
    {
        if (!run())
            return nullptr;
        const int at = run()->property("currentIndex").toInt();
        return findItem(findItem(page(), QStringLiteral("questionPage%1").arg(at)), name);
    }
    QPoint centre(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    /// Waits until the item is on the page and inside the window, scrolled there if need be.
    QQuickItem *shown(const QString &name)
    {
        QQuickItem *item = nullptr;
        [&] { QTRY_VERIFY((item = onPage(name)) && item->isVisible() && item->width() > 0); }();
        if (!item)
            return nullptr;
        QQuickItem *scroll = onPage(QStringLiteral("questionScroll"));
        const QPointF inScroll = item->mapToItem(scroll, QPointF(0, item->height()));
        if (inScroll.y() > scroll->height())
            scroll->setProperty("contentY", scroll->property("contentY").toReal() + inScroll.y() - scroll->height() + 8);
        return waitAtRest(item) ? item : nullptr;
    }
    void click(const QString &name)
    {
        QQuickItem *item = shown(name);
        QVERIFY2(item, qPrintable(name));
        clickItem(item);
    }
    /// A mouse drag from the middle of one item to the point `to` of the window, in steps.
    void drag(QQuickItem *from, QPoint to)
    {
        QVERIFY(from);
        const QPoint start = centre(from);
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(m_window, start + (to - start) * step / 10);
            QTest::qWait(5);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to);
    }
    /// Clicks an item of the screen on top or of the window's overlay (dialogs, lists).
    void clickAnywhere(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = findItem(m_window->contentItem(), name)));
        clickItem(item); // a dialog or a tab may still be moving in
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(m_window, Qt::Key(k), mods); }
    /// Tab until the named item has the focus.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 40; ++i) {
            QQuickItem *item = onPage(name);
            if (item && item->hasActiveFocus())
                return true;
            key(Qt::Key_Tab);
        }
        return false;
    }

    /// Whether the screen of that name is on top with its transition finished.
    bool settledOn(const QString &name)
    {
        QQuickItem *stack = findItem(m_window->contentItem(), QStringLiteral("stack"));
        const auto there = [&] { return page() && page()->objectName() == name && !stack->property("busy").toBool(); };
        QDeadlineTimer deadline(5000);
        while (!there() && !deadline.hasExpired())
            QTest::qWait(20);
        return there();
    }

    void openTest(const QSize &size)
    {
        m_window->resize(size);
        const QString folder = QDir(Global::imageDirectory()).filePath(QStringLiteral("PIC"));
        const Exam exam = pictureExamIn(folder);
        ExamList row;
        row.exam_uniquecode = exam.uniqueCode;
        row.exam_code = exam.examCode;
        row.exam_title = exam.examTitle;
        row.exam_version = exam.examVersion;
        row.exam_imagepath = folder;
        row.exam_filename = QDir(Global::dataDirectory()).filePath(QStringLiteral("PIC.ulk"));
        row.full_exam = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
        row.exam_length = exam.questionCount();
        row.id = await(DbHelper::instance().insertExam(row)).value();
        // From the home screen, as a test is started (the splash would replace whatever is on top).
        RouteUtils::instance()->pushHomepage();
        QVERIFY(settledOn(QStringLiteral("mainpage")));
        startAttempt(row);
        RouteUtils::instance()->pushPage(Screen::TestMainPage);
        QVERIFY(settledOn(QStringLiteral("testMainPage")));
        QTRY_VERIFY(onPage(QStringLiteral("draggableWidget")));
        page()->forceActiveFocus();
    }

    /// The test opened wide; label A dragged onto its target, then the second area clicked.
    void answerBoth()
    {
        openTest(QSize(1280, 800));
        drag(shown(QStringLiteral("dragLabel0")), centre(shown(QStringLiteral("dragTarget3"))));
        QTRY_COMPARE(picture(0).placedCoordinates->at(0).receiveLabel, QStringLiteral("A"));
        key(Qt::Key_Right);
        QTRY_VERIFY(onPage(QStringLiteral("hotAreaWidget")));
        click(QStringLiteral("hotArea1"));
        QTRY_VERIFY(picture(1).selectedCoordinates->at(1).clicked);
    }

    QString color(const QString &name) { return onPage(name)->property("color").value<QColor>().name(QColor::HexArgb); }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }

    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        S::load(QStringLiteral("en"));
        Toast::instance()->reset();
        UlkSetting::AnswerIsShowAnswer = false;
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine); // each test sizes it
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

    void dragAndDropByMouseAndKeyboard()
    {
        openTest(QSize(1280, 800));
        QObject *dnd = onPage(QStringLiteral("draggableWidget"))->findChild<QObject *>(QStringLiteral("draggableState"));
        QVERIFY(dnd);
        QCOMPARE(dnd->property("factor").toReal(), 1.0);
        QQuickItem *targetA = shown(QStringLiteral("dragTarget3"));
        QCOMPARE(targetA->x(), 560.0);
        QCOMPARE(accessibleName(targetA), QStringLiteral("Target 1 of 2"));
        QCOMPARE(accessibleName(onPage(QStringLiteral("dragLabel2"))), QStringLiteral("C"));

        // Label B let go beside every target: home again, nothing stored.
        drag(shown(QStringLiteral("dragLabel1")), shown(QStringLiteral("dragTarget3"))->mapToScene(QPointF(-60, 10)).toPoint());
        QTRY_VERIFY(!onPage(QStringLiteral("dragLabel1"))->property("isDrag").toBool());
        QVERIFY(picture(0).placedCoordinates->at(0).receiveLabel.isEmpty());
        QVERIFY(picture(0).selectedCoordinates->at(2).targetId.isEmpty());

        // Label A dragged onto the target for A.
        drag(shown(QStringLiteral("dragLabel0")), centre(shown(QStringLiteral("dragTarget3"))));
        QTRY_COMPARE(picture(0).placedCoordinates->at(0).receiveLabel, QStringLiteral("A"));
        QCOMPARE(picture(0).selectedCoordinates->at(0).targetId, QStringLiteral("3"));
        QTRY_VERIFY(onPage(QStringLiteral("dragLabel0"))->property("dragged").toBool());
        QCOMPARE(color(QStringLiteral("dragTarget3")), QStringLiteral("#ffa5d6a7"));

        // By keyboard: Tab to label C, Space picks it, Tab to the target for B, Return places it.
        QVERIFY(tabTo(QStringLiteral("dragLabel2")));
        key(Qt::Key_Space);
        QTRY_VERIFY(onPage(QStringLiteral("dragLabel2"))->property("picked").toBool());
        QCOMPARE(onPage(QStringLiteral("dragPicked"))->property("text").toString(),
                 QStringLiteral("Picked: C. Choose a target for it, or press Escape."));
        // Escape drops the pick and leaves the screen alone.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!onPage(QStringLiteral("dragLabel2"))->property("picked").toBool());
        QVERIFY(!m_window->findChild<QObject *>(QStringLiteral("interruptedDialog"))
                || !m_window->findChild<QObject *>(QStringLiteral("interruptedDialog"))->property("visible").toBool());
        key(Qt::Key_Space);
        QVERIFY(tabTo(QStringLiteral("dragTarget4")));
        key(Qt::Key_Return);
        QTRY_COMPARE(picture(0).placedCoordinates->at(2).receiveLabel, QStringLiteral("C"));
        QCOMPARE(run()->property("answeredCount").toInt(), 1);

        // Answers shown: right in blue, wrong in red.
        key(Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(color(QStringLiteral("dragTarget3")), QStringLiteral("#ff90caf9"));
        QCOMPARE(color(QStringLiteral("dragTarget4")), QStringLiteral("#ffef9a9a"));
        key(Qt::Key_R, Qt::ControlModifier);

        // "Reset": every label home, nothing stored.
        click(QStringLiteral("dragReset"));
        QTRY_VERIFY(!onPage(QStringLiteral("dragLabel0"))->property("dragged").toBool());
        for (const Coordinate &c : *picture(0).placedCoordinates)
            QVERIFY(c.receiveLabel.isEmpty() && c.targetId.isEmpty());
        QCOMPARE(run()->property("answeredCount").toInt(), 0);
        QmlGuard::verifyClean();
    }

    void placedLabelsMoveAgain()
    {
        openTest(QSize(1280, 800));
        const auto holds = [&](int target, const QString &label) {
            return picture(0).placedCoordinates->at(2 * (target - 3)).receiveLabel == label
                   && onPage(QStringLiteral("dragTarget%1").arg(target))->property("isDrag").toBool() == !label.isEmpty();
        };
        const auto home = [&](int label) {
            QQuickItem *item = onPage(QStringLiteral("dragLabel%1").arg(label));
            return !item->property("isDrag").toBool() && !item->property("dragged").toBool()
                   && picture(0).selectedCoordinates->at(2 * label).targetId.isEmpty();
        };

        // By mouse: B dropped where A lies pushes A home.
        drag(shown(QStringLiteral("dragLabel0")), centre(shown(QStringLiteral("dragTarget3"))));
        QTRY_VERIFY(holds(3, QStringLiteral("A")));
        drag(shown(QStringLiteral("dragLabel1")), centre(shown(QStringLiteral("dragTarget3"))));
        QTRY_VERIFY(holds(3, QStringLiteral("B")));
        QTRY_VERIFY(home(0));
        // B dragged from its target onto the other one, then off every target: home.
        drag(shown(QStringLiteral("dragTarget3")), centre(shown(QStringLiteral("dragTarget4"))));
        QTRY_VERIFY(holds(4, QStringLiteral("B")));
        QVERIFY(holds(3, QString()));
        drag(shown(QStringLiteral("dragTarget4")), shown(QStringLiteral("dragTarget4"))->mapToScene(QPointF(-60, -20)).toPoint());
        QTRY_VERIFY(holds(4, QString()));
        QVERIFY(home(1));
        QCOMPARE(run()->property("answeredCount").toInt(), 0);

        // By clicks: A picked and placed, picked up from its target, placed on the other,
        // picked up again and sent home by a click on its own slot.
        click(QStringLiteral("dragLabel0"));
        click(QStringLiteral("dragTarget3"));
        QTRY_VERIFY(holds(3, QStringLiteral("A")));
        click(QStringLiteral("dragTarget3"));
        QTRY_VERIFY(onPage(QStringLiteral("dragLabel0"))->property("picked").toBool());
        click(QStringLiteral("dragTarget4"));
        QTRY_VERIFY(holds(4, QStringLiteral("A")));
        QVERIFY(holds(3, QString()));
        click(QStringLiteral("dragTarget4"));
        click(QStringLiteral("dragLabel0"));
        QTRY_VERIFY(home(0));
        QVERIFY(holds(4, QString()));

        // By keyboard: C placed, taken up from its target by Space, moved on by Return; then
        // B placed on the same target by keyboard sends C home.
        QVERIFY(tabTo(QStringLiteral("dragLabel2")));
        key(Qt::Key_Space);
        QVERIFY(tabTo(QStringLiteral("dragTarget3")));
        key(Qt::Key_Space);
        QTRY_VERIFY(holds(3, QStringLiteral("C")));
        key(Qt::Key_Space);
        QTRY_VERIFY(onPage(QStringLiteral("dragLabel2"))->property("picked").toBool());
        QVERIFY(tabTo(QStringLiteral("dragTarget4")));
        key(Qt::Key_Return);
        QTRY_VERIFY(holds(4, QStringLiteral("C")));
        QVERIFY(holds(3, QString()));
        QVERIFY(tabTo(QStringLiteral("dragLabel1")));
        key(Qt::Key_Space);
        QVERIFY(tabTo(QStringLiteral("dragTarget4")));
        key(Qt::Key_Space);
        QTRY_VERIFY(holds(4, QStringLiteral("B")));
        QVERIFY(home(2));
        QCOMPARE(run()->property("answeredCount").toInt(), 1);
        QmlGuard::verifyClean();
    }

    void reviewChangesNothing()
    {
        answerBoth();
        // "Submit", then "Exam Details": the finished attempt in review.
        clickAnywhere(QStringLiteral("NextBtn"));
        QVERIFY(settledOn(QStringLiteral("testReportsPage")));
        clickAnywhere(QStringLiteral("reportDetails"));
        QVERIFY(settledOn(QStringLiteral("testMainPage")));
        QTRY_VERIFY(onPage(QStringLiteral("draggableWidget")));
        QVERIFY(!run()->property("inProgress").toBool());
        const auto answers = []() -> QByteArray {
            return Global::initExam().exam.questions->at(0).toJson() + Global::initExam().exam.questions->at(1).toJson();
        };
        const QByteArray before = answers();

        // Labels are neither dragged, nor picked and placed, nor taken up; "Reset" is off.
        drag(shown(QStringLiteral("dragLabel1")), centre(shown(QStringLiteral("dragTarget4"))));
        drag(shown(QStringLiteral("dragTarget3")), centre(shown(QStringLiteral("dragTarget4"))));
        click(QStringLiteral("dragLabel2"));
        click(QStringLiteral("dragTarget4"));
        click(QStringLiteral("dragTarget3"));
        QVERIFY(!onPage(QStringLiteral("dragLabel0"))->property("picked").toBool());
        QVERIFY(!onPage(QStringLiteral("dragLabel2"))->property("picked").toBool());
        QVERIFY(!onPage(QStringLiteral("dragReset"))->isEnabled());
        click(QStringLiteral("dragReset"));
        page()->forceActiveFocus();
        QVERIFY(!tabTo(QStringLiteral("dragLabel2")));
        QTest::qWait(50);
        QVERIFY(onPage(QStringLiteral("dragTarget3"))->property("isDrag").toBool());
        QVERIFY(!onPage(QStringLiteral("dragTarget4"))->property("isDrag").toBool());
        QVERIFY(!onPage(QStringLiteral("dragLabel1"))->property("isDrag").toBool());

        // Areas are not clicked on or off.
        page()->forceActiveFocus();
        key(Qt::Key_Right);
        QTRY_VERIFY(onPage(QStringLiteral("hotAreaWidget")));
        click(QStringLiteral("hotArea1"));
        click(QStringLiteral("hotArea2"));
        QTest::qWait(50);
        QVERIFY(shown(QStringLiteral("hotArea1"))->property("clicked").toBool());
        QVERIFY(!onPage(QStringLiteral("hotArea2"))->property("clicked").toBool());
        QCOMPARE(answers(), before);
        QmlGuard::verifyClean();
    }

    void geometryFollowsTheWindow()
    {
        openTest(QSize(420, 700));
        QObject *dnd = onPage(QStringLiteral("draggableWidget"))->findChild<QObject *>(QStringLiteral("draggableState"));
        QQuickItem *widget = onPage(QStringLiteral("draggableWidget"));
        // The picture fits the question's width, and its targets stay on it.
        const qreal factor = dnd->property("factor").toReal();
        QVERIFY2(factor < 0.5 && factor > 0.4, qPrintable(QString::number(factor)));
        QCOMPARE(factor, widget->width() / 800.0);
        QQuickItem *targetB = shown(QStringLiteral("dragTarget4"));
        QCOMPARE(targetB->x(), 560 * factor);
        QVERIFY(targetB->mapToScene(QPointF(targetB->width(), 0)).x() <= m_window->width());
        // A drag still lands where the target is drawn.
        drag(shown(QStringLiteral("dragLabel1")), centre(shown(QStringLiteral("dragTarget4"))));
        QTRY_COMPARE(picture(0).placedCoordinates->at(2).receiveLabel, QStringLiteral("B"));

        // Wider window: scaled again, the placed label still on its target.
        m_window->resize(1280, 800);
        QTRY_COMPARE(dnd->property("factor").toReal(), 1.0);
        QTRY_COMPARE(onPage(QStringLiteral("dragTarget4"))->x(), 560.0);
        QVERIFY(onPage(QStringLiteral("dragTarget4"))->property("isDrag").toBool());
        QmlGuard::verifyClean();
    }

    void hotAreasByMouseAndKeyboard()
    {
        openTest(QSize(1280, 800));
        key(Qt::Key_Right);
        QTRY_VERIFY(onPage(QStringLiteral("hotAreaWidget")));
        QCOMPARE(accessibleName(shown(QStringLiteral("hotArea1"))), QStringLiteral("Area 2 of 4"));
        QVERIFY(!onPage(QStringLiteral("hotAnswer0"))->isVisible());

        // The area under the pointer is outlined, and only that one.
        const auto outlined = [&](const QString &name) {
            QQuickItem *hover = onPage(name)->findChild<QQuickItem *>(QStringLiteral("hotAreaHover"));
            return hover && hover->isVisible();
        };
        QTest::mouseMove(m_window, centre(shown(QStringLiteral("hotArea2"))));
        QTRY_VERIFY(outlined(QStringLiteral("hotArea2")));
        QVERIFY(!outlined(QStringLiteral("hotArea1")));
        QTest::mouseMove(m_window, centre(shown(QStringLiteral("hotArea1"))));
        QTRY_VERIFY(outlined(QStringLiteral("hotArea1")));
        QVERIFY(!outlined(QStringLiteral("hotArea2")));

        // A click flips an area, a second click flips it back.
        click(QStringLiteral("hotArea0"));
        QTRY_VERIFY(picture(1).selectedCoordinates->at(0).clicked);
        QCOMPARE(onPage(QStringLiteral("hotArea0"))->property("itemColor").value<QColor>().name(QColor::HexArgb),
                 QStringLiteral("#ff4caf50"));
        click(QStringLiteral("hotArea0"));
        QTRY_VERIFY(!picture(1).selectedCoordinates->at(0).clicked);
        // Tab and Space.
        QVERIFY(tabTo(QStringLiteral("hotArea1")));
        key(Qt::Key_Space);
        QTRY_VERIFY(picture(1).selectedCoordinates->at(1).clicked);
        QVERIFY(tabTo(QStringLiteral("hotArea3")));
        key(Qt::Key_Space);
        QTRY_VERIFY(picture(1).selectedCoordinates->at(3).clicked);
        QCOMPARE(run()->property("answeredCount").toInt(), 1);

        // Answers shown: the correct area appears below; the extra one makes the answer wrong.
        key(Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(onPage(QStringLiteral("hotAnswer0"))->isVisible());
        QCOMPARE(onPage(QStringLiteral("hotArea1"))->property("itemColor").value<QColor>().name(QColor::HexArgb),
                 QStringLiteral("#ff2196f3"));
        QCOMPARE(onPage(QStringLiteral("hotArea3"))->property("itemColor").value<QColor>().name(QColor::HexArgb),
                 QStringLiteral("#fff44336"));
        QVERIFY(!QuestionJudge::isCorrect(Global::initExam().exam.questions->at(1)));
        click(QStringLiteral("hotArea3"));
        QTRY_VERIFY(QuestionJudge::isCorrect(Global::initExam().exam.questions->at(1)));
        QmlGuard::verifyClean();
    }

    void resumedAttemptShowsItsAnswers()
    {
        answerBoth();

        // "End", "Suspend Exam", and the attempt opened again from the paused tab.
        key(Qt::Key_Escape);
        clickAnywhere(QStringLiteral("suspendExam"));
        QVERIFY(settledOn(QStringLiteral("mainpage")));
        findItem(m_window->contentItem(), QStringLiteral("mainSwipe"))->setProperty("currentIndex", 1);
        clickAnywhere(QStringLiteral("examPausedWidgetOpen0"));
        QVERIFY(settledOn(QStringLiteral("testMainPage")));

        // Where it stopped: the area still clicked; back one, label A still on its target.
        QTRY_VERIFY(onPage(QStringLiteral("hotAreaWidget")));
        QVERIFY(shown(QStringLiteral("hotArea1"))->property("clicked").toBool());
        QVERIFY(!onPage(QStringLiteral("hotArea0"))->property("clicked").toBool());
        page()->forceActiveFocus();
        key(Qt::Key_Left);
        QTRY_VERIFY(onPage(QStringLiteral("draggableWidget")));
        QVERIFY(shown(QStringLiteral("dragLabel0"))->property("dragged").toBool());
        QVERIFY(!onPage(QStringLiteral("dragLabel1"))->property("isDrag").toBool());
        QQuickItem *target = onPage(QStringLiteral("dragTarget3"));
        QVERIFY(target->property("isDrag").toBool());
        QVERIFY(target->property("imageSource").toString().endsWith(QStringLiteral("label-A.jpg")));
        // And in the answer colours once answers are shown.
        key(Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(color(QStringLiteral("dragTarget3")), QStringLiteral("#ff90caf9"));
        QmlGuard::verifyClean();
    }

    // Both picture questions, answered and with answers shown, small and large, for looking
    // at (set VELMORA_SCREENSHOTS to a folder).
    void screenshots()
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        QDir().mkpath(out);
        const auto save = [&](const QString &name) { QVERIFY(saveScreenshot(m_window, out, name, 500)); };
        openTest(QSize(1280, 800));
        for (const QSize size : {QSize(1280, 800), QSize(420, 700)}) {
            QTest::qWait(300); // the pager settled before the window changes
            m_window->resize(size);
            const QString prefix = QStringLiteral("%1-").arg(size.width());
            QTRY_VERIFY(onPage(QStringLiteral("draggableWidget")));
            if (!onPage(QStringLiteral("dragLabel0"))->property("dragged").toBool())
                drag(shown(QStringLiteral("dragLabel0")), centre(shown(QStringLiteral("dragTarget3"))));
            QTRY_VERIFY(onPage(QStringLiteral("dragLabel0"))->property("dragged").toBool());
            save(prefix + QStringLiteral("dragdrop"));
            key(Qt::Key_R, Qt::ControlModifier);
            save(prefix + QStringLiteral("dragdrop-answers"));
            page()->forceActiveFocus();
            key(Qt::Key_Right);
            QTRY_VERIFY(onPage(QStringLiteral("hotAreaWidget")));
            if (!onPage(QStringLiteral("hotArea1"))->property("clicked").toBool())
                click(QStringLiteral("hotArea1"));
            QTRY_VERIFY(onPage(QStringLiteral("hotArea1"))->property("clicked").toBool());
            save(prefix + QStringLiteral("hotarea"));
            key(Qt::Key_R, Qt::ControlModifier);
            save(prefix + QStringLiteral("hotarea-answers"));
            page()->forceActiveFocus();
            key(Qt::Key_Left);
        }
        QmlGuard::verifyClean();
    }

    // The home screen, the test screen on the drag-and-drop question with its answers shown,
    // and the score report, light and dark, at 100 % and 200 % text size in 1024x720, for
    // looking at (set VELMORA_SCREENSHOTS to a folder).
    void themeScreenshots()
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        QDir().mkpath(out);
        const auto save = [&](const QString &name) { QVERIFY(saveScreenshot(m_window, out, name, 500)); };
        openTest(QSize(1024, 720));
        drag(shown(QStringLiteral("dragLabel0")), centre(shown(QStringLiteral("dragTarget3"))));
        QTRY_VERIFY(onPage(QStringLiteral("dragLabel0"))->property("dragged").toBool());
        key(Qt::Key_R, Qt::ControlModifier);
        for (const bool dark : {false, true}) {
            for (const int percent : {100, 200}) {
                ThemeChoice::instance()->setMode(dark ? ThemeChoice::Dark : ThemeChoice::Light);
                TextScale::instance()->setPercent(percent);
                const QString prefix = (dark ? QStringLiteral("dark-") : QStringLiteral("light-")) + QString::number(percent) + QLatin1Char('-');
                save(prefix + QStringLiteral("test-picture"));
                RouteUtils::instance()->pushPage(Screen::TestReportsPage);
                QVERIFY(settledOn(QStringLiteral("testReportsPage")));
                save(prefix + QStringLiteral("report"));
                RouteUtils::instance()->pushPage(Screen::MainPage);
                QVERIFY(settledOn(QStringLiteral("mainpage")));
                save(prefix + QStringLiteral("home"));
                RouteUtils::instance()->popPage();
                RouteUtils::instance()->popPage();
                QVERIFY(settledOn(QStringLiteral("testMainPage")));
            }
        }
        ThemeChoice::instance()->setMode(ThemeChoice::System);
        TextScale::instance()->setPercent(100);
        QmlGuard::verifyClean();
    }
};

VELMORA_UI_TEST_MAIN(TstPictureScreen)
#include "tst_picture_screen.moc"
