/*
 * Qt Test cases for importing exam container files, by address through ImportPageState and from
 * disk through ImportLocalPageState, plus the QML download page that drives the state. A
 * ProviderServer serves a prepared folder of exams and pictures. A RawHttpServer answers every
 * request with whatever m_rawAnswer holds at that moment, so a test sets that field before it
 * starts an import. Each test gets a fresh profile configured with the test key and an image
 * address on the provider. Outcomes are read from the resetRequested and errorNotice signals, the
 * files under the data directory, the stored exam rows and the fetched pictures. cleanup waits for
 * picture fetches to end before resetting DbHelper.
 */
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"

#include "ExamFixtures.h"
#include "HttpListener.h"
#include "ImportFixtures.h"
#include "ProviderServer.h"
#include "RawHttpServer.h"
#include "TestWait.h"

#include "ui/library/ImportLocalPageState.h"
#include "ui/library/ImportPageState.h"
#include "ui/shell/RouteUtils.h"

#include "app/Global.h"
#include "library/ImageFetcher.h"
#include "store/DbHelper.h"
#include "text/S.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ImportFixtures;

namespace {

/// An address on 127.0.0.1 where nobody listens.
QString closedAddress()
{
    // Listening on port 0 lets the system pick a free port. Closing right away leaves the port
    // unused, so a connection to it is refused.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return QStringLiteral("http://127.0.0.1:%1/exam.ulk").arg(port);
}

} // namespace

// Members created in initTestCase, which are the provider folder and both servers, live for the
// whole run; the profile is replaced for each test.
class TestImport : public QObject
{
    Q_OBJECT

private:
    // Reset in init, so each test writes into a new data directory and database.
    std::unique_ptr<QTemporaryDir> m_profile;
    QTemporaryDir m_providerRoot;
    std::unique_ptr<ProviderServer> m_provider;
    // The raw server returns m_rawAnswer for every request, so m_rawAnswer must be set before
    // importFile is called.
    std::unique_ptr<RawHttpServer> m_raw;
    RawHttpServer::Answer m_rawAnswer;
    QString m_providerBase;

    // Runs the query while pumping events and returns an empty list when the query fails or gives
    // no result.
    QList<ExamList> rows()
    {
        auto list = awaitPumped(DbHelper::instance().queryAllExams());
        return list && list->ok() ? list->value() : QList<ExamList>();
    }

    /// The files of the data directory, pictures left out.
    QStringList dataFiles()
    {
        // filesUnder yields paths relative to the data directory, which is why pictures are
        // recognised by an "imgs/" prefix.
        QStringList files = filesUnder(Global::dataDirectory());
        files.removeIf([](const QString &f) { return f.startsWith(QLatin1String("imgs/")); });
        return files;
    }

    /// The download screen alone in a window, shown.
    static QQuickWindow *showImportPage(QQmlApplicationEngine &engine)
    {
        // A minimal window whose StackView starts on the real download page. It lets the tests
        // find the page's items and its state object by objectName.
        engine.loadData(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 800; height: 600; visible: true
    StackView { anchors.fill: parent; initialItem: "qrc:/Velmora/library/ImportPage.qml" }
})");
        // It returns null unless exactly one root object loaded, it is a window, and that window
        // was exposed.
        auto *window = engine.rootObjects().size() == 1 ? qobject_cast<QQuickWindow *>(engine.rootObjects().first()) : nullptr;
        return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    /// Runs the import button and waits for the home screen or an error notice.
    bool runImport(ImportPageState &state, const QString &url, QSignalSpy &home, QSignalSpy &errors)
    {
        state.setUrl(url);
        state.importFile();
        // It returns true as soon as either the home reset or an error notice arrives, and false
        // after 10 seconds with neither.
        return QTest::qWaitFor([&]() { return home.size() + errors.size() > 0; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        S::load(QStringLiteral("en"));
        // open() must succeed and start() must return a non-zero port before any address can be
        // built.
        m_provider = std::make_unique<ProviderServer>(m_providerRoot.path(), QByteArray("TokenKey-0123456789abcdef-TOKEN!"));
        QVERIFY(m_provider->open().ok());
        const quint16 port = m_provider->start();
        QVERIFY(port != 0);
        m_providerBase = QStringLiteral("http://127.0.0.1:%1/").arg(port);
        QDir root(m_providerRoot.path());
        // The provider serves "exams" and "imgs/LINUX-1". The exam file names both pictures so
        // that a successful import fetches them.
        QVERIFY(root.mkpath(QStringLiteral("exams")) && root.mkpath(QStringLiteral("imgs/LINUX-1")));
        QVERIFY(writeFile(root.filePath(QStringLiteral("exams/Linux Basics.ULK")),
                          container(examJson(QStringLiteral("LINUX-1"), {QStringLiteral("shell"), QStringLiteral("tree")}))));
        QVERIFY(writeFile(root.filePath(QStringLiteral("imgs/LINUX-1/shell.jpg")), "shell picture"));
        QVERIFY(writeFile(root.filePath(QStringLiteral("imgs/LINUX-1/tree.jpg")), "tree picture"));
        // A file at the root, outside both served folders. Its body "outside" must never come back
        // from any path test.
        QVERIFY(writeFile(root.filePath(QStringLiteral("secret.txt")), "outside"));
        m_raw = std::make_unique<RawHttpServer>([this](const QByteArray &, const QByteArray &) { return m_rawAnswer; });
    }

    void init()
    {
        m_profile = std::make_unique<QTemporaryDir>();
        DeploymentSettings s;
        s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        // Pictures named by an imported exam are fetched from the provider's imgs/ folder.
        s.ExamImgsURL = m_providerBase + QStringLiteral("imgs/");
        Global::configure(s, m_profile->path());
        DbHelper::resetForTests();
        // targets records the requested paths. It is cleared here, and holding is turned off, so a
        // held request from one test cannot carry over.
        m_raw->targets.clear();
        m_raw->setHolding(false);
    }

    void cleanup()
    {
        // Picture fetches run after the home reset, so they must finish before the database is
        // reset under them.
        QVERIFY(waitPicturesDone());
        DbHelper::resetForTests();
        QmlGuard::verifyClean();
    }

    void directFileFromTheProvider()
    {
        ImportPageState state;
        QSignalSpy home(RouteUtils::instance(), &RouteUtils::resetRequested);
        QSignalSpy errors(&state, &ImportPageState::errorNotice);
        // Before any import the page shows 0.00% and the import label.
        QCOMPARE(state.progressText(), QStringLiteral("0.00%"));
        QCOMPARE(state.buttonText(), S::import_ulk());

        state.setUrl(m_providerBase + QStringLiteral("exams/Linux%20Basics.ULK"));
        state.importFile();
        // importFile marks the state as downloading immediately, before any byte arrives.
        QVERIFY(state.downloading());
        QCOMPARE(state.buttonText(), S::donwloading());
        QVERIFY(QTest::qWaitFor([&]() { return home.size() + errors.size() > 0; }, 10000));
        QCOMPARE(errors.size(), 0);
        // Success asks RouteUtils to reset to MainPage, and progress ends at 100.00%.
        QCOMPARE(home.first().at(0).toUrl(), RouteUtils::urlFor(QStringLiteral("MainPage")));
        QCOMPARE(state.progressText(), QStringLiteral("100.00%"));

        // Saved under the address's last segment, in its letter case; listed at once.
        QCOMPARE(dataFiles(), QStringList{QStringLiteral("Linux%20Basics.ULK")});
        const QList<ExamList> list = rows();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().exam_uniquecode, QStringLiteral("LINUX-1"));
        QVERIFY(list.first().exam_filename.endsWith(QStringLiteral("/Linux%20Basics.ULK")));

        QVERIFY(waitPicturesDone());
        // Both pictures the exam names are stored under a folder named by the exam code.
        QCOMPARE(filesUnder(Global::imageDirectory()),
                 QStringList({QStringLiteral("LINUX-1/shell.jpg"), QStringLiteral("LINUX-1/tree.jpg")}));
    }

    void documentBodyIsNamedAfterTheExam()
    {
        // The body is served as plain text, and the address path "get" with a query gives no
        // usable file name.
        m_rawAnswer = {RawHttpServer::response(200, container(examJson(QStringLiteral("CLOUD-9"))), true, "text/plain")};
        ImportPageState state;
        QSignalSpy home(RouteUtils::instance(), &RouteUtils::resetRequested);
        QSignalSpy errors(&state, &ImportPageState::errorNotice);
        state.setUrl(m_raw->base() + QStringLiteral("get?exam=cloud"));
        state.importFile();
        QCOMPARE(state.progressText(), QStringLiteral("99.00%"));
        QCOMPARE(state.progress(), 0.9);
        QVERIFY(QTest::qWaitFor([&]() { return home.size() + errors.size() > 0; }, 10000));
        QCOMPARE(errors.size(), 0);
        // The file is named after the exam code with a lower-case .ulk extension.
        QCOMPARE(dataFiles(), QStringList{QStringLiteral("CLOUD-9.ulk")});
        QCOMPARE(rows().size(), 1);
    }

    void unsizedAndChunkedBodiesAreTaken_data()
    {
        QTest::addColumn<QByteArray>("raw");
        const QByteArray body = container(examJson(QStringLiteral("CHUNK-1")));
        // The same container is sent in 64-byte chunks, and then as a plain body with no length.
        QTest::newRow("chunked") << RawHttpServer::chunked(body, 64);
        QTest::newRow("no length") << RawHttpServer::response(200, body, false);
    }

    void unsizedAndChunkedBodiesAreTaken()
    {
        QFETCH(QByteArray, raw);
        m_rawAnswer = {raw};
        ImportPageState state;
        QSignalSpy home(RouteUtils::instance(), &RouteUtils::resetRequested);
        QSignalSpy errors(&state, &ImportPageState::errorNotice);
        QVERIFY(runImport(state, m_raw->base() + QStringLiteral("files/chunk.ulk"), home, errors));
        QCOMPARE(errors.size(), 0);
        // Both forms are read to the end and saved under the address's last segment.
        QCOMPARE(dataFiles(), QStringList{QStringLiteral("chunk.ulk")});
    }

    void failuresReturnToIdleWithoutLeftovers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<RawHttpServer::Answer>("answer");
        QTest::addColumn<QString>("message");
        const QByteArray good = container(examJson(QStringLiteral("FAIL-1")));
        // Each row gives the address path, the raw answer and the exact message expected in the
        // error notice. Status failures name the code, for example "404".
        QTest::newRow("HTTP 404") << QStringLiteral("x/exam.ulk") << RawHttpServer::Answer{RawHttpServer::response(404, "no")}
                                  << S::download_err_status(QStringLiteral("404"));
        QTest::newRow("HTTP 500 document") << QStringLiteral("doc") << RawHttpServer::Answer{RawHttpServer::response(500, "no")}
                                           << S::download_err_status(QStringLiteral("500"));
        QTest::newRow("cut") << QStringLiteral("x/exam.ulk") << RawHttpServer::Answer{RawHttpServer::response(200, good), 100}
                             << S::download_err_network();
        QTest::newRow("cut chunked") << QStringLiteral("doc") << RawHttpServer::Answer{RawHttpServer::chunked(good, 50), 120}
                                     << S::download_err_network();
        QTest::newRow("not a container") << QStringLiteral("x/exam.ulk")
                                         << RawHttpServer::Answer{RawHttpServer::response(200, "<html>hello</html>")}
                                         << S::import_err_container();
        QTest::newRow("not an exam") << QStringLiteral("doc") << RawHttpServer::Answer{RawHttpServer::response(200, container("[1,2]"))}
                                     << S::import_err_exam();
        QTest::newRow("unsafe exam name") << QStringLiteral("doc")
                                          << RawHttpServer::Answer{RawHttpServer::response(200, container(examJson(QStringLiteral("../up"))))}
                                          << S::import_err_name(QStringLiteral("../up"));
        // The encoded slashes would climb out of the data directory if the last segment were
        // decoded, so the name is refused before anything is written.
        QTest::newRow("unsafe file name") << QStringLiteral("x/..%2F..%2Fevil.ulk")
                                          << RawHttpServer::Answer{RawHttpServer::response(200, good)} << S::download_err_name();
        // Bounded: an endless body, a server that stops sending, one that is not there.
        QTest::newRow("endless body") << QStringLiteral("x/exam.ulk") << RawHttpServer::Answer{RawHttpServer::head(), -1, true, -1}
                                      << S::download_err_too_large(QStringLiteral("4"));
        QTest::newRow("endless document") << QStringLiteral("doc") << RawHttpServer::Answer{RawHttpServer::head(), -1, true, -1}
                                          << S::download_err_too_large(QStringLiteral("4"));
        QTest::newRow("stalls") << QStringLiteral("x/exam.ulk")
                                << RawHttpServer::Answer{RawHttpServer::head(5000) + "QUJD", -1, false, 0, true}
                                << S::download_err_stalled(QStringLiteral("1"));
        // The special path "refused" is sent to closedAddress instead of the raw server.
        QTest::newRow("refused") << QStringLiteral("refused") << RawHttpServer::Answer{} << S::download_err_refused();
    }

    void failuresReturnToIdleWithoutLeftovers()
    {
        QFETCH(QString, path);
        QFETCH(RawHttpServer::Answer, answer);
        QFETCH(QString, message);
        m_rawAnswer = answer;
        ImportPageState state;
        // The limits appear in the messages: 4 × 1024 × 1024 bytes gives the "4" of the too-large
        // message, and 1000 gives the "1" of the stalled message.
        state.setLimits({4 * 1024 * 1024, 1000});
        QSignalSpy home(RouteUtils::instance(), &RouteUtils::resetRequested);
        QSignalSpy errors(&state, &ImportPageState::errorNotice);
        QVERIFY(runImport(state, path == QLatin1String("refused") ? closedAddress() : m_raw->base() + path, home, errors));
        // Every failure leaves the route untouched and produces exactly one notice, whose second
        // argument is the message.
        QCOMPARE(home.size(), 0);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(1).toString(), message);
        // After a failure the state is back to idle: not downloading, not waiting, with the import
        // label, 0.00%, and no files or rows.
        QVERIFY(!state.downloading());
        QVERIFY(!state.waiting());
        QCOMPARE(state.buttonText(), S::import_ulk());
        QCOMPARE(state.progressText(), QStringLiteral("0.00%"));
        QCOMPARE(dataFiles(), QStringList());
        QCOMPARE(rows().size(), 0);

        // The button works again.
        m_rawAnswer = {RawHttpServer::response(200, container(examJson(QStringLiteral("AGAIN"))))};
        // A good answer now succeeds on the same state object, so home reaches 1 while errors
        // stays at 1.
        state.setUrl(m_raw->base() + QStringLiteral("again.ulk"));
        state.importFile();
        QVERIFY(QTest::qWaitFor([&]() { return home.size() == 1; }, 10000));
        QCOMPARE(errors.size(), 1);
    }

    void progressTextsOfFourEqualReports()
    {
        // A held server sends nothing, so only the onProgress calls below move the progress.
        m_raw->setHolding(true);
        ImportPageState state;
        state.setUrl(m_raw->base() + QStringLiteral("slow.ulk"));
        state.importFile();
        QVERIFY(state.downloading());
        const QStringList expected{QStringLiteral("25.00%"), QStringLiteral("50.00%"), QStringLiteral("75.00%"),
                                   QStringLiteral("100.00%")};
        for (int i = 1; i <= 4; ++i) {
            // Reports of 250, 500, 750 and 1000 out of 1000 bytes. For example, 750 gives "75.00%"
            // and 0.75. At 1000 the state switches from downloading to waiting, and the button
            // shows the waiting label.
            state.onProgress(250 * i, 1000);
            QCOMPARE(state.progressText(), expected.at(i - 1));
            QCOMPARE(state.progress(), i / 4.0);
            QCOMPARE(state.downloading(), i < 4);
            QCOMPARE(state.waiting(), i == 4);
        }
        QCOMPARE(state.buttonText(), S::waiting());
    }

    void unknownLengthShowsNoPercentage()
    {
        m_raw->setHolding(true);
        ImportPageState state;
        state.setUrl(m_raw->base() + QStringLiteral("slow.ulk"));
        state.importFile();
        // A total of -1 means the length is unknown. The state turns indeterminate, keeps
        // downloading and shows no percentage.
        state.onProgress(100, -1);
        QVERIFY(state.indeterminate());
        QVERIFY(state.downloading());
        QCOMPARE(state.progressText(), QString());
    }

    void busyButtonAndLeavingTheScreen()
    {
        m_raw->setHolding(true);
        {
            ImportPageState state;
            state.setUrl(m_raw->base() + QStringLiteral("held.ulk"));
            state.importFile();
            state.importFile(); // ignored while downloading
            // The extra 200 ms wait gives a second request time to appear. Only one request for
            // /held.ulk reaches the server.
            QVERIFY(QTest::qWaitFor([&]() { return m_raw->targets.contains("/held.ulk"); }, 5000));
            QTest::qWait(200);
            QCOMPARE(m_raw->targets.count("/held.ulk"), 1);
        }
        // Leaving cancels the transfer and removes what it had written.
        QCOMPARE(dataFiles(), QStringList());
        // Releasing the held request afterwards, even with a good answer, writes no file and adds
        // no row.
        m_rawAnswer = {RawHttpServer::response(200, container(examJson(QStringLiteral("LATE"))))};
        m_raw->setHolding(false);
        QTest::qWait(200);
        QCOMPARE(dataFiles(), QStringList());
        QCOMPARE(rows().size(), 0);
    }

    void addressCheckAndPaste()
    {
        ImportPageState state;
        state.setUrl(QStringLiteral("not an address"));
        // The error text is the message preceded by 17 spaces, which is why the page test below
        // checks it with endsWith.
        QCOMPARE(state.urlError(), QString(17, QLatin1Char(' ')) + S::please_enter_a_valid_url());
        state.importFile();
        QVERIFY(!state.downloading());
        // An invalid address neither starts a download nor sends any request.
        QCOMPARE(m_raw->targets.size(), 0);

        QGuiApplication::clipboard()->setText(QStringLiteral("  http://127.0.0.1:1/exams/a.ulk \n"));
        // paste trims surrounding spaces and the newline, and a valid result clears the address
        // error.
        state.paste();
        QCOMPARE(state.url(), QStringLiteral("http://127.0.0.1:1/exams/a.ulk"));
        QCOMPARE(state.urlError(), QString());
        QGuiApplication::clipboard()->clear();
        // An empty clipboard leaves the address as it was.
        state.paste();
        QCOMPARE(state.url(), QStringLiteral("http://127.0.0.1:1/exams/a.ulk"));
    }

    void localFile()
    {
        QTemporaryDir disk;
        const QString path = disk.filePath(QStringLiteral("linux.ulk"));
        const QByteArray text = container(examJson(QStringLiteral("LINUX-1"), {QStringLiteral("shell")}));
        QVERIFY(writeFile(path, text));
        QSignalSpy home(RouteUtils::instance(), &RouteUtils::resetRequested);

        ImportLocalPageState cancelled;
        // An empty address means the file picker was cancelled. The user is sent home at once,
        // nothing is marked picked, and no row is added.
        cancelled.DecodeULK(QUrl());
        QCOMPARE(home.size(), 1);
        QVERIFY(!cancelled.picked());
        QCOMPARE(rows().size(), 0);

        ImportLocalPageState state;
        state.DecodeULK(QUrl::fromLocalFile(path));
        QVERIFY(QTest::qWaitFor([&]() { return home.size() == 2; }, 10000));
        QVERIFY(state.picked());
        QCOMPARE(dataFiles(), QStringList{QStringLiteral("linux.ulk")});
        const QList<ExamList> list = rows();
        QCOMPARE(list.size(), 1);
        // The stored exam's full text is the exact container read from disk, so the file was
        // copied unchanged.
        QCOMPARE(awaitPumped(list.first().fullExamText())->value(), text);
        QVERIFY(waitPicturesDone());
        QVERIFY(QFile::exists(Global::imageDirectory() + QStringLiteral("/LINUX-1/shell.jpg")));

        // A file that is no exam: the reason is shown, then the home screen follows.
        const QString bad = disk.filePath(QStringLiteral("bad.ulk"));
        // The container is encrypted with a key other than the configured one, so decryption
        // fails.
        QVERIFY(writeFile(bad, container("{}", "another-key-of-32-bytes-00000000")));
        ImportLocalPageState failing;
        QSignalSpy failed(&failing, &ImportLocalPageState::importFailed);
        failing.importPath(bad);
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().at(1).toString(), S::import_err_decrypt());
        // A failure reports its reason without going home; home follows only when leave() is
        // called, which brings the count to 3.
        QCOMPARE(home.size(), 2);
        // The failed import leaves the data directory as it was, holding only the earlier
        // linux.ulk.
        QCOMPARE(dataFiles(), QStringList{QStringLiteral("linux.ulk")});
        failing.leave();
        QCOMPARE(home.size(), 3);
    }

    void providerRefusesPathsOutsideItsFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("picture") << QStringLiteral("imgs/LINUX-1/shell.jpg") << 200 << QByteArray("shell picture");
        // An empty body skips the body comparison, because the exam is a binary container; only
        // the status and Content-Length are checked.
        QTest::newRow("exam") << QStringLiteral("exams/Linux%20Basics.ULK") << 200 << QByteArray();
        // Encoded "..", encoded dots and encoded slashes, a bare folder and a missing file all
        // give 404. None of them may return the root file's text.
        QTest::newRow("encoded climb") << QStringLiteral("exams/..%2Fsecret.txt") << 404 << QByteArray();
        QTest::newRow("dot segments") << QStringLiteral("imgs/LINUX-1/%2E%2E/%2E%2E/secret.txt") << 404 << QByteArray();
        QTest::newRow("encoded slash") << QStringLiteral("imgs/LINUX-1%2Fshell.jpg") << 404 << QByteArray();
        QTest::newRow("not a picture") << QStringLiteral("imgs/LINUX-1") << 404 << QByteArray();
        QTest::newRow("missing") << QStringLiteral("exams/none.ulk") << 404 << QByteArray();
    }

    void providerRefusesPathsOutsideItsFolders()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(m_providerBase + path)));
        QVERIFY(QTest::qWaitFor([&]() { return reply->isFinished(); }, 5000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        const QByteArray got = reply->readAll();
        if (status == 200) {
            // Every successful answer carries a Content-Length header.
            QVERIFY(reply->hasRawHeader("Content-Length"));
            if (!body.isEmpty())
                QCOMPARE(got, body);
        }
        QVERIFY(!got.contains("outside"));
        delete reply;
    }

    // A failed download is shown until the user closes it, by the keyboard and the mouse
    // alike, and the screen is ready for another try.
    void aFailedDownloadStaysUntilClosed()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = showImportPage(engine);
        QVERIFY(window);
        auto *input = window->findChild<QQuickItem *>(QStringLiteral("importUrlInput"));
        auto *button = window->findChild<QQuickItem *>(QStringLiteral("importButton"));
        QVERIFY(input && button);
        input->forceActiveFocus();
        // The address is typed key by key, as a person would type it.
        for (const QChar c : closedAddress())
            QTest::keyClick(window, c.toLatin1());
        // Clicks the centre of the button in scene coordinates.
        QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());

        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QObject *>(QStringLiteral("alertDialog"))) && dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), S::download_failed());
        QCOMPARE(dialog->property("message").toString(), S::download_err_refused());
        // After 2.5 seconds the alert is still open and the button is back to its import label.
        QTest::qWait(2500); // the old notice was gone after a second or two
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(button->property("text").toString(), S::import_ulk());
        // Return closes the alert because its OK button holds the focus, and the dialog object is
        // then destroyed.
        QTest::keyClick(window, Qt::Key_Return); // "OK" has the focus
        QTRY_VERIFY(!window->findChild<QObject *>(QStringLiteral("alertDialog")));
    }

    void pageDrivesTheState()
    {
        QQmlApplicationEngine engine;
        QQuickWindow *window = showImportPage(engine);
        QVERIFY(window);
        // The page exposes its ImportPageState by objectName, so the test can drive the same state
        // the page shows.
        auto *state = window->findChild<ImportPageState *>(QStringLiteral("importpageState"));
        auto *button = window->findChild<QQuickItem *>(QStringLiteral("importButton"));
        auto *percent = window->findChild<QQuickItem *>(QStringLiteral("importPercent"));
        auto *error = window->findChild<QQuickItem *>(QStringLiteral("importUrlError"));
        QVERIFY(state && button && percent && error);
        QCOMPARE(percent->property("text").toString(), QStringLiteral("0.00%"));
        QCOMPARE(button->property("text").toString(), S::import_ulk());

        // The error label follows the state's urlError, padding included, so only its ending is
        // compared.
        state->setUrl(QStringLiteral("nope"));
        QVERIFY(error->property("text").toString().endsWith(S::please_enter_a_valid_url()));

        QSignalSpy home(RouteUtils::instance(), &RouteUtils::resetRequested);
        state->setUrl(m_providerBase + QStringLiteral("exams/Linux%20Basics.ULK"));
        // A click on the page's button runs the same import as importFile, ending on the home
        // screen with one stored exam.
        QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QVERIFY(home.wait(10000));
        QCOMPARE(rows().size(), 1);
    }
};


VELMORA_UI_TEST_MAIN(TestImport)
#include "tst_import.moc"
