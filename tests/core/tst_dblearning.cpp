// The learning records in the database: written with the finished attempt in one transaction
// (all or nothing, one writer per attempt), counted due, read into an exam's progress, and
// removed with the exam.
#include "RawSql.h"
#include "TestWait.h"

#include "app/Global.h"
#include "store/DbHelper.h"
#include "store/LeitnerRule.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 t0 = 1767225600000; // 2026-01-01 00:00 UTC
// Taken from the rule itself; the divisor in recordsOfA must match it for the day offsets to come
// out as whole numbers.
constexpr qint64 day = LeitnerRule::kDayMs;

// Read by the now function installed in initTestCase, so setClock moves the helper's "now".
qint64 clockMs = t0;

void setClock(qint64 ms)
{
    clockMs = ms;
}

// A done attempt by default. exam_import_date 1000 lets tests tell which save's values are stored.
ExamHistory attempt(const QString &code, int notFinish = 0)
{
    ExamHistory h;
    h.exam_uniquecode = code;
    h.exam_code = u"C-"_s + code;
    h.not_finish = notFinish;
    h.exam_count = 4;
    h.incorrect_count = 2;
    h.exam_import_date = 1000;
    h.full_exam_str = u"QUJD"_s;
    h.exam_setting_str = u"{}"_s;
    return h;
}

ExamList libraryRow(const QString &code)
{
    ExamList e;
    e.exam_uniquecode = code;
    e.exam_title = u"Title "_s + code;
    e.full_exam = u"QUJD"_s;
    return e;
}

// Keeps the given order and duplicates, so one question can be reported twice in a single save.
QList<QuestionOutcome> outcomes(std::initializer_list<std::pair<const char *, QuestionResult>> list)
{
    QList<QuestionOutcome> out;
    for (const auto &[key, result] : list)
        out.append({QString::fromLatin1(key), result});
    return out;
}

QStringList rows(const QString &path, const char *sql)
{
    return queryRawSql(path, sql);
}

/// One record as "key|box|due in days from t0|seen|wrong|last seen in days from t0".
const char *recordsOfA = "SELECT question_key, box, (due_date - 1767225600000) / 86400000.0, times_seen, times_wrong, "
                         "(last_seen - 1767225600000) / 86400000.0 FROM learning_record WHERE exam_uniquecode = 'A' "
                         "ORDER BY question_key";

// The pass rule handed to examProgress: of the scores 100, 77.5, 33.33 and 85, two pass.
bool passes(double score)
{
    return score >= 80;
}

} // namespace

// Each slot starts from an empty profile with the clock at t0, so due dates and backups depend
// only on the test's own steps.
class TstDbLearning : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_profile;
    DbHelper &db = DbHelper::instance();

    QString dbPath() const { return Global::databasePath(); }
    // Runs one statement over a raw connection to the current profile's database.
    QStringList all(const char *sql) const { return rows(dbPath(), sql); }

private Q_SLOTS:
    void initTestCase()
    {
        // Installed once for all slots; the lambda reads clockMs on every call, so later setClock
        // calls take effect.
        Clock::setNowFunction([]() { return DateTime::fromMSecsSinceEpoch(clockMs); });
    }
    // An empty function presumably hands "now" back to the real clock; the shown code does not
    // show this.
    void cleanupTestCase() { Clock::setNowFunction({}); }

    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>();
        QVERIFY(m_profile->isValid());
        // Default settings: nothing here needs the encryption key.
        Global::configure(DeploymentSettings(), m_profile->path());
        DbHelper::resetForTests();
        // Resets the clock per test, so each test's due offsets are measured from t0.
        setClock(t0);
    }

    void cleanup() { DbHelper::resetForTests(); }

    void aFinishedSaveUpdatesTheRecords()
    {
        // A new attempt: inserted, and a record for each of its questions.
        const auto first = await(db.saveFinishedAttempt(
            attempt(u"A"_s), outcomes({{"id:1", QuestionResult::Right}, {"id:2", QuestionResult::Wrong},
                                       {"id:3", QuestionResult::Unanswered}, {"id:4", QuestionResult::Right},
                                       {"id:4", QuestionResult::Right}})));
        QVERIFY2(first, qPrintable(first.error()));
        QVERIFY(first.value() > 0);
        QCOMPARE(all("SELECT count(*) FROM exam_history WHERE not_finish = 0"), QStringList{u"1"_s});
        // A first Right gives box 1, due one day later. A Wrong, or an Unanswered question, gives
        // box 1 due at once with one miss counted. id:4's second Right moves it to box 2, due
        // three days after t0.
        QCOMPARE(all(recordsOfA), (QStringList{u"id:1|1|1.0|1|0|0.0"_s, u"id:2|1|0.0|1|1|0.0"_s,
                                               u"id:3|1|0.0|1|1|0.0"_s,
                                               // listed twice: counted twice, in order
                                               u"id:4|2|3.0|2|0|0.0"_s}));

        // A stored attempt, resumed and finished two days later, over the row as it was read.
        setClock(t0 + 2 * day);
        ExamHistory stored = attempt(u"A"_s, 1);
        stored.id = await(db.insertExamHistory(stored)).value();
        ExamHistory finished = stored;
        finished.not_finish = 0;
        finished.exam_import_date = 2000;
        const auto second = await(db.saveFinishedAttempt(
            finished, outcomes({{"id:1", QuestionResult::Right}, {"id:2", QuestionResult::Right},
                                {"id:4", QuestionResult::Wrong}}), stored));
        // The stored attempt is updated in place, so the result is the changed-row count 1, not an
        // id.
        QCOMPARE(second.value(), 1);
        // At day 2: id:1 goes from box 1 to 2, due at 2 + 3 = 5; id:2 likewise; id:4 goes back
        // from box 2 to 1 and is due at once (2.0); id:3, not listed, keeps its values.
        QCOMPARE(all(recordsOfA), (QStringList{u"id:1|2|5.0|2|0|2.0"_s, u"id:2|2|5.0|2|1|2.0"_s,
                                               u"id:3|1|0.0|1|1|0.0"_s, u"id:4|1|2.0|3|1|2.0"_s}));
        QCOMPARE(all("SELECT not_finish FROM exam_history ORDER BY id"), (QStringList{u"0"_s, u"0"_s}));

        // Only records of that exam change.
        QVERIFY(await(db.saveFinishedAttempt(attempt(u"B"_s), outcomes({{"id:1", QuestionResult::Wrong}}))).ok());
        QCOMPARE(all(recordsOfA).size(), 4);
        QCOMPARE(all("SELECT exam_uniquecode, box, times_wrong FROM learning_record WHERE question_key = 'id:1' "
                     "ORDER BY exam_uniquecode"),
                 (QStringList{u"A|2|0"_s, u"B|1|1"_s}));

        // The daily backup is the whole file: the records are in it.
        DbHelper::resetForTests();
        // Starting again writes the backup and returns its path; it is read as a separate database
        // file.
        const QString backup = await(db.start()).backup;
        QVERIFY(!backup.isEmpty());
        QCOMPARE(rows(backup, recordsOfA), all(recordsOfA));
        // Four records of A plus one of B.
        QCOMPARE(rows(backup, "SELECT count(*) FROM learning_record"), QStringList{u"5"_s});
    }

    // Saves that write no records: a paused one, one refused by the one-writer rule, one whose row
    // is gone. The refused and the gone write nothing at all.
    void savesThatLeaveTheRecords()
    {
        QVERIFY(await(db.saveFinishedAttempt(attempt(u"A"_s), outcomes({{"id:1", QuestionResult::Wrong}}))).ok());
        const QStringList records = all(recordsOfA);

        ExamHistory paused = attempt(u"A"_s, 1);
        // A paused attempt is saved, but its outcomes are not applied to the records.
        const auto pausedId = await(db.saveFinishedAttempt(paused, outcomes({{"id:1", QuestionResult::Right}})));
        QVERIFY(pausedId.value() > 0);
        QCOMPARE(all(recordsOfA), records);
        paused.id = pausedId.value();

        // Another window finished it meanwhile.
        ExamHistory other = paused;
        other.not_finish = 0;
        other.exam_import_date = 5000;
        // The other window's finish now makes paused stale as an as-read version.
        QCOMPARE(await(db.updateExamHistoryIf(other, paused)).value(), 1);
        ExamHistory late = paused;
        late.not_finish = 0;
        late.incorrect_count = 0;
        late.exam_import_date = 6000;
        const auto refused = await(db.saveFinishedAttempt(late, outcomes({{"id:1", QuestionResult::Right}}), paused));
        QVERIFY(!refused);
        QCOMPARE(refused.code(), DbHelper::AttemptChanged);
        QCOMPARE(all(recordsOfA), records);
        // Still only the first attempt (1000) and the other window's finish (5000); late's 0 and
        // 6000 were never written.
        QCOMPARE(all("SELECT incorrect_count, exam_import_date FROM exam_history WHERE not_finish = 0 ORDER BY id"),
                 (QStringList{u"2|1000"_s, u"2|5000"_s}));

        ExamHistory gone = late;
        gone.id = 9999;
        // With no as-read version and with one, an id with no row gives AttemptGone.
        for (const std::optional<ExamHistory> &asRead : {std::optional<ExamHistory>(), std::optional<ExamHistory>(gone)}) {
            const auto missing = await(db.saveFinishedAttempt(gone, outcomes({{"id:1", QuestionResult::Right}}), asRead));
            QVERIFY(!missing);
            QCOMPARE(missing.code(), DbHelper::AttemptGone);
        }
        QCOMPARE(all(recordsOfA), records);
        // The failed saves added no attempt rows.
        QCOMPARE(all("SELECT count(*) FROM exam_history"), QStringList{u"2"_s});
    }

    // The attempt and its records are one transaction: when either write fails (a trigger of the
    // test's refuses it), neither is there, for a new attempt and for a stored one.
    void theAttemptAndItsRecordsAreAllOrNothing_data()
    {
        QTest::addColumn<QString>("refusedTable");
        QTest::addColumn<bool>("stored");
        QTest::newRow("records refused, new attempt") << u"learning_record"_s << false;
        QTest::newRow("records refused, stored attempt") << u"learning_record"_s << true;
        QTest::newRow("attempt refused, new attempt") << u"exam_history"_s << false;
        QTest::newRow("attempt refused, stored attempt") << u"exam_history"_s << true;
    }

    void theAttemptAndItsRecordsAreAllOrNothing()
    {
        QFETCH(QString, refusedTable);
        QFETCH(bool, stored);
        // Records to update (the upsert's update path) and one to insert.
        QVERIFY(await(db.saveFinishedAttempt(attempt(u"A"_s), outcomes({{"id:1", QuestionResult::Wrong}}))).ok());
        ExamHistory h = attempt(u"A"_s, 1);
        if (stored)
            h.id = await(db.insertExamHistory(h)).value();
        // The as-read copy is taken before h is changed to finished.
        const ExamHistory asRead = h;
        const QStringList attemptsBefore = all("SELECT * FROM exam_history ORDER BY id");
        const QStringList recordsBefore = all(recordsOfA);
        // Refuses every insert and update on the chosen table; success is an empty error string.
        QCOMPARE(execRawSql(dbPath(), u"CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                                      "CREATE TRIGGER refuse_update BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;"_s
                                          .arg(refusedTable)),
                 QString());

        setClock(t0 + day);
        h.not_finish = 0;
        h.exam_import_date = 2000;
        const auto saved = await(db.saveFinishedAttempt(
            h, outcomes({{"id:1", QuestionResult::Right}, {"id:2", QuestionResult::Wrong}}),
            stored ? std::optional<ExamHistory>(asRead) : std::nullopt));
        QVERIFY(!saved);
        // The trigger's message comes through in the save's error.
        QVERIFY2(saved.error().contains(u"refused"_s), qPrintable(saved.error()));
        // Both tables are exactly as before, whichever write was refused.
        QCOMPARE(all("SELECT * FROM exam_history ORDER BY id"), attemptsBefore);
        QCOMPARE(all(recordsOfA), recordsBefore);

        // Once the trigger is gone the same save goes through whole.
        QCOMPARE(execRawSql(dbPath(), u"DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;"_s), QString());
        // The same as-read version still matches, because the failed save changed nothing.
        QVERIFY(await(db.saveFinishedAttempt(h, outcomes({{"id:1", QuestionResult::Right}, {"id:2", QuestionResult::Wrong}}),
                                             stored ? std::optional<ExamHistory>(asRead) : std::nullopt))
                    .ok());
        QCOMPARE(all(recordsOfA).size(), 2);
    }

    void dueCountsAndKeys()
    {
        for (const char *code : {"A", "B", "C"})
            QVERIFY(await(db.insertExam(libraryRow(QString::fromLatin1(code)))).value() > 0);
        QVERIFY(await(db.saveFinishedAttempt(
                          attempt(u"A"_s), outcomes({{"id:3", QuestionResult::Right}, {"id:4", QuestionResult::Unanswered},
                                                     {"id:1", QuestionResult::Right}, {"id:2", QuestionResult::Wrong}})))
                    .ok());
        QVERIFY(await(db.saveFinishedAttempt(attempt(u"B"_s), outcomes({{"id:1", QuestionResult::Wrong}}))).ok());
        // Records of an exam that is no longer in the library count nowhere.
        QVERIFY(await(db.saveFinishedAttempt(attempt(u"GONE"_s), outcomes({{"id:1", QuestionResult::Wrong}}))).ok());

        // A has two questions due at once (id:2 wrong, id:4 unanswered) and B one. C is present
        // with 0. GONE is absent because it has no library row.
        const QHash<QString, int> atOnce{{u"A"_s, 2}, {u"B"_s, 1}, {u"C"_s, 0}};
        QCOMPARE(await(db.dueCounts()).value(), atOnce);
        QCOMPARE(await(db.dueCount(u"A"_s)).value(), 2);
        // Both are due at t0, and here they come out in key order.
        QCOMPARE(await(db.dueQuestionKeys(u"A"_s)).value(), (QStringList{u"id:2"_s, u"id:4"_s}));

        // A day later the right ones are due too, after those due since before.
        setClock(t0 + day - 1);
        // One millisecond before a full day, the Right answers are not yet due.
        QCOMPARE(await(db.dueCount(u"A"_s)).value(), 2);
        setClock(t0 + day);
        // Earlier due dates first: id:2 and id:4 (due at t0), then id:1 and id:3 (due at t0 +
        // day).
        QCOMPARE(await(db.dueQuestionKeys(u"A"_s)).value(), (QStringList{u"id:2"_s, u"id:4"_s, u"id:1"_s, u"id:3"_s}));
        QVERIFY(await(db.saveFinishedAttempt(attempt(u"A"_s), outcomes({{"id:1", QuestionResult::Right},
                                                                        {"id:2", QuestionResult::Right}})))
                    .ok());
        // id:1 and id:2 moved up a box and are no longer due; id:4 (due at t0) still precedes
        // id:3.
        QCOMPARE(await(db.dueQuestionKeys(u"A"_s)).value(), (QStringList{u"id:4"_s, u"id:3"_s}));
        QCOMPARE(await(db.dueCounts()).value(), (QHash<QString, int>{{u"A"_s, 2}, {u"B"_s, 1}, {u"C"_s, 0}}));
        QCOMPARE(await(db.dueCount(u"C"_s)).value(), 0);
        QCOMPARE(await(db.dueQuestionKeys(u"C"_s)).value(), QStringList());
    }

    void progressOnAKnownSet()
    {
        // (count, incorrect, seconds, started): scores 100, 77.5, 33.33, 85; stored in another order
        // than started. A paused attempt and another exam's do not count.
        struct Done { qint64 count, incorrect, seconds, started; int notFinish; const char *code; };
        // Score is (count - incorrect) / count * 100: 10/0 gives 100, 40/9 gives 77.5, 3/2 gives
        // 33.33, 40/6 gives 85.
        const Done done[] = {{10, 0, 300, t0 + 4000, 0, "P"}, {40, 9, 800, t0 + 1000, 0, "P"},
                             {3, 2, 90, t0 + 2000, 0, "P"},   {40, 6, 1200, t0 + 3000, 0, "P"},
                             {40, 0, 500, t0 + 5000, 1, "P"}, {40, 40, 60, t0 + 6000, 0, "Q"}};
        for (const Done &d : done) {
            ExamHistory h = attempt(QString::fromLatin1(d.code), d.notFinish);
            h.exam_count = d.count;
            h.incorrect_count = d.incorrect;
            h.elapsed_sec = d.seconds;
            h.exam_test_datetime = d.started;
            QVERIFY(await(db.insertExamHistory(h)).ok());
        }
        // Records as stored: (key, box, wrong, seen).
        QCOMPARE(execRawSql(dbPath(), u"INSERT INTO learning_record VALUES "
                                      "('P', 'k06', 1, 0, 8, 7, 0), ('P', 'k01', 1, 0, 5, 5, 0), ('P', 'k02', 2, 0, 9, 5, 0),"
                                      "('P', 'k03', 5, 0, 4, 0, 0), ('P', 'k04', 1, 0, 3, 3, 0), ('P', 'k05', 1, 0, 3, 3, 0),"
                                      "('P', 'k07', 1, 0, 1, 1, 0), ('P', 'k08', 4, 0, 9, 1, 0), ('P', 'k09', 1, 0, 2, 2, 0),"
                                      "('P', 'k10', 3, 0, 5, 2, 0), ('P', 'k11', 1, 0, 4, 4, 0), ('P', 'k12', 2, 0, 2, 1, 0),"
                                      "('P', 'k13', 1, 0, 1, 1, 0), ('Q', 'k01', 1, 0, 99, 99, 0)"_s),
                 QString());

        const auto p = await(db.examProgress(u"P"_s, passes));
        QVERIFY2(p, qPrintable(p.error()));
        // Only P's four done attempts count: the paused one and Q's are left out.
        QCOMPARE(p->attempts, 4);
        QCOMPARE(p->best, 100.0);
        QCOMPARE(p->last, 100.0);   // started last, stored first
        // 295.8325 / 4 = 73.9575, which appears rounded to two decimals.
        QCOMPARE(p->average, 73.96); // (100 + 77.5 + 33.33 + 85) / 4 = 73.9575
        QCOMPARE(p->passes, 2);
        // Seconds 300 + 800 + 90 + 1200 = 2390 over questions 10 + 40 + 3 + 40 = 93.
        QCOMPARE(p->secondsPerQuestion, 2390.0 / 93.0);
        QList<qint64> when;
        QList<double> scores;
        for (const ExamProgress::Score &s : p->scores) {
            when << s.when - t0;
            scores << s.score;
        }
        // Ordered by exam_test_datetime, not by storage order.
        QCOMPARE(when, (QList<qint64>{1000, 2000, 3000, 4000}));
        QCOMPARE(scores, (QList<double>{77.5, 33.33, 85, 100}));
        // Most misses first; then the fewer times seen; then by key. Never a question not missed.
        QStringList missed;
        for (const ExamProgress::Missed &m : p->mostMissed)
            missed << u"%1 %2/%3"_s.arg(m.key).arg(m.timesWrong).arg(m.timesSeen);
        // Twelve P questions were missed at least once, yet ten are listed: k12 1/2 and k08 1/9
        // come after k07 and k13 on the times-seen tie-break. k03, with no misses, never appears.
        QCOMPARE(missed, (QStringList{u"k06 7/8"_s, u"k01 5/5"_s, u"k02 5/9"_s, u"k11 4/4"_s, u"k04 3/3"_s,
                                      u"k05 3/3"_s, u"k09 2/2"_s, u"k10 2/5"_s, u"k07 1/1"_s, u"k13 1/1"_s}));
        // P's 13 records by box: eight in box 1 (k01, k04, k05, k06, k07, k09, k11, k13), two in
        // box 2 (k02, k12), then k10, k08 and k03 in boxes 3 to 5.
        QCOMPARE(p->boxes, (std::array<int, 5>{8, 2, 1, 1, 1}));

        // The pass rule is the caller's.
        QCOMPARE(await(db.examProgress(u"P"_s, [](double score) { return score >= 50; }))->passes, 3);
        // An exam without attempts or records.
        const auto none = await(db.examProgress(u"NONE"_s, passes));
        QCOMPARE(none->attempts, 0);
        QCOMPARE(none->best, 0.0);
        QCOMPARE(none->secondsPerQuestion, 0.0);
        QVERIFY(none->scores.isEmpty() && none->mostMissed.isEmpty());
        // No records leaves all five box counts at zero.
        QCOMPARE(none->boxes, (std::array<int, 5>{}));
    }

    // Removing an exam removes its records with its row, with or without its attempts, in one
    // transaction: a removal that fails leaves them.
    void removalTakesTheRecords_data()
    {
        QTest::addColumn<bool>("withAttempts");
        QTest::newRow("with the attempts") << true;
        QTest::newRow("without the attempts") << false;
    }

    void removalTakesTheRecords()
    {
        QFETCH(bool, withAttempts);
        for (const char *code : {"A", "B"}) {
            QVERIFY(await(db.insertExam(libraryRow(QString::fromLatin1(code)))).value() > 0);
            QVERIFY(await(db.saveFinishedAttempt(attempt(QString::fromLatin1(code)),
                                                 outcomes({{"id:1", QuestionResult::Wrong}, {"id:2", QuestionResult::Right}})))
                        .ok());
        }
        // Makes the library-row delete fail after the helper has started its removal.
        QCOMPARE(execRawSql(dbPath(), u"CREATE TRIGGER refuse BEFORE DELETE ON exam_list BEGIN SELECT RAISE(ABORT, 'refused'); END"_s),
                 QString());
        QVERIFY(!await(db.removeExam(u"A"_s, withAttempts)));
        // The failed removal was rolled back, so A's two records are still there.
        QCOMPARE(all("SELECT exam_uniquecode, count(*) FROM learning_record GROUP BY 1"), (QStringList{u"A|2"_s, u"B|2"_s}));
        QCOMPARE(execRawSql(dbPath(), u"DROP TRIGGER refuse"_s), QString());

        QCOMPARE(await(db.removeExam(u"A"_s, withAttempts)).value(), 1);
        QCOMPARE(all("SELECT exam_uniquecode, count(*) FROM learning_record GROUP BY 1"), QStringList{u"B|2"_s});
        QCOMPARE(all("SELECT exam_uniquecode FROM exam_history ORDER BY 1"),
                 withAttempts ? QStringList{u"B"_s} : (QStringList{u"A"_s, u"B"_s}));
        // A has left the library, so only B is counted: id:1 (wrong) is due, and id:2 is not due
        // until the next day.
        QCOMPARE(await(db.dueCounts()).value(), (QHash<QString, int>{{u"B"_s, 1}}));
    }
};

QTEST_GUILESS_MAIN(TstDbLearning)
#include "tst_dblearning.moc"
