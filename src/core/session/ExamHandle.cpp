/*
 * Builds the question list for a new attempt. The chosen range is cut out, and in random mode the
 * questions and then each choice list are shuffled with one generator, so a seeded generator gives
 * a repeatable order. Choices are relabelled after shuffling, so their labels follow the shown
 * order.
 */
#include "session/ExamHandle.h"

#include <algorithm>

namespace {

// Fisher–Yates: every permutation equally likely.
template<typename T>
void shuffle(QList<T> &list, ExamHandle::Generator &generator)
{
    // Walks down from the last element and swaps each one with a uniform pick from those not yet
    // fixed; a list of 0 or 1 elements is left as it is.
    for (qsizetype i = list.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<qsizetype> pick(0, i);
        const qsizetype j = pick(generator);
        if (j != i)
            list.swapItemsAt(i, j);
    }
}

} // namespace

ExamHandle::Generator ExamHandle::freshGenerator()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return Generator(seed);
}

QString ExamHandle::labelFor(qsizetype position)
{
    // Bijective base 26, as spreadsheet columns: 0 A, 25 Z, 26 AA, 27 AB, ...
    QString label;
    qsizetype n = position + 1;
    while (n > 0) {
        // Decrementing before each digit is what makes the numbering bijective. Position 27 gives
        // n 28, then 27 % 26 = 1 for B and 27 / 26 = 1, then 0 for A, giving AB.
        --n;
        label.prepend(QChar(u'A' + char16_t(n % 26)));
        n /= 26;
    }
    return label;
}

QList<ChoicesItems> &ExamHandle::_choicesItemsShuffle(QList<ChoicesItems> &choices)
{
    Generator generator = freshGenerator();
    return _choicesItemsShuffle(choices, generator);
}

QList<ChoicesItems> &ExamHandle::_choicesItemsShuffle(QList<ChoicesItems> &choices, Generator &generator)
{
    shuffle(choices, generator);
    for (qsizetype i = 0; i < choices.size(); ++i)
        choices[i].showLabel = labelFor(i);
    return choices;
}

QList<Questions> ExamHandle::initExam(const QList<Questions> &questions, bool isRandom, qint64 rangeIndexEnd,
                                      qint64 rangeIndexStart)
{
    Generator generator = freshGenerator();
    return initExam(questions, isRandom, rangeIndexEnd, rangeIndexStart, generator);
}

QList<Questions> ExamHandle::initExam(const QList<Questions> &questions, bool isRandom, qint64 rangeIndexEnd,
                                      qint64 rangeIndexStart, Generator &generator)
{
    if (rangeIndexStart == 0 && rangeIndexEnd == 0)
        return questions;

    // A range outside the exam is cut to it rather than failing.
    const qint64 from = std::max<qint64>(rangeIndexStart, 1) - 1;
    const qint64 to = std::min<qint64>(rangeIndexEnd, questions.size());
    QList<Questions> list = to > from ? questions.mid(from, to - from) : QList<Questions>();

    if (isRandom) {
        shuffle(list, generator);
        for (Questions &q : list) {
            const qint64 type = q.questionType.value_or(-1);
            // Only single and multiple choice questions that have a choice list get their choices
            // shuffled, drawing on from where the question shuffle stopped.
            if ((type == SingleChoice || type == MultipleChoice) && q.choicesItems)
                _choicesItemsShuffle(*q.choicesItems, generator);
        }
    }
    return list;
}
