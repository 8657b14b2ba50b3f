/*
 * Tests the account provider over loopback HTTP. One in-process ProviderServer, rooted in a
 * temporary folder, is opened and started once for the whole test case, so what one test function
 * leaves in its store is still there for the next. A helper sends each raw request and pumps the
 * event loop until the server closes the connection, then splits the reply into status, head and
 * body. Tokens are built the way the server reads them: the password in base64, encrypted with the
 * shared access token for sign-in, left plain for registration, and always percent-encoded.
 */
#include "HttpListener.h"
#include "PasswordHash.h"
#include "ProviderServer.h"

#include "exam/EncryptUtils.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The key handed to the server at start and used by tokenOf to encrypt sign-in tokens; commandLine
// writes the same value into the program's settings file so both sides agree.
const QByteArray kAccessToken = "TokenKey-0123456789abcdef-TOKEN!";

// A parsed reply; status stays 0 and head and body stay empty when no blank line ending the head
// ever arrived (the deadline passed or the connection was cut).
struct Answer
{
    int status = 0;
    QByteArray head;
    QByteArray body;
};

/// Sends one raw request and waits for the whole answer without blocking the event loop,
/// so an in-process server can answer.
Answer request(quint16 port, const QByteArray &method, const QByteArray &target)
{
    QTcpSocket socket;
    // Connecting is asynchronous, so the request is written only once the connected signal fires.
    socket.connectToHost(QHostAddress::LocalHost, port);
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::connected, [&]() {
        // "Connection: close" makes the server close after answering, and that close is what ends
        // the wait loop below.
        socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&]() { received += socket.readAll(); });
    // Bounds the wait to ten seconds, so a server that never closes cannot hang the test.
    QDeadlineTimer deadline(10000);
    while (socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Picks up bytes that arrived together with the disconnect, after the last readyRead.
    received += socket.readAll();
    Answer a;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return a;
    a.head = received.left(end);
    a.body = received.mid(end + 4);
    // The second space-separated field of the status line, e.g. "HTTP/1.1 401 Unauthorized" gives
    // 401; a malformed line gives 0.
    a.status = a.head.split(' ').value(1).toInt();
    return a;
}

// Percent-encoding keeps '+', '/' and '=' (from base64, or in "ann+x") from being read as spaces
// or separators, e.g. '+' travels as "%2B".
QByteArray enc(const QString &s) { return QUrl::toPercentEncoding(s); }

QByteArray tokenOf(const QString &password)
{
    // value() takes it for granted that encryption succeeds for these inputs.
    return enc(QString::fromLatin1(EncryptUtils::encrypt(kAccessToken, password.toUtf8().toBase64()).value()));
}

QByteArray plainOf(const QString &password) { return enc(QString::fromLatin1(password.toUtf8().toBase64())); }

} // namespace

class TstProvider : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<ProviderServer> m_server;
    quint16 m_port = 0;

    Answer post(const QByteArray &target) { return request(m_port, "POST", target); }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<ProviderServer>(m_root.path(), kAccessToken);
        // The store must be opened before start; start gives the listening port, and 0 means it
        // failed.
        QVERIFY(m_server->open());
        m_port = m_server->start();
        QVERIFY(m_port);
    }

    void accountLife()
    {
        const QString email = QStringLiteral("ann+x@velmora.test");
        const QByteArray e = enc(email);
        // Targets begin with "//"; the single-slash form further down checks that the same route
        // answers.
        QCOMPARE(post("//hasuser?email=" + e).body, QByteArray("false"));

        // Registration takes the plain token and answers like a sign-in, with a session cookie.
        Answer a = post("//register?email=" + e + "&name=" + enc(QStringLiteral("Ann \u738b")) + "&token=" + plainOf(QStringLiteral("first+/=1")));
        QCOMPARE(a.status, 200);
        QVERIFY(a.head.contains("Content-Type: application/json"));
        QVERIFY(a.head.contains("Set-Cookie: velmora_session="));
        const QJsonObject user = QJsonDocument::fromJson(a.body).object();
        QCOMPARE(user.value(QStringLiteral("email")).toString(), email);
        QCOMPARE(user.value(QStringLiteral("name")).toString(), QStringLiteral("Ann \u738b"));
        // The count arrives as the string "0", not a number; the key is matched as spelled.
        QCOMPARE(user.value(QStringLiteral("total_exmas")).toString(), QStringLiteral("0"));
        QVERIFY(DateTime::fromText(user.value(QStringLiteral("createtime")).toString()));
        QVERIFY(DateTime::fromText(user.value(QStringLiteral("lastLogin")).toString()));
        QCOMPARE(post("/hasuser?email=" + e).body, QByteArray("true"));
        // Email lookup ignores case.
        QCOMPARE(post("//hasuser?email=" + enc(QStringLiteral("ANN+X@velmora.test"))).body, QByteArray("true"));
        // A second registration of an email already taken is refused.
        QCOMPARE(post("//register?email=" + e + "&name=&token=" + plainOf(QStringLiteral("other123"))).status, 400);

        // Sign-in takes the encrypted token.
        a = post("//login?email=" + e + "&token=" + tokenOf(QStringLiteral("first+/=1")));
        QCOMPARE(a.status, 200);
        QVERIFY(a.head.contains("Set-Cookie: velmora_session="));
        // A wrong password and an unknown email both give 401, while a token that is not an
        // encrypted one, cannot be decoded ("%%") or is missing gives 400.
        QCOMPARE(post("//login?email=" + e + "&token=" + tokenOf(QStringLiteral("first+/=2"))).status, 401);
        QCOMPARE(post("//login?email=" + enc(QStringLiteral("nobody@velmora.test")) + "&token=" + tokenOf(QStringLiteral("first+/=1"))).status, 401);
        QCOMPARE(post("//login?email=" + e + "&token=" + plainOf(QStringLiteral("first+/=1"))).status, 400);
        QCOMPARE(post("//login?email=" + e + "&token=%25%25").status, 400);
        QCOMPARE(post("//login?email=" + e).status, 400);

        // The new password is sent as an encrypted token; afterwards only it signs in.
        a = post("//modifypwd?email=" + e + "&token=" + tokenOf(QStringLiteral("second22")));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body, QByteArray("true"));
        QCOMPARE(post("//login?email=" + e + "&token=" + tokenOf(QStringLiteral("first+/=1"))).status, 401);
        QCOMPARE(post("//login?email=" + e + "&token=" + tokenOf(QStringLiteral("second22"))).status, 200);

        // A reset writes the new password to the outbox, and only there.
        QCOMPARE(post("//resetpwd?em=" + enc(QStringLiteral("nobody@velmora.test"))).status, 400);
        a = post("//resetpwd?em=" + e);
        QCOMPARE(a.status, 200);
        const QStringList mails = QDir(m_server->outboxDir()).entryList(QDir::Files);
        QCOMPARE(mails.size(), 1);
        QFile mail(QDir(m_server->outboxDir()).filePath(mails.first()));
        QVERIFY(mail.open(QIODevice::ReadOnly));
        const QByteArray text = mail.readAll();
        QVERIFY(text.contains(QByteArray(QByteArray("To: ") + email.toUtf8())));
        // The mailed password is taken as 8 to 16 letters and digits and must sign in.
        const auto m = QRegularExpression(QStringLiteral("password is: ([A-Za-z0-9]{8,16})")).match(QString::fromUtf8(text));
        QVERIFY(m.hasMatch());
        QCOMPARE(post("//login?email=" + e + "&token=" + tokenOf(m.captured(1))).status, 200);

        // Deletion requires the current password, and the reset has replaced "second22".
        QCOMPARE(post("//deleteaccount?email=" + e + "&token=" + tokenOf(QStringLiteral("second22"))).status, 401);
        a = post("//deleteaccount?email=" + e + "&token=" + tokenOf(m.captured(1)));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body, QByteArray("true"));
        QCOMPARE(post("//hasuser?email=" + e).body, QByteArray("false"));
        QCOMPARE(post("//login?email=" + e + "&token=" + tokenOf(m.captured(1))).status, 401);
    }

    void passwordsAreStoredHashed()
    {
        // Added straight through the server object, so the database file can be searched for the
        // password in both plain and base64 form.
        QVERIFY(m_server->addOrUpdateUser(QStringLiteral("hash@velmora.test"), QStringLiteral("Plain7Secret"), QStringLiteral("H")));
        QFile db(QDir(m_root.path()).filePath(QStringLiteral("accounts.db")));
        QVERIFY(db.open(QIODevice::ReadOnly));
        const QByteArray bytes = db.readAll();
        QVERIFY(!bytes.contains("Plain7Secret"));
        QVERIFY(!bytes.contains(QByteArray("Plain7Secret").toBase64()));
        QVERIFY(m_server->accounts().verify(QStringLiteral("hash@velmora.test"), QStringLiteral("Plain7Secret")));
        QVERIFY(!m_server->accounts().verify(QStringLiteral("hash@velmora.test"), QStringLiteral("plain7secret")));
        // Two hashes of the same password must differ in salt and hash, and use at least 100000
        // iterations.
        const auto a = PasswordHash::make(QStringLiteral("x"));
        const auto b = PasswordHash::make(QStringLiteral("x"));
        QVERIFY(a.salt != b.salt && a.hash != b.hash);
        QVERIFY(a.iterations >= 100000);
    }

    void unknownRoutesAndMethods()
    {
        QCOMPARE(post("//nothing").status, 404);
        // A known route asked with GET is a wrong method (405), not an unknown route.
        QCOMPARE(request(m_port, "GET", "//login?email=a").status, 405);
        // A target with a space in it breaks the request line and gets 400.
        QCOMPARE(request(m_port, "POST", "bad target").status, 400);
    }

    // The program: --add-user, then one "listening" line on stdout for a free loopback port.
    // A client that sends half a request, or keeps a connection open unused, is let go.
    void idleConnectionsAreClosed_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("answered");
        // Without the blank line the head never ends, so no reply comes before the idle close.
        QTest::newRow("half a request") << QByteArray("GET /imgs/x.jpg HTTP/1.1\r\nHost: 127.0.0.1\r\n") << false;
        // A complete request is answered, and the connection it keeps open is closed once idle.
        QTest::newRow("kept alive, unused") << QByteArray("GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << true;
        QTest::newRow("nothing") << QByteArray() << false;
    }

    void idleConnectionsAreClosed()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, answered);
        // Checks the default, then shortens it so the test waits 300 ms rather than 5 s.
        QCOMPARE(HttpListener::kIdleMs, 5000);
        HttpListener listener([](const HttpRequest &) { return HttpReply::text(200, "ok"); });
        listener.setIdleTimeout(300);
        const quint16 port = listener.listen();
        QVERIFY(port);
        QTcpSocket socket;
        QByteArray received;
        QObject::connect(&socket, &QTcpSocket::readyRead, [&]() { received += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(socket.waitForConnected(5000));
        socket.write(sent);
        QElapsedTimer timer;
        timer.start();
        QDeadlineTimer deadline(5000);
        while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        // At least 250 ms must pass: the close came from the idle timer, not at once, with 50 ms
        // of slack for timer granularity.
        QVERIFY2(timer.elapsed() >= 250, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(received.startsWith("HTTP/1.1 200"), answered);
    }

    void commandLine()
    {
        const QString program = QStringLiteral(VELMORA_BIN_DIR "/velmora-provider");
        // Skipped rather than failed when the binary is missing from the build folder.
        if (!QFile::exists(program))
            QSKIP("velmora-provider is not built");
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("s.ini"));
        QFile f(settings);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Deployment]\nAccessToken=" + kAccessToken + "\n");
        f.close();
        const QStringList base{QStringLiteral("--settings"), settings, QStringLiteral("--root"), dir.filePath(QStringLiteral("root"))};
        // --add-user stores the account and exits 0 before any server runs.
        QCOMPARE(QProcess::execute(program, base + QStringList{QStringLiteral("--add-user"), QStringLiteral("demo@velmora.test"),
                                                               QStringLiteral("Demo1234"), QStringLiteral("Demo")}), 0);

        QProcess server;
        server.start(program, base);
        // The first line the program prints announces the port it took; the pattern demands
        // exactly that line.
        QVERIFY(server.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(server.readLine());
        const auto m = QRegularExpression(QStringLiteral("^listening http://127\\.0\\.0\\.1:(\\d+)/\n$")).match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const quint16 port = m.captured(1).toUShort();
        QVERIFY(port != 0);
        // "%40" is the encoded '@'.
        QCOMPARE(request(port, "POST", "//hasuser?email=demo%40velmora.test").body, QByteArray("true"));
        QCOMPARE(request(port, "POST", "//login?email=demo%40velmora.test&token=" + tokenOf(QStringLiteral("Demo1234"))).status, 200);
        // The server runs until killed; waiting afterwards reaps the process.
        server.kill();
        server.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TstProvider)
#include "tst_provider.moc"
