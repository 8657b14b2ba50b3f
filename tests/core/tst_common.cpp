// The shared checks and formatters: e-mail, password and address checks, option
// letters, elapsed times, English dates and the account token.
#include "app/Global.h"
#include "exam/EncryptUtils.h"
#include "net/AccountToken.h"
#include "text/Common.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class TestCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Accepted addresses are ASCII, with a non-empty user part and a domain of at least two dotted
    // labels. Nothing is trimmed, so a leading blank fails, and so do doubled dots, two at signs
    // and letters outside ASCII.
    void ckEmail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("underscore and hyphen, hyphenated domain") << "john_doe-x@my-domain.com" << true;
        QTest::newRow("dotted user, three labels") << "first.last@mail.example.org" << true;
        QTest::newRow("plus in user part") << "a+tag@x.io" << true;
        QTest::newRow("one-letter labels") << "a@b.c" << true;
        QTest::newRow("domain without a dot") << "user@localhost" << false;
        QTest::newRow("empty user part") << "@example.com" << false;
        QTest::newRow("blank in user part") << "jo hn@example.com" << false;
        QTest::newRow("two dots in a row") << "a..b@example.com" << false;
        QTest::newRow("empty domain label") << "a@example..com" << false;
        QTest::newRow("two at signs") << "a@b@example.com" << false;
        // The line break must fail, so the whole text has to match, not only the part before the
        // break.
        QTest::newRow("trailing line break") << "a@example.com\n" << false;
        QTest::newRow("leading blank") << " a@example.com" << false;
        QTest::newRow("letter outside ASCII") << "jürgen@example.de" << false;
        QTest::newRow("empty") << "" << false;
    }
    void ckEmail()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(Common::CkEmail(text), accepted);
    }

    // The accepted rows are 8 to 16 ASCII letters and digits with at least one of each. 7 and 17
    // characters fail, and so do all letters, all digits, blanks, symbols and a full-width digit,
    // which counts as a digit in Unicode but not here.
    void ckPwd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("four letters, four digits") << "abcd1234" << true;
        QTest::newRow("16 alternating") << "a1b2c3d4e5f6g7h8" << true;
        QTest::newRow("digits first, capitals") << "1234ABCD" << true;
        QTest::newRow("eight letters") << "abcdefgh" << false;
        QTest::newRow("eight digits") << "12345678" << false;
        QTest::newRow("six characters") << "abc123" << false;
        QTest::newRow("seven characters") << "abc1234" << false;
        QTest::newRow("17 characters") << "a1b2c3d4e5f6g7h8i" << false;
        QTest::newRow("20 characters") << "abcd1234abcd1234abcd" << false;
        QTest::newRow("blank inside") << "abcd 1234" << false;
        QTest::newRow("underscore at the end") << "abcd1234_" << false;
        QTest::newRow("symbol at the start") << "!abcd1234" << false;
        QTest::newRow("trailing line break") << "abcd1234\n" << false;
        QTest::newRow("letter outside ASCII") << "ábcd1234" << false;
        QTest::newRow("full-width digit") << "abcd123４" << false;
        QTest::newRow("empty") << "" << false;
    }
    void ckPwd()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(Common::CkPwd(text), accepted);
    }

    // The address check is loose on purpose (see Common.cpp); these rows pin down
    // exactly what it lets through.
    void ckUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https address") << "https://example.com/exam.ulk" << true;
        QTest::newRow("ftp") << "ftp://files" << true;
        QTest::newRow("any scheme") << "abc://q" << true;
        QTest::newRow("just ://") << "://" << true;
        QTest::newRow("numeric address and path") << "192.168.1.10/exams/a.ulk" << true;
        QTest::newRow("host and port") << "localhost:8080" << true;
        QTest::newRow("www host") << "www.example.com" << true;
        QTest::newRow("ww host") << "ww.example" << true;
        QTest::newRow("digits apart by one letter") << "1a2" << true;
        // Letters and dots alone do not pass. Of the rows without a scheme, digit, colon or slash,
        // only the ww and www hosts are accepted.
        QTest::newRow("letters only") << "example" << false;
        QTest::newRow("bare domain") << "example.com" << false;
        QTest::newRow("one w and a dot") << "w.com" << false;
        QTest::newRow("one class character") << "/" << false;
        QTest::newRow("empty") << "" << false;
    }
    void ckUrl()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(Common::CkURL(text), accepted);
    }

    // Positions 0 to 25 map to A to Z. Anything outside that range, down to the int limits, must
    // give a failed result with a message.
    void alphabet_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("letter");
        QTest::newRow("0") << 0 << "A";
        QTest::newRow("1") << 1 << "B";
        QTest::newRow("24") << 24 << "Y";
        QTest::newRow("25") << 25 << "Z";
        QTest::newRow("26") << 26 << "";
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("lowest int") << std::numeric_limits<int>::min() << "";
        QTest::newRow("highest int") << std::numeric_limits<int>::max() << "";
    }
    void alphabet()
    {
        QFETCH(int, position);
        QFETCH(QString, letter);
        const auto got = Common::getAlphabetBySort(position);
        // An empty letter marks a row that must fail.
        QCOMPARE(got.ok(), !letter.isEmpty());
        if (got)
            QCOMPARE(got.value(), letter);
        else
            QVERIFY(!got.error().isEmpty());
    }

    // Hours are not reduced to a day and widen past two digits: 90061 s is 25 h, 1 min and 1 s,
    // and 360000 s is exactly 100 h.
    void constructTime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00:00";
        QTest::newRow("59") << qint64(59) << "00:00:59";
        QTest::newRow("60") << qint64(60) << "00:01:00";
        QTest::newRow("3661") << qint64(3661) << "01:01:01";
        QTest::newRow("a day less a second") << qint64(86399) << "23:59:59";
        QTest::newRow("more than a day") << qint64(90061) << "25:01:01";
        QTest::newRow("one hundred hours") << qint64(360000) << "100:00:00";
        QTest::newRow("-1") << qint64(-1) << "0-1:59:59";
        QTest::newRow("-3600") << qint64(-3600) << "0-1:00:00";
        QTest::newRow("-36000") << qint64(-36000) << "0-10:00:00";
    }
    void constructTime()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(Common::ConstructTime(seconds), text);
    }

    // The format is the abbreviated English month, a two-digit day, a blank and a comma, the year,
    // three blanks and a 24-hour time. Seconds are dropped, which is why every input carries 42 of
    // them.
    void formatDatetimeEn_data()
    {
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("text");
        const auto at = [](int y, int mo, int d, int h, int mi) {
            // The inputs are local wall-clock times converted to epoch milliseconds, so the
            // formatter must render them back in local time for the expectations to hold in any
            // time zone.
            return QDateTime(QDate(y, mo, d), QTime(h, mi, 42), Qt::LocalTime);
        };
        QTest::newRow("the documented example") << at(2023, 3, 5, 9, 7) << "Mar 05 , 2023   09:07";
        QTest::newRow("January, one-digit day") << at(2024, 1, 1, 0, 0) << "Jan 01 , 2024   00:00";
        QTest::newRow("December, late evening") << at(1999, 12, 31, 23, 59) << "Dec 31 , 1999   23:59";
        QTest::newRow("two-digit day, afternoon") << at(2026, 7, 14, 15, 30) << "Jul 14 , 2026   15:30";
    }
    void formatDatetimeEn()
    {
        QFETCH(QDateTime, local);
        QFETCH(QString, text);
        QCOMPARE(Common::formatDatetimeEn(local.toMSecsSinceEpoch()), text);
    }

    // Even the qint64 extremes, far outside any real date, must still produce some text.
    void formatDatetimeEnTakesAnyInteger()
    {
        for (qint64 ms : {std::numeric_limits<qint64>::min(), qint64(-1), std::numeric_limits<qint64>::max()})
            QVERIFY(!Common::formatDatetimeEn(ms).isEmpty());
    }

    // Global::configure installs the exam key and the token key. The token must equal the text
    // encrypted directly under the 16-byte token key, not the exam key, and must decrypt back
    // under it.
    void encodeToken()
    {
        const QString tokenKey = QStringLiteral("tokenkey-16bytes");
        DeploymentSettings settings;
        settings.AesKey = QString::fromLatin1(ExamFixturesKey);
        settings.AccessToken = tokenKey;
        // The profile goes into a temporary directory, which is removed when the test ends.
        QTemporaryDir profile;
        Global::configure(settings, profile.path());

        const QString plain = QStringLiteral("cGFzc3dvcmQxMjM=");
        const auto token = AccountToken::EncodeToken(plain);
        QVERIFY2(token.ok(), qPrintable(token.error()));
        const auto expected = EncryptUtils::encrypt(tokenKey.toUtf8(), plain.toUtf8());
        QVERIFY(expected.ok());
        // Equality holds because the encryption has no random part: the same input and key always
        // give the same text.
        QCOMPARE(token.value(), QString::fromLatin1(expected.value()));
        const auto back = EncryptUtils::decrypt(tokenKey.toUtf8(), token.value().toLatin1());
        QVERIFY(back.ok());
        QCOMPARE(back.value(), plain.toUtf8());
    }

    void encodeTokenWithoutTokenKey()
    {
        // A valid exam key is in force; a token key of the wrong length must not
        // silently encrypt the token under it.
        DeploymentSettings settings;
        settings.AesKey = QString::fromLatin1(ExamFixturesKey);
        settings.AccessToken = QStringLiteral("fifteen-chars!!");
        QTemporaryDir profile;
        Global::configure(settings, profile.path());
        // initAes returning true confirms that the exam key is valid and in force before the token
        // is tried.
        QVERIFY(EncryptUtils::initAes(Global::AesKey()));

        const auto token = AccountToken::EncodeToken(QStringLiteral("abc"));
        QVERIFY(!token.ok());
        QVERIFY(!token.error().isEmpty());
    }

private:
    // 32 Latin-1 characters make 32 bytes, an AES-256 key, the same one the codec tests install.
    static constexpr const char *ExamFixturesKey = "0123456789abcdef0123456789ABCDEF";
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
