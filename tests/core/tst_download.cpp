#include "ProcStatus.h"
#include "RawHttpServer.h"
#include "TestWait.h"

#include "app/Global.h"
#include "library/ExamImporter.h"
#include "library/ImageFetcher.h"
#include "net/Download.h"
#include "text/S.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kLimit = 4 * 1024 * 1024;
constexpr int kStallMs = 300;

RawHttpServer::Answer answerFor(const QByteArray &target)
{
    using A = RawHttpServer::Answer;
    if (target == "/exam.ulk")
        return A{RawHttpServer::response(200, QByteArray(100000, 'e'))};
    if (target == "/endless")
        return A{RawHttpServer::head(), -1, true, -1};
    if (target == "/announced") // says it is over the limit, then would send it
        return A{RawHttpServer::head(10 * kLimit), -1, true, 10 * kLimit};
    if (target == "/stalls")
        return A{RawHttpServer::head(1000) + "first bytes", -1, false, 0, true};
    if (target == "/silent")
        return A{QByteArray(), -1, false, 0, true};
    if (target == "/cut")
        return A{RawHttpServer::response(200, QByteArray(50000, 'x')), 20000};
    if (target == "/endless-error") // an error page that never ends is stopped as well
        return A{"HTTP/1.1 500 Error\r\nConnection: close\r\n\r\n", -1, true, -1};
    return A{RawHttpServer::response(404, "none")};
}

/// Child mode: one transfer of an endless body into `folder`, printing the peak memory growth,
/// the temporary file's size half-way, and the outcome.
int fetchInChild(const QString &url, const QString &folder, qint64 limit)
{
    const auto hwmKb = [] { return procStatusKb("VmHWM:"); };
    QNetworkAccessManager nam;
    const qint64 before = hwmKb();
    Download download(nam.get(QNetworkRequest(QUrl(url))), folder, {limit, 10000});
    // The most the file in the folder held while the body came (named or not yet: Linux may keep
    // it unnamed until kept). Looked at on every turn of the event loop, between the chunks the
    // download writes: its progress reports come at most every 100 ms, and a fast transfer of a
    // local body is over in fewer.
    qint64 halfWay = -1;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&]() {
        const QDir fds(u"/proc/self/fd"_s);
        for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QFileInfo link(fds.filePath(fd));
            if (link.symLinkTarget().startsWith(QDir(folder).canonicalPath() + u'/'))
                halfWay = std::max(halfWay, link.size());
        }
    });
    look.start();
    while (!download.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("growthKb=%lld\nhalfWay=%lld\nerror=%d\nleft=%lld\n", hwmKb() - before, halfWay, int(download.error()),
                qint64(QDir(folder).entryList(QDir::Files | QDir::Hidden).size()));
    return 0;
}

} // namespace

class TstDownload : public QObject
{
    Q_OBJECT

    std::unique_ptr<RawHttpServer> m_server;
    QNetworkAccessManager m_nam;

    QString url(const char *path) const { return m_server->base() + QString::fromLatin1(path).mid(1); }

private Q_SLOTS:
    void initTestCase()
    {
        S::load(u"en"_s);
        m_server = std::make_unique<RawHttpServer>([](const QByteArray &, const QByteArray &target) { return answerFor(target); });
        QVERIFY(m_server->port() != 0);
    }

    // Every transfer ends, with a message that says what happened, and leaves no file unless whole.
    void transfersAreBounded_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("receivedAtMost");
        QTest::newRow("whole") << url("/exam.ulk") << int(Download::NoError) << QString() << qint64(100000);
        QTest::newRow("endless body") << url("/endless") << int(Download::TooLarge) << S::download_err_too_large(u"4"_s)
                                      << 2 * kLimit;
        QTest::newRow("announced over the limit") << url("/announced") << int(Download::TooLarge)
                                                  << S::download_err_too_large(u"4"_s) << qint64(1024 * 1024);
        QTest::newRow("endless error page") << url("/endless-error") << int(Download::TooLarge)
                                            << S::download_err_too_large(u"4"_s) << 2 * kLimit;
        QTest::newRow("stalls after a few bytes") << url("/stalls") << int(Download::Stalled)
                                                  << S::download_err_stalled(u"0"_s) << qint64(1000);
        QTest::newRow("never answers") << url("/silent") << int(Download::Stalled) << S::download_err_stalled(u"0"_s)
                                       << qint64(0);
        QTest::newRow("cut") << url("/cut") << int(Download::ConnectionLost) << S::download_err_network()
                             << qint64(50000);
        QTest::newRow("HTTP 404") << url("/missing") << int(Download::HttpStatus)
                                  << S::download_err_status(u"404"_s) << qint64(1000);
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        QTest::newRow("refused") << u"http://127.0.0.1:%1/exam.ulk"_s.arg(port) << int(Download::Refused)
                                 << S::download_err_refused() << qint64(0);
    }

    void transfersAreBounded()
    {
        QFETCH(QString, address);
        QFETCH(int, error);
        QFETCH(QString, message);
        QFETCH(qint64, receivedAtMost);
        QTemporaryDir folder;
        QElapsedTimer timer;
        timer.start();
        Download download(m_nam.get(QNetworkRequest(QUrl(address))), folder.path(), {kLimit, kStallMs});
        QSignalSpy finished(&download, &Download::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(int(download.error()), error);
        QCOMPARE(download.message(), message);
        QVERIFY2(download.received() <= receivedAtMost, qPrintable(QString::number(download.received())));
        QVERIFY(timer.elapsed() < 5000);
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        if (error == Download::NoError) {
            QCOMPARE(files.size(), 1);
            QFile f(download.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray(100000, 'e'));
        } else {
            QCOMPARE(files, QStringList());
        }
    }

    // A folder that cannot hold the file is named, with the system's reason.
    void anUnwritableFolderIsNamed()
    {
        const QString folder = u"/dev/null/incoming"_s; // under a file: never a folder
        Download download(m_nam.get(QNetworkRequest(QUrl(url("/exam.ulk")))), folder, {kLimit, kStallMs});
        QSignalSpy finished(&download, &Download::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(download.error(), Download::WriteFailed);
        QCOMPARE(download.message(), S::import_err_copy(folder, qt_error_string(ENOTDIR)));
    }

    void stallLimitIsThirtySecondsByDefault()
    {
        QCOMPARE(Download::Limits().stallMs, 30000);
        Download download(m_nam.get(QNetworkRequest(QUrl(url("/silent")))), QDir::tempPath(), {kLimit});
        download.cancel();
        QCOMPARE(download.message(), QString());
    }

    // Pictures are bounded the same way: an endless or stalled picture leaves no file.
    void badPicturesLeaveNoFile_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("endless") << url("/endless");
        QTest::newRow("stalls") << url("/stalls");
    }

    void badPicturesLeaveNoFile()
    {
        QFETCH(QString, address);
        QTemporaryDir profile;
        DeploymentSettings s;
        Global::configure(s, profile.path());
        ImageFetcher fetcher;
        fetcher.setLimits(kLimit, kStallMs);
        QSignalSpy finished(&fetcher, &ImageFetcher::finished);
        const QString target = Global::imageDirectory() + u"/CODE/fig.jpg"_s;
        fetcher.fetch(QUrl(address), target);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(filesUnder(profile.path()), QStringList());
        QCOMPARE(ImageFetcher::kMaxPictureBytes, 16 * 1024 * 1024);
    }

    // The body goes to the disk as it comes: a transfer of 96 MB leaves the process's peak
    // memory about where it was (measured in a child process, loosely).
    void memoryStaysBounded()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizer's allocator keeps freed memory: no measure of the process's memory here");
#endif
        QTemporaryDir folder;
        const qint64 limit = 96 * 1024 * 1024;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--fetch"_s, url("/endless"), folder.path(), QString::number(limit)});
        QVERIFY(child.waitForStarted());
        QElapsedTimer timer;
        timer.start();
        // The server lives in this process: keep serving while the child downloads.
        while (child.state() != QProcess::NotRunning && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCOMPARE(child.exitCode(), 0);
        QMap<QString, qint64> out;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
            if (line.contains('='))
                out.insert(QString::fromLatin1(line.left(line.indexOf('='))), line.mid(line.indexOf('=') + 1).toLongLong());
        qInfo() << "peak growth" << out.value(u"growthKb"_s) << "kB, temporary file half-way" << out.value(u"halfWay"_s);
        QCOMPARE(out.value(u"error"_s), qint64(Download::TooLarge));
        // On disk: the file held a good part of the body while it came.
        QVERIFY2(out.value(u"halfWay"_s) > limit / 3, qPrintable(QString::number(out.value(u"halfWay"_s))));
        QCOMPARE(out.value(u"left"_s), 0); // and gone once refused
        QVERIFY2(out.value(u"growthKb"_s) < 48 * 1024, qPrintable(QString::number(out.value(u"growthKb"_s))));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--fetch") == 0)
        return fetchInChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toLongLong());
    TstDownload tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_download.moc"
