/*
 * Tests the user profile layer: DateTime text parsing and writing at microsecond precision, User
 * JSON reading and signed-in rules, the seven-day SignInRule, and how Global prepares and stores
 * its profile in a directory. startWith resets Global and configures it with default deployment
 * settings on a given directory. Global::init then creates the data directories, loads any saved
 * profile and schedules the first-run flag write. waitForFirstRunFlag waits for that write, and
 * FirstFrame can hold it back until release.
 */
#include "app/DateTime.h"
#include "app/FirstFrame.h"
#include "app/Global.h"
#include "app/SignInRule.h"
#include "app/User.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TstUserProfile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Dereferences the parse result unchecked, so it is only used with literals known to parse.
    static DateTime local(const char *text) { return *DateTime::fromText(QString::fromLatin1(text)); }

    // Resetting before configuring means each start reads the directory afresh, as a new program
    // run would.
    void startWith(const QString &profileDir)
    {
        Global::reset();
        Global::configure(DeploymentSettings(), profileDir);
    }

private Q_SLOTS:
    // A test that fails while holding the first frame would hold it for every later one.
    void cleanup() { FirstFrame::release(); }
    // The written form uses a space instead of "T" and pads the fraction to three digits, keeping
    // six when six are given. Zoned times are written in UTC with "Z", e.g. 10:07 at +01:00
    // becomes 09:07Z.
    void dateTimeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("milliseconds") << QStringLiteral("2023-03-05 09:07:00.123") << QStringLiteral("2023-03-05 09:07:00.123");
        QTest::newRow("microseconds") << QStringLiteral("2023-03-05 09:07:00.123456") << QStringLiteral("2023-03-05 09:07:00.123456");
        QTest::newRow("T and no fraction") << QStringLiteral("2023-03-05T09:07:00") << QStringLiteral("2023-03-05 09:07:00.000");
        QTest::newRow("one fraction digit") << QStringLiteral("2023-03-05 09:07:00.5") << QStringLiteral("2023-03-05 09:07:00.500");
        QTest::newRow("UTC") << QStringLiteral("2023-03-05T09:07:00.000001Z") << QStringLiteral("2023-03-05 09:07:00.000001Z");
        QTest::newRow("offset becomes UTC") << QStringLiteral("2023-03-05T10:07:00+01:00") << QStringLiteral("2023-03-05 09:07:00.000Z");
        // 1678007220000 ms is 1678007220 s after the epoch, which is 2023-03-05 09:07:00 UTC.
        QTest::newRow("milliseconds form") << QStringLiteral("/Date(1678007220000)/") << QStringLiteral("2023-03-05 09:07:00.000Z");
    }
    void dateTimeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto d = DateTime::fromText(text);
        QVERIFY(d);
        QCOMPARE(d->toText(), written);
        // Parsing the written text again gives the same instant, so nothing is lost in writing.
        QCOMPARE(DateTime::fromText(d->toText())->usecs, d->usecs);
    }

    void badDateTexts()
    {
        // Empty text, "null", words, month 13, 30 February and a non-numeric /Date()/ are all
        // rejected.
        for (const char *bad : {"", "null", "yesterday", "2023-13-01 00:00:00", "2023-02-30", "/Date(abc)/"})
            QVERIFY2(!DateTime::fromText(QString::fromLatin1(bad)), bad);
    }

    void userRoundTripKeepsEverythingToTheMicrosecond()
    {
        User u;
        u.name = QStringLiteral("Ada");
        u.email = QStringLiteral("ada@example.org");
        u.login = u.email;
        u.token = QStringLiteral("tok+/=");
        u.createtime = local("2020-01-02 03:04:05.678901");
        u.total_exmas = 12;
        u.lastLogin = local("2026-12-01 10:00:00.000001");
        const QByteArray json = u.toJson();
        // Keys come in a fixed order and total_exmas is written as text, "12"; only this prefix is
        // checked, since lastLogin's text follows.
        QVERIFY(json.startsWith("{\"name\":\"Ada\",\"email\":\"ada@example.org\",\"login\":\"ada@example.org\",\"token\":\"tok+/=\","
                                "\"createtime\":\"2020-01-02 03:04:05.678901\",\"total_exmas\":\"12\",\"lastLogin\":"));
        const auto back = User::fromJsonText(json);
        QVERIFY(back.ok());
        QCOMPARE(back->name, u.name);
        // login is compared with the email because both were set to it.
        QCOMPARE(back->login, u.email);
        QCOMPARE(back->token, u.token);
        QCOMPARE(back->total_exmas, u.total_exmas);
        QCOMPARE(back->createtime->usecs, u.createtime->usecs);
        QCOMPARE(back->lastLogin->usecs, u.lastLogin->usecs);
    }

    void userReadingRules_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("total"); // -1: absent
        QTest::addColumn<bool>("signedIn");
        const QByteArray dates = "\"createtime\":\"2020-01-01 00:00:00.000\",\"lastLogin\":\"2020-01-02 00:00:00.000\"";
        // The dates are present in most rows because a missing or unreadable date fails the whole
        // read.
        QTest::newRow("total as text") << "{\"email\":\"a@b.cd\",\"total_exmas\":\"7\"," + dates + "}" << true << qint64(7) << true;
        QTest::newRow("total not a number") << "{\"email\":\"a@b.cd\",\"total_exmas\":\"many\"," + dates + "}" << true << qint64(-1) << true;
        // The text "null" leaves the total empty, and without an email the user is signed out.
        QTest::newRow("total written as null text") << "{\"total_exmas\":\"null\"," + dates + "}" << true << qint64(-1) << false;
        // A missing total key reads as 0, while text that is not a number leaves it empty, read as
        // -1 here.
        QTest::newRow("total absent") << "{\"email\":\"a@b.cd\"," + dates + "}" << true << qint64(0) << true;
        // A numeric total fails the read, matching the client's refusal of such answers.
        QTest::newRow("total as number fails") << "{\"total_exmas\":7," + dates + "}" << false << qint64(0) << false;
        QTest::newRow("no email, not signed in") << "{\"name\":\"x\"," + dates + "}" << true << qint64(0) << false;
        QTest::newRow("createtime missing") << QByteArray("{\"lastLogin\":\"2020-01-02 00:00:00\"}") << false << qint64(0) << false;
        QTest::newRow("lastLogin not a date") << QByteArray("{\"createtime\":\"2020-01-02\",\"lastLogin\":\"soon\"}") << false << qint64(0) << false;
        // A field of the wrong JSON type fails the read as well.
        QTest::newRow("name as number") << "{\"name\":1," + dates + "}" << false << qint64(0) << false;
    }
    void userReadingRules()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(qint64, total);
        QFETCH(bool, signedIn);
        const auto u = User::fromJsonText(json);
        QCOMPARE(u.ok(), ok);
        if (!ok)
            return;
        // value_or(-1) tells an empty total from a present 0.
        QCOMPARE(u->total_exmas.value_or(-1), total);
        QCOMPARE(u->isSignedIn(), signedIn);
    }

    void signInValidForExactlySevenDays()
    {
        User u;
        u.login = QStringLiteral("a@b.cd");
        const DateTime last = local("2026-12-01 10:00:00.000");
        u.lastLogin = last;
        // The window includes its end: 7 * 86400 = 604800 seconds after the last login is still
        // valid, and one second more is not.
        QVERIFY(SignInRule::isValid(u, last.addSecs(6 * 86400)));
        QVERIFY(SignInRule::isValid(u, last.addSecs(7 * 86400)));
        QVERIFY(!SignInRule::isValid(u, last.addSecs(7 * 86400 + 1)));
        // With no last login, or with an empty login below, sign-in is never valid.
        u.lastLogin.reset();
        QVERIFY(!SignInRule::isValid(u, last));
        u.lastLogin = last;
        u.login = QString();
        QVERIFY(!SignInRule::isValid(u, last));
    }

    void firstRunPreparesDirectoriesOnce()
    {
        QTemporaryDir dir;
        startWith(dir.path());
        Global::init();
        // init creates the image directory under the data directory.
        QVERIFY(QDir(dir.filePath(QStringLiteral("ulkdata/imgs"))).exists());
        // The flag is written on a worker; once written, the file and the open store both hold it.
        Global::waitForFirstRunFlag();
        QCOMPARE(QSettings(dir.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("firstRun")).toBool(), true);
        QCOMPARE(Global::prefs().value(QStringLiteral("firstRun")).toBool(), true);
        // The open store's own later write keeps the flag.
        Global::saveProfile();
        QCOMPARE(QSettings(dir.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("firstRun")).toBool(), true);
        QVERIFY(!Global::user.isSignedIn());
        QCOMPARE(Global::imageDirectory(), dir.filePath(QStringLiteral("ulkdata/imgs")));
        QCOMPARE(Global::databasePath(), dir.filePath(QStringLiteral("ulksimulator.db")));

        // Preferences cleared, data directory kept: left unchanged, flag set again.
        QFile marker(dir.filePath(QStringLiteral("ulkdata/keep.ulk")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // With the preferences file gone, the next start counts as a first run again.
        QFile::remove(dir.filePath(QStringLiteral("preferences.ini")));
        startWith(dir.path());
        Global::init();
        QVERIFY(marker.exists());
        Global::waitForFirstRunFlag();
        QCOMPARE(Global::prefs().value(QStringLiteral("firstRun")).toBool(), true);
    }

    // Held for the program's first frame, the flag is written only once that is up; work asked
    // for after the release runs at once.
    void theFlagWaitsForTheFirstFrame()
    {
        QTemporaryDir dir;
        startWith(dir.path());
        // Held before init, so the flag write is queued behind the first frame.
        FirstFrame::hold();
        Global::init();
        QVERIFY(QDir(dir.filePath(QStringLiteral("ulkdata/imgs"))).exists());
        // Returns while the hold lasts, and the flag is still absent from the file.
        Global::waitForFirstRunFlag();
        QVERIFY(!QSettings(dir.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat)
                     .contains(QStringLiteral("firstRun")));
        QVERIFY(!FirstFrame::passed().isFinished());

        // Release runs the queued write and finishes the passed() future.
        FirstFrame::release();
        QVERIFY(FirstFrame::passed().isFinished());
        Global::waitForFirstRunFlag();
        QCOMPARE(QSettings(dir.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("firstRun")).toBool(), true);
        bool ran = false;
        // Once the first frame has passed, afterwards() runs the work at once, on this thread,
        // before returning.
        FirstFrame::afterwards([&ran]() { ran = true; });
        QVERIFY(ran);
    }

    void failedPreparationLeavesTheFlagUnset()
    {
        QTemporaryDir dir;
        // The data directory's place is taken by a file, so it cannot be made.
        QFile blocker(dir.filePath(QStringLiteral("ulkdata")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        startWith(dir.path());
        Global::init();
        // When preparation fails, the flag is never written.
        QVERIFY(!Global::prefs().contains(QStringLiteral("firstRun")));
    }

    void savedProfileCarriesNoTokenAndLoadsBack()
    {
        QTemporaryDir dir;
        startWith(dir.path());
        Global::init();
        Global::user.name = QStringLiteral("Ada");
        Global::user.email = Global::user.login = QStringLiteral("ada@example.org");
        Global::user.token = QStringLiteral("secret-token");
        Global::user.createtime = local("2020-01-01 00:00:00.000");
        Global::user.lastLogin = local("2026-12-10 08:00:00.250");
        Global::saveProfile();

        QFile ini(dir.filePath(QStringLiteral("preferences.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray stored = ini.readAll();
        // The profile is stored under the key "proflie", spelled as the code uses it.
        QVERIFY(stored.contains("proflie"));
        QVERIFY(!stored.contains("secret-token"));

        startWith(dir.path());
        Global::init();
        QVERIFY(Global::user.isSignedIn());
        QCOMPARE(Global::user.name, QStringLiteral("Ada"));
        QCOMPARE(Global::user.lastLogin->usecs, local("2026-12-10 08:00:00.250").usecs);
        // The profile loads back signed in, but the token was never stored, so it comes back
        // empty.
        QVERIFY(Global::user.token.isEmpty());
    }

    void unreadableProfileMeansSignedOut()
    {
        QTemporaryDir dir;
        startWith(dir.path());
        // Unparsable text under the profile key is written and flushed before init reads it.
        Global::prefs().setValue(QStringLiteral("proflie"), QStringLiteral("{not json"));
        Global::prefs().sync();
        // A stale login in memory shows that init replaces the user with a signed-out one rather
        // than keeping it.
        Global::user.login = QStringLiteral("stale@example.org");
        Global::init();
        QVERIFY(!Global::user.isSignedIn());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI objects.
QTEST_GUILESS_MAIN(TstUserProfile)
#include "tst_userprofile.moc"
