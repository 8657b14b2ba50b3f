#include "store/LeitnerRule.h"

#include <algorithm>

LearningState LeitnerRule::next(const LearningState &before, QuestionResult result, qint64 nowMs)
{
    LearningState after = before;
    after.timesSeen += 1;
    after.lastSeen = nowMs;
    if (result == QuestionResult::Right) {
        // A box outside 1 to 5 (written by another tool) starts again from below the first.
        const int from = (before.box >= kFirstBox && before.box <= kLastBox) ? before.box : 0;
        after.box = std::min(from + 1, kLastBox);
        after.due = nowMs + intervalDays(after.box) * kDayMs;
    } else {
        after.timesWrong += 1;
        after.box = kFirstBox;
        after.due = nowMs;
    }
    return after;
}
