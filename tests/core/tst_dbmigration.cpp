// The versioned migration at opening: a library of the first release (made by that release's
// own code, tests/data/library-v0.db) keeps every row and gains the new parts, in one
// transaction, once; a migration that fails leaves the file as it was.
#include "ExamFixtures.h"
#include "RawSql.h"
#include "TestWait.h"

#include "app/Global.h"
#include "exam/QuestionKey.h"
#include "store/DbHelper.h"
#include "store/SchemaMigration.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

const QString fixture = QStringLiteral(VELMORA_TEST_DATA "/library-v0.db");

// The columns of the first release, in its tables' order.
constexpr const char *firstHistory =
    "SELECT id, candidate_score, elapsed_sec, exam_code, exam_count, exam_filename, exam_test_datetime, "
    "exam_test_uniquecode, exam_title, exam_uniquecode, exam_version, full_exam_answer, full_exam_is_saved, "
    "incomplete_count, incorrect_count, marked_count, not_finish, passing_score, test_mode, test_range, "
    "exam_import_date, exam_imagepath, exam_setting, full_exam FROM exam_history ORDER BY id";
constexpr const char *firstLibrary = "SELECT * FROM exam_list ORDER BY id";
constexpr const char *schemaOf = "SELECT type || ' ' || name || ' ' || tbl_name || ' ' || ifnull(sql, '') "
                                 "FROM sqlite_master ORDER BY type, name";

/// Every row of a query, each value with its type: a text "12" is not the integer 12.
QStringList rows(const QString &path, const char *sql)
{
    return queryRawSql(path, sql, true);
}

QString one(const QString &path, const char *sql)
{
    const QStringList r = rows(path, sql);
    return r.isEmpty() ? QString() : r.first().section(u':', 1);
}

bool passes(double score)
{
    return score >= 80;
}

} // namespace

class TstDbMigration : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_profile;
    DbHelper &db = DbHelper::instance();

    QString dbPath() const { return Global::databasePath(); }

    /// The template as shipped, written out to look at.
    QString templateFile()
    {
        const QString path = m_profile->filePath(u"template.db"_s);
        QFile::remove(path);
        QFile(u":/assets/ulksimulator.db"_s).copy(path);
        return path;
    }

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>();
        QVERIFY(m_profile->isValid());
        DeploymentSettings s;
        s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        Global::configure(s, m_profile->path());
        DbHelper::resetForTests();
        const qint64 ms = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)).toMSecsSinceEpoch();
        Clock::setNowFunction([ms]() { return DateTime::fromMSecsSinceEpoch(ms); });
    }

    void cleanup()
    {
        DbHelper::resetForTests();
        Clock::setNowFunction({});
    }

    void theTemplateIsTheCurrentVersion()
    {
        const QString path = templateFile();
        QCOMPARE(one(path, "PRAGMA user_version"), QString::number(SchemaMigration::current()));
        QCOMPARE(one(path, "PRAGMA freelist_count"), u"0"_s);
        QCOMPARE(one(path, "SELECT count(*) FROM learning_record"), u"0"_s);
        // The new columns stand before the exam text, which stays last.
        const QStringList columns = rows(path, "SELECT name FROM pragma_table_info('exam_history')");
        QCOMPARE(columns.size(), ExamHistory::columnCount);
        QCOMPARE(columns.last(), u"3:full_exam"_s);
        QVERIFY(columns.contains(u"3:attempt_kind"_s) && columns.contains(u"3:origin_test_uniquecode"_s));
    }

    void aFirstReleaseLibraryIsMigrated()
    {
        // Never opened where it lies: a WAL library gets journal files beside it when read.
        QVERIFY(QFile::copy(fixture, dbPath()));
        QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(one(dbPath(), "PRAGMA user_version"), u"0"_s);
        const QStringList history = rows(dbPath(), firstHistory);
        const QStringList library = rows(dbPath(), firstLibrary);
        QCOMPARE(history.size(), 8);
        QCOMPARE(library.size(), 2);

        const DbHelper::Startup started = await(db.start());
        QCOMPARE(started.state, DbHelper::Startup::Ready);
        QCOMPARE(started.migratedFrom, 0);
        QCOMPARE(started.schemaVersion, SchemaMigration::current());

        // Nothing lost: every row with every value and id, the exam texts to the byte.
        QCOMPARE(rows(dbPath(), firstHistory), history);
        QCOMPARE(rows(dbPath(), firstLibrary), library);
        QCOMPARE(one(dbPath(), "SELECT count(*) FROM exam_history WHERE origin_test_uniquecode IS NOT NULL "
                               "OR attempt_kind IS NOT NULL"),
                 u"0"_s);
        // The new parts, as a new library has them.
        QCOMPARE(one(dbPath(), "PRAGMA user_version"), QString::number(SchemaMigration::current()));
        QCOMPARE(rows(dbPath(), schemaOf), rows(templateFile(), schemaOf));
        QCOMPARE(one(dbPath(), "PRAGMA integrity_check"), u"ok"_s);

        // The attempts read as ordinary ones, and open.
        const auto attempts = await(db.queryAllExamsHistory());
        QVERIFY2(attempts, qPrintable(attempts.error()));
        QCOMPARE(attempts->size(), 8);
        for (const ExamHistory &h : attempts.value()) {
            QCOMPARE(h.kind(), ExamHistory::AttemptKind::Ordinary);
            QVERIFY(h.origin_test_uniquecode.isNull());
        }
        const ExamHistory paused = await(db.queryPausedExamsHistory(u"FIX-A"_s))->first();
        const auto exam = await(paused.full_exam());
        QVERIFY2(exam, qPrintable(exam.error()));
        QCOMPARE(exam->questionCount(), 6);

        // The daily backup of this start is the migrated library, new table and all.
        QVERIFY(!started.backup.isEmpty());
        QCOMPARE(rows(started.backup, schemaOf), rows(dbPath(), schemaOf));
        QCOMPARE(rows(started.backup, firstHistory), history);

        // It takes finished attempts with their learning records.
        ExamHistory retake = paused;
        retake.id.reset();
        retake.not_finish = 0;
        retake.setKind(ExamHistory::AttemptKind::RetakeWrong);
        retake.origin_test_uniquecode = paused.exam_test_uniquecode;
        QList<QuestionOutcome> outcomes;
        for (const Questions &q : *exam->questions)
            outcomes.append({QuestionKey::of(q), QuestionResult::Wrong});
        QVERIFY(await(db.saveFinishedAttempt(retake, outcomes)).ok());
        QCOMPARE(await(db.dueCount(u"FIX-A"_s)).value(), 6);
        QCOMPARE(await(db.examProgress(u"FIX-A"_s, passes))->attempts, 4);

        // A second opening finds the current version and changes nothing.
        DbHelper::resetForTests();
        const QStringList migrated = rows(dbPath(), "SELECT * FROM exam_history ORDER BY id");
        const DbHelper::Startup again = await(db.start());
        QCOMPARE(again.state, DbHelper::Startup::Ready);
        QCOMPARE(again.migratedFrom, -1);
        QCOMPARE(again.schemaVersion, SchemaMigration::current());
        QCOMPARE(rows(dbPath(), "SELECT * FROM exam_history ORDER BY id"), migrated);
        QCOMPARE(rows(dbPath(), schemaOf), rows(templateFile(), schemaOf));
    }

    // The attempts are moved a few at a time, so their exam texts' pages are used again: the
    // file does not double.
    void theFileDoesNotDouble()
    {
        QVERIFY(QFile::copy(fixture, dbPath()));
        QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(execRawSql(dbPath(), u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                                      "INSERT INTO exam_history (exam_uniquecode, not_finish, full_exam) "
                                      "SELECT 'BIG', 0, hex(randomblob(40000)) FROM n;"
                                      "PRAGMA wal_checkpoint(TRUNCATE);"_s),
                 QString());
        const qint64 before = QFileInfo(dbPath()).size();
        QVERIFY(before > 12 << 20);
        QCOMPARE(await(db.start()).migratedFrom, 0);
        DbHelper::resetForTests(); // the journal goes back into the file
        const qint64 after = QFileInfo(dbPath()).size();
        QVERIFY2(after < before * 11 / 10, qPrintable(u"%1 bytes before, %2 after"_s.arg(before).arg(after)));
        QCOMPARE(one(dbPath(), "SELECT count(*) FROM exam_history"), u"208"_s);
    }

    // A step that fails rolls the whole migration back: the library stays a first-release one,
    // is not taken for damaged, and the next opening tries again.
    void aFailedMigrationChangesNothing()
    {
        QVERIFY(QFile::copy(fixture, dbPath()));
        QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
        // Something of another tool's in the way of the new table.
        QCOMPARE(execRawSql(dbPath(), u"CREATE TABLE learning_record (note TEXT)"_s), QString());
        const QStringList schema = rows(dbPath(), schemaOf);
        const QStringList history = rows(dbPath(), "SELECT * FROM exam_history ORDER BY id");

        const DbHelper::Startup started = await(db.start());
        QCOMPARE(started.state, DbHelper::Startup::Failed);
        QVERIFY2(started.detail.contains(u"version 1"_s), qPrintable(started.detail));
        QVERIFY(!await(db.queryAllExamsHistory()));
        DbHelper::resetForTests();
        QCOMPARE(one(dbPath(), "PRAGMA user_version"), u"0"_s);
        QCOMPARE(rows(dbPath(), schemaOf), schema);
        QCOMPARE(rows(dbPath(), "SELECT * FROM exam_history ORDER BY id"), history);
        QCOMPARE(QDir(m_profile->path()).entryList({u"*.damaged-*"_s}), QStringList());

        QCOMPARE(execRawSql(dbPath(), u"DROP TABLE learning_record"_s), QString());
        QCOMPARE(await(db.start()).migratedFrom, 0);
        QCOMPARE(await(db.queryAllExamsHistory())->size(), 8);
    }
};

QTEST_GUILESS_MAIN(TstDbMigration)
#include "tst_dbmigration.moc"
