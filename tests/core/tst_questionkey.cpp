// A question's key stays the same across attempts, subsets and shuffles, and tells questions apart.
#include "ExamFixtures.h"
#include "exam/QuestionKey.h"

#include <QSet>
#include <QTest>

namespace {

Questions choice(const QString &ask, const QStringList &options)
{
    Questions q;
    q.questionType = SingleChoice;
    q.ask = ask;
    QList<ChoicesItems> items;
    for (int i = 0; i < options.size(); ++i) {
        ChoicesItems c;
        c.choiceLabel = c.showLabel = QString(QChar(u'A' + i));
        c.choiceText = options.at(i);
        c.isCorrect = i == 0;
        items << c;
    }
    q.choicesItems = items;
    return q;
}

} // namespace

class TstQuestionKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theIdWhenThereIsOne()
    {
        Questions q = choice(QStringLiteral("Which?"), {QStringLiteral("a"), QStringLiteral("b")});
        q.iD = 17;
        QCOMPARE(QuestionKey::of(q), QStringLiteral("id:17"));
        q.ask = QStringLiteral("Another text"); // the number decides
        QCOMPARE(QuestionKey::of(q), QStringLiteral("id:17"));
        q.iD = 0;
        QCOMPARE(QuestionKey::of(q), QStringLiteral("id:0"));
    }

    // Without an ID: what an attempt changes (option order and labels, answers, marks) leaves the
    // key; what makes another question changes it.
    void theTextsWithoutOne()
    {
        const Questions q = choice(QStringLiteral("Which mask? 网络"), {QStringLiteral("/24"), QStringLiteral("/16"),
                                                                        QStringLiteral("/8")});
        const QString key = QuestionKey::of(q);
        QVERIFY(key.startsWith(QStringLiteral("text:")));
        QCOMPARE(key.size(), 5 + 40);

        Questions attempted = q;
        std::reverse(attempted.choicesItems->begin(), attempted.choicesItems->end());
        for (int i = 0; i < attempted.choicesItems->size(); ++i)
            (*attempted.choicesItems)[i].showLabel = QString(QChar(u'A' + i));
        attempted.selectedOption = attempted.choicesItems->at(1);
        attempted.marked = true;
        QCOMPARE(QuestionKey::of(attempted), key);

        Questions other = q;
        other.ask += u'?';
        Questions otherOption = q;
        (*otherOption.choicesItems)[2].choiceText = QStringLiteral("/9");
        Questions otherType = q;
        otherType.questionType = MultipleChoice;
        // The texts are read by length: moving a character from one text to the next is another question.
        const Questions shifted = choice(QStringLiteral("Which mask? 网络/"), {QStringLiteral("24"), QStringLiteral("/16"),
                                                                              QStringLiteral("/8")});
        const QSet<QString> keys{key, QuestionKey::of(other), QuestionKey::of(otherOption), QuestionKey::of(otherType),
                                 QuestionKey::of(shifted)};
        QCOMPARE(keys.size(), 5);
    }

    // The keys of an exam read from its file are those of the same questions in a stored attempt.
    void sameInTheFileAndInAnAttempt()
    {
        Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(8, "KEY")).value();
        for (Questions &q : *exam.questions)
            if (q.iD && *q.iD % 2)
                q.iD.reset(); // half of them without an ID
        QStringList keys;
        for (const Questions &q : *exam.questions)
            keys << QuestionKey::of(q);
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 8);

        // A subset in another order, options reversed, written and read back as an attempt is.
        Exam attempt = exam;
        std::reverse(attempt.questions->begin(), attempt.questions->end());
        attempt.questions->remove(0, 3);
        for (Questions &q : *attempt.questions)
            if (q.choicesItems)
                std::reverse(q.choicesItems->begin(), q.choicesItems->end());
        const Exam stored = Exam::fromJson(attempt.toJson()).value();
        for (const Questions &q : *stored.questions)
            QVERIFY2(keys.contains(QuestionKey::of(q)), qPrintable(QuestionKey::of(q)));
    }
};

QTEST_GUILESS_MAIN(TstQuestionKey)
#include "tst_questionkey.moc"
