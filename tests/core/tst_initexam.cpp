/*
 * Tests how an attempt is prepared and started: ExamHandle::initExam cuts the question list to a
 * 1-based inclusive range and can shuffle questions and choices, labelFor names choices by
 * position, and InitExam readies, starts or resumes an attempt and stamps its ExamHistory record.
 * The attempt's questions are encoded into the record text asynchronously, and only
 * keepAttemptText stores the result. initTestCase loads an 8-question generated exam, points
 * Global at a temporary profile with the test key and resets the database helper. Tests that use
 * the Global::initExam() singleton call init() first so earlier state does not carry over, and
 * cleanup undoes any pinned clock.
 */
#include "ExamFixtures.h"
#include "TestWait.h"
#include "app/Global.h"
#include "app/SignInRule.h"
#include "exam/UlkHandle.h"
#include "session/ExamHandle.h"
#include "session/InitExam.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// Maps questions to their ids, with -1 for a question without one, so a result compares directly
// against an expected id list.
QList<qint64> idsOf(const QList<Questions> &qs)
{
    QList<qint64> ids;
    for (const Questions &q : qs)
        ids << q.iD.value_or(-1);
    return ids;
}

// Builds n choices labelled by position (A, B, ...), with the shown label equal to the file's
// label and only index 1 correct. Each text is distinct, so a shuffled choice can be traced back
// to its source by text.
QList<ChoicesItems> choices(int n)
{
    QList<ChoicesItems> list;
    for (int i = 0; i < n; ++i) {
        ChoicesItems c;
        c.choiceLabel = ExamHandle::labelFor(i);
        c.showLabel = c.choiceLabel;
        c.choiceText = QStringLiteral("text %1").arg(i);
        c.isCorrect = i == 1;
        list << c;
    }
    return list;
}

} // namespace

class TstInitExam : public QObject
{
    Q_OBJECT

    Exam m_exam; // 8 questions: types 0, 1, 2, 3, 0, 1, 2, 3
    // Serves as the profile path given to Global; the directory lives as long as the test object.
    QTemporaryDir m_profile;

    // Turns milliseconds since the epoch into the DateTime a pinned clock returns.
    static DateTime at(qint64 ms) { return DateTime::fromMSecsSinceEpoch(ms); }

private Q_SLOTS:
    void initTestCase()
    {
        m_exam = Exam::fromJson(ExamFixtures::generatedExamJson(8)).value();
        DeploymentSettings s;
        s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        Global::configure(s, m_profile.path());
        DbHelper::resetForTests();
    }

    // Clears the time function pinned by startNewAttempt and attemptCodeStableAcrossResume, so it
    // does not carry into the next test.
    void cleanup() { Clock::setNowFunction({}); }

    void ranges_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QList<qint64>>("ids");
        // Start and end are 1-based and inclusive, so start 2 and end 5 keep ids 2 to 5.
        QTest::newRow("both 0: unchanged") << qint64(0) << qint64(0) << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("whole exam") << qint64(1) << qint64(8) << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("third only") << qint64(3) << qint64(3) << QList<qint64>{3};
        QTest::newRow("middle") << qint64(2) << qint64(5) << QList<qint64>{2, 3, 4, 5};
        // Ranges reaching outside the exam are cut to it instead of failing.
        QTest::newRow("start 0") << qint64(0) << qint64(3) << QList<qint64>{1, 2, 3};
        QTest::newRow("end past the exam") << qint64(7) << qint64(20) << QList<qint64>{7, 8};
        // A start past the end yields an empty list rather than an error.
        QTest::newRow("start after end") << qint64(5) << qint64(2) << QList<qint64>{};
    }

    void ranges()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QList<qint64>, ids);
        // The range is passed end first, then start.
        const QList<Questions> list = ExamHandle::initExam(*m_exam.questions, false, end, start);
        QCOMPARE(idsOf(list), ids);
        // Without random mode the file's labels stay.
        for (const Questions &q : list)
            if (q.choicesItems)
                for (qsizetype i = 0; i < q.choicesItems->size(); ++i)
                    QCOMPARE(q.choicesItems->at(i).showLabel, ExamHandle::labelFor(i));
    }

    // Over 20 seeds, random mode on range 2..7 must keep exactly ids 2 to 7, each choice must keep
    // its text, file label and correctness, and question types 2 and up must come back unchanged.
    void randomKeepsRangeAnswersAndPictures()
    {
        const QList<Questions> &original = *m_exam.questions;
        QMap<qint64, const Questions *> byId;
        for (const Questions &q : original)
            byId.insert(*q.iD, &q);

        // Both flags gather over all seeds, so a seed that keeps the original order or labels does
        // not fail the test on its own.
        bool reordered = false, relabelled = false;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            ExamHandle::Generator g(seed);
            const QList<Questions> list = ExamHandle::initExam(original, true, 7, 2, g);
            QList<qint64> ids = idsOf(list);
            reordered |= ids != QList<qint64>{2, 3, 4, 5, 6, 7};
            std::sort(ids.begin(), ids.end());
            QCOMPARE(ids, (QList<qint64>{2, 3, 4, 5, 6, 7}));

            for (const Questions &q : list) {
                const Questions &from = *byId.value(*q.iD);
                if (*q.questionType >= 2) {
                    QCOMPARE(q.toJson(), from.toJson()); // drag-and-drop and hot areas untouched
                    continue;
                }
                QCOMPARE(q.choicesItems->size(), from.choicesItems->size());
                for (qsizetype i = 0; i < q.choicesItems->size(); ++i) {
                    const ChoicesItems &c = q.choicesItems->at(i);
                    QCOMPARE(c.showLabel, ExamHandle::labelFor(i));
                    // The file's label and correctness travel with the choice.
                    const auto same = std::find_if(from.choicesItems->begin(), from.choicesItems->end(),
                                                   [&](const ChoicesItems &o) { return o.choiceText == c.choiceText; });
                    QVERIFY(same != from.choicesItems->end());
                    QCOMPARE(c.choiceLabel, same->choiceLabel);
                    QCOMPARE(c.isCorrect, same->isCorrect);
                    relabelled |= c.choiceLabel != c.showLabel;
                }
            }
        }
        QVERIFY(reordered);
        QVERIFY(relabelled);
        // The source list is left as it was.
        QCOMPARE(idsOf(*m_exam.questions), (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    // Three choices have 6 orders, so 60000 rounds expect 10000 each, and the tolerance rounds / 6
    // / 10 = 1000 requires every count to lie strictly between 9000 and 11000. The fixed seed 42
    // makes the counts repeatable.
    void shuffleIsUniform()
    {
        // Every order of three choices about equally often (a biased swap loop is far off).
        ExamHandle::Generator g(42);
        QMap<QString, int> seen;
        const int rounds = 60000;
        for (int i = 0; i < rounds; ++i) {
            QList<ChoicesItems> list = choices(3);
            ExamHandle::_choicesItemsShuffle(list, g);
            QString order;
            for (const ChoicesItems &c : list)
                order += c.choiceLabel;
            ++seen[order];
        }
        QCOMPARE(seen.size(), 6);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(qAbs(it.value() - rounds / 6) < rounds / 6 / 10, qPrintable(it.key()));
    }

    void labelsBeyondZ()
    {
        QCOMPARE(ExamHandle::labelFor(0), QStringLiteral("A"));
        QCOMPARE(ExamHandle::labelFor(25), QStringLiteral("Z"));
        // After Z the labels go on with two letters: 26 gives AA, and 26 + 676 - 1 = 701 is the
        // last two-letter label, ZZ.
        QCOMPARE(ExamHandle::labelFor(26), QStringLiteral("AA"));
        QCOMPARE(ExamHandle::labelFor(27), QStringLiteral("AB"));
        QCOMPARE(ExamHandle::labelFor(701), QStringLiteral("ZZ"));
        QCOMPARE(ExamHandle::labelFor(702), QStringLiteral("AAA"));

        QList<ChoicesItems> many = choices(30);
        // Shown labels follow the position after the shuffle, so 30 choices get 30 distinct labels
        // and the last, index 29, is AD.
        ExamHandle::_choicesItemsShuffle(many);
        std::set<QString> labels;
        for (const ChoicesItems &c : many)
            labels.insert(c.showLabel);
        QCOMPARE(labels.size(), size_t(30));
        QCOMPARE(many.last().showLabel, QStringLiteral("AD"));
    }

    void startNewAttempt_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QString>("range");
        // Mode is 1 only when the range covers the whole 8-question exam; test_range is written as
        // "start-end".
        QTest::newRow("entire") << qint64(1) << qint64(8) << qint64(1) << QStringLiteral("1-8");
        QTest::newRow("partial") << qint64(3) << qint64(3) << qint64(0) << QStringLiteral("3-3");
    }

    void startNewAttempt()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, mode);
        QFETCH(QString, range);
        // A pinned clock makes exam_test_datetime equal to exactly this value.
        Clock::setNowFunction([] { return at(1700000000000); });

        ExamList row;
        row.id = 5;
        row.exam_code = QStringLiteral("200-301");
        row.exam_filename = QStringLiteral("/data/x.ulk");
        row.exam_imagepath = QStringLiteral("/data/imgs/GEN-5000");
        row.full_exam = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), m_exam).value());
        row.exam_length = 8;

        InitExam &run = Global::initExam();
        run.init();
        run.readyWithList(row);
        // readyWithList marks the attempt ready and in progress, but not yet started.
        QVERIFY(run.isReady && run.inProgress && !run.isStarted);
        QCOMPARE(run.testTitle, QStringLiteral("200-301 Test"));
        QCOMPARE(run.imagePath, row.exam_imagepath);
        QCOMPARE(run.examHistory.full_exam_str, row.full_exam);
        QCOMPARE(run.examHistory.exam_filename, row.exam_filename);

        ExamSetting setting;
        setting.rangeIndexStart = start;
        setting.rangeIndexEnd = end;
        Exam exam = m_exam;
        // The questions are cut to the range before start, so exam_count is end - start + 1, for
        // example 1 for range 3..3.
        exam.questions = ExamHandle::initExam(*exam.questions, setting.isRandom, end, start);
        run.start(exam, setting);
        QVERIFY(run.isStarted);
        QCOMPARE(run.currentQuestion, 0);
        QCOMPARE(run.examHistory.exam_test_datetime, 1700000000000);
        QCOMPARE(run.examHistory.elapsed_sec, 0);
        QCOMPARE(run.examHistory.exam_count, end - start + 1);
        QCOMPARE(run.examHistory.test_mode, mode);
        QCOMPARE(run.examHistory.test_range, range);
        QCOMPARE(run.examHistory.exam_setting_str, QString::fromUtf8(setting.toJson()));

        // The record keeps its text until a save encodes the attempt's own questions.
        QCOMPARE(run.examHistory.full_exam_str, row.full_exam);
        // encodeAttempt returns a future, and QTRY_VERIFY runs the event loop until it finishes;
        // the record text stays as it was until keepAttemptText stores the result.
        auto encoded = run.encodeAttempt();
        QTRY_VERIFY(encoded.isFinished());
        QCOMPARE(run.examHistory.full_exam_str, row.full_exam); // only a save writes it
        run.keepAttemptText(encoded.result().value());
        auto stored = await(run.examHistory.full_exam());
        QVERIFY2(stored, qPrintable(stored.error()));
        // Decoding the kept text gives back the attempt's cut question list, not the source row's
        // full exam.
        QCOMPARE(idsOf(*stored->questions), idsOf(*exam.questions));
    }

    void lateEncodingNeverOverwritesANewerRecord()
    {
        InitExam run;
        run.readyWithList(ExamList());
        // A 400-question exam is used, and up to 20 s is allowed for its encoding to finish.
        run.start(Exam::fromJson(ExamFixtures::generatedExamJson(400)).value(), ExamSetting());
        auto late = run.encodeAttempt();
        // Stamping the record again and setting its text stands for a save made while the first
        // encoding was still running.
        run.setExamhistory(run.exam); // stamped again meanwhile, as a later save does
        run.examHistory.full_exam_str = QStringLiteral("SAVED");
        QTRY_VERIFY_WITH_TIMEOUT(late.isFinished(), 20000);
        QCOMPARE(run.examHistory.full_exam_str, QStringLiteral("SAVED"));
    }

    void encodeAttemptKeepsEveryTextIntact()
    {
        InitExam run;
        run.readyWithList(ExamList());
        run.exam = Exam::fromJson(ExamFixtures::generatedExamJson(30)).value();
        // Sets the first question's mark, stamps and encodes the record, then checks that the kept
        // text equals the future's result.
        const auto encodeWith = [&run](bool marked) {
            (*run.exam.questions)[0].marked = marked;
            run.setExamhistory(run.exam);
            auto f = run.encodeAttempt();
            QTRY_VERIFY(f.isFinished());
            QVERIFY(f.result());
            run.keepAttemptText(f.result().value());
            QCOMPARE(run.examHistory.full_exam_str, f.result().value());
        };
        // Decodes a text with the test key and reads the first question's mark.
        const auto markedIn = [](const QString &text) {
            return UlkHandle::decodeExam(ExamFixtures::testKey(), text.toLatin1()).value().questions->first().marked;
        };
        encodeWith(true);
        encodeWith(false);
        const QString held = run.examHistory.full_exam_str; // a copy kept elsewhere, e.g. by a pending write
        encodeWith(true);  // reuses the buffer of the first text
        encodeWith(true);  // would reuse the held text's buffer: must not write into it
        encodeWith(false);
        // held was taken after an encoding with the mark cleared, so it must still decode as
        // unmarked after the later marked encodings.
        QCOMPARE(markedIn(held), false);
        QCOMPARE(markedIn(run.examHistory.full_exam_str), false);
        encodeWith(true);
        QCOMPARE(markedIn(run.examHistory.full_exam_str), true);
        QCOMPARE(markedIn(held), false);
    }

    // The attempt code from the first stamp must survive a resume under a later clock, while
    // exam_import_date follows the clock and the row id is kept, so the next save updates the same
    // row.
    void attemptCodeStableAcrossResume()
    {
        Clock::setNowFunction([] { return at(1700000000000); });
        InitExam &run = Global::initExam();
        run.init();
        ExamList row;
        row.exam_length = 8;
        row.full_exam = QStringLiteral("");
        run.readyWithList(row);
        run.start(m_exam, ExamSetting());
        run.setExamhistory(run.exam);
        QCOMPARE(run.examHistory.exam_test_uniquecode, QStringLiteral("d5311e30d7ed8325239bde5baa4bcf41"));
        QCOMPARE(run.examHistory.exam_uniquecode, QStringLiteral("GEN-5000"));
        QCOMPARE(run.examHistory.not_finish, 1);
        QCOMPARE(run.examHistory.exam_import_date, 1700000000000);
        // The answer text is stamped as an empty string rather than left null.
        QVERIFY(!run.examHistory.full_exam_answer.isNull() && run.examHistory.full_exam_answer.isEmpty());
        // With 3 of 8 questions incomplete, the resumed attempt opens at index 8 - 3 = 5.
        run.examHistory.incomplete_count = 3;
        run.examHistory.full_exam_str = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), run.exam).value());
        const qint64 id = await(DbHelper::instance().insertExamHistory(run.examHistory)).value();

        // Later: resume from the paused list and save again.
        Clock::setNowFunction([] { return at(1700000999000); });
        // The paused list is queried by the exam's unique code and finds the one row just
        // inserted.
        auto paused = await(DbHelper::instance().queryPausedExamsHistory(QStringLiteral("GEN-5000")));
        QCOMPARE(paused->size(), 1);
        run.init();
        run.readyWithHistory(paused->first());
        QCOMPARE(run.currentQuestion, 5);
        auto exam = await(run.examHistory.full_exam());
        QVERIFY2(exam, qPrintable(exam.error()));
        // The setting is rebuilt from the map stored in the record, so the resumed attempt keeps
        // its original options.
        run.continueStart(exam.value(), ExamSetting::fromMap(run.examHistory.examSetting()).value());
        QVERIFY(run.isStarted);
        QCOMPARE(run.currentQuestion, 5);
        run.setExamhistory(run.exam);
        QCOMPARE(run.examHistory.id, id);
        QCOMPARE(run.examHistory.exam_test_uniquecode, QStringLiteral("d5311e30d7ed8325239bde5baa4bcf41"));
        QCOMPARE(run.examHistory.exam_import_date, 1700000999000);
    }

    void readyWithHistory_data()
    {
        QTest::addColumn<QVariant>("notFinish");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("incomplete");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<bool>("inProgress");
        // For a paused record the current question is count - incomplete, so 20 - 5 = 15.
        QTest::newRow("paused") << QVariant(qint64(1)) << qint64(20) << qint64(5) << qint64(15) << true;
        // A finished record opens at the first question and is not in progress.
        QTest::newRow("finished") << QVariant(qint64(0)) << qint64(20) << qint64(5) << qint64(0) << false;
        QTest::newRow("unset counts as paused") << QVariant() << qint64(20) << qint64(5) << qint64(15) << true;
        // A count that would point past the last question stays on it.
        QTest::newRow("nothing incomplete") << QVariant(qint64(1)) << qint64(20) << qint64(0) << qint64(19) << true;
    }

    void readyWithHistory()
    {
        QFETCH(QVariant, notFinish);
        QFETCH(qint64, count);
        QFETCH(qint64, incomplete);
        QFETCH(qint64, current);
        QFETCH(bool, inProgress);
        ExamHistory h;
        h.not_finish = notFinish.isValid() ? std::optional<qint64>(notFinish.toLongLong()) : std::nullopt;
        h.exam_count = count;
        h.incomplete_count = incomplete;
        h.exam_code = QStringLiteral("X");
        h.exam_imagepath = QStringLiteral("/imgs/X");
        InitExam run;
        // Starting from true checks that readyWithHistory clears the started flag.
        run.isStarted = true;
        run.readyWithHistory(h);
        QCOMPARE(run.currentQuestion, current);
        QCOMPARE(run.inProgress, inProgress);
        QVERIFY(run.isReady && !run.isStarted);
        QCOMPARE(run.testTitle, QStringLiteral("X Test"));
        QCOMPARE(run.imagePath, QStringLiteral("/imgs/X"));
        // Only the header fields are set here; the questions are loaded later from the record
        // text.
        QVERIFY(!run.exam.questions);
    }

    // Global::init keeps the same InitExam object and leaves the show-answer switch off.
    void singleInstance()
    {
        InitExam *first = &Global::initExam();
        Global::init();
        Global::waitForFirstRunFlag(); // written on a worker; the profile may go right after
        QCOMPARE(&Global::initExam(), first);
        QCOMPARE(UlkSetting::AnswerIsShowAnswer, false);
    }
};

QTEST_GUILESS_MAIN(TstInitExam)
#include "tst_initexam.moc"
