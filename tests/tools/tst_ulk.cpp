/*
 * Tests the ulk command-line tool, mostly in-process through UlkTool::run, in a temporary folder
 * that initTestCase fills first. The folder holds a settings file carrying the fixture key and a
 * generated nine-question exam in JSON. The run helper puts --settings in front of every call.
 * Tests compare encode and decode with EncryptUtils, check summaries and import refusals, UTF-8
 * repair on decode, usage errors that exit 2, and where the key comes from. The installed binary
 * is run separately, for standard input and for convert. Several tests write the shared container
 * path, and one of them decodes what an earlier test left there.
 */
#include "ExamFixtures.h"
#include "ImportFixtures.h"
#include "UlkTool.h"
#include "exam/EncryptUtils.h"
#include "exam/Exam.h"

#include <QDir>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstUlk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The settings file written in initTestCase and passed by every run call.
    QString m_settings;
    QString m_json;
    // Shared container path, overwritten by several tests. keyComesOnlyFromTheSettings decodes
    // whatever an earlier test left there, relying on Qt Test's declaration order.
    QString m_ulk;
    // The exact JSON bytes on disk, which decode must give back unchanged.
    QByteArray m_jsonBytes;

    // A path inside the temporary folder; the folder and its files go away with the test object.
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // WriteOnly truncates, so a rewrite fully replaces earlier, longer content; the file closes
    // when f goes out of scope.
    static void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // For example, {"decode", m_ulk} becomes {"--settings", m_settings, "decode", m_ulk}. The
    // folder path and the input bytes go along, and the input is what "-" reads.
    UlkTool::Output run(QStringList args, const QByteArray &input = {})
    {
        args.prepend(m_settings);
        args.prepend(QStringLiteral("--settings"));
        return UlkTool::run(args, m_dir.path(), input);
    }

private Q_SLOTS:
    // Qt Test calls this once before any test, so later tests can rely on the settings file, the
    // JSON and the container path.
    void initTestCase()
    {
        m_settings = path("dev.ini");
        write(m_settings, "[Deployment]\nAesKey=" + ExamFixtures::testKey() + "\n");
        m_jsonBytes = ExamFixtures::generatedExamJson(9, "TOOL-1");
        m_json = path("exam.json");
        write(m_json, m_jsonBytes);
        m_ulk = path("exam.ulk");
    }

    void encodeThenDecodeGivesTheBytesBack()
    {
        const auto enc = run({QStringLiteral("encode"), m_json});
        QCOMPARE(enc.exitCode, 0);
        // No trailing line break, since check rejects one as invalid Base64, as the next test
        // shows.
        QVERIFY(!enc.out.endsWith('\n'));
        // The tool must produce byte for byte what the library's encrypt gives with the same key.
        QCOMPARE(enc.out, EncryptUtils::encrypt(ExamFixtures::testKey(), m_jsonBytes).value());
        write(m_ulk, enc.out);

        const auto dec = run({QStringLiteral("decode"), m_ulk});
        QCOMPARE(dec.exitCode, 0);
        QCOMPARE(dec.out, m_jsonBytes);

        // With "-" the container comes from the input argument. --model prints the exam serialised
        // again from its parsed model, so it starts with ExamTitle and writes an absent
        // Certification as null.
        const auto model = run({QStringLiteral("decode"), QStringLiteral("--model"), QStringLiteral("-")}, enc.out);
        QCOMPARE(model.exitCode, 0);
        QVERIFY(model.out.startsWith("{\"ExamTitle\":"));
        QVERIFY(model.out.contains("\"Certification\":null"));
    }

    void checkSummarisesEachFileAndReportsBadOnes()
    {
        // broken.ulk is a valid container plus a newline, and missing.ulk is never written. check
        // still summarises the good file but exits 1.
        write(m_ulk, EncryptUtils::encrypt(ExamFixtures::testKey(), m_jsonBytes).value());
        write(path("broken.ulk"), EncryptUtils::encrypt(ExamFixtures::testKey(), m_jsonBytes).value() + "\n");
        const auto out = run({QStringLiteral("check"), m_ulk, path("broken.ulk"), path("missing.ulk")});
        QCOMPARE(out.exitCode, 1);
        // Summary of the nine-question fixture; the type counts 3, 2, 2 and 2 add up to 9.
        QVERIFY2(out.out.contains("unique code TOOL-1, code GEN-100, version 1.0, 9 questions (3 single, 2 multiple, 2 drag-and-drop, 2 hot-area), 4 images"),
                 out.out.constData());
        // One error line per bad file, in argument order, each starting with "ulk: " and the path.
        const QList<QByteArray> errors = out.err.trimmed().split('\n');
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors[0].startsWith(QByteArray("ulk: " + path("broken.ulk").toUtf8() + ": invalid Base64: trailing a line break")));
        QVERIFY(errors[1].startsWith(QByteArray("ulk: " + path("missing.ulk").toUtf8() + ": ")));
    }

    // Plain decode reads the text as the app does: only invalid sequences change, each into U+FFFD.
    void decodeReplacesInvalidUtf8_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        // UTF-8 bytes of U+FFFD, the replacement character.
        const QByteArray fffd = "\xEF\xBF\xBD";
        // \xC3 opens a two-byte sequence but "(" is no continuation byte, so only \xC3 is replaced
        // and "(" stays.
        QTest::newRow("lead byte without its continuation") << QByteArray("a\xC3(b") << "a" + fffd + "(b";
        // A valid two-byte sequence stays; \xFF and \xFE never occur in UTF-8, so each gives its
        // own replacement.
        QTest::newRow("bytes never valid") << QByteArray("caf\xC3\xA9 \xFF\xFE!") << "caf\xC3\xA9 " + fffd + fffd + "!";
        // As the app reads it: a sequence cut off by the end of the text gives one per byte.
        QTest::newRow("truncated at the end") << QByteArray("x\xE2\x82") << "x" + fffd + fffd;
        // \xC0 can only begin an overlong form, so each of the two bytes is replaced instead of
        // being read as a slash.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << fffd + fffd;
        // Valid three- and four-byte sequences pass through unchanged.
        QTest::newRow("valid text untouched") << QByteArray("\xE2\x82\xAC \xF0\x9F\x98\x80 end") << QByteArray("\xE2\x82\xAC \xF0\x9F\x98\x80 end");
    }
    void decodeReplacesInvalidUtf8()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        // The raw bytes are encrypted without being an exam, so plain decode must not need
        // parsable JSON.
        write(m_ulk, EncryptUtils::encrypt(ExamFixtures::testKey(), text).value());
        const auto dec = run({QStringLiteral("decode"), m_ulk});
        QCOMPARE(dec.exitCode, 0);
        QCOMPARE(dec.out, expected);
    }

    void decodeAndModelAgreeOnARepairedText()
    {
        // Puts an invalid byte into a one-question exam's title; the QVERIFY after it confirms
        // that the replace found the ExamTitle key.
        const QByteArray exam = ExamFixtures::generatedExamJson(1, "TOOL-2").replace("\"ExamTitle\":\"", "\"ExamTitle\":\"a\xC3(b ");
        QVERIFY(exam.contains("a\xC3(b "));
        write(m_ulk, EncryptUtils::encrypt(ExamFixtures::testKey(), exam).value());
        const auto dec = run({QStringLiteral("decode"), m_ulk});
        const auto model = run({QStringLiteral("decode"), QStringLiteral("--model"), m_ulk});
        QCOMPARE(dec.exitCode, 0);
        QCOMPARE(model.exitCode, 0);
        QVERIFY(dec.out.contains("\"ExamTitle\":\"a\xEF\xBF\xBD(b "));
        QVERIFY(model.out.contains("\"ExamTitle\":\"a\xEF\xBF\xBD(b "));
        // A round trip through QString changes nothing, so the plain output is now valid UTF-8.
        QVERIFY(QString::fromUtf8(dec.out).toUtf8() == dec.out);
    }

    // check takes a file exactly when the app's import would.
    void checkAppliesTheChecksOfAnImport_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("reason");
        const QByteArray key = ExamFixtures::testKey();
        // Each row pairs a container with the exact reason check prints. The unique code and
        // picture names go through the same name check.
        QTest::newRow("unique code \".\"") << ImportFixtures::container(ImportFixtures::examJson(QStringLiteral(".")), key)
                                           << QByteArray("unsafe unique code or picture name \".\", which Velmora refuses");
        QTest::newRow("unique code of 300 characters")
            << ImportFixtures::container(ImportFixtures::examJson(QString(300, QLatin1Char('C'))), key)
            << "unsafe unique code or picture name \"" + QByteArray(300, 'C') + "\", which Velmora refuses";
        QTest::newRow("picture climbing out")
            << ImportFixtures::container(ImportFixtures::examJson(QStringLiteral("OK"), {QStringLiteral("../x")}), key)
            << QByteArray("unsafe unique code or picture name \"../x\", which Velmora refuses");
        // Empty content marks the size row: the test grows the file instead of writing an exam.
        QTest::newRow("over the size limit") << QByteArray() << QByteArray("larger than 64 MB, which Velmora refuses");
    }

    void checkAppliesTheChecksOfAnImport()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, reason);
        const QString file = path("refused.ulk");
        write(file, content);
        // 64 MB plus one byte, one past the limit; resize extends the file without writing the
        // bytes.
        if (content.isEmpty())
            QVERIFY(QFile::resize(file, 64 * 1024 * 1024 + 1)); // sparse
        const auto out = run({QStringLiteral("check"), file});
        QCOMPARE(out.exitCode, 1);
        // A refused file prints nothing on standard output and exactly one error line.
        QCOMPARE(out.out, QByteArray());
        QCOMPARE(out.err, "ulk: " + file.toUtf8() + ": " + reason + "\n");
    }

    void usageErrorsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList();
        QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate"), QStringLiteral("x")};
        QTest::newRow("encode without file") << QStringList{QStringLiteral("encode")};
        QTest::newRow("decode two files") << QStringList{QStringLiteral("decode"), QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("check nothing") << QStringList{QStringLiteral("check")};
    }
    // Usage errors exit 2, apart from the 1 given for files that fail, and start with the usage
    // text.
    void usageErrorsExitWithTwo()
    {
        QFETCH(QStringList, args);
        const auto out = run(args);
        QCOMPARE(out.exitCode, 2);
        QVERIFY(out.err.startsWith("usage: ulk"));
    }

    void keyComesOnlyFromTheSettings()
    {
        // No settings file: a clear message, exit 1.
        const auto out = UlkTool::run({QStringLiteral("--settings"), path("nope.ini"), QStringLiteral("decode"), m_ulk}, m_dir.path());
        QCOMPARE(out.exitCode, 1);
        QVERIFY(out.err.contains("exam key not configured"));
        QVERIFY(out.err.contains(path("nope.ini").toUtf8()));
        // A wrong key fails to decode.
        write(path("other.ini"), "[Deployment]\nAesKey=fedcba9876543210\n");
        // m_ulk still holds a container encrypted with the test key, so a different key fails at
        // the padding step.
        const auto wrong = UlkTool::run({QStringLiteral("--settings"), path("other.ini"), QStringLiteral("decode"), m_ulk}, m_dir.path());
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY(wrong.err.contains("padding"));
    }

    void theProgramItself()
    {
        // The installed binary reads standard input for "-" and sets its exit code.
        QProcess p;
        // With "-" the program reads the JSON from standard input.
        p.start(QStringLiteral(VELMORA_BIN_DIR "/ulk"), {QStringLiteral("--settings"), m_settings, QStringLiteral("encode"), QStringLiteral("-")});
        p.write(m_jsonBytes);
        // Closing the write channel gives the program the end of its input after the JSON.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), EncryptUtils::encrypt(ExamFixtures::testKey(), m_jsonBytes).value());
    }

    // "convert" is the import's converter for authors: the report, then the exam file and its
    // pictures as the picture server keeps them, or the JSON; a bad bank names its line.
    // Through the program: converting paints label pictures, which needs its GUI application.
    void convertWritesTheExamAndItsPictures()
    {
        // Each call returns the exit code, standard output and standard error of one run of the
        // installed binary.
        auto ulk = [](const QStringList &args) {
            QProcess p;
            p.start(QStringLiteral(VELMORA_BIN_DIR "/ulk"), args);
            p.waitForFinished(60000);
            return std::tuple{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
        };
        const QString bank = QStringLiteral(VELMORA_TEST_DATA "/bank/moodle-all.xml");
        // --help must show the convert syntax, and the manual page template must document convert
        // as well.
        const auto [helpCode, help, helpErr] = ulk({QStringLiteral("--help")});
        QCOMPARE(helpCode, 0);
        QVERIFY(help.contains("convert IN [-o OUT.ulk | --json]"));
        QFile man(QStringLiteral(VELMORA_TEST_DATA "/../../packaging/ulk.1.in"));
        QVERIFY(man.open(QIODevice::ReadOnly));
        QVERIFY(man.readAll().contains(".B convert"));

        // With -o the container goes to converted/bank.ulk, and the pictures go into a folder
        // beside it named by the exam's unique code.
        const QString out = path("converted/bank.ulk");
        QVERIFY(QDir().mkpath(path("converted")));
        const auto [code, report, err] = ulk({QStringLiteral("--settings"), m_settings, QStringLiteral("convert"), bank,
                                              QStringLiteral("-o"), out});
        QVERIFY2(code == 0, err.constData());
        QVERIFY(report.contains("Moodle XML, \"moodle-all\""));
        // The bank gives six converted and two skipped questions; the report names each skipped
        // one with its reason.
        QVERIFY(report.contains("Questions converted: 6, skipped: 2"));
        QVERIFY(report.contains("  Question 6: skipped, kind not supported (essay)\n"));
        // Reads the container back with the test key through the in-process tool and parses it
        // again.
        const auto decoded = run({QStringLiteral("decode"), QStringLiteral("--model"), out});
        QCOMPARE(decoded.exitCode, 0);
        const auto exam = Exam::fromJson(decoded.out);
        QVERIFY(exam.ok());
        QCOMPARE(exam->questionCount(), 6);
        const QStringList pictures = QDir(path("converted/") + exam->uniqueCode).entryList(QDir::Files);
        // Besides the bank's own picture files, each name in examImgs must be there with .jpg
        // added.
        QVERIFY(pictures.contains(QStringLiteral("diagram.png")) && pictures.contains(QStringLiteral("map-board.jpg")));
        for (const QString &name : *exam->examImgs)
            QVERIFY(pictures.contains(name + QStringLiteral(".jpg")));

        // --json gets no settings, and the report then goes to standard error, leaving standard
        // output to the JSON.
        const auto [jsonCode, json, jsonErr] = ulk({QStringLiteral("convert"), QStringLiteral("--json"), bank});
        QCOMPARE(jsonCode, 0);
        QVERIFY(Exam::fromJson(json).ok());
        QVERIFY(jsonErr.contains("Questions converted: 6"));

        // A malformed bank exits 1, and its last error line names the file and the faulty line.
        const auto [badCode, badOut, badErr] = ulk({QStringLiteral("convert"), QStringLiteral(VELMORA_TEST_DATA "/bank/bad-gift.gift")});
        QCOMPARE(badCode, 1);
        QCOMPARE(badErr.trimmed().split('\n').last(), QByteArray("ulk: bad-gift.gift:3: malformed: \"{\" without \"}\""));
        // -o with no input file is a usage error and exits 2.
        const auto [usageCode, usageOut, usageErr] = ulk({QStringLiteral("convert"), QStringLiteral("-o")});
        QCOMPARE(usageCode, 2);
        QVERIFY(usageErr.startsWith("usage: ulk"));
    }
};

// Runs the in-process tests under a core application; the GUI-needing convert runs in its own
// process.
QTEST_GUILESS_MAIN(TstUlk)
#include "tst_ulk.moc"
