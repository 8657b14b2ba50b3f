/*
 * Runs the built program as a child process with no display and with its configuration folders
 * moved into a temporary folder. It then checks the exit status, exit code and output: the version
 * and help answers, the settings lookup order that help prints, the failure without a display, a
 * clean exit soon after a first start on the offscreen platform, and which libraries the loader
 * brought in before the first-frame line.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The program's command-line answers, as a user gets them on a terminal without a window system.
class TstCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // One run's result. When the process does not finish in time, the defaults remain: a crash
    // exit with code -1, so every check on them fails.
    struct Run
    {
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QByteArray out;
        QByteArray err;
    };

    Run velmora(const QStringList &args, const QStringList &extraEnv = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With these gone, the program finds no display unless a test passes QT_QPA_PLATFORM back
        // in through extraEnv.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        for (const QString &pair : extraEnv)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        // These are set after extraEnv, so they win over it; help prints these folders, which
        // helpListsTheSettingsLookupOrder checks.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home-config")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_dir.filePath(QStringLiteral("site-config")));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELMORA_BIN_DIR "/velmora"), args);
        Run r;
        if (!p.waitForFinished(30000))
            return r;
        r.exitCode = p.exitCode();
        r.status = p.exitStatus();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

private Q_SLOTS:
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray version = "Velmora " VELMORA_VERSION "\n";
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << version;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QByteArray("--profile <DIR>");
        // Help must answer even after an option that takes a value.
        QTest::newRow("-h after other options") << QStringList{QStringLiteral("--profile"), QStringLiteral("x"), QStringLiteral("-h")}
                                                << QByteArray("--settings <FILE>");
        // Help must also answer beside a Qt platform option, still with no display.
        QTest::newRow("--help beside a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help")}
                                                    << QByteArray("--settings <FILE>");
        QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")} << QByteArray("--settings <FILE>");
    }
    void answersWithoutADisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expected);
        const Run r = velmora(args);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.out.contains(expected), r.out.constData());
    }

    // A first start ends cleanly however soon the window goes: the library being made from its
    // template, and what follows it on a worker, finish before the program's statics go. (=2
    // ends the program just after the first frame has let the library's opening begin.)
    void anEarlyEndOfAFirstStartIsClean()
    {
        // Five runs, each with a fresh profile, so the first-start path is taken every time.
        for (int i = 0; i < 5; ++i) {
            QTemporaryDir profile;
            const Run r = velmora(
                {QStringLiteral("--profile"), profile.path()},
                {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("VELMORA_EXIT_AT_FIRST_FRAME=2")});
            QCOMPARE(r.status, QProcess::NormalExit);
            QVERIFY2(r.exitCode == 0, r.err.constData());
            QVERIFY2(r.out.contains("first-frame peak-kb="), r.out.constData());
            // Standard error must carry the log line for the copy.
            QVERIFY2(r.err.contains("copy  db"), r.err.constData());
            // The first start must leave a non-empty database file in the profile and set firstRun
            // in its preferences.
            QVERIFY(QFileInfo(QDir(profile.path()).filePath(QStringLiteral("ulksimulator.db"))).size() > 0);
            QCOMPARE(QSettings(QDir(profile.path()).filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat)
                         .value(QStringLiteral("firstRun"))
                         .toBool(),
                     true);
        }
    }

    // What the first frame waits for: none of the libraries only exams and banks need, not the
    // database's (the library opens after the frame), nor any picture-format plugin (the splash
    // reads its logo itself).
    void theFirstFrameLoadsNeitherTheCipherTheDatabaseNorPicturePlugins()
    {
        QTemporaryDir profile;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELMORA_EXIT_AT_FIRST_FRAME"), QStringLiteral("1"));
        // LD_DEBUG=files makes the glibc loader trace each library it loads and initialises.
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels); // the loader's lines and ours, in order
        p.start(QStringLiteral(VELMORA_BIN_DIR "/velmora"), {QStringLiteral("--profile"), profile.path()});
        QVERIFY(p.waitForFinished(30000));
        const QByteArray all = p.readAll();
        const qsizetype frame = all.indexOf("first-frame peak-kb=");
        // On failure, the last 2000 bytes of output are shown.
        QVERIFY2(frame > 0, all.right(2000).constData());
        const QByteArray before = all.left(frame);
        // Without the loader's trace the absence checks below would pass on nothing, so the trace
        // must be present first.
        QVERIFY2(before.contains("calling init: ") && before.contains("libQt6Quick.so"), "no loader trace");
        // Only the output before the first-frame line counts; these libraries may load later.
        for (const char *late : {"libcrypto.so", "libzip.so", "libsqlite3.so", "libQt6Svg.so", "/imageformats/"})
            QVERIFY2(!before.contains(late), late);
    }

    void withoutADisplayTheWindowCannotOpenAndSaysWhy()
    {
        // No platform is set here, so the window cannot open; exit code 1 and a reason on standard
        // error are expected.
        const Run r = velmora({QStringLiteral("--profile"), m_dir.filePath(QStringLiteral("profile"))});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("no display"), r.err.constData());
    }

    void helpListsTheSettingsLookupOrder()
    {
        const Run r = velmora({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        // The expected order is the option, the variable, the user folder, the site folder, then
        // the file beside the program.
        const QList<QByteArray> places{
            "--settings FILE", "$VELMORA_SETTINGS",
            QDir(m_dir.filePath(QStringLiteral("home-config"))).filePath(QStringLiteral("Velmora/velmora.ini")).toUtf8(),
            QDir(m_dir.filePath(QStringLiteral("site-config"))).filePath(QStringLiteral("Velmora/velmora.ini")).toUtf8(),
            QByteArray(VELMORA_BIN_DIR "/velmora.ini"),
        };
        qsizetype from = 0;
        for (const QByteArray &place : places) {
            const qsizetype at = r.out.indexOf(place, from);
            QVERIFY2(at >= 0, QByteArray(place + " missing or out of order in:\n" + r.out).constData());
            // Searching on from just past each match makes the list's order part of the check.
            from = at + place.size();
        }
    }
};

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
