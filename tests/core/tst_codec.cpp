/*
 * Checks the AES text codec, the exam container built on it and the file writers. Each case runs
 * plaintext through EncryptUtils or UlkHandle to base64 text and back, and compares lengths, error
 * codes and messages. Where the openssl command is installed, it also compares the output with
 * openssl's byte for byte. init() installs the 32-character key before every case, so cases that
 * change or refuse keys all start from the same state. The memory cases read the resident size
 * from /proc and skip where /proc is missing or a sanitizer's allocator keeps freed memory, and
 * the file cases work in temporary directories and on /dev/full.
 */
#include "ExamFixtures.h"
#include "ProcStatus.h"
#include "TestWait.h"
#include "exam/EncryptUtils.h"
#include "exam/FileHelper.h"
#include "exam/UlkHandle.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <malloc.h>
#include <thread>

class TstCodec : public QObject
{
    Q_OBJECT

    const QString key32 = QStringLiteral("0123456789abcdef0123456789ABCDEF");
    // Two keys of different lengths, 32 and 16 characters, so a case can tell which one encrypted
    // a text.
    const QString key16 = QStringLiteral("fedcba9876543210");

    // Runs the openssl command, feeds the input through its standard input and returns what it
    // printed; ok is true only for a normal exit with code 0.
    static QByteArray openssl(const QStringList &args, const QByteArray &input, bool *ok)
    {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        p.write(input);
        // Closing standard input marks the end of the data, so the command can finish instead of
        // waiting for more.
        p.closeWriteChannel();
        p.waitForFinished();
        *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return p.readAllStandardOutput();
    }

private Q_SLOTS:
    // Qt Test calls init before every test function, so a key changed by one case does not carry
    // into the next.
    void init() { QVERIFY(EncryptUtils::initAes(key32)); }

    // Padding always adds at least one byte. 0 or 15 bytes of UTF-8 fill one 16-byte block, which
    // is 24 base64 characters, while exactly 16 bytes need a second block: 32 bytes and 44
    // characters. The non-ASCII row is 22 bytes in UTF-8 and so also ends at 32.
    void paddingAndLengths_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("base64Length");
        QTest::newRow("empty") << QString() << 24;
        QTest::newRow("15 bytes") << QStringLiteral("{\"a\":\"1234567\"}") << 24;
        QTest::newRow("exactly 16 bytes") << QStringLiteral("{\"a\":\"12345678\"}") << 44;
        QTest::newRow("non-ASCII") << QStringLiteral("{\"t\":\"試験 ü 🚀\"}") << 44;
    }
    void paddingAndLengths()
    {
        QFETCH(QString, plain);
        QFETCH(int, base64Length);
        const auto enc = EncryptUtils::encryptAes(plain);
        QVERIFY(enc.ok());
        QCOMPARE(enc->size(), base64Length);
        const auto dec = EncryptUtils::decryptAes(enc.value());
        QVERIFY(dec.ok());
        QCOMPARE(dec.value(), plain.isNull() ? QStringLiteral("") : plain);
        QCOMPARE(EncryptUtils::encryptAes(plain).value(), enc.value()); // no random vector
    }

    // Each row damages a valid container in one way; decrypt must refuse it with the code for that
    // cause and a message containing the given words.
    void strictReadingNamesTheCause_data()
    {
        QTest::addColumn<QByteArray>("mutation");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("trailing line break") << QByteArray("\n") << int(EncryptUtils::BadBase64) << QStringLiteral("line break");
        QTest::newRow("blank inside") << QByteArray(" ") << int(EncryptUtils::BadBase64) << QStringLiteral("blank");
        QTest::newRow("not a multiple of 16") << QByteArray("trim8") << int(EncryptUtils::BadLength) << QStringLiteral("16-byte");
        QTest::newRow("bad padding") << QByteArray("lastbyte") << int(EncryptUtils::BadPadding) << QStringLiteral("padding");
    }
    void strictReadingNamesTheCause()
    {
        QFETCH(QByteArray, mutation);
        QFETCH(int, code);
        QFETCH(QString, mentions);
        // The 27 bytes of JSON give 32 bytes of ciphertext, two blocks, so trimming 8 leaves 24,
        // which is not a multiple of 16.
        QByteArray text = EncryptUtils::encrypt(key32.toLatin1(), "{\"a\":\"some json text here\"}").value();
        if (mutation == "trim8") {
            // 8 bytes fewer of ciphertext: drop the last block, add back half of one.
            QByteArray raw = QByteArray::fromBase64(text);
            raw.chop(8);
            text = raw.toBase64();
        } else if (mutation == "lastbyte") {
            QByteArray raw = QByteArray::fromBase64(text);
            raw[raw.size() - 1] = char(raw[raw.size() - 1] ^ 0x5a); // the last block decrypts to noise
            text = raw.toBase64();
        } else if (mutation == " ") {
            // The blank goes inside the text, so the strict reader has to refuse it rather than
            // skip it, as QByteArray::fromBase64 does by default.
            text.insert(10, ' ');
            text.chop(1);
            text.append('=');
        } else {
            // In the line-break row, the newline is appended after the last base64 character.
            text += mutation;
        }
        const auto r = EncryptUtils::decrypt(key32.toLatin1(), text);
        QVERIFY(!r.ok());
        QCOMPARE(r.code(), code);
        QVERIFY2(r.error().contains(mentions), qPrintable(r.error()));
    }

    void changedLastPlaintextByteFailsRatherThanReturningDamage()
    {
        // Encrypt a plaintext whose padding we replace by a wrong byte, block by block (ECB).
        QByteArray block = QByteArray(15, 'y') + char(0x02); // claims 2 bytes of padding, has 1
        bool ok = false;
        // -K takes the key as hex, so 32 characters become 64 hex digits, matching the AES-256
        // cipher named below; -nopad encrypts the block exactly as built.
        const QByteArray hexKey = key32.toLatin1().toHex();
        const QByteArray cipher = openssl({QStringLiteral("enc"), QStringLiteral("-aes-256-ecb"), QStringLiteral("-nopad"),
                                           QStringLiteral("-K"), QString::fromLatin1(hexKey)}, block, &ok);
        QVERIFY(ok);
        // The decrypted last byte is 0x02 but the byte before it is 'y', so the padding check must
        // fail rather than drop two bytes.
        const auto r = EncryptUtils::decrypt(key32.toLatin1(), cipher.toBase64());
        QVERIFY(!r.ok());
        QCOMPARE(r.code(), int(EncryptUtils::BadPadding));
    }

    void damagedUtf8BecomesReplacementCharacter()
    {
        const QByteArray bytes = QByteArray("{\"t\":\"a") + QByteArray("\xe6\x97") + QByteArray("b\"}"); // truncated 3-byte char
        const QByteArray container = EncryptUtils::encrypt(key32.toLatin1(), bytes).value();
        // The container is base64 and therefore pure ASCII, so reading it as Latin-1 leaves it
        // unchanged.
        const auto dec = EncryptUtils::decryptAes(QString::fromLatin1(container));
        QVERIFY(dec.ok());
        // The broken sequence becomes U+FFFD instead of failing the whole decode.
        QVERIFY(dec->contains(QChar(0xFFFD)));
        // The codec path repairs too, and the exam model then reads the text.
        const auto json = UlkHandle::decodeToJson(key32.toLatin1(), container);
        QVERIFY(json.ok());
        QVERIFY(QString::fromUtf8(json.value()).contains(QChar(0xFFFD)));
    }

    void keyOfWrongLengthKeepsThePreviousKey()
    {
        // init left the 32-character key in force. The 16-character key replaces it, and the three
        // refused keys below must leave it in place.
        QVERIFY(EncryptUtils::initAes(key16));
        QVERIFY(!EncryptUtils::initAes(QStringLiteral("fifteen-chars!!")));
        QVERIFY(!EncryptUtils::initAes(QString()));
        QVERIFY(!EncryptUtils::initAes(QStringLiteral("äääääääääääääääa"))); // 16 characters, 31 bytes
        const auto enc = EncryptUtils::encryptAes(QStringLiteral("hello"));
        QVERIFY(enc.ok());
        // Only the 16-character key opens the result, which shows that the refused keys changed
        // nothing.
        QVERIFY(EncryptUtils::decrypt(key16.toLatin1(), enc->toLatin1()).ok());
        QVERIFY(!EncryptUtils::decrypt(key32.toLatin1(), enc->toLatin1()).ok());
    }

    void noKeyIsAnError()
    {
        // A 5-byte key matches no AES key size, so encrypt reports NoKey instead of producing
        // text.
        const auto r = EncryptUtils::encrypt(QByteArray("short"), "x");
        QVERIFY(!r.ok());
        QCOMPARE(r.code(), int(EncryptUtils::NoKey));
    }

    // Keys of 16, 24 and 32 bytes select AES-128, AES-192 and AES-256; each is compared with the
    // openssl cipher of that size.
    void matchesTheOpensslCommandLine_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("cipher");
        QTest::newRow("AES-128") << QStringLiteral("fedcba9876543210") << QStringLiteral("-aes-128-ecb");
        QTest::newRow("AES-192") << QStringLiteral("0123456789abcdef01234567") << QStringLiteral("-aes-192-ecb");
        QTest::newRow("AES-256") << QStringLiteral("0123456789abcdef0123456789ABCDEF") << QStringLiteral("-aes-256-ecb");
    }
    void matchesTheOpensslCommandLine()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("openssl command not installed");
        QFETCH(QString, key);
        QFETCH(QString, cipher);
        const QByteArray json = ExamFixtures::generatedExamJson(8);
        const QString hex = QString::fromLatin1(key.toLatin1().toHex());
        bool ok = false;
        // -a -A make openssl write base64 on a single line, ending in a line break that trimmed()
        // removes before the comparison.
        const QByteArray theirs = openssl({QStringLiteral("enc"), cipher, QStringLiteral("-K"), hex, QStringLiteral("-a"), QStringLiteral("-A")}, json, &ok);
        QVERIFY(ok);
        // encodeExam serializes the parsed exam, so matching openssl's output for the raw fixture
        // also requires that JSON to survive Exam's round trip byte for byte.
        const QByteArray ours = UlkHandle::encodeExam(key.toLatin1(), Exam::fromJson(json).value()).value();
        QCOMPARE(ours, theirs.trimmed());
        // And a file made by openssl decodes to an exam.
        const auto exam = UlkHandle::decodeExam(key.toLatin1(), theirs.trimmed());
        QVERIFY2(exam.ok(), qPrintable(exam.error()));
        QCOMPARE(exam->questionCount(), 8);
        // Our output decrypts with openssl to the same bytes.
        const QByteArray back = openssl({QStringLiteral("enc"), QStringLiteral("-d"), cipher, QStringLiteral("-K"), hex,
                                         QStringLiteral("-a"), QStringLiteral("-A")}, ours, &ok);
        QVERIFY(ok);
        // openssl gives back the exam as Exam serializes it, not the raw fixture text.
        QCOMPARE(back, Exam::fromJson(json)->toJson());
    }

    void asynchronousOperationsRunOffTheCallingThread()
    {
        // A call made on the calling thread would always return a finished future. The
        // exam is large and the call is tried a few times, so that one slow scheduling
        // of this thread cannot decide it.
        const Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(3000)).value();
        bool returnedBeforeDone = false;
        QFuture<Result<QString>> encoded;
        // The loop stops at the first call that returns unfinished, and each round waits for its
        // future before the next call starts.
        for (int i = 0; i < 5 && !returnedBeforeDone; ++i) {
            encoded = UlkHandle::jsonEncodeULK(exam);
            returnedBeforeDone = !encoded.isFinished();
            encoded.waitForFinished();
        }
        QVERIFY(returnedBeforeDone);
        const auto container = await(encoded);
        QVERIFY(container.ok());

        const auto decoded = await(UlkHandle::jsonDecodeULK(container.value()));
        QVERIFY(decoded.ok());
        QCOMPARE(decoded->toJson(), exam.toJson());
        // These calls use the key that init installed.
        const auto json = await(UlkHandle::decodeULK(container.value()));
        QVERIFY(json.ok());
        QCOMPARE(json->toUtf8(), exam.toJson());
        // Encoding the decoded JSON text gives back the same container, because the same plaintext
        // and key always give the same ciphertext.
        const auto again = await(UlkHandle::encodeULK(json.value()));
        QCOMPARE(again.value(), container.value());
    }

    // Each stage names its own failure: text that decrypts but is not JSON, JSON not accepted as
    // an exam, and a wrong key, which shows up as bad padding before any JSON is read.
    void decodeErrorsAreClassified()
    {
        const QByteArray key = key32.toLatin1();
        const auto notJson = UlkHandle::decodeExam(key, EncryptUtils::encrypt(key, "not json").value());
        QCOMPARE(notJson.code(), int(UlkHandle::NotJson));
        const auto notExam = UlkHandle::decodeExam(key, EncryptUtils::encrypt(key, "{\"ExamTitle\":1}").value());
        QCOMPARE(notExam.code(), int(UlkHandle::NotExam));
        const auto wrongKey = UlkHandle::decodeExam(key16.toLatin1(), EncryptUtils::encrypt(key, "{\"ExamImgs\":[]}").value());
        QCOMPARE(wrongKey.code(), int(EncryptUtils::BadPadding));
    }

    // A big file that fails to decode does not leave its buffer behind.
    void aFailedDecodeGivesItsBufferBack()
    {
        // procStatusKb answers below zero where /proc is missing, hence the skip.
        const auto rssKb = [] { return procStatusKb("VmRSS:"); };
        if (rssKb() < 0)
            QSKIP("no /proc here");
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizer's allocator keeps freed memory: no measure of the process's memory here");
#endif
        // 40 MB of container under another key: decrypted whole, then refused for its padding.
        const QByteArray container = EncryptUtils::encrypt(key16.toLatin1(), QByteArray(30 * 1024 * 1024, 'j')).value();
        const qint64 before = rssKb();
        const auto failed = UlkHandle::decodeExam(key32.toLatin1(), container);
        QCOMPARE(failed.code(), int(EncryptUtils::BadPadding));
        const qint64 grown = rssKb() - before;
        // Growth must stay under 10 MB (10 × 1024 kB), far less than the container or its
        // decrypted copy.
        QVERIFY2(grown < 10 * 1024, qPrintable(QStringLiteral("%1 kB kept").arg(grown)));
    }

    // Opening an attempt decodes a text nobody else needs and then holds the tree: the thread keeps
    // no decode scratch of a big exam on top of it, and decodes again as before.
    void aDecodeThatFreesItsSourceKeepsNoScratch()
    {
        const QByteArray key = key32.toLatin1();
        const QByteArray json = ExamFixtures::generatedExamJson(2000); // about 5 MB of JSON
        const QByteArray container = EncryptUtils::encrypt(key, json).value();
        // The expected text is the round-tripped form, which is also what the decoded exam
        // serializes to.
        const QByteArray expected = Exam::fromJson(json).value().toJson();
        QList<qint64> keptKb;
        QList<bool> same;
        // A thread of its own, so no earlier decode has left scratch behind.
        std::thread([&] {
            for (int round = 0; round < 2; ++round) {
                // A QByteArray copy shares its buffer. Detaching gives text a buffer of its own,
                // so the decode that takes it by move can free it; a shared buffer would stay
                // alive through container.
                QByteArray text = container;
                text.detach();
                // malloc_trim(0) returns free heap memory to the system, so the resident sizes
                // before and after reflect live allocations.
                malloc_trim(0);
                const qint64 before = procStatusKb("VmRSS:");
                {
                    // The decoded exam lives only in this block, so it is gone by the second
                    // reading and only what the decode left behind is counted. text must also be
                    // empty afterwards, because the decode took its buffer.
                    const auto exam = UlkHandle::decodeExam(key, std::move(text));
                    same << (text.isEmpty() && exam && exam.value().toJson() == expected);
                }
                malloc_trim(0);
                keptKb << procStatusKb("VmRSS:") - before;
                // The ordinary decode keeps its scratch; the next round starts from that.
                same << (UlkHandle::decodeExam(key, container).value().toJson() == expected);
            }
        }).join();
        // Two rounds of two checks give four results, and all must be true.
        QCOMPARE(same, QList<bool>(4, true));
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizer's allocator keeps freed memory: no measure of the process's memory here");
#endif
        // The size check comes after the correctness check, so correctness is still tested where
        // /proc is missing.
        if (procStatusKb("VmRSS:") < 0)
            QSKIP("no /proc here");
        for (qint64 kb : keptKb)
            QVERIFY2(kb < 2 * 1024, qPrintable(QStringLiteral("%1 kB kept").arg(kb)));
    }

    // The second write must replace the first completely and leave no other file in the directory.
    // A write into a missing directory must fail without creating that directory.
    void writeFileIsWholeOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exam.ulk"));
        QVERIFY(await(FileHelper::WriteFile(path, QStringLiteral("first"))).ok());
        QVERIFY(await(FileHelper::WriteFile(path, QStringLiteral("second ü"))).ok());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("second ü"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("exam.ulk")}); // no temporary left
        // The directory is not created.
        QVERIFY(!await(FileHelper::WriteFile(dir.filePath(QStringLiteral("missing/x.ulk")), QStringLiteral("x"))).ok());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
    }

    // The whole-file writer replaces only when told to; a file that is there otherwise stays
    // (another process made it first), and no temporary file is ever left beside it.
    void writeWholeReplacesOnlyWhenTold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ulksimulator.db"));
        QVERIFY(FileHelper::writeWhole(path, "first", false).ok());
        QVERIFY(FileHelper::writeWhole(path, "second", false).ok());
        // With replace set to false, the second write still reports success but the first content
        // stays.
        QCOMPARE(FileHelper::readCapped(path, 100).value(), QByteArray("first"));
        QVERIFY(FileHelper::writeWhole(path, "third", true).ok());
        QCOMPARE(FileHelper::readCapped(path, 100).value(), QByteArray("third"));
        // Hidden is included so that a temporary file named with a leading dot would also be
        // counted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ulksimulator.db")});
        const Status noFolder = FileHelper::writeWhole(dir.filePath(QStringLiteral("missing/x.db")), "x", true);
        QCOMPARE(noFolder.code(), int(FileHelper::WriteFailed));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
    }

    void deleteFileOfAMissingFileFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ulk"));
        QVERIFY(!FileHelper::DeleteFile(path).ok());
        // writeFileNow writes at once, without a future, so the file exists for the second delete.
        QVERIFY(FileHelper::writeFileNow(path, "x").ok());
        QVERIFY(FileHelper::DeleteFile(path).ok());
        QVERIFY(!QFile::exists(path));
    }

    // A full disk is told apart from other write failures; a new file never replaces one.
    void writeFailuresAreClassified()
    {
        QFile full(QStringLiteral("/dev/full")); // every write fails with "no space left"
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full here");
        // QFile buffers writes, so the failure can show either at write or at flush.
        QVERIFY(full.write(QByteArray(100000, 'x')) < 0 || !full.flush());
        QCOMPARE(FileHelper::writeError(full), FileHelper::DiskFull);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("exam.ulk"));
        QVERIFY(FileHelper::writeNew(path, "first").ok());
        const Status again = FileHelper::writeNew(path, "second");
        QCOMPARE(again.code(), int(FileHelper::Exists));
        // The cap counts bytes and is inclusive: a 5-byte file passes a cap of 5 and gives
        // TooLarge under a cap of 4.
        QCOMPARE(FileHelper::readCapped(path, 5).value(), QByteArray("first"));
        QCOMPARE(FileHelper::readCapped(path, 4).code(), int(FileHelper::TooLarge));
        const Status noFolder = FileHelper::writeNew(dir.filePath(QStringLiteral("missing/x.ulk")), "x");
        QCOMPARE(noFolder.code(), int(FileHelper::WriteFailed));
        // The message must carry a real cause, not an empty text or Qt's fallback "Unknown error".
        QVERIFY(!noFolder.error().isEmpty() && noFolder.error() != QLatin1String("Unknown error"));
    }
};

QTEST_GUILESS_MAIN(TstCodec)
#include "tst_codec.moc"
