/*
 * Checks where DeploymentSettings::find takes its settings from, using one temporary folder as the
 * whole world. Before each test, init empties that folder and points the XDG variables into it, so
 * the user's and the system's folders are subfolders the test controls. Each file written holds an
 * AesKey equal to the name of its place, so the key read back tells which place won. The
 * missing-file rows and the help-text test use the same paths, so the order in the problem
 * message, the help text and the search itself can be compared.
 */
#include "app/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the settings file is looked for: the user's and the system's XDG configuration
// folders, the program's folder, and the two explicit choices that override them.
class TstDeploymentSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Maps a place name to its file under the temporary folder. The user's and system paths sit
    // under "home", "etc1" and "etc2", which init names as XDG_CONFIG_HOME and XDG_CONFIG_DIRS,
    // and "program" sits under "bin", which every test passes as the program's folder.
    QString place(const QString &name) const
    {
        static const QHash<QString, QString> files = {
            {QStringLiteral("option"), QStringLiteral("chosen.ini")},
            {QStringLiteral("env"), QStringLiteral("from-env.ini")},
            {QStringLiteral("user"), QStringLiteral("home/Velmora/velmora.ini")},
            {QStringLiteral("system1"), QStringLiteral("etc1/Velmora/velmora.ini")},
            {QStringLiteral("system2"), QStringLiteral("etc2/Velmora/velmora.ini")},
            {QStringLiteral("program"), QStringLiteral("bin/velmora.ini")},
        };
        return m_dir.filePath(files.value(name));
    }

    // Creates the parent folders, then writes a one-key file. For example, write("system2") leaves
    // etc2/Velmora/velmora.ini holding AesKey=system2. A failed QVERIFY here returns from this
    // helper only, but QTest still records the failure.
    void write(const QString &name)
    {
        const QString file = place(name);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Deployment]\nAesKey=" + name.toUtf8() + "\n");
    }

private Q_SLOTS:
    // Runs before every data row. Removing and recreating the whole tree keeps a file from an
    // earlier row from winning a later one.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
        // A colon-separated list with etc1 first, which is why the "system1" row expects etc1 to
        // be read before etc2.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_dir.filePath(QStringLiteral("etc1")) + QLatin1Char(':')
                                                     + m_dir.filePath(QStringLiteral("etc2"))));
        // Only rows that ask for the variable set it again, so an earlier row's value never
        // reaches a later one.
        qunsetenv("VELMORA_SETTINGS");
    }

    void cleanupTestCase() { qunsetenv("VELMORA_SETTINGS"); }

    // Each row drops places from the front of the list. all.mid(3), for example, leaves system1,
    // system2 and program, so system1 must win. In the $VELMORA_SETTINGS row the option file still
    // exists but is not passed, which shows that a file lying on disk is not chosen by itself.
    void firstPlaceThatHasTheFileWins_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("env");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("read");
        const QStringList all{QStringLiteral("option"), QStringLiteral("env"), QStringLiteral("user"),
                              QStringLiteral("system1"), QStringLiteral("system2"), QStringLiteral("program")};
        QTest::newRow("--settings first") << true << true << all << "option";
        QTest::newRow("then $VELMORA_SETTINGS") << false << true << all << "env";
        QTest::newRow("then the user's folder") << false << false << all << "user";
        QTest::newRow("then the system's folders in order") << false << false << all.mid(3) << "system1";
        QTest::newRow("second system folder") << false << false << all.mid(4) << "system2";
        QTest::newRow("last beside the program") << false << false << all.mid(5) << "program";
    }
    void firstPlaceThatHasTheFileWins()
    {
        QFETCH(bool, option);
        QFETCH(bool, env);
        QFETCH(QStringList, present);
        QFETCH(QString, read);
        for (const QString &name : present)
            write(name);
        if (env)
            qputenv("VELMORA_SETTINGS", QFile::encodeName(place(QStringLiteral("env"))));
        // An empty QString stands for no --settings choice.
        const DeploymentSettings s = DeploymentSettings::find(option ? place(QStringLiteral("option")) : QString(),
                                                              m_dir.filePath(QStringLiteral("bin")));
        QVERIFY2(s.problem.isEmpty(), qPrintable(s.problem));
        QCOMPARE(s.AesKey, read);
        // The path must be the winner's own file, not just any file with the right key.
        QCOMPARE(s.path, place(read));
    }

    // "named" holds what the problem text must mention. Entries starting with '-' or '$' are
    // matched as written, and the others are matched through place().
    void aMissingFileSaysWhereItLooked_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("env");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("--settings is not replaced by another file") << true << false << QStringList{QStringLiteral("option"), QStringLiteral("--settings")};
        QTest::newRow("nor is $VELMORA_SETTINGS") << false << true << QStringList{QStringLiteral("env"), QStringLiteral("$VELMORA_SETTINGS")};
        QTest::newRow("every usual place") << false << false
            << QStringList{QStringLiteral("user"), QStringLiteral("system1"), QStringLiteral("system2"), QStringLiteral("program")};
    }
    // The explicit file itself is never written in any row, so the explicit choice always points
    // at a missing file.
    void aMissingFileSaysWhereItLooked()
    {
        QFETCH(bool, option);
        QFETCH(bool, env);
        QFETCH(QStringList, named);
        // The usual places hold a file, but an explicit choice that is missing must not fall back to it.
        if (option || env)
            write(QStringLiteral("user"));
        if (env)
            qputenv("VELMORA_SETTINGS", QFile::encodeName(place(QStringLiteral("env"))));
        const DeploymentSettings s = DeploymentSettings::find(option ? place(QStringLiteral("option")) : QString(),
                                                              m_dir.filePath(QStringLiteral("bin")));
        QVERIFY(s.AesKey.isEmpty());
        QVERIFY(s.path.isEmpty());
        QVERIFY(s.problem.startsWith(QLatin1String("settings file not found")));
        for (const QString &n : named)
            QVERIFY2(s.problem.contains(n.startsWith(QLatin1Char('-')) || n.startsWith(QLatin1Char('$')) ? n : place(n)),
                     qPrintable(s.problem));
    }

    // The text is split on newlines, so exactly six pieces also means there is no trailing
    // newline. A trailing newline would add an empty seventh piece. Each line is trimmed, so
    // indentation is free.
    void helpListsTheOrder()
    {
        const QString text = DeploymentSettings::lookupOrderText(m_dir.filePath(QStringLiteral("bin")));
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QStringList expected{QStringLiteral("--settings FILE"), QStringLiteral("$VELMORA_SETTINGS"),
                                   place(QStringLiteral("user")), place(QStringLiteral("system1")),
                                   place(QStringLiteral("system2")), place(QStringLiteral("program"))};
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i).trimmed(), expected.at(i));
    }
};

// Runs the tests with a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TstDeploymentSettings)
#include "tst_deploymentsettings.moc"
