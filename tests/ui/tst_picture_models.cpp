// The drag-and-drop and hot-area questions' models without a window (the screen with its
// controls is tst_picture_screen): which coordinates
// are drawn and with which ids, the drop rules (moving placed labels, pushing one off a
// target), reset, the scale factor, picking and placing by keyboard, hot-area colours,
// answers surviving suspend and resume, and a review changing nothing.
#include "ExamFixtures.h"
#include "SessionFixtures.h"
#include "PictureFixtures.h"
#include "TestWait.h"
#include "app/Global.h"
#include "exam/QuestionMarkup.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "ui/exam/DraggableWidgetModel.h"
#include "ui/exam/HotAreaWidgetModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace PictureFixtures;

// The hot areas' colours (Material green, grey 300, blue, red).
const QColor kGreen = QColor::fromRgba(0xFF4CAF50);
const QColor kGrey300 = QColor::fromRgba(0xFFE0E0E0);
const QColor kBlue = QColor::fromRgba(0xFF2196F3);
const QColor kRed = QColor::fromRgba(0xFFF44336);

/// Labels A..D listed twice each as the files do (A A B B ...: only even positions are labels),
/// and targets for A, B and C, with a zero-size entry at position 2 between them.
Questions dragQuestion()
{
    QList<Coordinate> labels;
    for (const QString &l : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}) {
        labels << rect(20, 40 + 60 * labels.size(), 120, 40, l);
        labels.last().imgFileName = QStringLiteral("label-") + l;
    }
    Questions q = pictureQuestion(1, DragAndDrop, QStringLiteral("Drag each label."), QStringLiteral("board.jpg"), 800, 400,
                                  labelsTwice(labels),
                                  labelsTwice({rect(400, 40, 160, 40, QStringLiteral("A")), rect(0, 0, 0, 0, QStringLiteral("Z")),
                                               rect(400, 120, 160, 40, QStringLiteral("B"))})
                                      << rect(400, 200, 160, 40, QStringLiteral("C")));
    q.askHtml += QStringLiteral("<br/>Then check.");
    ImagesItems other; // a plain picture before it: only the last image of category 2 counts
    other.category = 1;
    other.pictureName = QStringLiteral("other.jpg");
    q.imagesItems->prepend(other);
    return q;
}

/// Seven areas at y 10, 60, ... 310; the correct ones at 60 and 210.
Questions hotQuestion()
{
    QList<Coordinate> areas;
    for (int i = 0; i < 7; ++i)
        areas << rect(10, 10 + 50 * i, 100, 40);
    return pictureQuestion(2, HotArea, QStringLiteral("Click the routers."), QStringLiteral("net.jpg"), 640, 400, areas,
                           {rect(10, 60, 100, 40), rect(10, 210, 100, 40)});
}

Status saved(QFuture<Status> f)
{
    auto r = awaitPumped(f);
    return r ? *r : Status::failure(QStringLiteral("the save never finished"));
}

template<typename State>
std::unique_ptr<State> stateOf(ExamRun &run, int position, qreal width = 1000)
{
    auto s = std::make_unique<State>();
    s->setAvailableWidth(width);
    s->setRun(&run);
    s->setPosition(position);
    return s;
}

QVariant role(const QAbstractItemModel &m, int row, const QByteArray &name)
{
    return m.data(m.index(row, 0), m.roleNames().key(name));
}

const ImagesItems &pictureOf(ExamRun &run, int position)
{
    return *QuestionJudge::interactiveImage(*run.question(position));
}

} // namespace

class TstPictureModels : public SessionFixtures::SessionTest
{
    Q_OBJECT

    InitExam m_initExam;

    void start(const QList<Questions> &questions)
    {
        const QString folder = m_profile.dir->filePath(QStringLiteral("imgs"));
        QDir().mkpath(folder);
        for (const QString &name : {QStringLiteral("label-A.jpg"), QStringLiteral("label-B.jpg"), QStringLiteral("label-C.jpg")}) {
            QFile f(folder + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        SessionFixtures::startNew(m_initExam, pictureExam(questions), -1, folder);
    }

private Q_SLOTS:

    void labelsAtEvenPositionsAndRunningIds()
    {
        start({dragQuestion()});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        // Labels A B C D at positions 0 2 4 6, then targets at 0 4 6 (the zero-size one has no number).
        QCOMPARE(dnd->labelCount(), 4);
        QCOMPARE(dnd->rowCount(), 7);
        const QList<DraggableInfo> &items = dnd->items();
        QStringList labels, indexes, ids;
        for (const DraggableInfo &item : items) {
            labels << item.label;
            indexes << item.index;
            ids << item.id;
        }
        QCOMPARE(labels, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(indexes, QStringList({QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("6")}));
        QCOMPARE(ids, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
        // The coordinates carry their positions as ids: judging knows the drawn targets by them.
        const ImagesItems &image = pictureOf(run, 0);
        QCOMPARE(image.placedCoordinates->at(4).id, QStringLiteral("4"));
        QVERIFY(image.placedCoordinates->at(2).id.isEmpty());
        QVERIFY(image.selectedCoordinates->at(1).id.isEmpty());
        QVERIFY(items[0].imagePath.endsWith(QStringLiteral("/imgs/label-A.jpg")));
        QVERIFY(items[3].imagePath.isEmpty()); // no such file: the view shows the label's text
        QCOMPARE(role(*dnd, 5, "accessibleName").toString(), QStringLiteral("Target 2 of 3"));
        QCOMPARE(role(*dnd, 1, "accessibleName").toString(), QStringLiteral("B"));
        // The markup is drawn around the picture: the text before and after its line.
        QCOMPARE(dnd->linesBefore().size(), 1);
        QCOMPARE(dnd->linesAfter().value(0).toMap().value(QStringLiteral("text")).toString(), QStringLiteral("Then check."));
        QVERIFY(dnd->pictureSource().endsWith(QStringLiteral("/imgs/board.jpg")));
    }

    void dropRules()
    {
        start({dragQuestion()});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        QSignalSpy counted(&run, &ExamRun::countsChanged);
        QCOMPARE(role(*dnd, 4, "itemColor").toString(), QStringLiteral("#7f1e90ff"));

        // Label A (id 0) dragged and let go over target A (id 4, drawn at 400..560 x 40..80).
        QVERIFY(dnd->startDrag(0));
        QVERIFY(dnd->release(0, 450, 60));
        const ImagesItems &image = pictureOf(run, 0);
        QCOMPARE(image.selectedCoordinates->at(0).targetId, QStringLiteral("4"));
        QCOMPARE(image.placedCoordinates->at(0).targetId, QStringLiteral("0"));
        QCOMPARE(image.placedCoordinates->at(0).receiveLabel, QStringLiteral("A"));
        QVERIFY(dnd->items()[0].dragged);
        QCOMPARE(dnd->items()[4].imagePath, dnd->items()[0].orgImagePath);
        QCOMPARE(role(*dnd, 4, "itemColor").toString(), QStringLiteral("#ffa5d6a7"));
        QCOMPARE(run.answeredCount(), 1);
        QVERIFY(!counted.isEmpty());

        run.toggleAnswer();
        QCOMPARE(role(*dnd, 4, "itemColor").toString(), QStringLiteral("#ff90caf9"));
        // B dropped on the full target A: it shows and receives B, and A goes home.
        QVERIFY(dnd->drop(1, 4));
        QCOMPARE(image.placedCoordinates->at(0).receiveLabel, QStringLiteral("B"));
        QCOMPARE(image.placedCoordinates->at(0).targetId, QStringLiteral("1"));
        QCOMPARE(image.selectedCoordinates->at(2).targetId, QStringLiteral("4"));
        QCOMPARE(role(*dnd, 4, "itemColor").toString(), QStringLiteral("#ffef9a9a"));
        QCOMPARE(role(*dnd, 4, "itemText").toString(), QStringLiteral("B"));
        QVERIFY(!role(*dnd, 0, "isDrag").toBool());
        QVERIFY(!role(*dnd, 0, "dragged").toBool());
        QVERIFY(image.selectedCoordinates->at(0).targetId.isEmpty());
        QVERIFY(!QuestionJudge::isCorrect(*run.question(0)));
        // Drops only go from a label to a target.
        QVERIFY(!dnd->drop(4, 5));
        QVERIFY(!dnd->drop(2, 3));
        QVERIFY(!dnd->drop(2, 99));
    }

    void releasedOutsideEveryTargetStoresNothing()
    {
        start({dragQuestion()});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        const QByteArray before = run.question(0)->toJson();
        QVERIFY(dnd->startDrag(2));
        QVERIFY(role(*dnd, 2, "isDrag").toBool()); // its home shows an empty slot meanwhile
        QCOMPARE(dnd->targetAt(300, 60), -1);
        QVERIFY(!dnd->release(2, 300, 60));
        QVERIFY(!role(*dnd, 2, "isDrag").toBool());
        QVERIFY(!role(*dnd, 2, "dragged").toBool());
        QCOMPARE(run.question(0)->toJson(), before);
        QCOMPARE(run.answeredCount(), 0);
    }

    void resetClearsEveryAnswer()
    {
        Questions q = dragQuestion();
        // Left over at positions nothing draws: reset clears them too.
        (*q.imagesItems)[1].selectedCoordinates->last().targetId = QStringLiteral("9");
        (*q.imagesItems)[1].placedCoordinates->last().receiveLabel = QStringLiteral("junk");
        q.questionAnswer = QStringLiteral("A");
        start({q});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        QVERIFY(dnd->drop(0, 4));
        QVERIFY(dnd->drop(2, 6));
        QVERIFY(dnd->activate(1)); // picked, then reset
        dnd->resetDrag();
        const ImagesItems &image = pictureOf(run, 0);
        for (const Coordinate &c : *image.selectedCoordinates)
            QVERIFY(c.targetId.isEmpty());
        for (const Coordinate &c : *image.placedCoordinates) {
            QVERIFY(c.targetId.isEmpty());
            QVERIFY(c.receiveLabel.isEmpty());
        }
        QVERIFY(run.question(0)->questionAnswer.isEmpty());
        for (int id = 0; id < dnd->rowCount(); ++id) {
            QVERIFY(!role(*dnd, id, "isDrag").toBool());
            QVERIFY(!role(*dnd, id, "dragged").toBool());
        }
        QCOMPARE(dnd->pickedId(), -1);
        QCOMPARE(role(*dnd, 4, "imageSource").toString(), QString());
        QCOMPARE(run.answeredCount(), 0);
        QVERIFY(dnd->startDrag(0)); // draggable again
    }

    void geometry_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<qreal>("targetLeft"); // placeX 400
        QTest::newRow("narrower than the picture") << 600.0 << 0.75 << 300.0;
        QTest::newRow("wider: drawn at its size") << 1200.0 << 1.0 << 400.0;
        QTest::newRow("exactly as wide") << 800.0 << 1.0 << 400.0;
        QTest::newRow("a phone-sized window") << 400.0 << 0.5 << 200.0;
    }
    void geometry()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, factor);
        QFETCH(qreal, targetLeft);
        start({dragQuestion(), hotQuestion()});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0, width);
        QCOMPARE(dnd->factor(), factor);
        QCOMPARE(dnd->drawnWidth(), 800 * factor);
        QCOMPARE(dnd->drawnHeight(), 400 * factor);
        QCOMPARE(role(*dnd, 4, "itemX").toReal(), targetLeft);
        QCOMPARE(role(*dnd, 4, "itemWidth").toReal(), 160 * factor);
        // A drop lands where the target is drawn.
        QCOMPARE(dnd->targetAt(targetLeft + 1, 41 * factor), 4);
    }

    void geometryFollowsResize()
    {
        start({dragQuestion(), hotQuestion()});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0, 1000);
        auto hot = stateOf<HotAreaWidgetModel>(run, 1, 1000);
        QSignalSpy moved(dnd.get(), &QAbstractItemModel::dataChanged);
        dnd->setAvailableWidth(600);
        hot->setAvailableWidth(320);
        QCOMPARE(dnd->factor(), 0.75);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(role(*dnd, 4, "itemX").toReal(), 300.0);
        QCOMPARE(dnd->targetAt(310, 35), 4);
        QCOMPARE(dnd->targetAt(450, 60), -1); // where it was before
        QCOMPARE(hot->factor(), 0.5);
        QCOMPARE(role(*hot, hot->answerCount() + 2, "itemY").toReal(), 55.0);
        QCOMPARE(role(*hot, hot->answerCount() + 2, "itemWidth").toReal(), 50.0);
        dnd->setAvailableWidth(2000);
        QCOMPARE(dnd->factor(), 1.0);
        QCOMPARE(role(*dnd, 4, "itemX").toReal(), 400.0);
    }

    void pickAndPlaceWithoutDragging()
    {
        start({dragQuestion()});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        QVERIFY(!dnd->activate(5)); // a target with nothing picked
        QVERIFY(dnd->activate(2));
        QCOMPARE(dnd->pickedId(), 2);
        QVERIFY(role(*dnd, 2, "picked").toBool());
        QCOMPARE(dnd->pickedText(), QStringLiteral("Picked: C. Choose a target for it, or press Escape."));
        QVERIFY(dnd->activate(1)); // another label takes the pick
        QVERIFY(!role(*dnd, 2, "picked").toBool());
        QVERIFY(dnd->clearPick());
        QVERIFY(!dnd->clearPick()); // nothing left to drop: Escape stays the screen's
        QVERIFY(dnd->activate(2));
        QVERIFY(dnd->activate(6));
        QCOMPARE(pictureOf(run, 0).placedCoordinates->at(6).receiveLabel, QStringLiteral("C"));
        QCOMPARE(dnd->pickedId(), -1);
        QVERIFY(dnd->activate(0));
        QVERIFY(dnd->activate(0)); // the same label again drops the pick
        QCOMPARE(dnd->pickedId(), -1);
    }

    void placedLabelsMoveAgain()
    {
        start({dragQuestion()});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        const ImagesItems &image = pictureOf(run, 0);
        const auto holds = [&](int target, const QString &label) {
            const Coordinate &c = image.placedCoordinates->at(dnd->items()[target].index.toInt());
            return c.receiveLabel == label && role(*dnd, target, "isDrag").toBool() == !label.isEmpty()
                   && role(*dnd, target, "itemText").toString() == label;
        };
        const auto home = [&](int label) {
            return !role(*dnd, label, "isDrag").toBool() && !role(*dnd, label, "dragged").toBool()
                   && image.selectedCoordinates->at(dnd->items()[label].index.toInt()).targetId.isEmpty();
        };

        // Dragged from target A (4) to target B (5): A's target is empty again.
        QVERIFY(dnd->drop(1, 4));
        QCOMPARE(role(*dnd, 4, "heldLabel").toInt(), 1);
        QVERIFY(dnd->startDrag(1));
        QVERIFY(dnd->release(1, 450, 140));
        QVERIFY(holds(4, QString()) && holds(5, QStringLiteral("B")));
        QVERIFY(image.placedCoordinates->at(0).targetId.isEmpty());
        QCOMPARE(image.selectedCoordinates->at(2).targetId, QStringLiteral("5"));
        QCOMPARE(role(*dnd, 4, "heldLabel").toInt(), -1);
        QCOMPARE(role(*dnd, 4, "itemColor").toString(), QStringLiteral("#7f1e90ff"));
        // Let go outside every target: home, nothing left stored.
        QVERIFY(dnd->startDrag(1));
        QVERIFY(!dnd->release(1, 300, 60));
        QVERIFY(home(1) && holds(5, QString()));
        QCOMPARE(run.answeredCount(), 0);
        // A drag taken away leaves a placed label where it was.
        QVERIFY(dnd->drop(2, 6));
        QVERIFY(dnd->startDrag(2));
        dnd->cancelDrag(2);
        QVERIFY(holds(6, QStringLiteral("C")) && role(*dnd, 2, "dragged").toBool());

        // Picked from its target (nothing picked yet), placed on another one.
        QVERIFY(dnd->activate(6));
        QCOMPARE(dnd->pickedId(), 2);
        QVERIFY(role(*dnd, 6, "picked").toBool()); // the target shows the pick as well
        QVERIFY(dnd->activate(4));
        QVERIFY(holds(4, QStringLiteral("C")) && holds(6, QString()));
        QCOMPARE(dnd->pickedId(), -1);
        // Picked again and chosen on its home slot: home.
        QVERIFY(dnd->activate(4));
        QVERIFY(dnd->activate(2));
        QVERIFY(home(2) && holds(4, QString()));
        QCOMPARE(dnd->pickedId(), -1);
        QVERIFY(!dnd->activate(4)); // an empty target with nothing picked

        // A picked label put on a full target sends the one there home; judging as before.
        QVERIFY(dnd->drop(0, 5));
        QVERIFY(dnd->activate(1));
        QVERIFY(dnd->activate(5));
        QVERIFY(home(0) && holds(5, QStringLiteral("B")));
        QVERIFY(dnd->drop(0, 4));
        QVERIFY(dnd->drop(2, 6));
        QVERIFY(QuestionJudge::isCorrect(*run.question(0)));
        QCOMPARE(run.answeredCount(), 1);
    }

    // An answer stored while a pushed-off label stayed "placed": it is drawn home.
    void pushedOffLabelOfAnOlderAnswerIsHome()
    {
        Questions q = dragQuestion();
        ImagesItems &image = (*q.imagesItems)[1];
        (*image.selectedCoordinates)[0].targetId = QStringLiteral("4"); // A, pushed off by B
        (*image.selectedCoordinates)[2].targetId = QStringLiteral("4");
        (*image.placedCoordinates)[0].targetId = QStringLiteral("1");
        (*image.placedCoordinates)[0].receiveLabel = QStringLiteral("B");
        start({q});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        QVERIFY(!role(*dnd, 0, "isDrag").toBool());
        QVERIFY(pictureOf(run, 0).selectedCoordinates->at(0).targetId.isEmpty());
        QVERIFY(role(*dnd, 1, "dragged").toBool());
        QCOMPARE(role(*dnd, 4, "itemText").toString(), QStringLiteral("B"));
        QVERIFY(dnd->drop(0, 5)); // and it can be placed again
    }

    // In the review of a finished attempt the answers stay as they were stored.
    void reviewChangesNothing()
    {
        Questions drag = dragQuestion();
        ImagesItems &image = (*drag.imagesItems)[1];
        (*image.selectedCoordinates)[0].targetId = QStringLiteral("4");
        (*image.placedCoordinates)[0].targetId = QStringLiteral("0");
        (*image.placedCoordinates)[0].receiveLabel = QStringLiteral("A");
        Questions hotOne = hotQuestion();
        (*(*hotOne.imagesItems)[0].selectedCoordinates)[1].clicked = true;
        start({drag, hotOne});
        m_initExam.inProgress = false;
        m_initExam.examHistory.not_finish = 0;
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        auto hot = stateOf<HotAreaWidgetModel>(run, 1);
        QVERIFY(!dnd->editable() && !hot->editable());
        const QByteArray before = run.question(0)->toJson() + run.question(1)->toJson();
        QSignalSpy changed(&run, &ExamRun::questionChanged);

        QVERIFY(!dnd->startDrag(1));
        QVERIFY(!dnd->release(1, 450, 140));
        QVERIFY(!dnd->release(0, 300, 60)); // a placed label dragged off
        QVERIFY(!dnd->drop(1, 5));
        QVERIFY(!dnd->activate(1));
        QVERIFY(!dnd->activate(4)); // taking up the label on a target
        QCOMPARE(dnd->pickedId(), -1);
        dnd->resetDrag();
        QVERIFY(!hot->flip(hot->answerCount() + 1));
        QVERIFY(!hot->flip(hot->answerCount() + 2));

        QCOMPARE(run.question(0)->toJson() + run.question(1)->toJson(), before);
        QVERIFY(changed.isEmpty());
        QVERIFY(role(*dnd, 0, "dragged").toBool());
        QVERIFY(!role(*dnd, 1, "isDrag").toBool());
        QCOMPARE(role(*dnd, 4, "itemText").toString(), QStringLiteral("A"));
        QVERIFY(role(*hot, hot->answerCount() + 1, "clicked").toBool());
    }

    void hotAreas()
    {
        start({hotQuestion()});
        ExamRun run(m_initExam);
        run.open();
        auto hot = stateOf<HotAreaWidgetModel>(run, 0);
        const int first = hot->answerCount();
        QCOMPARE(first, 2);
        QCOMPARE(hot->areaCount(), 7);
        QCOMPARE(role(*hot, first + 2, "accessibleName").toString(), QStringLiteral("Area 3 of 7"));
        QVERIFY(!role(*hot, 0, "shown").toBool()); // the correct areas only while answers are shown
        QVERIFY(!hot->flip(0));

        QVERIFY(hot->flip(first + 1));
        QCOMPARE(hot->color(first + 1), kGreen);
        QVERIFY(hot->flip(first + 1));
        QCOMPARE(hot->color(first + 1), kGrey300);
        QVERIFY(!pictureOf(run, 0).selectedCoordinates->at(1).clicked);
        QCOMPARE(run.answeredCount(), 0);

        hot->flip(first + 1); // y 60: correct
        hot->flip(first + 2); // y 110: not
        QCOMPARE(run.answeredCount(), 1);
        run.toggleAnswer();
        QVERIFY(role(*hot, 0, "shown").toBool());
        QCOMPARE(hot->color(0), kBlue);
        QCOMPARE(hot->color(first + 1), kBlue);
        QCOMPARE(hot->color(first + 2), kRed);
        QCOMPARE(hot->color(first + 3), kGrey300);
        QCOMPARE(role(*hot, first + 1, "itemColor").toString(), QStringLiteral("#ff2196f3"));
        // Judging wants exactly the correct areas.
        QVERIFY(!QuestionJudge::isCorrect(*run.question(0)));
        hot->flip(first + 2);
        QVERIFY(!QuestionJudge::isCorrect(*run.question(0)));
        hot->flip(first + 4); // y 210
        QVERIFY(QuestionJudge::isCorrect(*run.question(0)));
    }

    void hotAreaWithoutCorrectAreas()
    {
        // A file may name clickable areas and no correct ones: a clicked area is then wrong.
        Questions q = hotQuestion();
        (*q.imagesItems)[0].placedCoordinates.reset();
        start({q});
        ExamRun run(m_initExam);
        run.open();
        auto hot = stateOf<HotAreaWidgetModel>(run, 0);
        QCOMPARE(hot->answerCount(), 0);
        QVERIFY(hot->flip(1));
        run.toggleAnswer();
        QCOMPARE(hot->color(1), kRed);
        QCOMPARE(role(*hot, 1, "itemColor").toString(), QStringLiteral("#fff44336"));
    }

    void answersSurviveSuspendAndResume()
    {
        start({dragQuestion(), hotQuestion()});
        qint64 id = 0;
        {
            ExamRun run(m_initExam);
            run.open();
            auto dnd = stateOf<DraggableWidgetModel>(run, 0);
            auto hot = stateOf<HotAreaWidgetModel>(run, 1);
            QVERIFY(dnd->drop(0, 4));
            QVERIFY(dnd->drop(2, 5)); // C on B's target
            QVERIFY(hot->flip(hot->answerCount() + 4));
            const Status s = saved(run.suspend());
            QVERIFY2(s, qPrintable(s.error()));
            id = *m_initExam.examHistory.id;
        }
        ExamHistory stored;
        const auto rows = await(DbHelper::instance().queryAllExamsHistory());
        for (const ExamHistory &h : rows.value())
            if (h.id == id)
                stored = h;
        QCOMPARE(stored.not_finish.value_or(-1), 1);
        QCOMPARE(stored.incorrect_count.value_or(-1), 2); // B's target holds C; only one of two areas

        m_initExam.init();
        m_initExam.readyWithHistory(stored);
        auto exam = await(m_initExam.examHistory.full_exam());
        QVERIFY2(exam, qPrintable(exam.error()));
        m_initExam.continueStart(exam.value(), ExamSetting::fromMap(m_initExam.examHistory.examSetting()).value());
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        auto hot = stateOf<HotAreaWidgetModel>(run, 1);
        // Placed labels are on their targets again and cannot be dragged; the others are home.
        QVERIFY(role(*dnd, 0, "dragged").toBool());
        QVERIFY(role(*dnd, 2, "dragged").toBool());
        QVERIFY(!role(*dnd, 1, "isDrag").toBool());
        QVERIFY(role(*dnd, 4, "isDrag").toBool());
        QCOMPARE(role(*dnd, 5, "itemText").toString(), QStringLiteral("C"));
        QVERIFY(role(*dnd, 5, "imageSource").toString().endsWith(QStringLiteral("label-C.jpg")));
        QVERIFY(!role(*dnd, 6, "isDrag").toBool());
        QVERIFY(role(*hot, hot->answerCount() + 4, "clicked").toBool());
        QVERIFY(!role(*hot, hot->answerCount() + 3, "clicked").toBool());
        // Review: the same answers in the answer colours.
        run.toggleAnswer();
        QCOMPARE(role(*dnd, 4, "itemColor").toString(), QStringLiteral("#ff90caf9"));
        QCOMPARE(role(*dnd, 5, "itemColor").toString(), QStringLiteral("#ffef9a9a"));
        QCOMPARE(hot->color(hot->answerCount() + 4), kBlue);
    }

    void questionWithoutItsPicture_data()
    {
        QTest::addColumn<Questions>("question");
        Questions drag = dragQuestion();
        (*drag.imagesItems)[1].category = 1;
        QTest::newRow("drag and drop") << drag;
        Questions hot = hotQuestion();
        (*hot.imagesItems)[0].category = 3;
        QTest::newRow("hot area") << hot;
        Questions none = hotQuestion();
        none.imagesItems.reset();
        QTest::newRow("no images at all") << none;
    }
    void questionWithoutItsPicture()
    {
        QFETCH(Questions, question);
        start({question});
        ExamRun run(m_initExam);
        run.open();
        auto dnd = stateOf<DraggableWidgetModel>(run, 0);
        auto hot = stateOf<HotAreaWidgetModel>(run, 0);
        for (PictureQuestionModel *s : {static_cast<PictureQuestionModel *>(dnd.get()), static_cast<PictureQuestionModel *>(hot.get())}) {
            QVERIFY(!s->answerable());
            QCOMPARE(s->rowCount(), 0);
            QCOMPARE(s->linesBefore().size(), QuestionMarkup::lines(question.askHtml).size()); // markup shown whole
            QCOMPARE(s->drawnHeight(), 0.0);
        }
        QVERIFY(!dnd->activate(0));
        QVERIFY(!dnd->drop(0, 1));
        QVERIFY(!hot->flip(0));
        dnd->resetDrag();
        // It cannot be answered, so it is neither answered nor counted wrong.
        QVERIFY(!QuestionJudge::isAnswered(*run.question(0)));
        QVERIFY(QuestionJudge::isCorrect(*run.question(0)));
    }
};

QTEST_GUILESS_MAIN(TstPictureModels)
#include "tst_picture_models.moc"
