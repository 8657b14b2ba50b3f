// Question banks of other formats: what each format and kind converts to and what is skipped
// and why, the bad inputs, and a converted bank as an ordinary library exam: pictures in its
// image folder, nothing fetched, nothing left behind by a failure, and its picture questions
// played through the presenters' rules and judged right when answered right.
#include "ExamFixtures.h"
#include "ImportFixtures.h"
#include "RawHttpServer.h"
#include "TestWait.h"
#include "app/Global.h"
#include "bank/BankConverter.h"
#include "bank/BankMarkup.h"
#include "bank/BankPictures.h"
#include "bank/ZipPackage.h"
#include "exam/SafeName.h"
#include "exam/UlkHandle.h"
#include "library/ExamImporter.h"
#include "library/ImageFetcher.h"
#include "library/LibraryStart.h"
#include "session/DragDropBoard.h"
#include "session/ExamRun.h"
#include "session/HotAreaRules.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"
#include "text/BankMessages.h"
#include "text/S.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

namespace {

// Fixture files live under the compile-time VELMORA_TEST_DATA folder, in its bank subfolder.
QString fixture(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_DATA "/bank/") + name;
}

BankConversion convertFixture(const QString &name)
{
    return BankConverter::convertFile(fixture(name));
}

// One note as "number reason" (+ "skipped"), for compact tables.
QStringList noteCodes(const BankConversion &c)
{
    // Each note's reason indexes this table, so entry i names reason value i and entry 0 is never
    // printed. A note reads like "7 no-correct skipped".
    static const char *names[] = {"", "kind", "no-correct", "shape", "picture", "incomplete"};
    QStringList out;
    for (const BankNote &n : c.notes)
        out << QStringLiteral("%1 %2%3")
                   .arg(n.number)
                   .arg(QLatin1String(names[n.reason]))
                   .arg(n.skipped ? QStringLiteral(" skipped") : QString());
    return out;
}

// Assumes the conversion produced questions and that index is in range; there is no check.
const Questions &question(const BankConversion &c, int index)
{
    return c.exam.questions->at(index);
}

// Lists each correct option as "label:text", e.g. "B:Network". It dereferences choicesItems, so
// the question must have options.
QStringList correctLabels(const Questions &q)
{
    QStringList out;
    for (const ChoicesItems &c : *q.choicesItems)
        if (c.isCorrect)
            out << c.choiceLabel + u':' + c.choiceText;
    return out;
}

/// A package made here: entries by name, each compressed.
QByteArray package(const QList<QPair<QString, QByteArray>> &entries)
{
    // Builds a zip archive in memory with libzip. The buffer source is kept alive past zip_close,
    // then reopened to read the finished archive back out.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *out = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close would otherwise free the output source, and its bytes would be gone before they
    // are read.
    zip_source_keep(out);
    zip_t *z = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    QList<QByteArray> keep; // libzip reads the data at close
    for (const auto &e : entries) {
        keep << e.second;
        // zip_source_buffer takes the pointer without freeing it, so the bytes must stay alive in
        // keep until zip_close writes the archive.
        zip_source_t *s = zip_source_buffer(z, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
        zip_file_add(z, e.first.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
    }
    zip_close(z);
    // The finished archive is read back by seeking to the end to learn its size, rewinding and
    // reading it all in one call.
    zip_source_open(out);
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    QByteArray bytes(size, Qt::Uninitialized);
    zip_source_read(out, bytes.data(), zip_uint64_t(size));
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

// A minimal manifest that lists each path as a QTI 2.1 item resource, so the package's items are
// found through it.
QByteArray manifest(const QStringList &items)
{
    QByteArray m = "<manifest><resources>";
    for (const QString &i : items)
        m += "<resource type=\"imsqti_item_xmlv2p1\" href=\"" + i.toUtf8() + "\"/>";
    return m + "</resources></manifest>";
}

// One hotspot item with a single rectangle, choice A, marked correct. Its picture reference is
// exactly the bytes given, which lets callers try addresses, absolute paths and climbing paths.
QByteArray hotspotItem(const QByteArray &picture)
{
    return "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" title=\"h\">"
           "<responseDeclaration "
           "identifier=\"R\"><correctResponse><value>A</value></correctResponse></responseDeclaration>"
           "<itemBody><hotspotInteraction responseIdentifier=\"R\" maxChoices=\"1\"><object data=\""
        + picture
        + "\"/>"
          "<hotspotChoice identifier=\"A\" shape=\"rect\" "
          "coords=\"0,0,10,10\"/></hotspotInteraction></itemBody></assessmentItem>";
}

// A solid green PNG of the given size, for tests that need real picture bytes.
QByteArray pngOf(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "png");
    return out;
}

// The importer answers asynchronously, so the loop pumps events until the callback fires or 20
// seconds pass. On a timeout the result is empty, which is why callers check r before r->ok().
std::optional<Result<ExamImporter::Outcome>> importNow(const ExamImporter::Request &request)
{
    std::optional<Result<ExamImporter::Outcome>> result;
    QObject receiver;
    ExamImporter::run(request, &receiver, [&](const Result<ExamImporter::Outcome> &r) { result = r; });
    QDeadlineTimer deadline(20000);
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return result;
}

// The target name is the fixture's base name plus ".ulk": "moodle-all.xml" becomes
// "moodle-all.ulk". The bank is converted up front and handed over shared, so the importer gets a
// finished conversion.
ExamImporter::Request bankRequest(const QString &fixtureName)
{
    ExamImporter::Request r;
    r.sourcePath = fixture(fixtureName);
    r.targetName = QFileInfo(fixtureName).completeBaseName() + QStringLiteral(".ulk");
    r.bank = std::make_shared<const BankConversion>(convertFixture(fixtureName));
    return r;
}

} // namespace

class TestBankConverter : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_profile;
    std::unique_ptr<RawHttpServer> m_server; ///< the picture server, which nothing may ask

private Q_SLOTS:
    // English texts are loaded for the failure messages checked in badInput. The server answers
    // 404 to every request; its targets list is read later to show that nothing asked it for
    // anything.
    void initTestCase()
    {
        S::load(QStringLiteral("en"));
        m_server = std::make_unique<RawHttpServer>([](const QByteArray &, const QByteArray &) {
            return RawHttpServer::Answer {RawHttpServer::response(404, QByteArray())};
        });
    }
    void init()
    {
        // Each test gets a fresh profile folder, so the database, exam copies and image folders
        // start empty. The image address points at the local server, so any picture fetch would
        // show up there.
        m_profile = std::make_unique<QTemporaryDir>();
        DeploymentSettings s;
        s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        s.ExamImgsURL = m_server->base() + QStringLiteral("imgs/");
        Global::configure(s, m_profile->path());
        DbHelper::resetForTests();
        // Set before every test so each one starts from the same value.
        UlkSetting::AnswerIsShowAnswer = false;
    }
    void cleanup() { DbHelper::resetForTests(); }

    // What each fixture converts to and what it skips or approximates, by question number.
    void formats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<qint64>>("types");
        QTest::addColumn<QStringList>("notes");
        // The Moodle file holds eight questions. 6 and 7 are skipped, so question 8, whose picture
        // is missing, lands at index 5. Question 5 has two shape notes, one for each approximated
        // marker shape.
        QTest::newRow("moodle") << QStringLiteral("moodle-all.xml") << QStringLiteral("Moodle XML")
                                << QStringLiteral("moodle-all") << QList<qint64> {0, 1, 0, 2, 2, 0}
                                << QStringList {QStringLiteral("5 shape"), QStringLiteral("5 shape"),
                                                QStringLiteral("6 kind skipped"),
                                                QStringLiteral("7 no-correct skipped"), QStringLiteral("8 picture")};
        // Of the GIFT file's seven questions, only the first three convert. The last four are
        // skipped as kinds with no equivalent.
        QTest::newRow("gift") << QStringLiteral("gift-all.gift") << QStringLiteral("GIFT") << QStringLiteral("gift-all")
                              << QList<qint64> {0, 1, 0, 0}
                              << QStringList {QStringLiteral("4 kind skipped"), QStringLiteral("5 kind skipped"),
                                              QStringLiteral("6 kind skipped"), QStringLiteral("7 kind skipped")};
        QTest::newRow("aiken") << QStringLiteral("aiken.txt") << QStringLiteral("Aiken") << QStringLiteral("aiken")
                               << QList<qint64> {0, 0} << QStringList {};
        QTest::newRow("qti 2.1 item") << QStringLiteral("qti21-choice.xml") << QStringLiteral("QTI 2.1")
                                      << QStringLiteral("Ports") << QList<qint64> {0} << QStringList {};
        // multi (with an SVG), hotspot (a circle; two areas sharing a top edge), gap match (a polygon),
        // a text entry (skipped), QTI 3.0, and an item only an address names (never fetched).
        QTest::newRow("qti package") << QStringLiteral("qti-package.zip") << QStringLiteral("QTI 2.2")
                                     << QStringLiteral("Network drill") << QList<qint64> {1, 3, 2, 0}
                                     << QStringList {QStringLiteral("2 shape"), QStringLiteral("2 shape"),
                                                     QStringLiteral("3 shape"), QStringLiteral("4 kind skipped"),
                                                     QStringLiteral("6 incomplete skipped")};
    }
    void formats()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QString, title);
        QFETCH(QList<qint64>, types);
        QFETCH(QStringList, notes);
        // The types column holds raw question-type numbers, read with -1 for a question that has
        // none.
        const BankConversion c = convertFixture(file);
        QVERIFY2(c.ok(), qPrintable(c.failure.text()));
        QCOMPARE(c.format, format);
        QCOMPARE(c.exam.examTitle, title);
        QList<qint64> got;
        for (const Questions &q : *c.exam.questions)
            got << q.questionType.value_or(-1);
        QCOMPARE(got, types);
        QCOMPARE(noteCodes(c), notes);
        // Every converted question is counted, so the count matches the number of types.
        QCOMPARE(c.converted, int(types.size()));
        // The exam is one the program reads back as it was written, and every picture is a JPEG with a safe name.
        const QByteArray json = c.exam.toJson();
        const auto again = Exam::fromJson(json);
        QVERIFY(again.ok());
        QCOMPARE(again->toJson(), json);
        // Pictures keep their bytes and say what they are; a picture server serves the JPEG ones.
        int jpegs = 0;
        for (const BankPicture &p : c.pictures) {
            QVERIFY(SafeName::isSafe(p.fileName));
            // Checks the well-known signatures: FF D8 for JPEG, \x89PNG for .png names, and GIF
            // for everything else.
            const QByteArray magic = p.isJpeg()              ? QByteArray("\xFF\xD8")
                : p.fileName.endsWith(QLatin1String(".png")) ? QByteArray("\x89PNG")
                                                             : QByteArray("GIF");
            QVERIFY2(p.bytes.startsWith(magic), qPrintable(p.fileName));
            jpegs += p.isJpeg();
        }
        // Only the JPEG pictures are listed in the exam's examImgs; PNG and GIF ones are not.
        QCOMPARE(c.exam.examImgs->size(), jpegs);
        // The same bank has the same unique code, so importing it twice finds it in the library.
        QCOMPARE(convertFixture(file).exam.uniqueCode, c.exam.uniqueCode);
        QVERIFY(c.exam.uniqueCode.startsWith(QStringLiteral("BANK-")));
    }

    // Texts keep paragraphs, lists and pictures as markup; options, answers and explanations.
    void choiceContent()
    {
        const BankConversion moodle = convertFixture(QStringLiteral("moodle-all.xml"));
        const Questions &q1 = question(moodle, 0);
        // A list in the source text becomes bullet lines joined by <br/>. The picture's src is
        // rewritten to the [HTTPPATH] prefix; the plain-text ask drops the picture line.
        QCOMPARE(q1.askHtml,
                 QStringLiteral("Which layer routes packets?<br/>\u2022 think of IP<br/>\u2022 not MAC<br/>"
                                "<img src=\"[HTTPPATH]diagram.png\" />"));
        QCOMPARE(q1.ask, QStringLiteral("Which layer routes packets?\n\u2022 think of IP\n\u2022 not MAC"));
        QCOMPARE(correctLabels(q1), QStringList {QStringLiteral("B:Network")});
        QCOMPARE(q1.answerContent, QStringLiteral("B"));
        QCOMPARE(q1.explanation, QStringLiteral("Routers work at the network layer."));
        QCOMPARE(correctLabels(question(moodle, 1)), (QStringList {QStringLiteral("A:TCP"), QStringLiteral("C:UDP")}));
        // A true/false question converts to choices whose correct one is labelled "A:true".
        QCOMPARE(correctLabels(question(moodle, 2)), QStringList {QStringLiteral("A:true")});
        // The question whose picture is not in the file keeps its text and loses only the picture line.
        QCOMPARE(question(moodle, 5).askHtml, QStringLiteral("See the picture."));
        // The last note is question 8's picture note; its detail names the missing file.
        QCOMPARE(moodle.notes.last().detail, QStringLiteral("gone.png"));

        const BankConversion gift = convertFixture(QStringLiteral("gift-all.gift"));
        QCOMPARE(correctLabels(question(gift, 0)), QStringList {QStringLiteral("A:Router")});
        QCOMPARE(question(gift, 0).explanation, QStringLiteral("Right, it routes."));
        QCOMPARE(correctLabels(question(gift, 1)), (QStringList {QStringLiteral("A:TCP"), QStringLiteral("B:UDP")}));
        QCOMPARE(correctLabels(question(gift, 2)), QStringList {QStringLiteral("A:True")});
        QCOMPARE(question(gift, 2).explanation, QStringLiteral("It does."));
        // Escaped braces come through as plain braces, and the blank shows as "_____".
        QCOMPARE(question(gift, 3).ask, QStringLiteral("The {escaped} braces stay; the _____ answer is missing here."));

        const BankConversion aiken = convertFixture(QStringLiteral("aiken.txt"));
        QCOMPARE(correctLabels(question(aiken, 0)), QStringList {QStringLiteral("B:443")});
        QCOMPARE(correctLabels(question(aiken, 1)), QStringList {QStringLiteral("A:Names to addresses")});

        const BankConversion qti = convertFixture(QStringLiteral("qti21-choice.xml"));
        QCOMPARE(question(qti, 0).ask, QStringLiteral("Which port does SSH use?\nChoose one."));
        QCOMPARE(correctLabels(question(qti, 0)), QStringList {QStringLiteral("B:22")});
        QCOMPARE(question(qti, 0).explanation, QStringLiteral("SSH listens on 22."));
        const BankConversion pkg = convertFixture(QStringLiteral("qti-package.zip"));
        // The package's SVG is stored as diagram.png, so the markup names a PNG.
        QVERIFY(question(pkg, 0).askHtml.endsWith(
            QStringLiteral("<img src=\"[HTTPPATH]diagram.png\" />"))); // the SVG, rasterised
        QCOMPARE(correctLabels(question(pkg, 3)), QStringList {QStringLiteral("A:Yes")});
    }

    // A picture's Base64 comes on one line or wrapped, as exporters write it; both arrive whole.
    void pictureBase64OnOneLineOrWrapped_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("markup"); // how the Base64 is written into the element
        // Width 0 leaves the Base64 on one line; markup chooses CDATA or a leading character
        // reference.
        QTest::newRow("one line") << 0 << QString();
        QTest::newRow("wrapped at 76") << 76 << QString();
        QTest::newRow("in a CDATA section") << 0 << QStringLiteral("cdata");
        QTest::newRow("with a character reference") << 0 << QStringLiteral("reference");
    }
    void pictureBase64OnOneLineOrWrapped()
    {
        QFETCH(int, width);
        QFETCH(QString, markup);
        const QByteArray png = pngOf(300, 200);
        QByteArray b64 = png.toBase64();
        if (width > 0)
            for (qsizetype at = width; at < b64.size(); at += width + 2)
                b64.insert(at, "\r\n");
        if (markup == u"cdata")
            b64 = "<![CDATA[" + b64 + "]]>";
        else if (markup == u"reference")
            b64 = "&#" + QByteArray::number(int(b64[0])) + ";" + b64.mid(1);
        // A true/false question whose text shows the embedded picture, followed by an essay
        // question. The essay is the only note: "2 kind skipped".
        const QByteArray xml = "<quiz><question type=\"truefalse\"><questiontext format=\"html\"><text><![CDATA[<p>See "
                               "<img src=\"@@PLUGINFILE@@/p.png\"></p>]]></text><file name=\"p.png\" encoding=\"base64\">\n"
                               + b64 + "\n</file></questiontext><answer fraction=\"100\"><text>true</text></answer>"
                                       "<answer fraction=\"0\"><text>false</text></answer></question>\n<question type=\"essay\"/></quiz>";
        const BankConversion c = BankConverter::convert(xml, QStringLiteral("b.xml"));
        QVERIFY2(c.ok(), qPrintable(c.failure.text()));
        QCOMPARE(c.pictures.size(), 1);
        QCOMPARE(c.pictures.first().bytes, png);
        QCOMPARE(noteCodes(c), QStringList{QStringLiteral("2 kind skipped")});
    }

    // Markup from other formats never forms markup of its own, and tags other than the kept ones become text.
    void markupIsDefused()
    {
        // Input that escapes or imitates markup must come out as text, without forming a tag of
        // its own.
        const BankText t
            = BankMarkup::fromHtml(QStringLiteral("<p>a &lt;br/&gt; b [HTTPPATH]x</p><script>alert(1)</script>"
                                                  "<pre>line 1\nline 2</pre><ol><li>one</li><li>two</li></ol>"
                                                  "<img src=\"x.png\">"));
        // The escaped tag returns spaced as "<br />", unlike the "<br/>" that kept markup uses.
        // The placeholder is broken up as "[HTTP PATH]", the script and its text vanish, pre lines
        // and list items become lines, and the list is numbered.
        QCOMPARE(t.markup, QStringLiteral("a <br /> b [HTTP PATH]x<br/>line 1<br/>line 2<br/>1. one<br/>2. two"));
        // The picture has no file behind it, so no img markup is written and its name is reported
        // instead.
        QCOMPARE(t.missingPictures, QStringList {QStringLiteral("x.png")});
    }

    // Bad input: a clear failure naming the file (and line), and nothing loaded that could reach out or blow up.
    void badInput_data()
    {
        // Each row gives the file name passed to convert, its bytes, the expected failure code,
        // the file the failure names, and the line (0 when there is none).
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("where");
        QTest::addColumn<qint64>("line");
        // Reads a fixture whole; the open is not checked, so a fixture that cannot be read arrives
        // as empty bytes.
        auto file = [](const QString &name) {
            QFile f(fixture(name));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        };
        QTest::newRow("xml not well-formed")
            << QStringLiteral("bad-moodle.xml") << file(QStringLiteral("bad-moodle.xml")) << int(BankFailure::Malformed)
            << QStringLiteral("bad-moodle.xml") << qint64(5);
        QTest::newRow("gift brace never closed")
            << QStringLiteral("bad-gift.gift") << file(QStringLiteral("bad-gift.gift")) << int(BankFailure::Malformed)
            << QStringLiteral("bad-gift.gift") << qint64(3);
        QTest::newRow("aiken answer missing")
            << QStringLiteral("a.txt") << QByteArray("Q?\nA. x\nB. y\n\nNext?\nA. z\nANSWER: A\n")
            << int(BankFailure::Malformed) << QStringLiteral("a.txt") << qint64(5);
        QTest::newRow("entity expansion")
            << QStringLiteral("bad-entities.xml") << file(QStringLiteral("bad-entities.xml"))
            << int(BankFailure::Refused) << QStringLiteral("bad-entities.xml") << qint64(7);
        QTest::newRow("external entity") << QStringLiteral("bad-external-entity.xml")
                                         << file(QStringLiteral("bad-external-entity.xml")) << int(BankFailure::Refused)
                                         << QStringLiteral("bad-external-entity.xml") << qint64(2);
        // Unsafe entry names fail the whole package with no line.
        QTest::newRow("zip slip") << QStringLiteral("bad-zipslip.zip") << file(QStringLiteral("bad-zipslip.zip"))
                                  << int(BankFailure::UnsafeEntry) << QStringLiteral("bad-zipslip.zip") << qint64(0);
        QTest::newRow("absolute entry") << QStringLiteral("bad-absolute.zip")
                                        << file(QStringLiteral("bad-absolute.zip")) << int(BankFailure::UnsafeEntry)
                                        << QStringLiteral("bad-absolute.zip") << qint64(0);
        // Starts with a zip signature but has no archive behind it.
        QTest::newRow("not a zip") << QStringLiteral("p.zip") << QByteArray("PK\x03\x04 and then nothing")
                                   << int(BankFailure::BadArchive) << QStringLiteral("p.zip") << qint64(0);
        // A well-formed archive without imsmanifest.xml is not a package.
        QTest::newRow("no manifest") << QStringLiteral("p.zip")
                                     << package({{QStringLiteral("item.xml"), "<assessmentItem/>"}})
                                     << int(BankFailure::BadArchive) << QStringLiteral("p.zip") << qint64(0);
        // Inflated bytes are counted, not the sizes the archive declares.
        QTest::newRow("entry bomb")
            << QStringLiteral("p.zip")
            << package({{QStringLiteral("imsmanifest.xml"), manifest({QStringLiteral("big.xml")})},
                        {QStringLiteral("big.xml"), QByteArray(BankConverter::kMaxEntryBytes + 1, ' ')}})
            << int(BankFailure::TooLarge) << QStringLiteral("big.xml") << qint64(0);
        QList<QPair<QString, QByteArray>> many {{QStringLiteral("imsmanifest.xml"), manifest({})}};
        // The loop runs from 0 to kMaxEntries inclusive, adding kMaxEntries + 1 entries on top of
        // the manifest.
        for (int i = 0; i <= ZipPackage::kMaxEntries; ++i)
            many << qMakePair(QStringLiteral("e%1").arg(i), QByteArray());
        QTest::newRow("entry count") << QStringLiteral("p.zip") << package(many) << int(BankFailure::TooLarge)
                                     << QStringLiteral("p.zip") << qint64(0);
        {
            // The pictures' Base64 is read apart from the rest: the line is still the file's.
            const QByteArray b64 = pngOf(300, 200).toBase64();
            QByteArray wrapped = b64;
            // Inserts a newline every 76 characters; the step of 77 skips the newline just added.
            for (qsizetype at = 76; at < wrapped.size(); at += 77)
                wrapped.insert(at, '\n');
            QByteArray xml = "<quiz>\n<question type=\"truefalse\"><questiontext><text>a</text>"
                             "<file name=\"p.png\" encoding=\"base64\">\n"
                + b64 + "\n\n</file><file name=\"q.png\" encoding=\"base64\">\n" + wrapped
                + "\n</file></questiontext>\n";
            // Counts the lines written so far plus one: the number of the line the mismatched
            // answer element starts on. That count includes every wrapped Base64 line, so the
            // reported line must include them too.
            const qint64 broken = xml.count('\n') + 1;
            // An answer element closed by </question> makes the XML malformed at this line.
            xml += "<answer></question></quiz>\n";
            QTest::newRow("xml broken after pictures")
                << QStringLiteral("b.xml") << xml << int(BankFailure::Malformed) << QStringLiteral("b.xml") << broken;
        }
        QTest::newRow("unknown") << QStringLiteral("x.txt") << QByteArray("just some text\n")
                                 << int(BankFailure::UnknownFormat) << QStringLiteral("x.txt") << qint64(0);
    }
    void badInput()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        QFETCH(QString, where);
        QFETCH(qint64, line);
        // The whole conversion must finish within 10 seconds, so expansions and oversized archives
        // have to be stopped early rather than worked through.
        QElapsedTimer clock;
        clock.start();
        const BankConversion c = BankConverter::convert(bytes, file);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(int(c.failure.code), code);
        QCOMPARE(c.failure.file, where);
        QCOMPARE(c.failure.line, line);
        // A failed conversion carries no questions.
        QVERIFY(c.exam.questionCount() == 0);
        // The user's words name the file (and line).
        const QString words = BankMessages::failure(c.failure);
        QVERIFY2(words.contains(c.failure.file), qPrintable(words));
        // The line number is required in the message only when the failure has one.
        if (c.failure.line > 0)
            QVERIFY2(words.contains(QString::number(c.failure.line)), qPrintable(words));
    }

    // Pictures that cannot be used are reported, never opened from outside the package.
    void picturesOutsideOrTooLargeAreMissing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTemporaryDir dir;
        // An absolute path in the temp folder. The test writes a real PNG there, so reading that
        // path would succeed if it were allowed.
        const QByteArray outside = QDir::temp().filePath(QStringLiteral("velmora-bank-outside.png")).toUtf8();
        QTest::newRow("address") << package({{QStringLiteral("imsmanifest.xml"), manifest({QStringLiteral("i.xml")})},
                                             {QStringLiteral("i.xml"), hotspotItem("http://127.0.0.1:9/p.png")}});
        QTest::newRow("absolute path") << package(
            {{QStringLiteral("imsmanifest.xml"), manifest({QStringLiteral("i.xml")})},
             {QStringLiteral("i.xml"), hotspotItem(outside)}});
        // The item sits in d/, so "../../" climbs above the package's root.
        QTest::newRow("climbing out") << package(
            {{QStringLiteral("imsmanifest.xml"), manifest({QStringLiteral("d/i.xml")})},
             {QStringLiteral("d/i.xml"), hotspotItem("../../p.png")}});
        // The picture reference points at an archive inside the package instead of at a picture.
        QTest::newRow("nested archive") << package(
            {{QStringLiteral("imsmanifest.xml"), manifest({QStringLiteral("i.xml")})},
             {QStringLiteral("i.xml"), hotspotItem("p.zip")},
             {QStringLiteral("p.zip"), package({{QStringLiteral("p.png"), pngOf(20, 20)}})}});
        QByteArray bomb = pngOf(20, 20);
        // Zero bytes after a valid PNG push it past kMaxPictureBytes, while the entry stays small
        // once compressed.
        bomb.append(QByteArray(BankPictures::kMaxPictureBytes, '\0'));
        QTest::newRow("picture bomb") << package(
            {{QStringLiteral("imsmanifest.xml"), manifest({QStringLiteral("i.xml")})},
             {QStringLiteral("i.xml"), hotspotItem("p.png")},
             {QStringLiteral("p.png"), bomb}});
        QByteArray lying = pngOf(20, 20);
        // Inserted before the final 12 bytes (the IEND chunk): a length field, the tEXt type and
        // "Comment", 15 bytes in all. The declared length runs far beyond the file's end.
        lying.insert(lying.size() - 12, QByteArray("\x50\x00\x00\x00tEXtComment\0x", 15)); // 1.3 GB claimed
        QTest::newRow("png chunk past its end") << package(
            {{QStringLiteral("imsmanifest.xml"), manifest({QStringLiteral("i.xml")})},
             {QStringLiteral("i.xml"), hotspotItem("p.png")},
             {QStringLiteral("p.png"), lying}});
        // Empty bytes select the SVG fixture; the string "bad-nested.zip" selects that fixture by
        // name.
        QTest::newRow("svg reaching out") << QByteArray(); // the fixture
        QTest::newRow("item in a nested archive") << QByteArray("bad-nested.zip");
    }
    void picturesOutsideOrTooLargeAreMissing()
    {
        QFETCH(QByteArray, bytes);
        // Creates the outside picture for this run and removes it right after the conversion, so
        // its existence cannot explain a picture being rejected.
        QFile outside(QDir::temp().filePath(QStringLiteral("velmora-bank-outside.png")));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write(pngOf(20, 20));
        outside.close();
        const bool nested = bytes == "bad-nested.zip";
        const BankConversion c = bytes.isEmpty() ? convertFixture(QStringLiteral("bad-svg-external.zip"))
            : nested                             ? convertFixture(QStringLiteral("bad-nested.zip"))
                                                 : BankConverter::convert(bytes, QStringLiteral("p.zip"));
        outside.remove();
        QVERIFY2(c.ok(), qPrintable(c.failure.text()));
        // The package's one question is skipped, never converted. A picture problem gives "1
        // picture skipped"; the nested item gives "1 incomplete skipped".
        QCOMPARE(c.converted, 0);
        QCOMPARE(noteCodes(c),
                 QStringList {nested ? QStringLiteral("1 incomplete skipped") : QStringLiteral("1 picture skipped")});
        QVERIFY(c.pictures.isEmpty());
    }

    // An SVG is painted to PNG at its own size (else its view box's, else 800 x 600 when it has
    // none), at most kMaxSvgSide on its longer side, over white.
    void svgIsPaintedAtItsSize_data()
    {
        QTest::addColumn<QByteArray>("size"); // the root element's size attributes
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("expected");
        // A red rectangle over the middle of a 120 x 80 or 300 x 150 drawing.
        const QByteArray small = R"(<rect x="40" y="30" width="40" height="20" fill="#ff0000"/>)";
        const QByteArray wide = R"(<rect x="100" y="50" width="100" height="50" fill="#ff0000"/>)";
        QTest::newRow("width and height") << QByteArray(R"(width="120" height="80" viewBox="0 0 120 80")") << small
                                          << QSize(120, 80);
        QTest::newRow("view box only") << QByteArray(R"(viewBox="0 0 300 150")") << wide << QSize(300, 150);
        // The longer side is capped: 8000 x 4000 scaled by 2000/8000 gives 2000 x 1000, keeping
        // the aspect ratio.
        QTest::newRow("larger than the bound") << QByteArray(R"(width="8000" height="4000" viewBox="0 0 120 80")")
                                               << small << QSize(2000, 1000);
        // With no size and no view box the fallback is 800 x 600, and with no content the middle
        // stays white.
        QTest::newRow("nothing to measure") << QByteArray() << QByteArray() << QSize(800, 600);
    }
    void svgIsPaintedAtItsSize()
    {
        QFETCH(QByteArray, size);
        QFETCH(QByteArray, content);
        QFETCH(QSize, expected);
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + content + "</svg>";
        BankPictures pictures(1024 * 1024);
        // An SVG goes in and a .png name comes out; size() reports the painted size under that
        // name.
        const QString name = pictures.add(svg, QStringLiteral("drawing"));
        QVERIFY(name.endsWith(QLatin1String(".png")));
        QCOMPARE(pictures.size(name), expected);
        const QList<BankPicture> taken = pictures.take();
        QCOMPARE(taken.size(), 1);
        const QImage png = QImage::fromData(taken.first().bytes, "png");
        QCOMPARE(png.size(), expected);
        // The middle pixel falls in the red rectangle after scaling. Pixels near the corners show
        // the white background.
        QCOMPARE(png.pixelColor(expected.width() / 2, expected.height() / 2),
                 content.isEmpty() ? QColor(Qt::white) : QColor(Qt::red));
        QCOMPARE(png.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(png.pixelColor(expected.width() - 3, expected.height() - 3), QColor(Qt::white));
    }

    // What a bank's pictures may cost grows with the bank: a few kilobytes cannot make the converter
    // decode a picture of millions of pixels, nor work through one large picture over and over.
    void pictureCostIsBoundedByTheBanksSize_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("padding"); // bytes of comment that make the bank larger
        QTest::addColumn<QString>("converted"); // "all", "none" or "some"
        // A 3000-pixel square is 9 million pixels in a PNG under 16 KB. Alone it is refused;
        // 600,000 bytes of comment make the bank large enough for it. Twenty copies of a
        // 1500-pixel square convert only some.
        QTest::newRow("huge picture, small bank") << 3000 << 1 << 0 << QStringLiteral("none");
        QTest::newRow("huge picture, bank as large as it needs") << 3000 << 1 << 600'000 << QStringLiteral("all");
        QTest::newRow("one large picture again and again") << 1500 << 20 << 0 << QStringLiteral("some");
    }
    void pictureCostIsBoundedByTheBanksSize()
    {
        QFETCH(int, side);
        QFETCH(int, questions);
        QFETCH(int, padding);
        QFETCH(QString, converted);
        // A one-bit image filled with one value compresses to a few kilobytes at any size.
        QImage image(side, side, QImage::Format_Mono); // a few kilobytes as PNG
        image.fill(1);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&b, "png"));
        QVERIFY(png.size() < 16 * 1024);
        // The padding sits in an XML comment, so it makes the input larger without adding a
        // question.
        QByteArray xml = "<quiz><!--" + QByteArray(padding, ' ') + "-->";
        // Every question carries the same background picture, one drag labelled A and one drop at
        // 5, 5.
        for (int i = 1; i <= questions; ++i)
            xml += "<question type=\"ddimageortext\"><questiontext format=\"html\"><text>Drag " + QByteArray::number(i)
                + "</text></questiontext><file name=\"bg.png\" encoding=\"base64\">" + png.toBase64()
                + "</file><drag><no>1</no><text>A</text></drag><drop><no>1</no><choice>1</choice><xleft>5</xleft>"
                  "<ytop>5</ytop></drop></question>";
        xml += "</quiz>";
        const BankConversion c = BankConverter::convert(xml, QStringLiteral("b.xml"));
        QVERIFY2(c.ok(), qPrintable(c.failure.text()));
        if (converted == u"all") {
            QCOMPARE(c.converted, questions);
            QCOMPARE(noteCodes(c), QStringList());
            return;
        }
        if (converted == u"none")
            QCOMPARE(c.converted, 0);
        else
            QVERIFY2(c.converted > 0 && c.converted < questions, qPrintable(QString::number(c.converted)));
        // Every question not converted is skipped, and each note says the reason was its picture.
        QCOMPARE(c.skipped, questions - c.converted);
        for (const QString &n : noteCodes(c))
            QVERIFY2(n.endsWith(u"picture skipped"), qPrintable(n));
    }

    // The picture questions as the test screen draws them: labels and targets every other entry,
    // targets as large as their labels, shapes as bounding rectangles, and judged right when
    // answered right, wrong otherwise. The bank goes through the import, so the presenters find
    // its pictures in the exam's image folder.
    void pictureQuestionsPlayAndJudge()
    {
        // Both banks go through the real import so their pictures land in each exam's image
        // folder, where the presenters look for them.
        const auto r = importNow(bankRequest(QStringLiteral("moodle-all.xml")));
        QVERIFY(r && r->ok());
        const auto pkg = importNow(bankRequest(QStringLiteral("qti-package.zip")));
        QVERIFY(pkg && pkg->ok());

        // The positions are the indexes of the converted picture questions: 3 and 4 in the Moodle
        // bank, 1 and 2 in the package.
        for (const auto &[outcome, positions] :
             {std::pair {r->value(), QList<int> {3, 4}}, std::pair {pkg->value(), QList<int> {1, 2}}}) {
            // The library stores the exam encrypted. It is decoded with the same test key set in
            // init.
            auto exam = UlkHandle::decodeExam(ExamFixtures::testKey(), outcome.row.full_exam.toLatin1());
            QVERIFY(exam.ok());
            // Starts the exam over its whole range, from the first question to the last, the way a
            // run of the full exam begins.
            InitExam initExam;
            initExam.init();
            initExam.readyWithList(outcome.row);
            ExamSetting setting;
            setting.rangeIndexStart = 1;
            setting.rangeIndexEnd = exam->questionCount();
            initExam.start(exam.value(), setting);
            ExamRun run(initExam);
            run.open();
            for (int position : positions) {
                // Read afresh after every move: the presenters write into the attempt's own tree.
                auto right = [&run, position]() { return QuestionJudge::isCorrect(*run.question(position)); };
                // q is a copy taken before any edit; board below points into the attempt's own
                // tree.
                const Questions q = *run.question(position);
                const ImagesItems &image = *QuestionJudge::interactiveImage(q);
                QVERIFY(QFileInfo::exists(outcome.imagePath + u'/' + image.pictureName));
                // No answer yet, so the question starts out judged wrong.
                QVERIFY(!right());
                Questions *edited = run.editQuestion(position);
                ImagesItems &board = *QuestionJudge::interactiveImage(*edited);
                if (q.questionType == DragAndDrop) {
                    // As the test screen plays it: the board numbered, labels dropped on targets.
                    DragDropBoard dnd;
                    dnd.build(board);
                    // Indexes below labelCount are labels and the rest are targets, which is why
                    // count must be exactly twice the labels.
                    const int labels = dnd.labelCount();
                    QVERIFY(labels > 0 && dnd.count() == 2 * labels);
                    for (int l = 0; l < labels; ++l) {
                        // Each label's own picture is stored as imgFileName with ".jpg" in the
                        // exam's image folder.
                        const QString picture = outcome.imagePath + u'/' + dnd.coordinate(board, l)->imgFileName + QStringLiteral(".jpg");
                        QVERIFY2(QFileInfo::exists(picture), qPrintable(picture));
                    }
                    // The first label onto the second target: wrong.
                    QVERIFY(dnd.drop(board, 0, labels + 1));
                    QVERIFY(!right());
                    // reset clears the placements; build runs again so the board is read afresh
                    // from the cleared tree.
                    DragDropBoard::reset(*edited);
                    dnd.build(board);
                    // Each label onto the target its label names: right.
                    for (int t = labels; t < dnd.count(); ++t) {
                        for (int l = 0; l < labels; ++l) {
                            if (dnd.coordinate(board, l)->label == dnd.coordinate(board, t)->label
                                && dnd.placedOn(board, l) < 0) {
                                QVERIFY(dnd.drop(board, l, t));
                                break;
                            }
                        }
                    }
                    QVERIFY(right());
                } else {
                    const QList<Coordinate> &areas = *image.selectedCoordinates;
                    const QList<Coordinate> &correct = *image.placedCoordinates;
                    // The hotspot item has three areas and one correct one, read from the unedited
                    // copy q.
                    QCOMPARE(areas.size(), 3);
                    QCOMPARE(correct.size(), 1);
                    // Shared top edges were moved apart: every area can be told from the others.
                    QSet<qint64> tops;
                    for (const Coordinate &a : areas)
                        tops.insert(*a.placeY);
                    QCOMPARE(tops.size(), 3);
                    // A clickable row at the correct area's top edge is the answer.
                    int wrongRow = -1;
                    // The first answerCount rows are answers and area rows follow. Only the area
                    // whose top matches the correct one is flipped; the last other row is
                    // remembered for the wrong case.
                    for (int row = HotAreaRules::answerCount(board); row < HotAreaRules::answerCount(board) + HotAreaRules::areaCount(board); ++row) {
                        if (HotAreaRules::area(board, row)->placeY == correct.first().placeY)
                            QVERIFY(HotAreaRules::flip(board, row));
                        else
                            wrongRow = row;
                    }
                    QVERIFY(right());
                    // Flipping one extra area after the right one makes the answer wrong again.
                    QVERIFY(HotAreaRules::flip(board, wrongRow)); // and one more: wrong
                    QVERIFY(!right());
                }
            }
        }
        // The marker's circle and polygon became their bounding rectangles; drop zones as large as their labels.
        const BankConversion c = convertFixture(QStringLiteral("moodle-all.xml"));
        const QList<Coordinate> &markers = *question(c, 4).imagesItems->first().placedCoordinates;
        // Marker 2, a circle, became the rectangle 265, 40, 50 x 50; marker 4, a polygon, became
        // 40, 200, 100 x 50.
        QCOMPARE(QRect(*markers[2].placeX, *markers[2].placeY, *markers[2].sizeWidth, *markers[2].sizeHeight),
                 QRect(265, 40, 50, 50));
        QCOMPARE(QRect(*markers[4].placeX, *markers[4].placeY, *markers[4].sizeWidth, *markers[4].sizeHeight),
                 QRect(40, 200, 100, 50));
        const ImagesItems &zones = question(c, 3).imagesItems->first();
        // A drop zone takes the width of the label that belongs on it.
        QCOMPARE(*zones.placedCoordinates->at(0).sizeWidth, *zones.selectedCoordinates->at(0).sizeWidth);
        QCOMPARE(zones.placedCoordinates->at(4).label, QStringLiteral("Icon"));
        QCOMPARE(zones.selectedCoordinates->at(4).imgFileName,
                 QStringLiteral("icon-label")); // the drag's own picture, as JPEG
    }

    // A converted bank is an ordinary library exam: the row, the copy encrypted with the key,
    // pictures in its image folder, nothing fetched, nothing waiting; the same bank again is
    // already there; a failed import leaves nothing behind.
    void importAsOrdinaryExam()
    {
        const auto r = importNow(bankRequest(QStringLiteral("moodle-all.xml")));
        QVERIFY(r && r->ok());
        const ExamImporter::Outcome &out = r->value();
        // The copy is named by the request's target and placed in the data folder.
        QCOMPARE(out.filePath, QDir(Global::dataDirectory()).filePath(QStringLiteral("moodle-all.ulk")));
        QCOMPARE(out.row.exam_length, 6);
        QCOMPARE(out.row.exam_title, QStringLiteral("moodle-all"));
        // Pictures go in the image folder under a subfolder named by the exam's unique code,
        // written with native separators.
        QCOMPARE(out.imagePath,
                 QDir::toNativeSeparators(QDir(Global::imageDirectory()).filePath(out.row.exam_uniquecode)));
        QFile copy(out.filePath);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The stored copy reads back only with the configured key.
        auto decoded = UlkHandle::decodeExam(ExamFixtures::testKey(), copy.readAll());
        QVERIFY(decoded.ok());
        QStringList expected;
        for (const BankPicture &p : convertFixture(QStringLiteral("moodle-all.xml")).pictures)
            expected << p.fileName;
        expected.sort();
        // The converter's picture names are the expected ones: diagram.png is present, as is
        // map-board.jpg, and map.jpg is not.
        QVERIFY(expected.contains(QStringLiteral("diagram.png")) && expected.contains(QStringLiteral("map-board.jpg"))
                && !expected.contains(QStringLiteral("map.jpg")));
        // The exam's image folder holds exactly the converter's pictures, sorted by name.
        QCOMPARE(QDir(out.imagePath).entryList(QDir::Files, QDir::Name), expected);
        QVERIFY(filesUnder(QDir(Global::dataDirectory()).filePath(ExamImporter::kIncomingFolder)).isEmpty());
        // Waits for picture work to finish before the server's request list is read, so a late
        // fetch cannot go unseen.
        QVERIFY(waitPicturesDone());
        QVERIFY(m_server->targets.isEmpty()); // the bank's pictures came with it: nothing fetched

        const auto again = importNow(bankRequest(QStringLiteral("moodle-all.xml")));
        QVERIFY(again && !again->ok());
        // Importing the same bank again is refused by its unique code, and no second copy is
        // written.
        QCOMPARE(again->code(), int(ExamImporter::AlreadyInLibrary));
        QCOMPARE(QDir(Global::dataDirectory()).entryList(QDir::Files), QStringList {QStringLiteral("moodle-all.ulk")});

        // The database cannot be written: no copy, no picture, nothing waiting.
        DbHelper::resetForTests();
        // A folder in the database file's place means the database cannot be opened, so the import
        // fails while storing.
        QVERIFY(QFile::remove(Global::databasePath()));
        QVERIFY(QDir().mkpath(Global::databasePath()));
        const auto failed = importNow(bankRequest(QStringLiteral("gift-all.gift")));
        QVERIFY(failed && !failed->ok());
        QCOMPARE(failed->code(), int(ExamImporter::StoreFailed));
        // After the failed import, the data folder still holds only the first copy. Nothing is
        // left waiting in the incoming folder, and the image folder still holds only the first
        // exam's code.
        QCOMPARE(QDir(Global::dataDirectory()).entryList(QDir::Files), QStringList {QStringLiteral("moodle-all.ulk")});
        QVERIFY(
            filesUnder(QDir(Global::dataDirectory()).filePath(ExamImporter::kIncomingFolder), QDir::Dirs).isEmpty());
        QCOMPARE(QDir(Global::imageDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList {out.row.exam_uniquecode});
    }

    // An import stopped between the row and the pictures is finished at the next start; one
    // stopped before its row loses its pictures with its copy.
    void sweepFinishesOrRemovesBankPictures()
    {
        const QString data = Global::dataDirectory();
        const QString incoming = QDir(data).filePath(ExamImporter::kIncomingFolder);
        // Each import's pictures wait in incoming under "<copy name>.pictures/<unique code>".
        QVERIFY(QDir().mkpath(incoming + QStringLiteral("/kept.ulk.pictures/CODE-A")));
        QVERIFY(QDir().mkpath(incoming + QStringLiteral("/lost.ulk.pictures/CODE-B")));
        ImportFixtures::writeFile(incoming + QStringLiteral("/kept.ulk.pictures/CODE-A/p.jpg"), "\xFF\xD8");
        ImportFixtures::writeFile(incoming + QStringLiteral("/lost.ulk.pictures/CODE-B/p.jpg"), "\xFF\xD8");
        // Only kept.ulk has a copy in the data folder, and only it is passed to the sweep as a
        // known copy.
        ImportFixtures::writeFile(QDir(data).filePath(QStringLiteral("kept.ulk")), "x");
        const QString images = Global::imageDirectory();
        QVERIFY(QDir().mkpath(images));
        // The pictures of a known copy are moved into the image folder under their code; those of
        // a missing copy are deleted.
        ExamImporter::sweepLeftoversNow(data, {QDir(data).filePath(QStringLiteral("kept.ulk"))}, images);
        QVERIFY(QFileInfo::exists(images + QStringLiteral("/CODE-A/p.jpg")));
        QVERIFY(!QFileInfo::exists(images + QStringLiteral("/CODE-B")));
        // The incoming folder must end empty, hidden entries included.
        QCOMPARE(QDir(incoming).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

int main(int argc, char *argv[])
{
    // Label pictures are painted: fonts need a GUI application (offscreen).
    QGuiApplication app(argc, argv);
    // A test object run by qExec, the same as the test main macros do, but under the
    // QGuiApplication created above.
    TestBankConverter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bankconverter.moc"
