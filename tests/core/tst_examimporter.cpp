/*
 * Drives ExamImporter, ExamRemoval and ImageFetcher against a library that is made fresh in a
 * temporary profile for each test, with the pictures served by a RawHttpServer in this process.
 * init gives each test a new profile and points Global at it and at the server's imgs/ address.
 * cleanup waits for picture downloads before resetting the database, so a late fetch cannot write
 * into the next test. importNow makes the asynchronous import blocking by pumping the event loop,
 * and libraryOutOfStep checks after each scenario that rows and files agree. The same program can
 * run as a child (--import-loop), which one test kills mid-import to check what the next start
 * repairs.
 */
#include "ExamFixtures.h"
#include "ImportFixtures.h"
#include "RawHttpServer.h"
#include "RawSql.h"
#include "TestWait.h"

#include "app/Global.h"
#include "exam/SafeName.h"
#include "library/ExamImporter.h"
#include "library/ExamRemoval.h"
#include "library/ImageFetcher.h"
#include "library/LibraryStart.h"
#include "store/DbHelper.h"
#include "text/S.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>


#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

using namespace ImportFixtures;
using namespace Qt::StringLiterals;

namespace {

// Starts the import and pumps the event loop in 20 ms slices until the callback has stored a
// result. The slices also let the picture server in this process answer. If nothing comes within
// ten seconds, the optional stays empty, so callers check it before calling ok() or code().
std::optional<Result<ExamImporter::Outcome>> importNow(const ExamImporter::Request &request)
{
    std::optional<Result<ExamImporter::Outcome>> result;
    QObject receiver;
    ExamImporter::run(request, &receiver, [&](const Result<ExamImporter::Outcome> &r) { result = r; });
    QDeadlineTimer deadline(10000);
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return result;
}

// The body the picture server sends for a name: fixed leading bytes followed by the name, so each
// picture's content is distinct and can be compared byte for byte.
QByteArray jpeg(const QByteArray &name)
{
    return "\xFF\xD8\xFF picture " + name;
}

/// The exam files of the data folder (no folders), sorted.
QStringList examFiles()
{
    // Hidden files count, so a leftover dot-file in the data folder would show up, while folders
    // such as the incoming one and imgs are left out. Sorting by name lets this list be compared
    // with the sorted names taken from the rows.
    QStringList names = QDir(Global::dataDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

// An unreadable or missing file gives an empty string, which never equals a row's non-empty text.
// Latin-1 keeps each byte as one character.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

/// Files and rows agree: every row's file exists and holds the row's text, every exam
/// file of the data folder is a row's, nothing waits in the incoming folder. Empty when so.
QString libraryOutOfStep()
{
    // The rows are read straight from the database. A failed query is reported rather than treated
    // as an empty library.
    auto rows = await(DbHelper::instance().queryAllExams());
    if (!rows)
        return QStringLiteral("rows unreadable: ") + rows.error();
    QStringList named;
    for (const ExamList &row : rows.value()) {
        const auto text = await(row.fullExamText());
        // Every row's file must sit directly in the data folder and not in a subfolder such as the
        // incoming one.
        if (QFileInfo(row.exam_filename).absolutePath() != Global::dataDirectory())
            return QStringLiteral("row %1 names %2").arg(row.exam_uniquecode, row.exam_filename);
        // The file's bytes must equal the row's stored exam text, so a half-written or foreign
        // file is caught.
        if (!text || readText(row.exam_filename) != QString::fromLatin1(text.value()))
            return QStringLiteral("the file of %1 is missing or not its own").arg(row.exam_uniquecode);
        named.append(QFileInfo(row.exam_filename).fileName());
    }
    named.sort();
    // Any exam file in the folder without a row, such as a stray file, makes the two lists differ.
    if (named != examFiles())
        return QStringLiteral("rows name %1, the folder holds %2").arg(named.join(u' '), examFiles().join(u' '));
    // A file still waiting in the incoming folder means an import was not finished or swept.
    const QStringList waiting = filesUnder(QDir(Global::dataDirectory()).filePath(ExamImporter::kIncomingFolder));
    if (!waiting.isEmpty())
        return QStringLiteral("left in the incoming folder: ") + waiting.join(u' ');
    return QString();
}

/// What the next start does: open the database, then finish or remove what an import left.
void nextStart()
{
    // Dropping the open database first makes LibraryStart::run open it again, as a fresh process
    // would, before it finishes or removes what an import left.
    DbHelper::resetForTests();
    await(LibraryStart::run());
}

/// Child mode: imports every "<dir>/<n>/exam.ulk" in turn, printing each step.
int importLoop(const QString &profile, const QString &sources)
{
    // Uses the test key but no picture address, so the child copies exams and writes rows without
    // fetching pictures.
    DeploymentSettings s;
    s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
    Global::configure(s, profile);
    const QStringList dirs = QDir(sources).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &dir : dirs) {
        // The marker goes out and is flushed before each import starts, so the parent, reading the
        // pipe, knows which exam is under way when it kills the child. Without the flush the line
        // could sit in stdout's buffer.
        std::printf("importing %s\n", qPrintable(dir));
        std::fflush(stdout);
        const QString path = QDir(sources).filePath(dir + QStringLiteral("/exam.ulk"));
        bool finished = false;
        QObject receiver;
        // The result is ignored: an exam that is refused, for example because an earlier child
        // already imported it, only moves the loop on.
        ExamImporter::run({path, QStringLiteral("exam.ulk"), false, false}, &receiver,
                          [&](const Result<ExamImporter::Outcome> &) { finished = true; });
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return 0;
}

} // namespace

class TestExamImporter : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init can replace it with a new temporary folder per test, which
    // deletes the previous profile.
    std::unique_ptr<QTemporaryDir> m_profile;
    // Shared by all tests, so source files pile up. importOne picks a fresh numbered subfolder
    // each time to avoid overwriting them.
    QTemporaryDir m_sources;
    std::unique_ptr<RawHttpServer> m_server;
    // What the picture server does per picture name.
    QHash<QByteArray, RawHttpServer::Answer> m_special;
    QSet<QByteArray> m_dropOnce; ///< names whose first request loses its connection

    // The picture address ends in "imgs/", so requests reach the server as /imgs/CODE/name.jpg,
    // which the tests look for in targets. An empty key is passed only by missingKeyIsNamed.
    void configure(const QString &key = QString::fromLatin1(ExamFixtures::testKey()))
    {
        DeploymentSettings s;
        s.AesKey = key;
        s.ExamImgsURL = m_server->base() + QStringLiteral("imgs/");
        Global::configure(s, m_profile->path());
    }

    QString source(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_sources.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    // awaitPumped keeps the event loop turning while the query runs. A failed query reads as no
    // rows here, which the tests that expect zero rows accept.
    QList<ExamList> rows()
    {
        auto list = awaitPumped(DbHelper::instance().queryAllExams());
        return list && list->ok() ? list->value() : QList<ExamList>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // English strings are loaded so that the messages compared with the S:: functions match.
        S::load(QStringLiteral("en"));
        m_server = std::make_unique<RawHttpServer>([this](const QByteArray &, const QByteArray &target) {
            // The answer depends only on the last path segment, the picture's file name, whatever
            // exam code comes before it.
            const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
            // remove() is true only the first time a name is asked for. That request gets a
            // 50000-byte answer cut after 20000 bytes, and every later request for the name gets
            // the normal picture.
            if (m_dropOnce.remove(name))
                return RawHttpServer::Answer{RawHttpServer::response(200, QByteArray(50000, 'x')), 20000};
            if (m_special.contains(name))
                return m_special.value(name);
            // Any other name gets a whole 200 answer typed as image/jpeg, holding jpeg(name).
            return RawHttpServer::Answer{RawHttpServer::response(200, jpeg(name), true, "image/jpeg")};
        });
        QVERIFY(m_server->port() != 0);
    }

    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>();
        QVERIFY(m_profile->isValid());
        configure();
        DbHelper::resetForTests();
        // Requests are counted per test, so earlier tests' picture requests cannot make the counts
        // fail.
        m_server->targets.clear();
        m_special.clear();
        m_dropOnce.clear();
    }

    void cleanup()
    {
        // Picture fetches run on after an import returns. Waiting here keeps them from writing
        // into the profile the next init replaces.
        QVERIFY(waitPicturesDone());
        // Restores the timeout that libraryStaysInStep lowers to 200 ms.
        DbHelper::setBusyTimeout(5000);
        DbHelper::resetForTests();
    }

    // Files and rows stay in step whatever a second import or a removal meets: another exam
    // of the same file name, the same exam again, a busy database, an unsafe unique code.
    void libraryStaysInStep_data()
    {
        QTest::addColumn<QString>("before");   // "CODE:name" imported first, "file:name" a stray file, or nothing
        QTest::addColumn<QString>("action");   // "import CODE:name" (empty name: named after the code) or "remove CODE"
        QTest::addColumn<bool>("busy");        // another program holds the write lock meanwhile
        QTest::addColumn<QString>("message");  // what the user is told; empty when it went through
        QTest::addColumn<QStringList>("rows"); // "CODE:file" of every row afterwards (the folder holds exactly these)

        // 300 characters, more than common file systems allow in one name.
        const QString longCode(300, QLatin1Char('L'));
        // The name exam.ulk is taken by A's copy, so B's copy gets the code added: exam-B.ulk. A
        // stray user file or a name taken by the code itself leads to exam-A.ulk or A-2.ulk in the
        // same way.
        QTest::newRow("same file name, another exam") << u"A:exam.ulk"_s << u"import B:exam.ulk"_s << false << QString()
                                                      << QStringList{u"A:exam.ulk"_s, u"B:exam-B.ulk"_s};
        QTest::newRow("a stray file of that name") << u"file:exam.ulk"_s << u"import A:exam.ulk"_s << false << QString()
                                                   << QStringList{u"A:exam-A.ulk"_s};
        QTest::newRow("named after its code, taken") << u"file:A.ulk"_s << u"import A:"_s << false << QString()
                                                     << QStringList{u"A:A-2.ulk"_s};
        // The same unique code is refused whatever the file is called, and the first copy stays as
        // it was.
        QTest::newRow("same exam, another name") << u"A:a.ulk"_s << u"import A:b.ulk"_s << false << S::import_err_exists()
                                                 << QStringList{u"A:a.ulk"_s};
        QTest::newRow("same exam, same name") << u"A:a.ulk"_s << u"import A:a.ulk"_s << false << S::import_err_exists()
                                              << QStringList{u"A:a.ulk"_s};
        // With the write lock held, the import fails with the busy message and leaves no row and
        // no file.
        QTest::newRow("import while the library is busy") << u""_s << u"import A:a.ulk"_s << true << S::db_err_busy()
                                                          << QStringList();
        QTest::newRow("remove") << u"A:a.ulk"_s << u"remove A"_s << false << QString() << QStringList();
        QTest::newRow("remove while the library is busy") << u"A:a.ulk"_s << u"remove A"_s << true << S::db_err_busy()
                                                          << QStringList{u"A:a.ulk"_s};
        QTest::newRow("unique code dot") << u""_s << u"import .:x.ulk"_s << false << S::import_err_name(u"."_s)
                                         << QStringList();
        QTest::newRow("unique code too long for a file name") << u""_s << u"import "_s + longCode + u":x.ulk"_s << false
                                                              << S::import_err_name(longCode) << QStringList();
    }

    // The short busy timeout makes a held lock fail the import or removal in 200 ms instead of
    // waiting long.
    void libraryStaysInStep()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(bool, busy);
        QFETCH(QString, message);
        QFETCH(QStringList, rows);
        DbHelper::setBusyTimeout(200);
        QVERIFY(await(DbHelper::instance().start()).usable());
        // Splits "CODE:name" at the first colon. Each call writes the exam, with one picture "p",
        // into a subfolder numbered by how many entries the sources folder has, so earlier sources
        // are never overwritten. An empty name is passed as empty, so the importer names the copy
        // after the code, while the source file itself is called x.
        const auto importOne = [this](const QString &codeAndName) {
            const QString code = codeAndName.section(QLatin1Char(':'), 0, 0), name = codeAndName.section(QLatin1Char(':'), 1);
            const QString path = m_sources.filePath(QStringLiteral("%1/%2").arg(QDir(m_sources.path()).count()).arg(name.isEmpty() ? QStringLiteral("x") : name));
            QDir().mkpath(QFileInfo(path).absolutePath());
            writeFile(path, container(examJson(code, {QStringLiteral("p")})));
            return importNow({path, name, false});
        };
        // A "file:" entry is written straight into the data folder with no row, like a file the
        // user put there. Any other entry is imported, and its picture finished, first.
        if (before.startsWith(QLatin1String("file:"))) {
            QDir().mkpath(Global::dataDirectory());
            QVERIFY(writeFile(QDir(Global::dataDirectory()).filePath(before.mid(5)), "a file of the user's"));
        } else if (!before.isEmpty()) {
            QVERIFY(importOne(before)->ok());
            QVERIFY(waitPicturesDone());
        }

        QString told;
        {
            // The lock lives only inside this block, so it is released before the checks that read
            // the database.
            std::unique_ptr<WriteLock> lock;
            if (busy) {
                lock = std::make_unique<WriteLock>(Global::databasePath());
                QVERIFY(lock->held());
            }
            if (action.startsWith(QLatin1String("import "))) {
                const auto r = importOne(action.mid(7));
                QVERIFY(r);
                if (!r->ok())
                    told = ExamImporter::message(r->code(), r->error());
            } else {
                const auto list = await(DbHelper::instance().queryAllExams());
                QVERIFY(list && list->size() == 1);
                // The row is removed with true, and the message is built from its result whether
                // it succeeds or not.
                told = ExamRemoval::message(await(ExamRemoval::remove(list->first(), true)));
            }
        }
        QVERIFY(waitPicturesDone());
        QCOMPARE(told, message);

        QStringList have;
        QStringList codes;
        const auto after = await(DbHelper::instance().queryAllExams());
        QVERIFY(after);
        for (const ExamList &row : after.value()) {
            have.append(row.exam_uniquecode + QLatin1Char(':') + QFileInfo(row.exam_filename).fileName());
            codes.append(row.exam_uniquecode);
        }
        have.sort();
        QCOMPARE(have, rows);
        const QString outOfStep = libraryOutOfStep();
        // A stray file has no row, so libraryOutOfStep must report it. The check requires that
        // report to name the file rather than be empty.
        if (before.startsWith(QLatin1String("file:")))
            QVERIFY2(outOfStep.contains(before.mid(5)), qPrintable(outOfStep)); // the stray file stays, untouched
        else
            QVERIFY2(outOfStep.isEmpty(), qPrintable(outOfStep));
        if (before.startsWith(QLatin1String("file:")))
            QCOMPARE(readText(QDir(Global::dataDirectory()).filePath(before.mid(5))), QStringLiteral("a file of the user's"));
        // Pictures go with their rows.
        codes.sort();
        // The picture folders must match the codes exactly: a removal takes its folder, and a
        // refused import leaves none.
        QCOMPARE(QDir(Global::imageDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), codes);
        for (const QString &code : codes)
            QVERIFY(QFile::exists(Global::imageDirectory() + QLatin1Char('/') + code + QStringLiteral("/p.jpg")));
    }

    // Another program takes the chosen name while the row is being written: its file stays,
    // the row is taken back, and nothing is left behind.
    void aNameTakenMeanwhileIsNotReplaced()
    {
        // The database is opened before the lock is taken, so the import can reach the point of
        // writing its row.
        QVERIFY(await(DbHelper::instance().start()).usable());
        const QString source = m_sources.filePath(QStringLiteral("race.ulk"));
        QVERIFY(writeFile(source, container(examJson(QStringLiteral("RACE")))));
        const QString final = QDir(Global::dataDirectory()).filePath(QStringLiteral("race.ulk"));
        const QString incoming = QDir(Global::dataDirectory()).filePath(ExamImporter::kIncomingFolder);
        // While another program holds the lock, the import copies the exam into the incoming
        // folder and then waits to write its row.
        auto lock = std::make_unique<WriteLock>(Global::databasePath());
        QVERIFY(lock->held());
        std::optional<Result<ExamImporter::Outcome>> result;
        QObject receiver;
        ExamImporter::run({source, QStringLiteral("race.ulk"), false}, &receiver,
                          [&](const Result<ExamImporter::Outcome> &r) { result = r; });
        QDeadlineTimer deadline(10000);
        // Waits until the copy appears in the incoming folder, then claims the final name before
        // releasing the lock.
        while (filesUnder(incoming).isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCOMPARE(filesUnder(incoming), QStringList{QStringLiteral("race.ulk")});
        QVERIFY(writeFile(final, "someone else's"));
        lock.reset();
        while (!result && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The import must not replace the file now at that name. It fails with WriteFailed, takes
        // back its row and clears the incoming folder.
        QVERIFY(result && !result->ok());
        QCOMPARE(result->code(), int(ExamImporter::WriteFailed));
        QCOMPARE(readText(final), QStringLiteral("someone else's"));
        QCOMPARE(await(DbHelper::instance().queryAllExams())->size(), 0);
        QCOMPARE(filesUnder(incoming), QStringList());
    }

    // A library made before copies got free names can have two rows on one file: removing
    // one keeps the file of the other.
    void removalKeepsAFileAnotherRowNames()
    {
        const QString shared = QDir(Global::dataDirectory()).filePath(QStringLiteral("exam.ulk"));
        QDir().mkpath(Global::dataDirectory());
        QVERIFY(writeFile(shared, "shared"));
        ExamList a, b;
        a.exam_uniquecode = QStringLiteral("A");
        b.exam_uniquecode = QStringLiteral("B");
        // Both rows are inserted directly and name the same file.
        a.exam_filename = b.exam_filename = shared;
        QVERIFY(await(DbHelper::instance().insertExam(a)).value() > 0);
        QVERIFY(await(DbHelper::instance().insertExam(b)).value() > 0);
        const auto removed = await(ExamRemoval::remove(a, true));
        // Only one row goes, and the file stays because row B still names it. Removing B
        // afterwards deletes the file.
        QVERIFY(removed && removed->rows == 1);
        QVERIFY(QFile::exists(shared));
        QVERIFY(await(ExamRemoval::remove(b, true)).ok());
        QVERIFY(!QFile::exists(shared));
    }

    // Killed at several moments of large imports (all of files named alike), the library is in
    // step after the next start: no file without its row, no row without its file.
    void killedImportsLeaveTheLibraryInStep()
    {
        // Five large exams, each called exam.ulk in its own numbered folder, so every import has
        // to find a free name in the data folder.
        QTemporaryDir sources;
        const int exams = 5;
        for (int i = 0; i < exams; ++i) {
            const QString dir = sources.filePath(QString::number(i));
            QVERIFY(QDir().mkpath(dir));
            QVERIFY(writeFile(dir + QStringLiteral("/exam.ulk"),
                              container(ExamFixtures::generatedExamJson(2500, "KILL-" + QByteArray::number(i)))));
        }
        // Each moment is the exam whose "importing" line the parent waits for, and how many
        // milliseconds later it kills the child.
        const struct
        {
            int exam;
            int delayMs;
        } moments[] = {{0, 0}, {0, 40}, {1, 15}, {1, 90}, {2, 60}, {3, 5}, {3, 150}, {4, 30}};
        // The profile is not reset between moments, so each child meets the library that the
        // previous kill and restart left.
        for (const auto &moment : moments) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--import-loop"), m_profile->path(), sources.path()});
            QVERIFY(child.waitForStarted());
            QByteArray out;
            QElapsedTimer timer;
            timer.start();
            const QByteArray marker = "importing " + QByteArray::number(moment.exam) + "\n";
            // Reads the child's output until the marker for that exam appears, the child exits, or
            // 60 seconds pass.
            while (!out.contains(marker) && child.state() == QProcess::Running && timer.elapsed() < 60000) {
                child.waitForReadyRead(50);
                out += child.readAllStandardOutput();
            }
            QTest::qSleep(moment.delayMs);
            // QProcess::kill gives the child no chance to clean up, so whatever it was doing is
            // cut off there.
            child.kill();
            QVERIFY(child.waitForFinished());
            // The next start has to finish committed copies and remove the rest before the library
            // is checked.
            nextStart();
            const QString outOfStep = libraryOutOfStep();
            QVERIFY2(outOfStep.isEmpty(), qPrintable(QStringLiteral("killed at exam %1 + %2 ms: %3")
                                                       .arg(moment.exam).arg(moment.delayMs).arg(outOfStep)));
        }
        // A run to its end imports what is left, each exam under a name of its own.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--import-loop"), m_profile->path(), sources.path()});
        // A full run with no kill. Earlier moments may already have imported some of the exams.
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);
        nextStart();
        // Five exams with one file name end up as five distinct files.
        QCOMPARE(examFiles().size(), exams);
        QVERIFY2(libraryOutOfStep().isEmpty(), qPrintable(libraryOutOfStep()));
    }

    // What an interrupted import leaves: a copy whose row was committed is finished, anything else goes.
    void sweepFinishesCommittedCopiesAndRemovesTheRest()
    {
        // Sets up what an interrupted import can leave in the incoming folder. committed.ulk has a
        // row naming its final place, orphan.ulk has no row, download-Ab12Cd is a temporary
        // download, and kept.ulk meets a file already in place.
        const QString incoming = QDir(Global::dataDirectory()).filePath(ExamImporter::kIncomingFolder);
        QVERIFY(QDir().mkpath(incoming));
        ExamList row;
        row.exam_uniquecode = QStringLiteral("C");
        row.exam_filename = QDir(Global::dataDirectory()).filePath(QStringLiteral("committed.ulk"));
        row.full_exam = QStringLiteral("QUJD");
        QVERIFY(await(DbHelper::instance().insertExam(row)).value() > 0);
        QVERIFY(writeFile(incoming + QStringLiteral("/committed.ulk"), "QUJD"));
        QVERIFY(writeFile(incoming + QStringLiteral("/orphan.ulk"), "x"));
        QVERIFY(writeFile(incoming + QStringLiteral("/download-Ab12Cd"), "x"));
        // A file of the same name in place already is never replaced.
        QVERIFY(writeFile(QDir(Global::dataDirectory()).filePath(QStringLiteral("kept.ulk")), "mine"));
        QVERIFY(writeFile(incoming + QStringLiteral("/kept.ulk"), "x"));

        // All four files in the incoming folder are handled, so the count is 4.
        QCOMPARE(await(ExamImporter::sweepLeftovers()), 4);
        QCOMPARE(filesUnder(incoming), QStringList());
        // The committed copy is moved into place with its row's text. kept.ulk stays the user's
        // "mine", and the incoming copy is dropped.
        QCOMPARE(examFiles(), QStringList({QStringLiteral("committed.ulk"), QStringLiteral("kept.ulk")}));
        QCOMPARE(readText(row.exam_filename), QStringLiteral("QUJD"));
        QCOMPARE(readText(QDir(Global::dataDirectory()).filePath(QStringLiteral("kept.ulk"))), QStringLiteral("mine"));
    }

    // A file over the limit is refused by its size, before anything is read; so is a device.
    void oversizedAndSpecialFilesAreRefusedUnread()
    {
        const QString big = m_sources.filePath(QStringLiteral("big.ulk"));
        QFile f(big);
        // resize makes a sparse file one byte over the limit, so the size alone has to decide the
        // refusal, with nothing read.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(ExamImporter::kMaxExamBytes + 1)); // sparse: nothing to read
        f.close();
        auto r = importNow({big, QStringLiteral("big.ulk"), false});
        QVERIFY(r && !r->ok());
        QCOMPARE(r->code(), int(ExamImporter::TooLarge));
        // The message states the limit as 64.
        QCOMPARE(ExamImporter::message(r->code()), S::import_err_too_large(QStringLiteral("64")));

        // /dev/zero is not a regular file, so it is refused as unreadable, and nothing is created
        // in the profile's ulkdata folder.
        r = importNow({QStringLiteral("/dev/zero"), QStringLiteral("zero.ulk"), false});
        QVERIFY(r && !r->ok());
        QCOMPARE(r->code(), int(ExamImporter::ReadFailed));
        QCOMPARE(filesUnder(m_profile->path() + QStringLiteral("/ulkdata")), QStringList());
    }

    void importsRowCopyAndPictures()
    {
        const QByteArray text = container(examJson(QStringLiteral("NB-2026"), {QStringLiteral("fig1"), QStringLiteral("fig2")}));
        const QString path = source(QStringLiteral("networking.ulk"), text);

        // The third field is false here, and the source must still exist afterwards. Compare
        // temporaryDownloadIsRemovedAndNamedAfterTheExam, where true removes it.
        const auto r = importNow({path, QStringLiteral("networking.ulk"), false});
        QVERIFY(r && r->ok());
        QVERIFY(r->value().id > 0);
        QVERIFY(QFile::exists(path)); // the user's file stays where it was

        // The row is there as soon as the import reports back.
        const QList<ExamList> list = rows();
        QCOMPARE(list.size(), 1);
        const ExamList &row = list.first();
        // The copy keeps the name given in the request, networking.ulk, inside the data folder.
        const QString copy = QDir(Global::dataDirectory()).filePath(QStringLiteral("networking.ulk"));
        QCOMPARE(row.exam_filename, copy);
        QCOMPARE(row.exam_uniquecode, QStringLiteral("NB-2026"));
        QCOMPARE(row.exam_title, QStringLiteral("Networking basics"));
        QCOMPARE(row.exam_code, QStringLiteral("NB-100"));
        QCOMPARE(row.exam_version, QStringLiteral("1.0"));
        QCOMPARE(row.exam_length, 2);
        // The picture folder is the image directory plus the unique code, in native separators.
        QCOMPARE(row.exam_imagepath, QDir::toNativeSeparators(Global::imageDirectory() + QStringLiteral("/NB-2026")));
        QVERIFY(row.exam_import_date.value_or(0) > 1700000000000);
        const auto full = awaitPumped(row.fullExamText());
        QVERIFY(full && full->ok());
        QCOMPARE(full->value(), text);
        QFile copied(copy);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), text);

        QVERIFY(waitPicturesDone());
        // Listing folders as well shows that exactly one folder, named after the code, was made,
        // with one file per picture.
        QCOMPARE(filesUnder(Global::imageDirectory(), QDir::Dirs),
                 QStringList({QStringLiteral("NB-2026"), QStringLiteral("NB-2026/fig1.jpg"), QStringLiteral("NB-2026/fig2.jpg")}));
        QFile pic(Global::imageDirectory() + QStringLiteral("/NB-2026/fig2.jpg"));
        QVERIFY(pic.open(QIODevice::ReadOnly));
        QCOMPARE(pic.readAll(), jpeg("fig2.jpg"));
        // One request per picture, and no retries.
        QCOMPARE(m_server->targets.size(), 2);
        QVERIFY(m_server->targets.contains("/imgs/NB-2026/fig1.jpg"));
    }

    void missingPicturesAreFetchedByALaterImport()
    {
        // b.jpg fails with 404 on the first import, so only a.jpg arrives.
        m_special.insert("b.jpg", {RawHttpServer::response(404, "missing", true, "text/plain")});
        const QString path = source(QStringLiteral("p.ulk"), container(examJson(QStringLiteral("PIC"), {QStringLiteral("a"), QStringLiteral("b")})));
        QVERIFY(importNow({path, QStringLiteral("p.ulk"), false})->ok());
        QVERIFY(waitPicturesDone());
        QCOMPARE(filesUnder(Global::imageDirectory() + QStringLiteral("/PIC"), QDir::Dirs), QStringList{QStringLiteral("a.jpg")});

        // The exam is in the library already: nothing is copied, but its missing picture comes.
        m_special.clear();
        m_server->targets.clear();
        // Importing the same exam again is refused as AlreadyInLibrary, but the fetch is still
        // started for its missing picture. Only b.jpg is requested, and a.jpg is not fetched
        // again.
        const auto again = importNow({path, QStringLiteral("p.ulk"), false});
        QVERIFY(again && !again->ok());
        QCOMPARE(again->code(), int(ExamImporter::AlreadyInLibrary));
        QVERIFY(waitPicturesDone());
        QCOMPARE(m_server->targets, QList<QByteArray>{"/imgs/PIC/b.jpg"});
        QCOMPARE(filesUnder(Global::imageDirectory() + QStringLiteral("/PIC"), QDir::Dirs), QStringList({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    }

    void badFilesLeaveNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // A key of the same length as the test key, so the container decodes but cannot be
        // decrypted with the configured key.
        const QByteArray otherKey = "another-key-of-32-bytes-00000000";
        QTest::newRow("missing") << QByteArray() << false << int(ExamImporter::ReadFailed) << S::import_err_read();
        QTest::newRow("not base64") << QByteArray("this is not a container") << true << int(ExamImporter::BadContainer) << S::import_err_container();
        // The container must end where its data ends: a single extra newline makes it a bad
        // container rather than a decryption failure.
        QTest::newRow("trailing newline") << container(examJson(QStringLiteral("X"))) + "\n" << true << int(ExamImporter::BadContainer) << S::import_err_container();
        // Valid base64 that is too short for a whole block.
        QTest::newRow("partial block") << QByteArray("QUJD") << true << int(ExamImporter::BadContainer) << S::import_err_container();
        QTest::newRow("other key") << container(examJson(QStringLiteral("X")), otherKey) << true << int(ExamImporter::DecryptFailed) << S::import_err_decrypt();
        QTest::newRow("not json") << container("hello") << true << int(ExamImporter::NotAnExam) << S::import_err_exam();
        // Valid JSON that lacks ExamImgs is refused as not an exam.
        QTest::newRow("no ExamImgs") << container("{\"UniqueCode\":\"X\"}") << true << int(ExamImporter::NotAnExam) << S::import_err_exam();
    }

    void badFilesLeaveNothingBehind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(int, code);
        QFETCH(QString, message);
        // The "missing" row points at a path that is never written.
        const QString path = exists ? source(QStringLiteral("bad.ulk"), bytes) : m_sources.filePath(QStringLiteral("nowhere.ulk"));
        const auto r = importNow({path, QStringLiteral("bad.ulk"), false});
        QVERIFY(r);
        QVERIFY(!r->ok());
        QCOMPARE(r->code(), code);
        QCOMPARE(ExamImporter::message(r->code(), r->error()), message);
        // Nothing at all under ulkdata, folders included, and no row.
        QCOMPARE(filesUnder(m_profile->path() + QStringLiteral("/ulkdata"), QDir::Dirs), QStringList());
        QCOMPARE(rows().size(), 0);
    }

    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("target");
        // "named" is exactly what the error reports: the offending code, picture name or target
        // name, or an empty string when the name itself is empty.
        QTest::addColumn<QString>("named");
        QTest::newRow("code climbs") << QStringLiteral("../../evil") << QStringList() << QString() << QStringLiteral("../../evil");
        QTest::newRow("code with slash") << QStringLiteral("a/b") << QStringList() << QString() << QStringLiteral("a/b");
        QTest::newRow("code with backslash") << QStringLiteral("a\\b") << QStringList() << QString() << QStringLiteral("a\\b");
        QTest::newRow("empty code") << QString() << QStringList() << QString() << QString();
        QTest::newRow("code with NUL") << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") << QStringList() << QString()
                                       << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
        QTest::newRow("picture climbs") << QStringLiteral("OK") << QStringList{QStringLiteral("fine"), QStringLiteral("../../x")}
                                        << QString() << QStringLiteral("../../x");
        QTest::newRow("empty picture") << QStringLiteral("OK") << QStringList{QString()} << QString() << QString();
        QTest::newRow("picture with slash") << QStringLiteral("OK") << QStringList{QStringLiteral("/etc/passwd")} << QString()
                                            << QStringLiteral("/etc/passwd");
        // The request's own target name is checked as well: ".." is refused even when the code and
        // pictures are fine.
        QTest::newRow("target name") << QStringLiteral("OK") << QStringList() << QStringLiteral("..") << QStringLiteral("..");
    }

    void unsafeNamesAreRefused()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, images);
        QFETCH(QString, target);
        QFETCH(QString, named);
        const QString path = source(QStringLiteral("unsafe.ulk"), container(examJson(code, images)));
        const auto r = importNow({path, target, false});
        QVERIFY(r);
        QVERIFY(!r->ok());
        QCOMPARE(r->code(), int(ExamImporter::UnsafeName));
        QCOMPARE(r->error(), named);
        QVERIFY(ExamImporter::message(r->code(), r->error()).startsWith(QStringLiteral("The exam contains an unsafe name")));
        // No ulkdata folder is created anywhere in the profile.
        QCOMPARE(filesUnder(m_profile->path(), QDir::Dirs).filter(QStringLiteral("ulkdata")), QStringList());
        QCOMPARE(rows().size(), 0);
        // Names are checked before any picture is requested.
        QVERIFY(m_server->targets.isEmpty());
    }

    // In addresses the code and picture names are percent-encoded from UTF-8. The space becomes
    // %20, '#' becomes %23, '?' becomes %3F and 'é' becomes %C3%A9. On disk the raw names stay.
    void namesArePercentEncodedInAddresses()
    {
        const QString code = QStringLiteral("net basics#1");
        const QString path = source(QStringLiteral("enc.ulk"), container(examJson(code, {QStringLiteral("fig 1?"), QStringLiteral("r\u00e9seau")})));
        QVERIFY(importNow({path, QStringLiteral("enc.ulk"), false})->ok());
        QVERIFY(waitPicturesDone());
        QCOMPARE(m_server->targets.size(), 2);
        QVERIFY(m_server->targets.contains("/imgs/net%20basics%231/fig%201%3F.jpg"));
        QVERIFY(m_server->targets.contains("/imgs/net%20basics%231/r%C3%A9seau.jpg"));
        QVERIFY(QFile::exists(Global::imageDirectory() + QStringLiteral("/net basics#1/fig 1?.jpg")));
    }

    void temporaryDownloadIsRemovedAndNamedAfterTheExam()
    {
        const QString good = source(QStringLiteral(".download-1.part"), container(examJson(QStringLiteral("DOC-7"))));
        // No name is given and the third field is true, so the copy is named after the code,
        // DOC-7.ulk, and the source file is removed.
        const auto r = importNow({good, QString(), true});
        QVERIFY(r && r->ok());
        QVERIFY(!QFile::exists(good));
        QCOMPARE(r->value().filePath, QDir(Global::dataDirectory()).filePath(QStringLiteral("DOC-7.ulk")));
        // Besides the copy, the data folder holds the incoming folder and imgs.
        QCOMPARE(filesUnder(Global::dataDirectory(), QDir::Dirs),
                 QStringList({QStringLiteral(".incoming"), QStringLiteral("DOC-7.ulk"), QStringLiteral("imgs")}));

        const QString bad = source(QStringLiteral(".download-2.part"), "garbage");
        // The source is removed even when the import fails.
        const auto failed = importNow({bad, QString(), true});
        QVERIFY(failed && !failed->ok());
        QVERIFY(!QFile::exists(bad));
    }

    void storeFailureTakesBackTheCopy()
    {
        // A directory where the database file belongs: the row cannot be written.
        QVERIFY(QDir(m_profile->path()).mkpath(QStringLiteral("ulksimulator.db")));
        const QString path = source(QStringLiteral("s.ulk"), container(examJson(QStringLiteral("STORE"), {QStringLiteral("p")})));
        const auto r = importNow({path, QStringLiteral("s.ulk"), false});
        QVERIFY(r && !r->ok());
        QCOMPARE(r->code(), int(ExamImporter::StoreFailed));
        // The error carries SQLite's own text, and the message wraps it in the generic database
        // message.
        QVERIFY(r->error().contains(QStringLiteral("unable to open database file")));
        QCOMPARE(ExamImporter::message(r->code(), r->error()), S::db_err_other(r->error()));
        // The copy is taken back and no picture is requested, since the row was never written.
        QCOMPARE(filesUnder(Global::dataDirectory()), QStringList());
        QVERIFY(m_server->targets.isEmpty());
    }

    // A damaged library is named as such, not by SQLite's words.
    void damagedLibraryRefusesTheImport()
    {
        QVERIFY(await(DbHelper::instance().start()).usable());
        // An empty return means the table was damaged as asked.
        QCOMPARE(damageTable(Global::databasePath(), QStringLiteral("exam_list")), QString());
        const QString path = source(QStringLiteral("d.ulk"), container(examJson(QStringLiteral("DMG"), {QStringLiteral("p")})));
        const auto r = importNow({path, QStringLiteral("d.ulk"), false});
        QVERIFY(r && !r->ok());
        QCOMPARE(r->code(), int(ExamImporter::StoreDamaged));
        QCOMPARE(ExamImporter::message(r->code(), r->error()),
                 S::db_err_damaged(QDir::toNativeSeparators(Global::databasePath())));
        QCOMPARE(filesUnder(Global::dataDirectory()), QStringList());
        QVERIFY(m_server->targets.isEmpty());
    }

    void missingKeyIsNamed()
    {
        // An empty key makes the import fail with NoKey.
        configure(QString());
        const QString path = source(QStringLiteral("k.ulk"), container(examJson(QStringLiteral("K"))));
        const auto r = importNow({path, QStringLiteral("k.ulk"), false});
        QVERIFY(r && !r->ok());
        QCOMPARE(r->code(), int(ExamImporter::NoKey));
        QCOMPARE(ExamImporter::message(r->code()), S::import_err_key());
    }

    void picturesAreWholeOrAbsent_data()
    {
        QTest::addColumn<RawHttpServer::Answer>("answer");
        // Each answer fails one picture differently. The second picture is always whole, so the
        // case shows the failure stays with one picture.
        QTest::newRow("HTTP 500") << RawHttpServer::Answer{RawHttpServer::response(500, "oops")};
        QTest::newRow("HTTP 404") << RawHttpServer::Answer{RawHttpServer::response(404, "none")};
        QTest::newRow("cut") << RawHttpServer::Answer{RawHttpServer::response(200, QByteArray(50000, 'x')), 20000};
        QTest::newRow("cut chunked") << RawHttpServer::Answer{RawHttpServer::chunked(QByteArray(50000, 'x')), 20000};
    }

    void picturesAreWholeOrAbsent()
    {
        QFETCH(RawHttpServer::Answer, answer);
        m_special.insert("bad.jpg", answer);
        QSignalSpy done(ImageFetcher::instance(), &ImageFetcher::finished);
        const QString dir = Global::imageDirectory() + QStringLiteral("/W");
        // Pictures are fetched directly, with no exam import. Each picture emits finished once,
        // whatever its outcome.
        ExamImporter::downloadImages(QStringLiteral("W"), {QStringLiteral("bad"), QStringLiteral("good")}, dir);
        QVERIFY(waitPicturesDone());
        QCOMPARE(done.size(), 2);
        // A failed picture leaves no file, not even a partial one, and the good picture still
        // arrives.
        QCOMPARE(filesUnder(dir, QDir::Dirs), QStringList{QStringLiteral("good.jpg")});
    }

    // A connection lost under a transfer gets another try: one after a cut answer,
    // three when nothing was answered; a picture that keeps failing stops there.
    void droppedTransfersAreTriedAgain()
    {
        // flaky.jpg is cut once and then served whole. dead.jpg is cut every time. mute.jpg gets
        // no bytes before its connection is lost.
        m_dropOnce.insert("flaky.jpg");
        m_special.insert("dead.jpg", {RawHttpServer::response(200, QByteArray(50000, 'x')), 20000});
        m_special.insert("mute.jpg", {QByteArray(), 0});
        QSignalSpy done(ImageFetcher::instance(), &ImageFetcher::finished);
        const QString dir = Global::imageDirectory() + QStringLiteral("/R");
        ExamImporter::downloadImages(QStringLiteral("R"), {QStringLiteral("flaky"), QStringLiteral("dead"), QStringLiteral("mute")}, dir);
        QVERIFY(waitPicturesDone());
        QCOMPARE(done.size(), 3);
        QCOMPARE(filesUnder(dir, QDir::Dirs), QStringList{QStringLiteral("flaky.jpg")});
        // One cut attempt plus one retry that succeeds.
        QCOMPARE(m_server->targets.count("/imgs/R/flaky.jpg"), 2);
        QCOMPARE(m_server->targets.count("/imgs/R/dead.jpg"), 1 + ImageFetcher::kCutRetries);
        // The network layer may resend an unanswered request by itself as well.
        const qsizetype mute = m_server->targets.count("/imgs/R/mute.jpg");
        // The upper bound allows the network layer to send each of the importer's tries up to
        // three times.
        QVERIFY2(mute >= 1 + ImageFetcher::kUnansweredRetries && mute <= 3 * (1 + ImageFetcher::kUnansweredRetries),
                 QByteArray::number(mute));
    }

    void chunkedAndUnsizedPicturesArrive()
    {
        // A chunked answer and one built without a stated size must both arrive byte for byte.
        m_special.insert("c.jpg", {RawHttpServer::chunked(jpeg("c"), 3)});
        m_special.insert("u.jpg", {RawHttpServer::response(200, jpeg("u"), false)});
        const QString dir = Global::imageDirectory() + QStringLiteral("/C");
        ExamImporter::downloadImages(QStringLiteral("C"), {QStringLiteral("c"), QStringLiteral("u")}, dir);
        QVERIFY(waitPicturesDone());
        QFile c(dir + QStringLiteral("/c.jpg")), u(dir + QStringLiteral("/u.jpg"));
        QVERIFY(c.open(QIODevice::ReadOnly) && u.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), jpeg("c"));
        QCOMPARE(u.readAll(), jpeg("u"));
    }

    void atMostFourPicturesInFlight()
    {
        QStringList names;
        for (int i = 0; i < 30; ++i)
            names.append(QStringLiteral("n%1").arg(i));
        // While the server is holding, it keeps requests unanswered, so the count of requests in
        // flight cannot drop.
        m_server->setHolding(true);
        ImageFetcher::instance()->resetPeak();
        const QString dir = Global::imageDirectory() + QStringLiteral("/MANY");
        ExamImporter::downloadImages(QStringLiteral("MANY"), names, dir);
        // Straight after the call, kMaxInFlight transfers are started and the other 30 −
        // kMaxInFlight wait.
        QCOMPARE(ImageFetcher::instance()->inFlight(), ImageFetcher::kMaxInFlight);
        QCOMPARE(ImageFetcher::instance()->pending(), 30 - ImageFetcher::kMaxInFlight);
        // Give the client every chance to send more than it should.
        QTest::qWait(500);
        // After 500 ms the server has received no more requests than the limit.
        QCOMPARE(m_server->heldCount(), ImageFetcher::kMaxInFlight);
        m_server->setHolding(false);
        QVERIFY(waitPicturesDone());
        // The peak is reset before the call, so it reflects this batch only.
        QCOMPARE(ImageFetcher::instance()->peakInFlight(), ImageFetcher::kMaxInFlight);
        QCOMPARE(filesUnder(dir, QDir::Dirs).size(), 30);
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << QStringLiteral("CCNA-200-301") << true;
        // Single dots are allowed, but ".." anywhere in a name is refused, as the "a..b" row
        // shows.
        QTest::newRow("dots inside") << QStringLiteral("v1.2") << true;
        QTest::newRow("blank") << QStringLiteral("my exam") << true;
        QTest::newRow("dotdot") << QStringLiteral("..") << false;
        QTest::newRow("dotdot inside") << QStringLiteral("a..b") << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("NUL") << QString(QChar(u'\0')) << false;
        QTest::newRow("empty") << QString() << false;
    }

    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(SafeName::isSafe(name), safe);
    }
};


int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // With exactly "--import-loop PROFILE SOURCES", the program runs as the child that
    // killedImportsLeaveTheLibraryInStep starts, and runs no tests.
    if (argc == 4 && std::strcmp(argv[1], "--import-loop") == 0)
        return importLoop(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestExamImporter tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_examimporter.moc"
