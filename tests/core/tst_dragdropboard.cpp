// The drag-and-drop rules on the coordinates alone, without a view: which coordinates are
// items and with which ids, drops that move a placed label or push one off, sending home,
// how a target looks, reset, and an answer kept in a file read back as it was left.
#include "PictureFixtures.h"
#include "session/DragDropBoard.h"
#include "session/QuestionJudge.h"

#include <QTest>

using namespace PictureFixtures;
using State = DragDropBoard::TargetState;

namespace {

/// Labels A, B, C (each listed twice); targets for A, nothing (a zero-size entry), B.
Questions board()
{
    QList<Coordinate> labels;
    for (const QString &l : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        labels << rect(20, 40 + 60 * labels.size(), 120, 40, l);
    return pictureQuestion(1, DragAndDrop, QStringLiteral("Drag."), QStringLiteral("b.jpg"), 800, 400, labelsTwice(labels),
                           labelsTwice({rect(400, 40, 160, 40, QStringLiteral("A")), rect(0, 0, 0, 0, QStringLiteral("Z")),
                                        rect(400, 120, 160, 40, QStringLiteral("B"))}));
}

ImagesItems &image(Questions &q)
{
    return *QuestionJudge::interactiveImage(q);
}

} // namespace

class TstDragDropBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsAndIds()
    {
        Questions q = board();
        DragDropBoard b;
        b.build(image(q));
        // Labels at even positions, then the targets with a size: ids 0..2 and 3..4.
        QCOMPARE(b.labelCount(), 3);
        QCOMPARE(b.count(), 5);
        QCOMPARE(b.indexOf(1), 2);
        QCOMPARE(b.indexOf(4), 4); // the zero-size target at position 2 has no id
        QCOMPARE(image(q).selectedCoordinates->at(4).id, QStringLiteral("4"));
        QCOMPARE(b.coordinate(image(q), 4)->label, QStringLiteral("B"));
        QVERIFY(!b.coordinate(image(q), 5));
        QVERIFY(b.isLabel(2) && !b.isLabel(3) && b.isTarget(3) && !b.isTarget(5));
    }

    void dropsMoveAndPushOff()
    {
        Questions q = board();
        ImagesItems &im = image(q);
        DragDropBoard b;
        b.build(im);
        QVERIFY(b.drop(im, 0, 3)); // A on the target for A
        QCOMPARE(b.heldBy(im, 3), 0);
        QCOMPARE(b.placedOn(im, 0), 3);
        QCOMPARE(im.placedCoordinates->at(0).receiveLabel, QStringLiteral("A"));
        QCOMPARE(im.selectedCoordinates->at(0).targetId, QStringLiteral("3"));
        QCOMPARE(b.targetState(im, 3, false), State::Filled);
        QCOMPARE(b.targetState(im, 3, true), State::Right);
        QCOMPARE(b.targetState(im, 4, true), State::Empty);

        QVERIFY(b.drop(im, 0, 4)); // moved on: the first target is empty again
        QCOMPARE(b.heldBy(im, 3), -1);
        QVERIFY(im.placedCoordinates->at(0).receiveLabel.isEmpty());
        QCOMPARE(b.targetState(im, 4, true), State::Wrong);

        QVERIFY(b.drop(im, 1, 4)); // B pushes A off, and A is home
        QCOMPARE(b.heldBy(im, 4), 1);
        QCOMPARE(b.placedOn(im, 0), -1);
        QVERIFY(im.selectedCoordinates->at(0).targetId.isEmpty());
        QVERIFY(b.drop(im, 1, 4)); // back where it was: nothing changes
        QCOMPARE(b.heldBy(im, 4), 1);

        QVERIFY(!b.drop(im, 3, 4)); // a target is not dropped
        QVERIFY(!b.drop(im, 0, 1)); // nor onto a label
        QVERIFY(b.sendHome(im, 1));
        QVERIFY(!b.sendHome(im, 1)); // home already
        QVERIFY(!QuestionJudge::isAnswered(q));
    }

    void resetLeavesNothing()
    {
        Questions q = board();
        DragDropBoard b;
        b.build(image(q));
        b.drop(image(q), 0, 3);
        b.drop(image(q), 2, 4);
        q.questionAnswer = QStringLiteral("A C");
        // Odd positions too: nothing of an earlier answer may remain.
        (*image(q).placedCoordinates)[1].receiveLabel = QStringLiteral("junk");
        DragDropBoard::reset(q);
        QVERIFY(q.questionAnswer.isEmpty());
        for (const Coordinate &c : *image(q).placedCoordinates)
            QVERIFY(c.targetId.isEmpty() && c.receiveLabel.isEmpty());
        for (const Coordinate &c : *image(q).selectedCoordinates)
            QVERIFY(c.targetId.isEmpty());
    }

    // As a stored attempt reads back: the answer in the coordinates, and a label that names a
    // target no longer holding it (as answers were once kept) home again.
    void answerReadBack()
    {
        Questions q = board();
        DragDropBoard first;
        first.build(image(q));
        first.drop(image(q), 2, 3);
        (*image(q).selectedCoordinates)[0].targetId = QStringLiteral("4"); // A claims a target that is empty
        Questions stored = Questions::fromJson(q.toJson()).value();
        DragDropBoard b;
        b.build(image(stored));
        QCOMPARE(b.heldBy(image(stored), 3), 2);
        QCOMPARE(b.placedOn(image(stored), 2), 3);
        QCOMPARE(b.placedOn(image(stored), 0), -1);
        QVERIFY(image(stored).selectedCoordinates->at(0).targetId.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstDragDropBoard)
#include "tst_dragdropboard.moc"
