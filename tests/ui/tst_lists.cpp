/*
 * Checks the library's list controllers and removal code directly, without a window. Each test
 * gets a fresh temporary profile from init, with the route reset to MainPage. It fills the store
 * through LibraryFixture's addExam and addAttempt, reads a controller's model through reloaded or
 * its own first load, then compares rows, ids, routes, files on disk and row counts. cleanup
 * resets the database before the profile directory is deleted. The helpers in the anonymous
 * namespace read row ids, wait for one reload, and count rows in either table.
 */
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "LibraryFixture.h"
#include "text/Common.h"
#include "text/S.h"
#include "ui/library/AttemptListState.h"
#include "ui/library/DownloadfilesPageState.h"
#include "ui/library/ExamHistoryPageState.h"
#include "ui/library/ExamHistoryWidgetState.h"
#include "ui/library/ExamListWidgetState.h"
#include "ui/library/ExamPausedWidgetState.h"
#include "library/ExamRemoval.h"
#include "ui/library/LibraryActions.h"
#include "ui/shell/RouteUtils.h"
#include "ui/common/UlkColors.h"

#include <QSignalSpy>
#include <QTest>

using namespace LibraryFixture;

namespace {

// Reads Qt::UserRole + 1 from each row in order, which these tests treat as the record id. An
// empty model gives an empty list.
QList<qint64> ids(const QAbstractListModel *model)
{
    QList<qint64> out;
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->index(i).data(Qt::UserRole + 1).toLongLong();
    return out;
}

template<typename Model>
bool reloaded(Model *model)
{
    // The spy is made before reload(), so a loaded signal emitted inside reload() itself is still
    // counted.
    QSignalSpy done(model, &Model::loaded);
    model->reload();
    // False if no loaded signal arrives within five seconds; callers wrap this in QVERIFY.
    return done.wait(5000);
}

qint64 countRows(const char *table)
{
    // Only "exam_list" selects the exam table; any other name counts the attempt history.
    if (qstrcmp(table, "exam_list") == 0)
        return await(DbHelper::instance().queryAllExams())->size();
    return await(DbHelper::instance().queryAllExamsHistory())->size();
}

} // namespace

// Each private slot is one test function, and the _data slots feed their namesakes row by row. No
// QML engine is made here: the state classes are built on the stack and their models are driven
// through reload, signals and returned futures.
class TstLists : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;

private Q_SLOTS:
    void initTestCase() { S::load(QStringLiteral("en")); }
    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        // The route is reset here because firstReadAndSignedOut and examRowMenu check routes and
        // push signals from a known starting page.
        RouteUtils::instance()->resetTo(QStringLiteral("MainPage"));
    }
    void cleanup()
    {
        // The store is reset before its profile directory goes, so nothing is still open in a
        // deleted folder.
        DbHelper::resetForTests();
        delete m_profile;
        QmlGuard::verifyClean();
    }

    // What an attempt row shows, for both home tabs and the test history.
    void attemptRowTexts_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("incorrect");
        QTest::addColumn<int>("incomplete");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("action");
        // These colours come from the light palette, so the test expects the model to use light
        // colours in this setting.
        const QColor red = UlkColors::light().scoreFail, green = UlkColors::light().scorePass, black = UlkColors::light().text;
        // The badge is the share of questions not marked incorrect. For example 20 questions with
        // 4 incorrect give 16/20 = 80.0%, and 80 counts as a pass.
        QTest::newRow("80 passes: green") << false << 20 << 4 << 0 << QStringLiteral("80.0%") << green << QStringLiteral("View");
        // 10000 questions with 2001 incorrect give 7999/10000 = 79.99%, just under the pass line.
        // The 80.01 row checks the other side of it.
        QTest::newRow("79.99 is red") << false << 10000 << 2001 << 0 << QStringLiteral("79.99%") << red << QStringLiteral("View");
        QTest::newRow("85 is green") << false << 20 << 3 << 0 << QStringLiteral("85.0%") << green << QStringLiteral("View");
        // 3 questions with 1 incorrect give 2/3, shown rounded to two decimals as 66.67%.
        QTest::newRow("two decimals") << false << 3 << 1 << 0 << QStringLiteral("66.67%") << red << QStringLiteral("View");
        QTest::newRow("full marks") << false << 20 << 0 << 0 << QStringLiteral("100.0%") << green << QStringLiteral("View");
        QTest::newRow("80.01 is green") << false << 10000 << 1999 << 0 << QStringLiteral("80.01%") << green << QStringLiteral("View");
        // With zero questions the expected badge is 0.0% in red, not a division error.
        QTest::newRow("no questions") << false << 0 << 0 << 0 << QStringLiteral("0.0%") << red << QStringLiteral("View");
        // For a paused attempt the badge shows answered/total, with answered = count - incomplete:
        // 20 - 5 gives (15/20) in the plain text colour.
        QTest::newRow("paused progress") << true << 20 << 0 << 5 << QStringLiteral("(15/20)") << black << QStringLiteral("Continue");
        // Impossible counts from an old or foreign record stay readable.
        QTest::newRow("more left than asked") << true << 20 << 0 << 54 << QStringLiteral("(0/20)") << black << QStringLiteral("Continue");
        // The answered count is expected to be clamped to 0..count: 20 - 54 shows 0, and 20 - (-3)
        // shows 20.
        QTest::newRow("negative left") << true << 20 << 0 << -3 << QStringLiteral("(20/20)") << black << QStringLiteral("Continue");
    }
    void attemptRowTexts()
    {
        QFETCH(bool, paused);
        QFETCH(int, count);
        QFETCH(int, incorrect);
        QFETCH(int, incomplete);
        QFETCH(QString, badge);
        QFETCH(QColor, colour);
        QFETCH(QString, action);

        addAttempt(QStringLiteral("A"), paused, count, incorrect, incomplete);
        ExamHistoryPageState page;
        ExamHistoryModel *m = page.model();
        QVERIFY(reloaded(m));
        QCOMPARE(m->rowCount(), 1);
        const QModelIndex row = m->index(0);
        QCOMPARE(row.data(ExamHistoryModel::BadgeTextRole).toString(), badge);
        QCOMPARE(row.data(ExamHistoryModel::BadgeColorRole).value<QColor>(), colour);
        QCOMPARE(row.data(ExamHistoryModel::QuestionsTextRole).toString(), QStringLiteral("Questions: %1").arg(count));
        QCOMPARE(row.data(ExamHistoryModel::ActionTextRole).toString(), action);
        // The date text must equal the English datetime format of this millisecond value, so the
        // attempt made by addAttempt is expected to carry it.
        QCOMPARE(row.data(ExamHistoryModel::DateTextRole).toString(),
                 Common::formatDatetimeEn(1700000000000));
        QCOMPARE(row.data(ExamHistoryModel::NotFinishRole).toBool(), paused);
    }

    // Each list reads its own rows, newest first; the tabs filter by exam, the library never.
    void filtersAndOrder()
    {
        addExam(QStringLiteral("A"));
        addExam(QStringLiteral("B"));
        // Attempts are added in the order a1, b1, a2, a3, b2. "Newest first" in the expected lists
        // below reverses that order.
        const qint64 a1 = *addAttempt(QStringLiteral("A"), true, 10, 0, 2).id;
        const qint64 b1 = *addAttempt(QStringLiteral("B"), true, 10, 0, 2).id;
        const qint64 a2 = *addAttempt(QStringLiteral("A"), false, 10, 1).id;
        const qint64 a3 = *addAttempt(QStringLiteral("A"), true, 10, 0, 1).id;
        const qint64 b2 = *addAttempt(QStringLiteral("B"), false, 10, 1).id;

        ExamListWidgetState exams;
        QVERIFY(reloaded(exams.model()));
        // The exam list has one row per exam, not per attempt, and B was added last.
        QCOMPARE(exams.model()->rowCount(), 2);
        QCOMPARE(exams.model()->index(0).data(ExamListModel::ExamUniquecodeRole).toString(), QStringLiteral("B"));
        QCOMPARE(exams.model()->index(0).data(ExamListModel::QuestionsTextRole).toString(), QStringLiteral("Questions: 40"));

        ExamPausedWidgetState paused;
        QVERIFY(reloaded(paused.model()));
        // The paused list holds only the attempts made with paused = true, newest first.
        QCOMPARE(ids(paused.model()), (QList<qint64>{a3, b1, a1}));
        paused.setUniquecode(QStringLiteral("A"));
        QVERIFY(reloaded(paused.model()));
        QCOMPARE(ids(paused.model()), (QList<qint64>{a3, a1}));
        // A code with no attempts gives an empty list rather than falling back to all rows.
        paused.setUniquecode(QStringLiteral("NONE"));
        QVERIFY(reloaded(paused.model()));
        QCOMPARE(paused.model()->rowCount(), 0);

        ExamHistoryWidgetState done;
        done.setUniquecode(QStringLiteral("B"));
        QVERIFY(reloaded(done.model()));
        QCOMPARE(ids(done.model()), QList<qint64>{b2});
        // An empty code removes the filter, so both finished attempts show.
        done.setUniquecode(QString());
        QVERIFY(reloaded(done.model()));
        QCOMPARE(ids(done.model()), (QList<qint64>{b2, a2}));

        ExamHistoryPageState all;
        all.setUniquecode(QStringLiteral("A")); // the test history always lists everything
        QVERIFY(reloaded(all.model()));
        // All five attempts, paused and finished, in reverse order of insertion, even though a
        // filter was set.
        QCOMPARE(ids(all.model()), (QList<qint64>{b2, a3, a2, b1, a1}));
    }

    // The first read is scheduled by the controller itself, and a signed-out user goes to sign-in.
    void firstReadAndSignedOut()
    {
        addExam(QStringLiteral("A"));
        {
            ExamListWidgetState exams;
            // reload() is never called here; the spy only sees the load the controller started
            // when it was built.
            QSignalSpy done(exams.model(), &ExamListModel::loaded);
            QVERIFY(done.wait(5000));
            QCOMPARE(exams.model()->rowCount(), 1);
        }
        // A default-constructed User stands for nobody signed in.
        Global::user = User();
        QSignalSpy replaced(RouteUtils::instance(), &RouteUtils::replaceRequested);
        ExamPausedWidgetState paused;
        // Building the paused-list controller alone must replace the route with Loginpage, and
        // exactly one replace request must be emitted.
        QTRY_COMPARE(RouteUtils::instance()->current(), QStringLiteral("Loginpage"));
        QCOMPARE(replaced.count(), 1);
    }

    // Removing an exam from the Exams tab takes its rows, attempts, file and images, whatever is missing.
    void removeExam_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("folderThere");
        QTest::newRow("everything there") << true << true;
        QTest::newRow("file already gone") << false << true;
        QTest::newRow("folder already gone") << true << false;
        QTest::newRow("nothing on disk") << false << false;
    }
    void removeExam()
    {
        QFETCH(bool, fileThere);
        QFETCH(bool, folderThere);
        const ExamList keep = addExam(QStringLiteral("K"));
        const ExamList gone = addExam(QStringLiteral("G"));
        addAttempt(QStringLiteral("G"), true, 10, 0, 3);
        addAttempt(QStringLiteral("G"), false, 10, 1);
        const qint64 kept = *addAttempt(QStringLiteral("K"), false, 10, 1).id;
        // The file and the image folder are taken away before removal, so the removal must still
        // succeed when either is missing.
        if (!fileThere)
            QVERIFY(QFile::remove(gone.exam_filename));
        if (!folderThere)
            QVERIFY(QDir(gone.exam_imagepath).removeRecursively());

        ExamListWidgetState exams;
        QVERIFY(reloaded(exams.model()));
        // Newest first, so G, added last, is row 0.
        QCOMPARE(exams.model()->record(0).exam_uniquecode, QStringLiteral("G"));
        // The spy is made before removeExam so the reload that follows the removal is caught.
        QSignalSpy done(exams.model(), &ExamListModel::loaded);
        exams.removeExam(0);
        // lastRemoval() is waited on first; only then is the model's loaded signal awaited.
        exams.lastRemoval().waitForFinished();
        QVERIFY(done.wait(5000));

        QCOMPARE(exams.model()->rowCount(), 1);
        QCOMPARE(exams.model()->record(0).exam_uniquecode, QStringLiteral("K"));
        QVERIFY(!QFile::exists(gone.exam_filename));
        QVERIFY(!QFileInfo::exists(gone.exam_imagepath));
        QVERIFY(QFile::exists(keep.exam_filename));
        // The kept exam's picture inside its own image folder must survive, not just the folder.
        QVERIFY(QFile::exists(QDir(keep.exam_imagepath).filePath(QStringLiteral("q1.png"))));
        const auto attempts = await(DbHelper::instance().queryAllExamsHistory()).value();
        QCOMPARE(attempts.size(), 1);
        // Only K's finished attempt remains; both of G's attempts went with the exam.
        QCOMPARE(*attempts.first().id, kept);
    }

    // A row naming a folder outside the profile's image directory (or the directory itself) never empties it.
    void removeExamKeepsForeignFolders_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("outside") << QStringLiteral("outside");
        QTest::newRow("the image directory itself") << QStringLiteral("itself");
        QTest::newRow("through ..") << QStringLiteral("dotdot");
    }
    void removeExamKeepsForeignFolders()
    {
        QFETCH(QString, where);
        QTemporaryDir elsewhere;
        const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("victim"));
        QDir().mkpath(victim);
        QFile f(QDir(victim).filePath(QStringLiteral("keep.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        ExamList e = addExam(QStringLiteral("A"));
        const QString images = Global::imageDirectory();
        const QString path = where == QLatin1String("outside") ? victim
                           : where == QLatin1String("itself")  ? images
                                                               : images + QStringLiteral("/../../") ;
        e.exam_imagepath = path;
        // All three paths must be judged outside the image directory before removal is tried.
        QVERIFY(!ExamRemoval::isInsideImageDirectory(path));
        QVERIFY(await(ExamRemoval::remove(e, true)).ok());
        // The folder named by the row is left alone, and so is A's real picture folder, which the
        // row no longer names.
        QVERIFY(QFile::exists(QDir(victim).filePath(QStringLiteral("keep.txt"))));
        QVERIFY(QFile::exists(QDir(QDir(images).filePath(QStringLiteral("A"))).filePath(QStringLiteral("q1.png"))));
        // The exam row is deleted even though no folder was removed.
        QCOMPARE(countRows("exam_list"), 0); // the rows still go
    }

    // A row naming an exam file anywhere but right in the data folder, or another exam's
    // image folder, never deletes it; the row still goes, and the exam's own files do.
    void removeExamDeletesOnlyItsOwnFiles_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("file outside") << QStringLiteral("outside");
        QTest::newRow("file through ..") << QStringLiteral("dotdot");
        QTest::newRow("file deeper in the data folder") << QStringLiteral("deeper");
        QTest::newRow("link in the data folder") << QStringLiteral("link");
        QTest::newRow("another exam's image folder") << QStringLiteral("other images");
    }
    void removeExamDeletesOnlyItsOwnFiles()
    {
        QFETCH(QString, where);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString data = Global::dataDirectory();
        const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("victim.ulk"));
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("theirs") == 6);
        f.close();
        const ExamList other = addExam(QStringLiteral("B"));
        const QString otherPicture = QDir(other.exam_imagepath).filePath(QStringLiteral("q1.png"));
        ExamList e = addExam(QStringLiteral("A"));
        const QString ownFile = e.exam_filename;
        const QString ownFolder = e.exam_imagepath;

        // kept lists paths that must survive and gone lists paths that must be deleted. Each case
        // below rewrites the row and adjusts both lists.
        QStringList kept{victim, other.exam_filename, otherPicture};
        QStringList gone{ownFolder};
        if (where == QLatin1String("outside")) {
            e.exam_filename = victim;
        } else if (where == QLatin1String("dotdot")) {
            // This builds a path that goes into the data folder and back up through "..", which
            // resolves to the victim file; the QVERIFY below checks that it does.
            e.exam_filename = data + QStringLiteral("/../") + QDir(data + QStringLiteral("/..")).relativeFilePath(victim);
            QVERIFY(QFileInfo(e.exam_filename).canonicalFilePath() == QFileInfo(victim).canonicalFilePath());
        } else if (where == QLatin1String("deeper")) {
            // The file sits inside the data folder tree but not directly in it, since it is B's
            // picture.
            e.exam_filename = otherPicture;
        } else if (where == QLatin1String("link")) {
            e.exam_filename = QDir(data).filePath(QStringLiteral("link.ulk"));
            // The symbolic link lives directly in the data folder, so the link is deleted but the
            // file it points to is not.
            QVERIFY(QFile::link(victim, e.exam_filename));
            gone << e.exam_filename; // the link itself, not what it points to
        } else {
            // The row names B's image folder, so A's own folder is no longer named and stays. A's
            // exam file is still deleted.
            e.exam_imagepath = other.exam_imagepath;
            gone = {ownFile};
            kept << ownFolder;
        }
        const auto done = await(ExamRemoval::remove(e, true));
        QVERIFY(done.ok());
        // rows reports how many exam rows were deleted; only A's row goes in every case.
        QCOMPARE(done->rows, 1);
        for (const QString &path : std::as_const(kept))
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        for (const QString &path : std::as_const(gone))
            QVERIFY2(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink(), qPrintable(path));
        QCOMPARE(countRows("exam_list"), 1);
        QCOMPARE(await(DbHelper::instance().queryAllExams())->first().exam_uniquecode, QStringLiteral("B"));
    }

    // The downloaded-files screen removes the exam but keeps its attempts; the other exam is untouched.
    void downloadedFilesRemovalKeepsAttempts()
    {
        const ExamList other = addExam(QStringLiteral("O"));
        const ExamList gone = addExam(QStringLiteral("G"));
        addAttempt(QStringLiteral("G"), true, 10, 0, 3);
        addAttempt(QStringLiteral("G"), false, 10, 1);

        DownloadfilesPageState page;
        // This first loaded signal is the page's own first read, so there is no explicit reload.
        QSignalSpy done(page.model(), &ExamListModel::loaded);
        QVERIFY(done.wait(5000));
        QCOMPARE(page.model()->record(0).exam_uniquecode, QStringLiteral("G"));
        page.removeExam(0);
        page.lastRemoval().waitForFinished();
        // The same spy then waits for the reload that follows the removal.
        QVERIFY(done.wait(5000));
        QCOMPARE(page.model()->rowCount(), 1);
        QVERIFY(!QFile::exists(gone.exam_filename));
        QVERIFY(!QFileInfo::exists(gone.exam_imagepath));
        QVERIFY(QFile::exists(other.exam_filename));
        QVERIFY(QFileInfo::exists(other.exam_imagepath));

        ExamPausedWidgetState paused;
        paused.setUniquecode(QStringLiteral("G"));
        QVERIFY(reloaded(paused.model()));
        // G's attempts survive its removal from this screen: one paused and one finished.
        QCOMPARE(paused.model()->rowCount(), 1);
        ExamHistoryWidgetState history;
        QVERIFY(reloaded(history.model()));
        QCOMPARE(history.model()->rowCount(), 1);
    }

    // Deleting one attempt removes exactly that row; a row index out of range does nothing.
    void deleteOneAttempt()
    {
        const qint64 first = *addAttempt(QStringLiteral("A"), false, 10, 1).id;
        const qint64 second = *addAttempt(QStringLiteral("A"), false, 10, 2).id;
        const qint64 third = *addAttempt(QStringLiteral("A"), true, 10, 0, 1).id;
        ExamHistoryPageState page;
        QVERIFY(reloaded(page.model()));
        QSignalSpy done(page.model(), &ExamHistoryModel::loaded);
        // The order is newest first, third then second then first, so index 1 is the second
        // attempt.
        page.removeAttempt(1); // newest first: the second attempt
        QVERIFY(done.wait(5000));
        QCOMPARE(ids(page.model()), (QList<qint64>{third, first}));
        // Index 7 is past the two remaining rows; the reload afterwards shows nothing changed.
        page.removeAttempt(7);
        QVERIFY(reloaded(page.model()));
        QCOMPARE(ids(page.model()), (QList<qint64>{third, first}));
        Q_UNUSED(second);
    }

    // Resume and review load the stored attempt into the exam run, fetching its exam by id.
    void openAttempt_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("realExam");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<qint64>("question");
        // With 20 questions and 5 left open the resume point is question 15, the first unanswered
        // one counted from zero. A review starts at 0.
        QTest::newRow("resume at the first unanswered") << true << true << true << qint64(15);
        QTest::newRow("review") << false << true << true << qint64(0);
        QTest::newRow("undecodable exam") << true << false << false << qint64(-1);
    }
    void openAttempt()
    {
        QFETCH(bool, paused);
        QFETCH(bool, realExam);
        QFETCH(bool, opens);
        QFETCH(qint64, question);
        // For paused attempts nothing is marked incorrect and 5 are left open; finished attempts
        // have 3 incorrect. The final flag decides whether the stored exam is a real one.
        const ExamHistory h = addAttempt(QStringLiteral("A"), paused, 20, paused ? 0 : 3, paused ? 5 : 0, realExam);
        if (!realExam) {
            // Not a container: the test screen must not open.
            ExamHistory bad = h;
            bad.full_exam_str = QStringLiteral("not a container");
            QCOMPARE(await(DbHelper::instance().updateExamHistory(bad)).value(), 1);
        }
        // The started flag is cleared first, so the isStarted check below shows whether this open
        // set it.
        Global::initExam().isStarted = false;

        std::unique_ptr<AttemptListState> list;
        if (paused)
            list = std::make_unique<ExamPausedWidgetState>();
        else
            list = std::make_unique<ExamHistoryWidgetState>();
        QVERIFY(reloaded(list->model()));
        // List rows leave the exam text null, so openAttemptRow has to fetch it by the attempt's
        // id.
        QVERIFY(list->model()->record(0).full_exam_str.isNull()); // the list did not read the exam text
        QFuture<bool> opened = list->openAttemptRow(0);
        QTRY_VERIFY(opened.isFinished());
        // An exam that cannot be decoded gives false, and the run is not marked started.
        QCOMPARE(opened.result(), opens);
        InitExam &attempt = Global::initExam();
        QCOMPARE(attempt.isStarted, opens);
        // The attempt id is expected in the run even when opening fails.
        QCOMPARE(*attempt.examHistory.id, *h.id);
        if (opens) {
            QCOMPARE(attempt.exam.questionCount(), 20);
            QCOMPARE(attempt.currentQuestion, question);
            QCOMPARE(attempt.inProgress, paused);
        }
    }

    // The row menu: quick start loads the row; paused sessions and history open a filtered home screen.
    void examRowMenu()
    {
        addExam(QStringLiteral("A"));
        ExamListWidgetState exams;
        QVERIFY(reloaded(exams.model()));
        Global::initExam().init();
        // A quick start puts the row's exam into the shared run and sets its title; nothing is
        // pushed.
        exams.menuAction(0, ExamListWidgetState::QuickStart);
        QCOMPARE(Global::initExam().examList.exam_uniquecode, QStringLiteral("A"));
        QCOMPARE(Global::initExam().testTitle, QStringLiteral("EX-A Test"));

        QSignalSpy pushed(RouteUtils::instance(), &RouteUtils::pushRequested);
        exams.menuAction(0, ExamListWidgetState::PausedSessions);
        exams.menuAction(0, ExamListWidgetState::History);
        QCOMPARE(pushed.count(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(pushed.at(i).at(0).toUrl(), RouteUtils::urlFor(QStringLiteral("MainPage")));
            const QVariantMap props = pushed.at(i).at(1).toMap();
            // PausedSessions asks for tab 1 and History for tab 2 of MainPage, both filtered to
            // the row's code.
            QCOMPARE(props.value(QStringLiteral("initialTab")).toInt(), i + 1);
            QCOMPARE(props.value(QStringLiteral("uniquecode")).toString(), QStringLiteral("A"));
        }
        exams.menuAction(5, ExamListWidgetState::PausedSessions); // no such row
        exams.menuAction(0, ExamListWidgetState::RowAction(9)); // no such entry
        // An unknown row or an unknown action value pushes nothing more.
        QCOMPARE(pushed.count(), 2);
    }
};

VELMORA_UI_TEST_MAIN(TstLists)
#include "tst_lists.moc"
