#include "ExamFixtures.h"
#include "ImportFixtures.h"
#include "RawHttpServer.h"
#include "TestWait.h"

#include "app/Global.h"
#include "library/ExamImporter.h"
#include "library/ImageFetcher.h"
#include "library/SafeName.h"
#include "store/DbHelper.h"
#include "text/S.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace ImportFixtures;

namespace {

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

QByteArray jpeg(const QByteArray &name)
{
    return "\xFF\xD8\xFF picture " + name;
}

} // namespace

class TestExamImporter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_profile;
    QTemporaryDir m_sources;
    std::unique_ptr<RawHttpServer> m_server;
    // What the picture server does per picture name.
    QHash<QByteArray, RawHttpServer::Answer> m_special;
    QSet<QByteArray> m_dropOnce; ///< names whose first request loses its connection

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

    QList<ExamList> rows()
    {
        auto list = awaitPumped(DbHelper::instance().queryAllExams());
        return list && list->ok() ? list->value() : QList<ExamList>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        S::load(QStringLiteral("en"));
        m_server = std::make_unique<RawHttpServer>([this](const QByteArray &, const QByteArray &target) {
            const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
            if (m_dropOnce.remove(name))
                return RawHttpServer::Answer{RawHttpServer::response(200, QByteArray(50000, 'x')), 20000};
            if (m_special.contains(name))
                return m_special.value(name);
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
        m_server->targets.clear();
        m_special.clear();
        m_dropOnce.clear();
    }

    void cleanup()
    {
        QVERIFY(waitPicturesDone());
        DbHelper::resetForTests();
    }

    void importsRowCopyAndPictures()
    {
        const QByteArray text = container(examJson(QStringLiteral("NB-2026"), {QStringLiteral("fig1"), QStringLiteral("fig2")}));
        const QString path = source(QStringLiteral("networking.ulk"), text);

        const auto r = importNow({path, QStringLiteral("networking.ulk"), false});
        QVERIFY(r && r->ok());
        QVERIFY(r->value().id > 0);
        QVERIFY(QFile::exists(path)); // the user's file stays where it was

        // The row is there as soon as the import reports back.
        const QList<ExamList> list = rows();
        QCOMPARE(list.size(), 1);
        const ExamList &row = list.first();
        const QString copy = QDir(Global::dataDirectory()).filePath(QStringLiteral("networking.ulk"));
        QCOMPARE(row.exam_filename, copy);
        QCOMPARE(row.exam_uniquecode, QStringLiteral("NB-2026"));
        QCOMPARE(row.exam_title, QStringLiteral("Networking basics"));
        QCOMPARE(row.exam_code, QStringLiteral("NB-100"));
        QCOMPARE(row.exam_version, QStringLiteral("1.0"));
        QCOMPARE(row.exam_length, 2);
        QCOMPARE(row.exam_imagepath, QDir::toNativeSeparators(Global::imageDirectory() + QStringLiteral("/NB-2026")));
        QVERIFY(row.exam_import_date.value_or(0) > 1700000000000);
        const auto full = awaitPumped(row.fullExamText());
        QVERIFY(full && full->ok());
        QCOMPARE(full->value(), text);
        QFile copied(copy);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), text);

        QVERIFY(waitPicturesDone());
        QCOMPARE(filesUnder(Global::imageDirectory(), QDir::Dirs),
                 QStringList({QStringLiteral("NB-2026"), QStringLiteral("NB-2026/fig1.jpg"), QStringLiteral("NB-2026/fig2.jpg")}));
        QFile pic(Global::imageDirectory() + QStringLiteral("/NB-2026/fig2.jpg"));
        QVERIFY(pic.open(QIODevice::ReadOnly));
        QCOMPARE(pic.readAll(), jpeg("fig2.jpg"));
        QCOMPARE(m_server->targets.size(), 2);
        QVERIFY(m_server->targets.contains("/imgs/NB-2026/fig1.jpg"));
    }

    void duplicateImportsKeepTheFirstRow()
    {
        const QByteArray text = container(examJson(QStringLiteral("DUP-1"), {QStringLiteral("a")}));
        const QString first = source(QStringLiteral("first.ulk"), text);
        QVERIFY(importNow({first, QStringLiteral("first.ulk"), false})->ok());
        QVERIFY(waitPicturesDone());
        QCOMPARE(m_server->targets.size(), 1);

        // The same file again: no second row, and the picture on disk is not fetched again.
        const auto again = importNow({first, QStringLiteral("first.ulk"), false});
        QVERIFY(again && again->ok());
        QCOMPARE(again->value().id, 0);
        QVERIFY(waitPicturesDone());
        QCOMPARE(m_server->targets.size(), 1);

        // Another file with the same unique code: copied, but the row still names the first copy.
        const QString second = source(QStringLiteral("second.ulk"), text);
        QVERIFY(importNow({second, QStringLiteral("second.ulk"), false})->ok());
        const QList<ExamList> list = rows();
        QCOMPARE(list.size(), 1);
        QVERIFY(list.first().exam_filename.endsWith(QStringLiteral("/first.ulk")));
        QVERIFY(QFile::exists(QDir(Global::dataDirectory()).filePath(QStringLiteral("second.ulk"))));
    }

    void missingPicturesAreFetchedByALaterImport()
    {
        m_special.insert("b.jpg", {RawHttpServer::response(404, "missing", true, "text/plain")});
        const QString path = source(QStringLiteral("p.ulk"), container(examJson(QStringLiteral("PIC"), {QStringLiteral("a"), QStringLiteral("b")})));
        QVERIFY(importNow({path, QStringLiteral("p.ulk"), false})->ok());
        QVERIFY(waitPicturesDone());
        QCOMPARE(filesUnder(Global::imageDirectory() + QStringLiteral("/PIC"), QDir::Dirs), QStringList{QStringLiteral("a.jpg")});

        m_special.clear();
        m_server->targets.clear();
        QVERIFY(importNow({path, QStringLiteral("p.ulk"), false})->ok());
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
        const QByteArray otherKey = "another-key-of-32-bytes-00000000";
        QTest::newRow("missing") << QByteArray() << false << int(ExamImporter::ReadFailed) << S::import_err_read();
        QTest::newRow("not base64") << QByteArray("this is not a container") << true << int(ExamImporter::BadContainer) << S::import_err_container();
        QTest::newRow("trailing newline") << container(examJson(QStringLiteral("X"))) + "\n" << true << int(ExamImporter::BadContainer) << S::import_err_container();
        QTest::newRow("partial block") << QByteArray("QUJD") << true << int(ExamImporter::BadContainer) << S::import_err_container();
        QTest::newRow("other key") << container(examJson(QStringLiteral("X")), otherKey) << true << int(ExamImporter::DecryptFailed) << S::import_err_decrypt();
        QTest::newRow("not json") << container("hello") << true << int(ExamImporter::NotAnExam) << S::import_err_exam();
        QTest::newRow("no ExamImgs") << container("{\"UniqueCode\":\"X\"}") << true << int(ExamImporter::NotAnExam) << S::import_err_exam();
    }

    void badFilesLeaveNothingBehind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(int, code);
        QFETCH(QString, message);
        const QString path = exists ? source(QStringLiteral("bad.ulk"), bytes) : m_sources.filePath(QStringLiteral("nowhere.ulk"));
        const auto r = importNow({path, QStringLiteral("bad.ulk"), false});
        QVERIFY(r);
        QVERIFY(!r->ok());
        QCOMPARE(r->code(), code);
        QCOMPARE(ExamImporter::message(r->code(), r->error()), message);
        QCOMPARE(filesUnder(m_profile->path() + QStringLiteral("/ulkdata"), QDir::Dirs), QStringList());
        QCOMPARE(rows().size(), 0);
    }

    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QString>("target");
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
        QCOMPARE(filesUnder(m_profile->path(), QDir::Dirs).filter(QStringLiteral("ulkdata")), QStringList());
        QCOMPARE(rows().size(), 0);
        QVERIFY(m_server->targets.isEmpty());
    }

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
        const auto r = importNow({good, QString(), true});
        QVERIFY(r && r->ok());
        QVERIFY(!QFile::exists(good));
        QCOMPARE(r->value().filePath, QDir(Global::dataDirectory()).filePath(QStringLiteral("DOC-7.ulk")));
        QCOMPARE(filesUnder(Global::dataDirectory(), QDir::Dirs), QStringList({QStringLiteral("DOC-7.ulk"), QStringLiteral("imgs")}));

        const QString bad = source(QStringLiteral(".download-2.part"), "garbage");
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
        QCOMPARE(ExamImporter::message(r->code()), S::import_failed());
        QVERIFY(!QFile::exists(QDir(Global::dataDirectory()).filePath(QStringLiteral("s.ulk"))));
        QVERIFY(m_server->targets.isEmpty());
    }

    void missingKeyIsNamed()
    {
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
        ExamImporter::downloadImages(QStringLiteral("W"), {QStringLiteral("bad"), QStringLiteral("good")}, dir);
        QVERIFY(waitPicturesDone());
        QCOMPARE(done.size(), 2);
        QCOMPARE(filesUnder(dir, QDir::Dirs), QStringList{QStringLiteral("good.jpg")});
    }

    // A connection lost under a transfer gets another try: one after a cut answer,
    // three when nothing was answered; a picture that keeps failing stops there.
    void droppedTransfersAreTriedAgain()
    {
        m_dropOnce.insert("flaky.jpg");
        m_special.insert("dead.jpg", {RawHttpServer::response(200, QByteArray(50000, 'x')), 20000});
        m_special.insert("mute.jpg", {QByteArray(), 0});
        QSignalSpy done(ImageFetcher::instance(), &ImageFetcher::finished);
        const QString dir = Global::imageDirectory() + QStringLiteral("/R");
        ExamImporter::downloadImages(QStringLiteral("R"), {QStringLiteral("flaky"), QStringLiteral("dead"), QStringLiteral("mute")}, dir);
        QVERIFY(waitPicturesDone());
        QCOMPARE(done.size(), 3);
        QCOMPARE(filesUnder(dir, QDir::Dirs), QStringList{QStringLiteral("flaky.jpg")});
        QCOMPARE(m_server->targets.count("/imgs/R/flaky.jpg"), 2);
        QCOMPARE(m_server->targets.count("/imgs/R/dead.jpg"), 1 + ImageFetcher::kCutRetries);
        // The network layer may resend an unanswered request by itself as well.
        const qsizetype mute = m_server->targets.count("/imgs/R/mute.jpg");
        QVERIFY2(mute >= 1 + ImageFetcher::kUnansweredRetries && mute <= 3 * (1 + ImageFetcher::kUnansweredRetries),
                 QByteArray::number(mute));
    }

    void chunkedAndUnsizedPicturesArrive()
    {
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
        m_server->setHolding(true);
        ImageFetcher::instance()->resetPeak();
        const QString dir = Global::imageDirectory() + QStringLiteral("/MANY");
        ExamImporter::downloadImages(QStringLiteral("MANY"), names, dir);
        QCOMPARE(ImageFetcher::instance()->inFlight(), ImageFetcher::kMaxInFlight);
        QCOMPARE(ImageFetcher::instance()->pending(), 30 - ImageFetcher::kMaxInFlight);
        // Give the client every chance to send more than it should.
        QTest::qWait(500);
        QCOMPARE(m_server->heldCount(), ImageFetcher::kMaxInFlight);
        m_server->setHolding(false);
        QVERIFY(waitPicturesDone());
        QCOMPARE(ImageFetcher::instance()->peakInFlight(), ImageFetcher::kMaxInFlight);
        QCOMPARE(filesUnder(dir, QDir::Dirs).size(), 30);
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << QStringLiteral("CCNA-200-301") << true;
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


QTEST_GUILESS_MAIN(TestExamImporter)
#include "tst_examimporter.moc"
