// The hot-area rules on the coordinates alone: rows (the correct areas first), how each looks
// with answers hidden and shown, and flipping only the clickable ones.
#include "PictureFixtures.h"
#include "session/HotAreaRules.h"
#include "session/QuestionJudge.h"

#include <QTest>

using namespace PictureFixtures;
using State = HotAreaRules::AreaState;

class TstHotAreaRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statesAndFlips()
    {
        // Four areas at y 10, 60, 110, 160; the correct ones at 60 and 160.
        QList<Coordinate> areas;
        for (int i = 0; i < 4; ++i)
            areas << rect(10, 10 + 50 * i, 100, 40);
        Questions q = pictureQuestion(1, HotArea, QStringLiteral("Click."), QStringLiteral("n.jpg"), 640, 400, areas,
                                      {rect(10, 60, 100, 40), rect(10, 160, 100, 40)});
        ImagesItems &im = *QuestionJudge::interactiveImage(q);
        QCOMPARE(HotAreaRules::answerCount(im), 2);
        QCOMPARE(HotAreaRules::areaCount(im), 4);
        QCOMPARE(HotAreaRules::area(im, 2)->placeY, 10); // the first clickable area
        QVERIFY(!HotAreaRules::area(im, 6));

        QVERIFY(!HotAreaRules::flip(im, 1)); // a correct area is not clickable
        QVERIFY(!HotAreaRules::flip(im, 6));
        QVERIFY(HotAreaRules::flip(im, 3));  // y 60: right
        QVERIFY(HotAreaRules::flip(im, 4));  // y 110: wrong
        QCOMPARE(HotAreaRules::state(im, 0, false), State::Answer);
        QCOMPARE(HotAreaRules::state(im, 2, false), State::Idle);
        QCOMPARE(HotAreaRules::state(im, 3, false), State::Clicked);
        QCOMPARE(HotAreaRules::state(im, 3, true), State::Right);
        QCOMPARE(HotAreaRules::state(im, 4, true), State::Wrong);
        QCOMPARE(HotAreaRules::state(im, 2, true), State::Idle);
        QVERIFY(HotAreaRules::flip(im, 4)); // flipped back
        QCOMPARE(HotAreaRules::state(im, 4, true), State::Idle);
        QVERIFY(QuestionJudge::isAnswered(q));
    }
};

QTEST_GUILESS_MAIN(TstHotAreaRules)
#include "tst_hotarearules.moc"
