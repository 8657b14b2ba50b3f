/*
 * Tests the record types that map database rows and JSON: ExamList, ExamHistory and ExamSetting.
 * Each is read with fromMap, written with toMap and toJson, and checked for column order, for
 * absent values, and for type errors that name the failing column. ExamHistory also derives an
 * attempt kind, a score and a parsed setting. Its full_exam getter decodes an encoded exam through
 * a future, using its own key. The last two tests call Global::configure first, and then check
 * that the getter and token encoding leave EncryptUtils' current key as set.
 */
#include "ExamFixtures.h"
#include "app/Global.h"
#include "exam/EncryptUtils.h"
#include "exam/UlkHandle.h"
#include "net/AccountToken.h"
#include "store/ExamHistory.h"
#include "store/ExamList.h"
#include "store/ExamSetting.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TstRecords : public QObject
{
    Q_OBJECT

    static QVariantMap examListRow()
    {
        // Every ExamList column is present with a value of the type it is read as, including an
        // empty but present exam_version. A QVariantMap sorts its keys, so column order is checked
        // through toMap, not through this map.
        return {{QStringLiteral("id"), qint64(7)},
                {QStringLiteral("exam_code"), QStringLiteral("200-301")},
                {QStringLiteral("exam_filename"), QStringLiteral("/p/ulkdata/x.ulk")},
                {QStringLiteral("exam_imagepath"), QStringLiteral("/p/ulkdata/imgs/X")},
                {QStringLiteral("exam_import_date"), qint64(1700000000123)},
                {QStringLiteral("exam_title"), QStringLiteral("Netzwerk 网络")},
                {QStringLiteral("exam_uniquecode"), QStringLiteral("X")},
                {QStringLiteral("exam_version"), QStringLiteral("")},
                {QStringLiteral("full_exam"), QStringLiteral("QUJD")},
                {QStringLiteral("exam_length"), qint64(40)}};
    }

    static QVariantMap examHistoryRow()
    {
        // Each history column first gets a distinct integer, counting from 1 in column order. The
        // text columns are then overwritten with "v-" plus their name, so every value is unique
        // and misplaced columns show up.
        QVariantMap m;
        qint64 n = 1;
        for (const char *c : ExamHistory::columns)
            m.insert(QLatin1String(c), qint64(n++));
        for (const char *c : {"exam_code", "exam_filename", "exam_test_uniquecode", "exam_title", "exam_uniquecode",
                              "exam_version", "full_exam", "full_exam_answer", "test_range", "exam_imagepath",
                              "exam_setting", "origin_test_uniquecode"})
            m.insert(QLatin1String(c), QVariant(QString(QStringLiteral("v-") + QLatin1String(c))));
        // An empty but present full_exam_answer must survive the round trip as a value, not as an
        // absent one.
        m.insert(QStringLiteral("full_exam_answer"), QStringLiteral(""));
        return m;
    }

    // Collects column names in the order toMap yields its name/value pairs.
    template<typename Record>
    static QStringList keys(const Record &r)
    {
        QStringList k;
        for (const auto &[name, value] : r.toMap())
            k << name;
        return k;
    }

    // Turns the first count entries of a C array of column names into a list, for comparison with
    // keys().
    static QStringList names(const char *const *columns, int count)
    {
        QStringList k;
        for (int i = 0; i < count; ++i)
            k << QLatin1String(columns[i]);
        return k;
    }

    // Keeps only valid values, so a record read from a row compares equal to that row, which holds
    // no absent keys.
    template<typename Record>
    static QVariantMap asMap(const Record &r)
    {
        QVariantMap m;
        for (const auto &[name, value] : r.toMap())
            if (value.isValid())
                m.insert(name, value);
        return m;
    }

private Q_SLOTS:
    void examListRoundTrip()
    {
        const QVariantMap row = examListRow();
        auto r = ExamList::fromMap(row);
        QVERIFY2(r, qPrintable(r.error()));
        QCOMPARE(keys(r.value()).join(QLatin1Char(',')),
                 QStringLiteral("id,exam_code,exam_filename,exam_imagepath,exam_import_date,exam_title,"
                                "exam_uniquecode,exam_version,full_exam,exam_length"));
        // The round trip keeps every column's value and type: integers stay qint64 and texts stay
        // strings.
        QCOMPARE(asMap(r.value()), row);
        // A present empty text stays present; JSON keeps the table order.
        QVERIFY(!r->exam_version.isNull());
        // toJson writes keys in column order, so both ends of the text can be checked as literal
        // strings.
        QVERIFY(r->toJson().startsWith(R"({"id":7,"exam_code":"200-301","exam_filename")"));
        QVERIFY(r->toJson().endsWith(R"("full_exam":"QUJD","exam_length":40})"));
    }

    void examHistoryRoundTrip()
    {
        const QVariantMap row = examHistoryRow();
        auto r = ExamHistory::fromMap(row);
        QVERIFY2(r, qPrintable(r.error()));
        // fullExamColumn must be the index of full_exam within the column list.
        QCOMPARE(keys(r.value()), names(ExamHistory::columns, ExamHistory::columnCount));
        QCOMPARE(keys(r.value()).at(ExamHistory::fullExamColumn), QStringLiteral("full_exam"));
        QCOMPARE(asMap(r.value()), row);
        QCOMPARE(r->full_exam_str, QStringLiteral("v-full_exam"));
        QCOMPARE(r->exam_setting_str, QStringLiteral("v-exam_setting"));
        const QJsonObject json = QJsonDocument::fromJson(r->toJson()).object();
        QCOMPARE(json.keys().size(), ExamHistory::columnCount);
        // not_finish reads 18 because the row filled integers from 1 in column order, so
        // not_finish is the eighteenth column.
        QCOMPARE(json.value(QStringLiteral("not_finish")).toInteger(), 18);
    }

    // Rows and JSON of earlier releases lack the origin: an ordinary attempt of its own. A kind
    // this release does not know is handed on unchanged.
    void attemptKind()
    {
        // A row holding only exam_uniquecode stands for an older record. Its kind defaults to
        // Ordinary and its origin stays null.
        auto old = ExamHistory::fromMap({{QStringLiteral("exam_uniquecode"), QStringLiteral("X")}});
        QVERIFY(old);
        QCOMPARE(old->kind(), ExamHistory::AttemptKind::Ordinary);
        QVERIFY(old->origin_test_uniquecode.isNull());

        ExamHistory retake;
        retake.setKind(ExamHistory::AttemptKind::RetakeWrongAndUnanswered);
        retake.origin_test_uniquecode = QStringLiteral("d5311e30d7ed8325239bde5baa4bcf41");
        // attempt_kind is written last, after origin_test_uniquecode, and RetakeWrongAndUnanswered
        // is stored as 2.
        QVERIFY(retake.toJson().endsWith(
            R"("origin_test_uniquecode":"d5311e30d7ed8325239bde5baa4bcf41","attempt_kind":2})"));
        auto back = ExamHistory::fromMap(asMap(retake));
        QVERIFY(back);
        QCOMPARE(back->kind(), ExamHistory::AttemptKind::RetakeWrongAndUnanswered);
        QCOMPARE(back->origin_test_uniquecode, retake.origin_test_uniquecode);

        // An unknown kind of 41 is kept as its number and written back unchanged in the last
        // column, as index columnCount - 1 shows.
        auto later = ExamHistory::fromMap({{QStringLiteral("attempt_kind"), qint64(41)}});
        QVERIFY(later);
        QCOMPARE(qint64(later->kind()), 41);
        QCOMPARE(later->toMap().at(ExamHistory::columnCount - 1).second, QVariant(qint64(41)));
    }

    void absentValues()
    {
        // Nulls and missing keys leave the fields absent, and are written as NULL.
        QVariantMap row{{QStringLiteral("id"), QVariant()}, {QStringLiteral("exam_title"), QVariant()}};
        auto h = ExamHistory::fromMap(row);
        QVERIFY(h);
        // full_exam_str was never in the row and stays null, not empty.
        QVERIFY(!h->id && h->exam_title.isNull() && h->full_exam_str.isNull());
        // Every column of the record reads as invalid, which is how NULL is written.
        for (const auto &[name, value] : h->toMap())
            QVERIFY2(!value.isValid(), qPrintable(name));
    }

    void wrongTypes_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("list id as text") << false << QStringLiteral("id") << QVariant(QStringLiteral("7")) << false;
        QTest::newRow("list title as integer") << false << QStringLiteral("exam_title") << QVariant(qint64(3)) << false;
        QTest::newRow("list length as real") << false << QStringLiteral("exam_length") << QVariant(2.5) << false;
        // A real with no fraction is accepted for an integer column. 2.5, 1e100 (outside the
        // qint64 range) and NaN are rejected. A plain int is accepted as well.
        QTest::newRow("list length as whole real") << false << QStringLiteral("exam_length") << QVariant(40.0) << true;
        QTest::newRow("list full_exam as bytes") << false << QStringLiteral("full_exam") << QVariant(QByteArray("x")) << false;
        QTest::newRow("history not_finish as text") << true << QStringLiteral("not_finish") << QVariant(QStringLiteral("1")) << false;
        QTest::newRow("history count as boolean") << true << QStringLiteral("exam_count") << QVariant(true) << false;
        QTest::newRow("history setting as integer") << true << QStringLiteral("exam_setting") << QVariant(qint64(1)) << false;
        QTest::newRow("history count as real beyond the integers") << true << QStringLiteral("exam_count") << QVariant(1e100) << false;
        QTest::newRow("history count as NaN") << true << QStringLiteral("exam_count") << QVariant(qQNaN()) << false;
        QTest::newRow("history int32") << true << QStringLiteral("incorrect_count") << QVariant(int(3)) << true;
    }

    void wrongTypes()
    {
        QFETCH(bool, history);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        // The row is otherwise valid, so inserting the test value makes only that column able to
        // fail.
        QVariantMap row = history ? examHistoryRow() : examListRow();
        row.insert(column, value);
        const bool read = history ? bool(ExamHistory::fromMap(row)) : bool(ExamList::fromMap(row));
        QCOMPARE(read, ok);
        if (!ok) {
            const QString error = history ? ExamHistory::fromMap(row).error() : ExamList::fromMap(row).error();
            // The error text must name the failing column.
            QVERIFY2(error.contains(column), qPrintable(error));
        }
    }

    void score_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<QVariant>("incorrect");
        QTest::addColumn<double>("score");
        // score is the share of questions not wrong, as a percentage rounded to two decimals. 40
        // with 6 wrong gives 34/40 = 85.0, and 3 with 2 wrong gives 33.33. QCOMPARE's fuzzy double
        // comparison would reject an unrounded 33.333….
        QTest::newRow("40/6") << QVariant(qint64(40)) << QVariant(qint64(6)) << 85.0;
        QTest::newRow("40/9") << QVariant(qint64(40)) << QVariant(qint64(9)) << 77.5;
        QTest::newRow("3/2") << QVariant(qint64(3)) << QVariant(qint64(2)) << 33.33;
        QTest::newRow("3/1") << QVariant(qint64(3)) << QVariant(qint64(1)) << 66.67;
        QTest::newRow("all wrong") << QVariant(qint64(5)) << QVariant(qint64(5)) << 0.0;
        // A zero count and an absent count both give 0 rather than a division by zero.
        QTest::newRow("no questions") << QVariant(qint64(0)) << QVariant(qint64(0)) << 0.0;
        QTest::newRow("count absent") << QVariant() << QVariant(qint64(2)) << 0.0;
    }

    void score()
    {
        QFETCH(QVariant, count);
        QFETCH(QVariant, incorrect);
        QFETCH(double, score);
        auto h = ExamHistory::fromMap({{QStringLiteral("exam_count"), count}, {QStringLiteral("incorrect_count"), incorrect}});
        QVERIFY(h);
        QCOMPARE(h->score(), score);
    }

    void examSetting()
    {
        ExamSetting s;
        s.isRandom = true;
        s.rangeIndexStart = 11;
        s.rangeIndexEnd = 40;
        // The four base keys are written in a fixed order. The time-limit keys are left out when
        // unset.
        QCOMPARE(s.toJson(), QByteArray(R"({"isRandom":true,"rangeIndexStart":11,"rangeIndexEnd":40,"isShowanswer":false})"));

        ExamHistory h;
        h.exam_setting_str = QString::fromUtf8(s.toJson());
        // examSetting() parses exam_setting_str into a map, and fromMap turns that map back into
        // an equal ExamSetting.
        auto back = ExamSetting::fromMap(h.examSetting());
        QVERIFY2(back, qPrintable(back.error()));
        QCOMPARE(back.value(), s);

        // An empty map gives the defaults. A wrong type, such as text for a boolean or 4.5 for an
        // index, fails.
        QCOMPARE(ExamSetting::fromMap({}).value(), ExamSetting());
        QVERIFY(!ExamSetting::fromMap({{QStringLiteral("isRandom"), QStringLiteral("yes")}}));
        QVERIFY(!ExamSetting::fromMap({{QStringLiteral("rangeIndexEnd"), 4.5}}));
        h.exam_setting_str = QStringLiteral("not json");
        // Text that is not JSON gives an empty map instead of an error.
        QVERIFY(h.examSetting().isEmpty());
    }

    // The time limit's keys follow the four, each only when set; what is read is bounded.
    void examSettingTimeLimit()
    {
        ExamSetting s;
        s.rangeIndexStart = 1;
        s.rangeIndexEnd = 5;
        s.timeLimitSec = 900;
        s.timeLeftMs = 12345;
        s.timeRanOut = true;
        const QByteArray json = s.toJson();
        // The three time-limit keys follow the four base keys, each written only because it is set
        // here.
        QCOMPARE(json, QByteArray(R"({"isRandom":false,"rangeIndexStart":1,"rangeIndexEnd":5,"isShowanswer":false,)"
                                  R"("timeLimitSec":900,"timeLeftMs":12345,"timeRanOut":true})"));
        ExamHistory h;
        h.exam_setting_str = QString::fromUtf8(json);
        QCOMPARE(ExamSetting::fromMap(h.examSetting()).value(), s);

        const auto read = [](const char *text) {
            ExamHistory r;
            r.exam_setting_str = QString::fromUtf8(text);
            return ExamSetting::fromMap(r.examSetting());
        };
        // A negative limit, 36060 seconds (past the 36000 of ten hours), a limit given as text, a
        // fractional timeLeftMs, and a timeRanOut that is not boolean are all rejected.
        QVERIFY(!read(R"({"timeLimitSec":-60})"));
        QVERIFY(!read(R"({"timeLimitSec":36060})")); // past ten hours
        QVERIFY(!read(R"({"timeLimitSec":"600"})"));
        QVERIFY(!read(R"({"timeLimitSec":600,"timeLeftMs":1.5})"));
        QVERIFY(!read(R"({"timeRanOut":1})"));
        // timeLeftMs is clamped to the range 0 to limit * 1000. 9,000,000 becomes 600 * 1000 =
        // 600,000, and -4 becomes 0.
        QCOMPARE(read(R"({"timeLimitSec":600,"timeLeftMs":9000000})").value().timeLeftMs, 600000);
        QCOMPARE(read(R"({"timeLimitSec":600,"timeLeftMs":-4})").value().timeLeftMs, 0);
        // Without a limit, timeLeftMs is not kept.
        QVERIFY(!read(R"({"timeLeftMs":500})").value().timeLeftMs); // no limit, nothing left to count
    }

    void fullExamGetter()
    {
        DeploymentSettings settings;
        settings.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        // Configures the test AES key, which full_exam uses to decode.
        Global::configure(settings, QString());

        ExamHistory h;
        // An empty but present string decodes to an empty Exam, with no questions and a null
        // uniqueCode. A null string fails, as the last case shows.
        h.full_exam_str = QStringLiteral("");
        auto empty = h.full_exam();
        // full_exam returns a future, so its result is read only after waitForFinished.
        empty.waitForFinished();
        QVERIFY(empty.result());
        QVERIFY(!empty.result()->questions && empty.result()->uniqueCode.isNull());

        auto exam = Exam::fromJson(ExamFixtures::generatedExamJson(8, "REC-1"));
        QVERIFY(exam);
        h.full_exam_str = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam.value()).value());
        // Another key in force before the call must not matter: the getter keys the cipher itself.
        EncryptUtils::initAes(QStringLiteral("fedcba9876543210"));
        auto decoded = h.full_exam();
        decoded.waitForFinished();
        QVERIFY2(decoded.result(), qPrintable(decoded.result().error()));
        QCOMPARE(decoded.result()->uniqueCode, QStringLiteral("REC-1"));
        QCOMPARE(decoded.result()->questionCount(), 8);

        // Valid Base64 that is not an encoded exam makes the future hold an error.
        h.full_exam_str = QStringLiteral("bm90IGFuIGV4YW0=");
        auto bad = h.full_exam();
        bad.waitForFinished();
        QVERIFY(!bad.result());

        h.full_exam_str = QString();
        auto absent = h.full_exam();
        absent.waitForFinished();
        QVERIFY(!absent.result());
    }

    // The program's own cipher uses take their keys explicitly: the key in force stays as set.
    void ownKeysLeaveTheKeyInForce()
    {
        DeploymentSettings settings;
        settings.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        settings.AccessToken = QStringLiteral("tokenkey-16bytes");
        Global::configure(settings, QString());
        const QString inForce = QStringLiteral("fedcba9876543210");
        // Sets the key in force. The decoding and token encoding below must leave it unchanged,
        // which the last line checks.
        QVERIFY(EncryptUtils::initAes(inForce));

        ExamHistory h;
        h.full_exam_str = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(),
            Exam::fromJson(ExamFixtures::generatedExamJson(3, "KEY-1")).value()).value());
        auto decoded = h.full_exam();
        decoded.waitForFinished();
        QVERIFY2(decoded.result(), qPrintable(decoded.result().error()));
        QVERIFY(AccountToken::EncodeToken(QStringLiteral("abc")).ok());

        // The current key is still the UTF-8 bytes of the key set above.
        QCOMPARE(EncryptUtils::currentKey().value(), inForce.toUtf8());
    }
};

QTEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
