// The learning records' rule, box by box: where a question goes and when it is due again.
#include "store/LeitnerRule.h"

#include <QTest>

// Registers QuestionResult with Qt's meta-type system, so QTest data columns can hold it and
// QFETCH can read it back.
Q_DECLARE_METATYPE(QuestionResult)

class TstLeitnerRule : public QObject
{
    Q_OBJECT

    static constexpr qint64 now = 1767225600000; // 2026-01-01 00:00 UTC
    // One day in milliseconds, 24 * 3600 * 1000 = 86,400,000. Due times are checked as exact
    // multiples of it, so a rule that rounds or shifts a due time fails every row.
    static constexpr qint64 day = 24 * 3600 * 1000;

private Q_SLOTS:
    void next_data()
    {
        QTest::addColumn<int>("box");          // before; 0 = never seen
        QTest::addColumn<QuestionResult>("result");
        QTest::addColumn<int>("boxAfter");
        QTest::addColumn<int>("dueInDays");    // 0 = at once
        QTest::addColumn<int>("wrongAdded");
        const auto right = QuestionResult::Right, wrong = QuestionResult::Wrong, none = QuestionResult::Unanswered;
        QTest::newRow("new, right: box 1, a day") << 0 << right << 1 << 1 << 0;
        QTest::newRow("new, wrong: box 1, at once") << 0 << wrong << 1 << 0 << 1;
        QTest::newRow("new, unanswered: box 1, at once") << 0 << none << 1 << 0 << 1;
        QTest::newRow("box 1, right: box 2, three days") << 1 << right << 2 << 3 << 0;
        QTest::newRow("box 2, right: box 3, seven days") << 2 << right << 3 << 7 << 0;
        QTest::newRow("box 3, right: box 4, fourteen days") << 3 << right << 4 << 14 << 0;
        QTest::newRow("box 4, right: box 5, thirty days") << 4 << right << 5 << 30 << 0;
        QTest::newRow("box 5, right: stays, thirty days") << 5 << right << 5 << 30 << 0;
        QTest::newRow("box 1, wrong: stays, at once") << 1 << wrong << 1 << 0 << 1;
        QTest::newRow("box 4, wrong: box 1, at once") << 4 << wrong << 1 << 0 << 1;
        QTest::newRow("box 5, unanswered: box 1, at once") << 5 << none << 1 << 0 << 1;
        // A box number the rule has no interval for is handled like a new question: box 1, due in
        // one day.
        QTest::newRow("a box beyond 5, right: box 1") << 9 << right << 1 << 1 << 0;
    }

    void next()
    {
        QFETCH(int, box);
        QFETCH(QuestionResult, result);
        QFETCH(int, boxAfter);
        QFETCH(int, dueInDays);
        QFETCH(int, wrongAdded);
        // The state has been seen four times, with two wrong answers. Whatever the result, every
        // row expects timesSeen 5, timesWrong 2 plus wrongAdded, and lastSeen set to now. The old
        // due and lastSeen times must not carry over.
        const LearningState before{box, now - 5 * day, 4, 2, now - 6 * day};
        const LearningState after = LeitnerRule::next(before, result, now);
        QCOMPARE(after.box, boxAfter);
        QCOMPARE(after.due, now + dueInDays * day);
        QCOMPARE(after.timesSeen, 5);
        QCOMPARE(after.timesWrong, 2 + wrongAdded);
        QCOMPARE(after.lastSeen, now);
    }

    // Right every time, a question climbs the boxes and its intervals, then stays in the last.
    void aRunOfRightAnswers()
    {
        // A default-constructed state behaves as never seen: its first right answer gives box 1
        // and one day, the same as the "new, right" row.
        LearningState s;
        qint64 t = now;
        QList<int> boxes, days;
        // Each answer is given exactly when it is due, because t moves to s.due. Each entry in
        // days is therefore that step's interval: 1, then 3 more, then 7, and so on.
        for (int i = 0; i < 7; ++i) {
            s = LeitnerRule::next(s, QuestionResult::Right, t);
            boxes << s.box;
            days << int((s.due - t) / day);
            t = s.due;
        }
        // The box stops rising at 5 after five right answers. The sixth and seventh answers keep
        // it there with the 30-day interval.
        QCOMPARE(boxes, (QList<int>{1, 2, 3, 4, 5, 5, 5}));
        QCOMPARE(days, (QList<int>{1, 3, 7, 14, 30, 30, 30}));
        QCOMPARE(s.timesSeen, 7);
        QCOMPARE(s.timesWrong, 0);
    }
};

QTEST_GUILESS_MAIN(TstLeitnerRule)
#include "tst_leitnerrule.moc"
