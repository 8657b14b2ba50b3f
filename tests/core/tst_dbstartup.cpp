/*
 * Tests what start() makes of whatever lies at the library's place (nothing, an empty file, text,
 * a truncated or damaged file, foreign tables, a first-release library, read-only files and
 * folders), and how the daily backups are written and rotated. Before each test, init gives a
 * fresh temporary profile, configures Global with it, resets the DbHelper singleton and fixes the
 * clock at 10:20:30, so the names of damaged files and backups can be predicted. The read-only
 * cases start this same executable again with "--open" and the profile path; main sends that to
 * openAndReport, which prints key=value lines that openAsUser reads back into a map. Files are
 * checked through their own SQLite connection or as raw bytes, apart from DbHelper. cleanup undoes
 * the singleton, busy timeout, clock and folder permissions for the next test.
 */
#include "ExamFixtures.h"
#include "RawSql.h"
#include "TestWait.h"

#include "app/Global.h"
#include "app/SignInRule.h"
#include "store/DbBackup.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "text/StoreMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <numeric>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Points Global at the profile with the test key and drops the singleton's state, so the next call
// opens that profile's library anew; init and the child mode both go through here.
void configure(const QString &profile)
{
    DeploymentSettings s;
    s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
    Global::configure(s, profile);
    DbHelper::resetForTests();
}

// A minimal exam_list row: a code, a path to no file and a short exam text, which the insertExam
// calls in these tests accept.
ExamList libraryRow(const QString &code)
{
    ExamList e;
    e.exam_uniquecode = code;
    e.exam_filename = u"/nowhere/x.ulk"_s;
    e.full_exam = u"QUJD"_s;
    return e;
}

/// Runs SQL on a file with its own connection (to make fixtures and to look at results).
QString sql(const QString &path, const char *statements)
{
    // On a path with no file, SQLITE_OPEN_CREATE makes an empty database, which the "other tables"
    // and "column missing" fixtures rely on.
    sqlite3 *db = nullptr;
    QString out;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        == SQLITE_OK) {
        sqlite3_exec(db, statements,
                     [](void *text, int, char **values, char **) {
                         *static_cast<QString *>(text) += QString::fromUtf8(values[0] ? values[0] : "") + u'\n';
                         return 0;
                     },
                     &out, nullptr);
        // The error of the last failing statement is appended, so a caller that expects QString()
        // sees any failure.
        if (sqlite3_errcode(db) != SQLITE_OK)
            out += u"error: "_s + QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_close_v2(db);
    // Drops the final newline, so a single value compares directly, as "1" or "ok".
    return out.trimmed();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, the same as a zero-byte one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void setDay(const QDate &day)
{
    // Every start in a test sees this time; the "-102030" in damaged-file names and the date in
    // backup names come from it.
    const qint64 ms = QDateTime(day, QTime(10, 20, 30)).toMSecsSinceEpoch();
    Clock::setNowFunction([ms]() { return DateTime::fromMSecsSinceEpoch(ms); });
}

const QString firstReleaseLibrary = QStringLiteral(VELMORA_TEST_DATA "/library-v0.db");

template<typename T>
QString countOf(const Result<T> &r)
{
    // The row count, or "failed" when the query failed: the strings the read-only table rows
    // expect.
    return r ? QString::number(r->size()) : u"failed"_s;
}

/// Child mode: opens the library of a profile and prints what it found, what reads, and
/// whether a row and a finished attempt can be added.
int openAndReport(const QString &profile)
{
    // Runs in the child process, so permissions are checked as that process's user and nothing
    // remains open in the parent.
    configure(profile);
    DbHelper &db = DbHelper::instance();
    const DbHelper::Startup started = await(db.start());
    const auto rows = await(db.queryAllExams());
    const auto attempts = await(db.queryAllExamsHistory());
    int ordinary = 0;
    // An attempt counts as ordinary only if it has the Ordinary kind and no origin code, so
    // "ordinary" equals "attempts" only when every attempt reads as a plain one.
    for (const ExamHistory &h : attempts ? attempts.value() : QList<ExamHistory>())
        ordinary += h.kind() == ExamHistory::AttemptKind::Ordinary && h.origin_test_uniquecode.isNull();
    const auto due = await(db.dueCounts());
    // The progress of FIX-A with 80 as the pass mark, the same rule the migration test uses.
    const auto progress = await(db.examProgress(u"FIX-A"_s, [](double score) { return score >= 80; }));
    const auto insert = await(db.insertExam(libraryRow(u"NEW"_s)));
    ExamHistory finished;
    finished.exam_uniquecode = u"FIX-A"_s;
    finished.not_finish = 0;
    // A finished attempt with one wrong answer for key "id:1"; in a read-only place this write has
    // to fail like the insert.
    const auto saved = await(db.saveFinishedAttempt(finished, {{u"id:1"_s, QuestionResult::Wrong}}));
    // One key=value pair per line; failures are turned into the user's message by StoreMessages,
    // so the test can compare them with the S:: texts, and "due" is the sum of all dueCounts.
    std::printf("state=%d\nversion=%d\nrows=%s\nattempts=%s\nordinary=%d\ndue=%s\nprogress=%s\n"
                "insert=%s\nsaved=%s\nmessage=%s\n",
                int(started.state), started.schemaVersion, qPrintable(countOf(rows)), qPrintable(countOf(attempts)),
                ordinary, due ? qPrintable(QString::number(std::accumulate(due->cbegin(), due->cend(), 0))) : "failed",
                progress ? qPrintable(QString::number(progress->attempts)) : "failed",
                insert ? "ok" : qPrintable(StoreMessages::failure(insert.code(), insert.error())),
                saved ? "ok" : qPrintable(StoreMessages::failure(saved.code(), saved.error())),
                qPrintable(StoreMessages::startup(started)));
    return 0;
}

} // namespace

class TstDbStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_profile;

    QString dbPath() const { return Global::databasePath(); }

    /// A library with one row, closed again.
    void makeLibrary()
    {
        // The insert makes the library in the configured profile; the reset afterwards closes it,
        // so the test then works on the file alone.
        QVERIFY(await(DbHelper::instance().insertExam(libraryRow(u"KEEP"_s))).ok());
        DbHelper::resetForTests();
    }

    /// Runs the child mode as a user who is not root (root may write anywhere).
    QMap<QString, QString> openAsUser()
    {
        QProcess child;
        // Root can write past permission bits, so as root the child gives itself group and user
        // 65534 before it runs; if it cannot, it exits with 3.
        if (::geteuid() == 0) {
            child.setChildProcessModifier([]() {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
            });
        }
        child.start(QCoreApplication::applicationFilePath(), {u"--open"_s, m_profile->path()});
        // Waits at most 60 seconds; output not yet written by then is not read.
        child.waitForFinished(60000);
        QMap<QString, QString> out;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            // Lines without '=' or that start with it are skipped; everything after the first '='
            // is the value.
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                out.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        // A nonzero exit is stored under "exit", where the test expects nothing, so a crashed or
        // refused child fails there.
        if (child.exitCode() != 0)
            out.insert(u"exit"_s, QString::number(child.exitCode()));
        return out;
    }

private Q_SLOTS:
    // English texts, so the messages can be compared with the S:: functions.
    void initTestCase() { S::load(u"en"_s); }

    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>();
        QVERIFY(m_profile->isValid());
        configure(m_profile->path());
        setDay(QDate(2026, 3, 4));
    }

    void cleanup()
    {
        DbHelper::resetForTests();
        // Sets the busy timeout back to 5000 ms so that no test's value carries over to the next.
        DbHelper::setBusyTimeout(5000);
        Clock::setNowFunction({});
        // The read-only tests take write rights from the profile folder; giving the owner all
        // rights again lets the temporary folder be removed.
        QFile::setPermissions(m_profile->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Whatever lies at the database's place, the start ends with a usable library and
    // keeps a file it cannot read, under a name that says so.
    void damagedOrMissingDatabases_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("movedAside");
        QTest::addColumn<int>("rows"); // rows of the library afterwards
        // A missing or zero-byte file is Created from scratch; nothing is moved aside.
        QTest::newRow("missing") << u"missing"_s << int(DbHelper::Startup::Created) << false << 0;
        QTest::newRow("zero bytes") << u"empty"_s << int(DbHelper::Startup::Created) << false << 0;
        QTest::newRow("a library") << u"library"_s << int(DbHelper::Startup::Ready) << false << 1;
        // Files that are unreadable or do not have the expected tables are Recovered: moved aside,
        // with a new library in their place.
        QTest::newRow("text") << u"text"_s << int(DbHelper::Startup::Recovered) << true << 0;
        QTest::newRow("truncated") << u"truncated"_s << int(DbHelper::Startup::Recovered) << true << 0;
        QTest::newRow("other tables") << u"other tables"_s << int(DbHelper::Startup::Recovered) << true << 0;
        QTest::newRow("a column missing") << u"column missing"_s << int(DbHelper::Startup::Recovered) << true << 0;
        QTest::newRow("a damaged table page") << u"damaged page"_s << int(DbHelper::Startup::Recovered) << true << 0;
        // A first-release library is migrated in place and keeps its two rows.
        QTest::newRow("a first-release library") << u"first release"_s << int(DbHelper::Startup::Ready) << false << 2;
        // A current-version file without learning_record is moved aside, while a first-release one
        // gets that table from its migration.
        QTest::newRow("the current version without its learning table")
            << u"no learning table"_s << int(DbHelper::Startup::Recovered) << true << 0;
    }

    void damagedOrMissingDatabases()
    {
        QFETCH(QString, fixture);
        QFETCH(int, state);
        QFETCH(bool, movedAside);
        QFETCH(int, rows);
        if (fixture == u"empty") {
            // Opening for writing is enough to leave a zero-byte file.
            QVERIFY(QFile(dbPath()).open(QIODevice::WriteOnly));
        } else if (fixture == u"library" || fixture == u"truncated") {
            makeLibrary();
            if (fixture == u"truncated") {
                // Enough rows that the cut loses pages.
                sql(dbPath(), "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                              "INSERT INTO exam_list (exam_uniquecode, full_exam) SELECT 'R' || i, hex(randomblob(3000)) FROM n;"
                              "PRAGMA wal_checkpoint(TRUNCATE);");
                QVERIFY(QFile::resize(dbPath(), QFileInfo(dbPath()).size() / 2));
            }
        } else if (fixture == u"damaged page") {
            makeLibrary();
            QCOMPARE(damageTable(dbPath(), u"exam_list"_s), QString());
            // The schema still reads: only the rows are gone.
            QVERIFY(sql(dbPath(), "SELECT count(*) FROM pragma_table_info('exam_list')").toInt() >= 10);
        } else if (fixture == u"first release") {
            QVERIFY(QFile::copy(firstReleaseLibrary, dbPath()));
            QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
        } else if (fixture == u"no learning table") {
            makeLibrary();
            // Checks, through user_version 1, that the file is at the current version after the
            // table is dropped.
            QCOMPARE(sql(dbPath(), "DROP TABLE learning_record; PRAGMA user_version;"), u"1"_s);
        } else if (fixture == u"text") {
            QFile f(dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("these are my notes, not a database\n") > 0);
        } else if (fixture == u"other tables") {
            QCOMPARE(sql(dbPath(), "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT);"), QString());
        } else if (fixture == u"column missing") {
            QCOMPARE(sql(dbPath(), "CREATE TABLE exam_list (id INTEGER PRIMARY KEY, exam_uniquecode TEXT, full_exam TEXT);"
                                   "CREATE TABLE exam_history (id INTEGER PRIMARY KEY);"),
                     QString());
        }
        // The bytes as they were before the start, to compare with the file moved aside.
        const QByteArray before = fileBytes(dbPath());
        // A template copy cut short by an earlier crash.
        QFile part(dbPath() + u".4242.part"_s);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.close();

        const DbHelper::Startup started = await(DbHelper::instance().start());
        QCOMPARE(int(started.state), state);
        QCOMPARE(started.path, dbPath());
        QVERIFY(!QFile::exists(part.fileName()));
        // The expected name from the clock's 2026-03-04 10:20:30.
        const QString moved = dbPath() + u".damaged-2026-03-04-102030"_s;
        if (movedAside) {
            QCOMPARE(started.movedTo, moved);
            QCOMPARE(fileBytes(moved), before); // kept exactly as it was
            QCOMPARE(StoreMessages::startup(started), S::db_start_recovered(dbPath(), moved));
        } else {
            QVERIFY(!QFile::exists(moved));
            QVERIFY(StoreMessages::startup(started).isEmpty());
        }
        // The library works, with the template's tables.
        const auto list = await(DbHelper::instance().queryAllExams());
        QVERIFY2(list, qPrintable(list.error()));
        QCOMPARE(list->size(), rows);
        // Both tables must take writes afterwards, whatever lay there before.
        QVERIFY(await(DbHelper::instance().insertExam(libraryRow(u"NEW"_s))).ok());
        QVERIFY(await(DbHelper::instance().insertExamHistory(ExamHistory())).ok());
    }

    // A second damaged start on the same second keeps the first damaged file too.
    void damagedFilesAreNeverOverwritten()
    {
        // Both rounds run in the same clock second, so the second damaged file gets the "-2"
        // suffix instead of replacing the first.
        for (int round = 0; round < 2; ++round) {
            DbHelper::resetForTests();
            QFile::remove(dbPath());
            QFile f(dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("notes " + QByteArray::number(round)) > 0);
            f.close();
            QCOMPARE(await(DbHelper::instance().start()).state, DbHelper::Startup::Recovered);
        }
        QCOMPARE(fileBytes(dbPath() + u".damaged-2026-03-04-102030"_s), QByteArray("notes 0"));
        QCOMPARE(fileBytes(dbPath() + u".damaged-2026-03-04-102030-2"_s), QByteArray("notes 1"));
    }

    // Read-only places are named, and the library is never moved or replaced for it.
    // A read-only library of the first release is read as it is, without being migrated: its rows
    // and attempts (as ordinary ones) and their progress show, no question is due, nothing is written.
    void readOnlyPlacesAreReported_data()
    {
        QTest::addColumn<bool>("readOnlyFile");
        QTest::addColumn<QString>("library"); // "", "current" or "first release"
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("attempts");
        QTest::addColumn<QString>("progress");
        QTest::newRow("read-only file") << true << u"current"_s << int(DbHelper::Startup::ReadOnlyFile) << u"1"_s
                                        << u"0"_s << u"0"_s;
        QTest::newRow("read-only file of the first release") << true << u"first release"_s
                                                             << int(DbHelper::Startup::ReadOnlyFile) << u"2"_s
                                                             << u"8"_s << u"3"_s;
        QTest::newRow("read-only folder") << false << u"current"_s << int(DbHelper::Startup::ReadOnlyFolder)
                                          << u"failed"_s << u"failed"_s << u"failed"_s;
        QTest::newRow("read-only folder, no library yet") << false << QString() << int(DbHelper::Startup::ReadOnlyFolder)
                                                         << u"failed"_s << u"failed"_s << u"failed"_s;
    }

    void readOnlyPlacesAreReported()
    {
        QFETCH(bool, readOnlyFile);
        QFETCH(QString, library);
        QFETCH(int, state);
        QFETCH(QString, rows);
        QFETCH(QString, attempts);
        QFETCH(QString, progress);
        // An empty library value means no library file is made, which leaves the folder empty.
        const bool withLibrary = !library.isEmpty();
        if (library == u"current")
            makeLibrary();
        else if (library == u"first release")
            QVERIFY(QFile::copy(firstReleaseLibrary, dbPath()));
        const QByteArray before = fileBytes(dbPath());
        const auto all = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup
                         | QFile::ExeOther;
        const auto write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        // With readOnlyFile the file loses its write bits and the folder keeps them; otherwise the
        // folder loses them and the file keeps them. The file never gets execute bits.
        if (withLibrary)
            QVERIFY(QFile::setPermissions(dbPath(), (readOnlyFile ? all : all | write) & ~(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
        QVERIFY(QFile::setPermissions(m_profile->path(), readOnlyFile ? all | write : all));

        const QMap<QString, QString> out = openAsUser();
        QCOMPARE(out.value(u"exit"_s), QString());
        QCOMPARE(out.value(u"state"_s).toInt(), state);
        QCOMPARE(out.value(u"rows"_s), rows);
        QCOMPARE(out.value(u"attempts"_s), attempts);
        if (attempts != u"failed")
            QCOMPARE(out.value(u"ordinary"_s), attempts);
        QCOMPARE(out.value(u"progress"_s), progress);
        // With a read-only file no question is due (0); with a read-only folder the count fails.
        QCOMPARE(out.value(u"due"_s), readOnlyFile ? u"0"_s : u"failed"_s);
        if (readOnlyFile)
            QCOMPARE(out.value(u"version"_s), library == u"first release" ? u"0"_s : u"1"_s);
        QCOMPARE(out.value(u"insert"_s), S::db_err_readonly(dbPath()));
        QCOMPARE(out.value(u"saved"_s), S::db_err_readonly(dbPath()));
        const QString message = readOnlyFile ? S::db_start_readonly_file(dbPath())
                                             : S::db_start_readonly_folder(m_profile->path());
        QCOMPARE(out.value(u"message"_s), message);
        // Not a byte of the library changed, whatever was tried.
        QCOMPARE(fileBytes(dbPath()), before);
        QCOMPARE(QDir(m_profile->path()).entryList(QDir::Files).filter(u"damaged"_s), QStringList());
    }

    // At most one backup a day, the last seven kept, each a whole database.
    void dailyBackupsKeepTheLastSeven()
    {
        makeLibrary();
        const QString backups = QDir(m_profile->path()).filePath(u"backups"_s);
        QStringList written;
        // Nine days, two starts on each: only the first start of a day writes a backup.
        for (int day = 1; day <= 9; ++day) {
            setDay(QDate(2026, 1, day));
            for (int start = 0; start < 2; ++start) { // a second start on the same day writes nothing
                DbHelper::resetForTests();
                const QString backup = await(DbHelper::instance().start()).backup;
                if (start == 0)
                    written.append(backup);
                else
                    QCOMPARE(backup, QString());
            }
        }
        QCOMPARE(written.first(), QDir(backups).filePath(u"ulksimulator-2026-01-01.db"_s));
        // With seven kept, the backups of 1 and 2 January are gone and days 3 to 9 remain.
        QCOMPARE(DbBackup::list(backups), written.mid(2));
        // A backup is a library that opens as it is, with the row.
        QCOMPARE(sql(written.last(), "PRAGMA integrity_check; SELECT exam_uniquecode FROM exam_list;"), u"ok\nKEEP"_s);
    }

    void anEmptyLibraryIsNotBackedUp()
    {
        // A new, empty profile creates a library but gives no backup name and leaves no backup.
        QCOMPARE(await(DbHelper::instance().start()).backup, QString());
        QVERIFY(DbBackup::list(QDir(m_profile->path()).filePath(u"backups"_s)).isEmpty());
    }

    // A damaged library is never copied: the good backup stays even with room for one only.
    void aDamagedLibraryIsNotBackedUp()
    {
        makeLibrary();
        const QString backups = QDir(m_profile->path()).filePath(u"backups"_s);
        const QString good = await(DbHelper::instance().start()).backup;
        QCOMPARE(good, QDir(backups).filePath(u"ulksimulator-2026-03-04.db"_s));
        DbHelper::resetForTests();
        QCOMPARE(damageTable(dbPath(), u"exam_history"_s), QString());

        // Opened with a connection of its own, so DbBackup::daily reads the damaged file directly.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(dbPath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // The next day with room for one backup only: the copy fails with SQLITE_CORRUPT, and the
        // earlier good backup is not rotated out.
        const auto copied = DbBackup::daily(db, backups, QDate(2026, 3, 5), 1);
        sqlite3_close_v2(db);
        QVERIFY(!copied);
        QCOMPARE(copied.code(), SQLITE_CORRUPT);
        QCOMPARE(QDir(backups).entryList(QDir::Files), QStringList{u"ulksimulator-2026-03-04.db"_s});
        QCOMPARE(sql(good, "PRAGMA integrity_check; SELECT exam_uniquecode FROM exam_list;"), u"ok\nKEEP"_s);
    }

    // The copy just made is never rotated out, even when the clock went back behind the others.
    void theNewBackupOutlivesRotation()
    {
        makeLibrary();
        const QString backups = QDir(m_profile->path()).filePath(u"backups"_s);
        QVERIFY(QDir().mkpath(backups));
        // Fills the folder with as many backups as are kept, all dated in April, after the clock's
        // 4 March.
        for (int day = 1; day <= DbBackup::kKeep; ++day)
            QVERIFY(QFile::copy(dbPath(), QDir(backups).filePath(DbBackup::fileName(QDate(2026, 4, day)))));
        const QString made = await(DbHelper::instance().start()).backup;
        QCOMPARE(made, QDir(backups).filePath(u"ulksimulator-2026-03-04.db"_s));
        const QStringList kept = DbBackup::list(backups);
        QCOMPARE(kept.size(), DbBackup::kKeep);
        QVERIFY(kept.contains(made));
        // The oldest April backup makes room for the new one, although the new one has the
        // earliest date.
        QVERIFY(!kept.contains(QDir(backups).filePath(DbBackup::fileName(QDate(2026, 4, 1)))));
    }

    // Other files in the backups folder are the user's: the rotation leaves them.
    void rotationTouchesOnlyBackups()
    {
        makeLibrary();
        const QString backups = QDir(m_profile->path()).filePath(u"backups"_s);
        QVERIFY(QDir().mkpath(backups));
        // One of the three names looks like a dated backup, yet the listing expected below still
        // has it after the start.
        for (const QString &name : {u"ulksimulator-2020-01-01.db"_s, u"ulksimulator-copy.db"_s, u"notes.txt"_s}) {
            QFile f(QDir(backups).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(await(DbHelper::instance().start()).backup.endsWith(u"ulksimulator-2026-03-04.db"_s));
        DbHelper::resetForTests();
        // Today's backup exists already, so daily returns an empty name; the null handle is
        // accepted on this path.
        QVERIFY(!DbBackup::daily(nullptr, backups, QDate(2026, 3, 4)).value().size()); // already there today
        QCOMPARE(QDir(backups).entryList(QDir::Files, QDir::Name),
                 QStringList({u"notes.txt"_s, u"ulksimulator-2020-01-01.db"_s, u"ulksimulator-2026-03-04.db"_s,
                              u"ulksimulator-copy.db"_s}));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // With "--open <profile>" this program runs the child mode, with the same English texts,
    // instead of the tests.
    if (argc == 3 && std::strcmp(argv[1], "--open") == 0) {
        S::load(u"en"_s);
        return openAndReport(QString::fromLocal8Bit(argv[2]));
    }
    TstDbStartup tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_dbstartup.moc"
