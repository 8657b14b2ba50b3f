/*
 * Exercises the DbHelper singleton against real SQLite files, with a fresh temporary profile for
 * each test slot. init points Global at that profile with a test key and resets the helper, so the
 * next operation opens or creates the database there. Every helper call returns an asynchronous
 * result that the test blocks on with await. Checks either read and write rows over a separate raw
 * connection, or compare log lines gathered by an installed message handler. main also serves as a
 * child process that saves in a loop, so one test can kill it mid-write and then check which
 * reported saves survived.
 */
#include "ExamFixtures.h"
#include "RawSql.h"
#include "TestWait.h"
#include "app/Global.h"
#include "exam/UlkHandle.h"
#include "store/DbHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {

// Guards logLines, because the handler runs on whatever thread emits the message.
QMutex logMutex;
QStringList logLines;

// Keeps only the message text and drops type and context, so tests can compare whole log sequences
// as plain strings.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&logMutex);
    logLines << message;
}

QStringList takeLog()
{
    QMutexLocker lock(&logMutex);
    // Hands back the collected lines and empties the buffer under one lock. A line logged between
    // reading and clearing therefore cannot be lost.
    return std::exchange(logLines, QStringList());
}

// Only AesKey is set, from the fixture key; every other setting keeps its default.
DeploymentSettings testSettings()
{
    DeploymentSettings s;
    s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
    return s;
}

// Builds one attempt row; notFinish is 1 for a paused attempt and 0 for a done one, as the history
// filters below treat them. The counts 10 and 2 and the exam text "QUJD" are the defaults later
// tests compare against.
ExamHistory attempt(const QString &code, int notFinish, const QString &fullExam = QStringLiteral("QUJD"))
{
    ExamHistory h;
    h.exam_uniquecode = code;
    h.exam_code = QStringLiteral("C-") + code;
    h.not_finish = notFinish;
    h.exam_count = 10;
    h.incorrect_count = 2;
    h.full_exam_str = fullExam;
    h.exam_setting_str = QStringLiteral("{}");
    return h;
}

// Library row whose title embeds the code, so rows with different codes stay distinguishable.
ExamList libraryRow(const QString &code)
{
    ExamList e;
    e.exam_uniquecode = code;
    e.exam_code = QStringLiteral("EX");
    e.exam_title = QStringLiteral("Title ") + code;
    e.full_exam = QStringLiteral("QUJD");
    e.exam_length = 3;
    return e;
}

/// Child mode: saves attempts in a loop and prints each id once the save is reported complete.
int saveLoop(const QString &profile)
{
    // Configures Global in this child process with the profile path the parent passed.
    Global::configure(testSettings(), profile);
    // A 200 KiB text per save makes each write long, so a kill is likely to land inside one. The
    // parent checks each surviving text for exactly 200 * 1024 bytes.
    const QString text = QString(200 * 1024, QLatin1Char('Q'));
    for (int i = 0;; ++i) {
        // i % 2 alternates paused and done attempts. The loop only ends on a failed save or when
        // the process is killed.
        auto r = await(DbHelper::instance().insertExamHistory(attempt(QStringLiteral("KILL"), i % 2, text)));
        if (!r) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(r.error()));
            return 1;
        }
        // An id is printed only after await has reported the save. Flushing pushes it to the
        // parent before any later kill, so every printed id is a completed save.
        std::printf("%lld\n", static_cast<long long>(r.value()));
        std::fflush(stdout);
    }
}

/// Runs one statement on a separate raw connection, for checks and for rows written by another tool.
QStringList rawQuery(const QString &path, const char *sql)
{
    return queryRawSql(path, sql);
}

} // namespace

// One slot per behaviour. Each slot starts from an empty profile and a reset helper (init) and
// ends by resetting it again and removing the log handler (cleanup).
class TstDbHelper : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_profile;
    DbHelper &db = DbHelper::instance();

    // Follows whatever profile Global was configured with last, so it changes when a test
    // reconfigures the profile.
    QString dbPath() const { return Global::databasePath(); }

    // Rows without an id map to -1, so a missing id shows up in an order comparison instead of
    // being dropped.
    static QList<qint64> ids(const QList<ExamHistory> &rows)
    {
        QList<qint64> out;
        for (const ExamHistory &h : rows)
            out << h.id.value_or(-1);
        return out;
    }

private Q_SLOTS:
    void init()
    {
        // A new directory per test; replacing the pointer deletes the previous test's directory
        // and database.
        m_profile = std::make_unique<QTemporaryDir>();
        QVERIFY(m_profile->isValid());
        Global::configure(testSettings(), m_profile->path());
        // Reset after configuring, so the helper's next operation opens the database at the new
        // profile path.
        DbHelper::resetForTests();
    }

    void cleanup()
    {
        DbHelper::resetForTests();
        // Restores the default handler, so a test that captured logs does not swallow output in
        // later tests.
        qInstallMessageHandler(nullptr);
    }

    void firstStartCopiesTemplateOnce()
    {
        // The profile's directory does not exist yet: the opening makes it.
        Global::configure(testSettings(), m_profile->filePath(QStringLiteral("nested/profile")));
        // Discards earlier lines before capturing starts, so the comparison holds only this test's
        // log.
        takeLog();
        qInstallMessageHandler(captureLog);
        auto list = await(db.queryAllExams());
        QVERIFY2(list, qPrintable(list.error()));
        QVERIFY(list->isEmpty());
        // Expected first-start sequence: no file exists, it is created, the template is loaded
        // from assets/db and copied, and then the query logs its row count (0).
        QCOMPARE(takeLog(), QStringList({QStringLiteral("_initDatabase"), dbPath(), QStringLiteral("exists = false"),
                                         QStringLiteral("create  ") + dbPath(), QStringLiteral("load  assets/db"),
                                         QStringLiteral("copy  db"), QStringLiteral("QueryAllExams : 0")}));
        // Read over the raw connection, so it shows the journal mode stored in the file itself.
        QCOMPARE(rawQuery(dbPath(), "PRAGMA journal_mode"), QStringList{QStringLiteral("wal")});
        // No temporary file is left beside the database.
        QCOMPARE(QDir(QFileInfo(dbPath()).absolutePath()).entryList({QStringLiteral("*.part")}), QStringList());

        // Adds a row so that the second start can show the same file was kept (one row instead of
        // zero).
        QVERIFY(await(db.insertExam(libraryRow(QStringLiteral("KEEP")))).value() > 0);

        // A later start opens the same file; the template never comes back over it.
        DbHelper::resetForTests();
        takeLog();
        list = await(db.queryAllExams());
        QCOMPARE(list->size(), 1);
        QCOMPARE(takeLog(), QStringList({QStringLiteral("_initDatabase"), dbPath(), QStringLiteral("exists = true"),
                                         QStringLiteral("QueryAllExams : 1")}));
    }

    // insertExam returns a positive id when it inserts and 0 when a row with that exact code
    // already exists.
    void duplicateCodesCompareExactly()
    {
        const QStringList stored{QStringLiteral("ABC"), QStringLiteral("A1"), QStringLiteral("AB"),
                                 QStringLiteral("X[1]")};
        for (const QString &code : stored)
            QVERIFY(await(db.insertExam(libraryRow(code))).value() > 0);

        struct Case { const char *code; bool inserted; };
        const Case cases[] = {
            {"ABC", false},  // the same code
            {"abc", true},   // case counts
            {"A*", true},    // no wildcard: "A*" is not "A1"
            {"A?", true},    // nor "AB"
            {"A*", false},   // but is itself once stored
            {"X[1]", false}, // brackets are plain characters
            {"X1", true},
        };
        for (const Case &c : cases) {
            auto id = await(db.insertExam(libraryRow(QString::fromLatin1(c.code))));
            QVERIFY2(id, qPrintable(id.error()));
            QVERIFY2((id.value() > 0) == c.inserted, c.code);
        }
        // Four stored codes plus the four cases marked inserted ("abc", "A*", "A?", "X1") make 8
        // rows.
        QCOMPARE(await(db.queryAllExams())->size(), 8);

        // Two imports of one exam issued together: exactly one inserts.
        auto a = db.insertExam(libraryRow(QStringLiteral("TWICE")));
        auto b = db.insertExam(libraryRow(QStringLiteral("TWICE")));
        // Both inserts were issued before either was awaited. The one issued first gets the id and
        // the later one finds the code taken.
        QVERIFY(await(a).value() > 0);
        QCOMPARE(await(b).value(), 0);

        // A row written meanwhile by another connection is seen by the test too.
        QVERIFY(rawQuery(dbPath(), "INSERT INTO exam_list (exam_uniquecode) VALUES ('RAW')").isEmpty());
        // The duplicate check reads the database itself, so a row added by another connection
        // counts.
        QCOMPARE(await(db.insertExam(libraryRow(QStringLiteral("RAW")))).value(), 0);
    }

    void listedRecordsFetchTheirText()
    {
        // A real encoded container, so fetching the full text can be checked byte for byte and
        // decoded back into an exam.
        const QByteArray container =
            UlkHandle::encodeExam(ExamFixtures::testKey(), Exam::fromJson(ExamFixtures::generatedExamJson(6, "FETCH")).value())
                .value();
        ExamList row = libraryRow(QStringLiteral("FETCH"));
        row.full_exam = QString::fromLatin1(container);
        const qint64 listId = await(db.insertExam(row)).value();

        auto lib = await(db.queryAllExams());
        QCOMPARE(lib->size(), 1);
        const ExamList listed = lib->first();
        QCOMPARE(listed.id, listId);
        QCOMPARE(listed.exam_title, row.exam_title);
        QVERIFY(listed.full_exam.isNull()); // the list leaves the text out
        // fullExamText fetches the text the listing left out.
        QCOMPARE(await(listed.fullExamText()).value(), container);

        const qint64 hid = await(db.insertExamHistory(attempt(QStringLiteral("FETCH"), 1, row.full_exam))).value();
        // The paused listing also omits the text; h.full_exam() below fetches and decodes it on
        // demand.
        ExamHistory h = await(db.queryPausedExamsHistory())->first();
        QCOMPARE(h.id, hid);
        QVERIFY(h.full_exam_str.isNull());
        auto exam = await(h.full_exam());
        QVERIFY2(exam, qPrintable(exam.error()));
        QCOMPARE(exam->uniqueCode, QStringLiteral("FETCH"));
        // The fixture generated six questions, so decoding went through the whole container.
        QCOMPARE(exam->questionCount(), 6);

        // Saving a listed record without its text keeps the stored text.
        h.elapsed_sec = 99;
        // h carries an id, so this is an update; it returns the count of changed rows (1), not a
        // new id.
        QCOMPARE(await(db.insertExamHistory(h)).value(), 1);
        QCOMPARE(await(db.fetchFullExam({FullExamRef::History, hid})).value(), container);
        QCOMPARE(await(db.queryAllExamsHistory())->first().elapsed_sec, 99);

        // A row that is gone fails rather than giving an empty exam.
        await(db.deleteExamHistoryById(hid));
        // After the delete, full_exam() has no row to read and returns an error.
        QVERIFY(!await(h.full_exam()));
    }

    void insertVersusUpdate()
    {
        // An attempt with no id, and then one with id 0, both take the insert path and get new
        // ids.
        const qint64 first = await(db.insertExamHistory(attempt(QStringLiteral("U"), 1))).value();
        ExamHistory zero = attempt(QStringLiteral("U"), 1);
        zero.id = 0;
        const qint64 second = await(db.insertExamHistory(zero)).value();
        QVERIFY(first > 0 && second > first);
        QCOMPARE(zero.id, 0); // the new id is not written back

        ExamHistory changed = attempt(QStringLiteral("U"), 0, QStringLiteral("TkVX"));
        changed.id = first;
        changed.incorrect_count = 7;
        // A set id takes the update path; the texts, counts and not_finish are replaced.
        QCOMPARE(await(db.insertExamHistory(changed)).value(), 1); // rows changed, not an id

        auto rows = await(db.queryAllExamsHistory()).value();
        // Listed newest first: the later insert (second) comes before first.
        QCOMPARE(ids(rows), (QList<qint64>{second, first}));
        QCOMPARE(rows.at(1).incorrect_count, 7);
        QCOMPARE(rows.at(1).not_finish, 0);
        QCOMPARE(rows.at(0).incorrect_count, 2);
        QCOMPARE(await(db.fetchFullExam({FullExamRef::History, first})).value(), QByteArray("TkVX"));
        QCOMPARE(await(db.fetchFullExam({FullExamRef::History, second})).value(), QByteArray("QUJD"));

        ExamHistory missing = changed;
        missing.id = 9999;
        // Updating an id that no row has changes 0 rows and is not reported as an error.
        QCOMPARE(await(db.updateExamHistory(missing)).value(), 0);
    }

    // One writer per attempt: two openers read the same paused row; the first save goes through,
    // the second finds the row changed and writes nothing. The first writer goes on from what it wrote.
    void attemptIsWrittenOnlyAsItWasRead()
    {
        // Same singleton as the member db.
        DbHelper &db = DbHelper::instance();
        ExamHistory stored = attempt(QStringLiteral("W"), 1);
        stored.elapsed_sec = 80;
        stored.incomplete_count = 5;
        // An unset count must also match its stored absent value, or the first conditional save
        // below would be refused.
        stored.incorrect_count.reset(); // an absent value compares too
        stored.exam_import_date = 1000;
        stored.id = await(db.insertExamHistory(stored)).value();
        // Rereads all history and returns the row with the stored id, or a default ExamHistory
        // once it is gone.
        const auto row = [&] {
            const auto rows = await(db.queryAllExamsHistory());
            for (const ExamHistory &h : rows.value())
                if (h.id == stored.id)
                    return h;
            return ExamHistory();
        };
        // Both reads happen before any write, as two openers of the same paused attempt would do.
        const ExamHistory readA = row(), readB = row();

        ExamHistory a = readA;
        a.not_finish = 0;
        a.incomplete_count = 0;
        a.incorrect_count = 2;
        a.elapsed_sec = 95;
        a.exam_import_date = 2000;
        // The row still matches readA, so the update applies and reports one row.
        QCOMPARE(await(db.updateExamHistoryIf(a, readA)).value(), 1);

        ExamHistory b = readB;
        b.not_finish = 0;
        b.incorrect_count = 7;
        b.elapsed_sec = 90;
        b.exam_import_date = 3000;
        // readB no longer matches the row a changed, so nothing is written and the result carries
        // AttemptChanged.
        const auto refused = await(db.updateExamHistoryIf(b, readB));
        QVERIFY(!refused);
        QCOMPARE(refused.code(), DbHelper::AttemptChanged);
        // The refused save left a's values in place.
        QCOMPARE(row().incorrect_count, 2);
        QCOMPARE(row().elapsed_sec, 95);

        ExamHistory again = a;
        again.elapsed_sec = 100;
        // The first writer passes what it wrote (a) as its new as-read version, so its next save
        // matches the row.
        QCOMPARE(await(db.updateExamHistoryIf(again, a)).value(), 1);
        QCOMPARE(row().elapsed_sec, 100);

        await(db.deleteExamHistoryById(*stored.id));
        // Once the row is deleted, the same call reports AttemptGone, which is distinct from
        // AttemptChanged.
        const auto gone = await(db.updateExamHistoryIf(again, again));
        QVERIFY(!gone);
        QCOMPARE(gone.code(), DbHelper::AttemptGone);
        QVERIFY(await(db.queryAllExamsHistory())->isEmpty());
    }

    void bigTextsAreWrittenWhole()
    {
        // Megabyte texts take another conversion path than short ones; both must store exact UTF-8.
        const QString first = QString(300 * 1024, QChar(u'é')) + QStringLiteral("—end");
        const QString second = QString(270 * 1024, QLatin1Char('Q'));
        ExamHistory h = attempt(QStringLiteral("BIG"), 1, first);
        h.exam_title = second; // two big texts in one statement
        h.id = await(db.insertExamHistory(h)).value();
        QCOMPARE(await(db.fetchFullExam({FullExamRef::History, *h.id})).value(), first.toUtf8());
        QCOMPARE(await(db.queryAllExamsHistory())->first().exam_title, second);

        h.full_exam_str = second; // shorter than the text before it
        // The update replaces the longer stored text entirely; the exact comparison below would
        // catch any leftover tail.
        QCOMPARE(await(db.insertExamHistory(h)).value(), 1);
        QCOMPARE(await(db.fetchFullExam({FullExamRef::History, *h.id})).value(), second.toUtf8());
    }

    void historyFiltersAndOrder()
    {
        // Each list is prepended, so it runs newest id first, the order the queries return.
        QList<qint64> a_done, a_paused, b_done, b_paused;
        for (int i = 0; i < 3; ++i) {
            a_done.prepend(await(db.insertExamHistory(attempt(QStringLiteral("A"), 0))).value());
            b_paused.prepend(await(db.insertExamHistory(attempt(QStringLiteral("B"), 1))).value());
            a_paused.prepend(await(db.insertExamHistory(attempt(QStringLiteral("A"), 1))).value());
            b_done.prepend(await(db.insertExamHistory(attempt(QStringLiteral("B"), 0))).value());
        }
        // Joins two id lists and sorts them descending, to match the newest-first order of the
        // unfiltered queries.
        const auto merged = [](QList<qint64> x, const QList<qint64> &y) {
            x += y;
            std::sort(x.begin(), x.end(), std::greater<>());
            return x;
        };
        takeLog();
        qInstallMessageHandler(captureLog);
        QCOMPARE(ids(await(db.queryDoneExamsHistory()).value()), merged(a_done, b_done));
        QCOMPARE(ids(await(db.queryDoneExamsHistory(QStringLiteral("A"))).value()), a_done);
        QCOMPARE(ids(await(db.queryPausedExamsHistory()).value()), merged(a_paused, b_paused));
        QCOMPARE(ids(await(db.queryPausedExamsHistory(QStringLiteral("B"))).value()), b_paused);
        // "B%" matches nothing, so the code filter compares exactly and is not a LIKE pattern.
        QCOMPARE(ids(await(db.queryPausedExamsHistory(QStringLiteral("B%"))).value()), QList<qint64>());
        QCOMPARE(ids(await(db.queryAllExamsHistory()).value()),
                 merged(merged(a_done, b_done), merged(a_paused, b_paused)));
        // Every history query logs its row count under the same "QueryAllExams" label, in call
        // order: 6, 3, 6, 3, 0, 12.
        QCOMPARE(takeLog(), QStringList({QStringLiteral("QueryAllExams : 6"), QStringLiteral("QueryAllExams : 3"),
                                         QStringLiteral("QueryAllExams : 6"), QStringLiteral("QueryAllExams : 3"),
                                         QStringLiteral("QueryAllExams : 0"), QStringLiteral("QueryAllExams : 12")}));
    }

    void deletions()
    {
        // Each code gets one library row, one done attempt and one paused attempt.
        for (const QString &code : {QStringLiteral("D1"), QStringLiteral("D2")}) {
            await(db.insertExam(libraryRow(code)));
            await(db.insertExamHistory(attempt(code, 0)));
            await(db.insertExamHistory(attempt(code, 1)));
        }
        // Issued without waiting: the reads that follow see the deletes.
        auto delExam = db.deleteExam(QStringLiteral("D1"));
        auto exams = db.queryAllExams();
        auto history = db.queryAllExamsHistory();
        // The operations run in the order they were issued, even though they are awaited
        // afterwards.
        QCOMPARE(await(delExam).value(), 1);
        QCOMPARE(await(exams)->size(), 1);
        QCOMPARE(await(history)->size(), 4); // deleteExam alone leaves the attempts

        auto delHistory = db.deleteExamHistory(QStringLiteral("D1"));
        auto left = db.queryAllExamsHistory();
        // Deleting history by code removes both of D1's attempts.
        QCOMPARE(await(delHistory).value(), 2);
        const QList<ExamHistory> rest = await(left).value();
        QCOMPARE(rest.size(), 2);
        // The newest remaining row is D2's paused attempt.
        QCOMPARE(rest.first().exam_uniquecode, QStringLiteral("D2"));

        QCOMPARE(await(db.deleteExamHistoryById(*rest.first().id)).value(), 1);
        // A second delete of the same id finds nothing and reports 0 rather than failing.
        QCOMPARE(await(db.deleteExamHistoryById(*rest.first().id)).value(), 0);
        QCOMPARE(await(db.queryAllExamsHistory())->size(), 1);
        QCOMPARE(await(db.deleteExam(QStringLiteral("none"))).value(), 0);
    }

    void unreadableRowIsSkipped()
    {
        const qint64 good1 = await(db.insertExamHistory(attempt(QStringLiteral("S"), 1))).value();
        // Another tool wrote text into an integer column.
        QVERIFY(rawQuery(dbPath(), "INSERT INTO exam_history (exam_uniquecode, not_finish, exam_count) "
                                   "VALUES ('S', 1, 'many')")
                    .isEmpty());
        const qint64 good2 = await(db.insertExamHistory(attempt(QStringLiteral("S"), 1))).value();
        // x'00' stores a blob in the integer column exam_length.
        QVERIFY(rawQuery(dbPath(), "INSERT INTO exam_list (exam_uniquecode, exam_length) VALUES ('L', x'00')")
                    .isEmpty());
        await(db.insertExam(libraryRow(QStringLiteral("L2"))));

        takeLog();
        qInstallMessageHandler(captureLog);
        auto paused = await(db.queryPausedExamsHistory(QStringLiteral("S")));
        QVERIFY(paused);
        // Only the two readable rows come back, newest first; the query itself still succeeds.
        QCOMPARE(ids(paused.value()), (QList<qint64>{good2, good1}));
        auto lib = await(db.queryAllExams());
        QCOMPARE(lib->size(), 1);
        const QStringList log = takeLog();
        // Each unreadable row is logged once, naming its table and column.
        QVERIFY2(log.filter(QStringLiteral("exam_history.exam_count")).size() == 1, qPrintable(log.join(u'\n')));
        QVERIFY2(log.filter(QStringLiteral("exam_list.exam_length")).size() == 1, qPrintable(log.join(u'\n')));
        // The logged count covers only the rows that were read.
        QVERIFY(log.contains(QStringLiteral("QueryAllExams : 2")));
    }

    void failedOpeningIsRetried()
    {
        // The database path is taken by a directory: the opening fails and the operation reports it.
        QVERIFY(QDir().mkpath(dbPath()));
        QVERIFY(!await(db.queryAllExams()));
        QVERIFY(QDir(dbPath()).removeRecursively());
        // The failed opening is not remembered: once the path is free, the next call opens
        // successfully.
        QVERIFY(await(db.queryAllExams()));
    }

    void killedDuringSavesLeavesEveryReportedSave()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        // Runs this same executable in --save-loop mode against this test's profile, so the parent
        // later opens the file the child wrote.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-loop"), m_profile->path()});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        // Collects output until 40 ids are reported, 60 seconds pass, or the child stops.
        while (out.count('\n') < 40 && timer.elapsed() < 60000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(1000);
            out += child.readAllStandardOutput();
        }
        // On failure, shows the child's stderr, where a failed save is printed.
        QVERIFY2(out.count('\n') >= 40, child.readAllStandardError().constData());
        child.kill(); // SIGKILL, in the middle of a save
        QVERIFY(child.waitForFinished());
        // Output the child printed before the kill may still sit in the pipe.
        out += child.readAllStandardOutput();

        QSet<qint64> reported;
        for (const QByteArray &line : out.split('\n'))
            if (!line.isEmpty())
                reported.insert(line.toLongLong());

        // Checks the file over a raw connection, independently of the helper.
        QCOMPARE(rawQuery(dbPath(), "PRAGMA integrity_check"), QStringList{QStringLiteral("ok")});
        auto rows = await(db.queryAllExamsHistory());
        QVERIFY2(rows, qPrintable(rows.error()));
        QSet<qint64> stored;
        for (const ExamHistory &h : rows.value())
            stored.insert(*h.id);
        // Every reported id must be stored. Extra stored rows are allowed, since a save can finish
        // before its id is printed.
        QVERIFY2(stored.contains(reported),
                 qPrintable(QStringLiteral("%1 reported, %2 stored").arg(reported.size()).arg(stored.size())));
        for (qint64 id : reported)
            QCOMPARE(await(db.fetchFullExam({FullExamRef::History, id}))->size(), 200 * 1024);
    }
};

int main(int argc, char **argv)
{
    // Exactly "--save-loop <profile>" selects child mode; any other arguments run the tests.
    if (argc == 3 && std::strcmp(argv[1], "--save-loop") == 0) {
        QCoreApplication app(argc, argv);
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstDbHelper tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_dbhelper.moc"
