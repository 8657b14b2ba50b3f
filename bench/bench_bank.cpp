// Question-bank import benchmark.
//
// bank-import: importing a 5,000-question Moodle XML bank with 500 embedded pictures of about
// 30 kB (half PNG, half JPEG, 20 of them drag-and-drop backgrounds) through the converter and the import
// (parse, pictures made JPEG and written into the exam's image folder, exam encoded with the
// key, copy, row), against the floor of importing the same exam as a .ulk file with its
// pictures already in place. Process CPU time (all threads); goal: ratio <= 2.
//
// bank-import-memory: the peak resident memory an import adds to the process (a child
// process imports the bank once and reports VmHWM before and after), against the bank file's
// size; goal: ratio <= 3.
//
// The same bank always gets the same unique code, so every round removes its row, copy and
// pictures again (untimed) and the benchmark function can run twice in one process.

#include "BenchSupport.h"
#include "ExamFixtures.h"
#include "ProcStatus.h"
#include "app/Global.h"
#include "bank/BankConverter.h"
#include "exam/FileHelper.h"
#include "exam/UlkHandle.h"
#include "library/ExamImporter.h"
#include "store/DbHelper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <malloc.h>
#include <optional>

namespace {

using BenchSupport::cpuMs;

constexpr int kQuestions = 5000;
constexpr int kPictures = 500;
constexpr int kRounds = 3;

QTemporaryDir *g_root = nullptr;
QString g_bank; // the Moodle XML file
QString g_ulk; // the same exam as a .ulk file
QString g_code;
QStringList g_pictureNames;
QList<QByteArray> g_pictureBytes;

// A diagram of about 30 kB, as the pictures of banks are: boxes, text, and a noisy corner
// (a photo or screenshot part) so that it does not compress to nothing.
QByteArray picture(int i)
{
    QImage image(480, 320, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 37) % 360, 40, 250));
    QRandomGenerator random(quint32(i + 1));
    for (int y = 200; y < 320; ++y)
        for (int x = 300; x < 480; ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), 180, random.bounded(256)));
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        for (int k = 0; k < 6; ++k)
            p.drawRect(20 + 60 * k, 40 + (i + k) % 5 * 40, 50, 30);
        for (int line = 0; line < 6; ++line)
            p.drawText(QRect(10, 200 + 18 * line, 280, 18), Qt::AlignLeft,
                       QStringLiteral("Figure %1, line %2: a label of the diagram").arg(i).arg(line));
    }
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    image.save(&b, i % 2 ? "jpeg" : "png");
    return out;
}

QByteArray bankXml()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    int pictures = 0;
    for (int q = 0; q < kQuestions; ++q) {
        const bool drag = q % 250 == 7 && pictures < kPictures; // 20 drag-and-drop questions
        const bool withPicture = drag || (q % 10 == 3 && pictures < kPictures);
        const QByteArray n = QByteArray::number(q + 1);
        QByteArray file;
        QByteArray img;
        if (withPicture) {
            const QByteArray name = "fig" + QByteArray::number(pictures) + (pictures % 2 ? ".jpg" : ".png");
            file = "<file name=\"" + name + "\" path=\"/\" encoding=\"base64\">" + picture(pictures).toBase64()
                + "</file>";
            img = "<p><img src=\"@@PLUGINFILE@@/" + name + "\"></p>";
            ++pictures;
        }
        if (drag) {
            xml += "<question type=\"ddimageortext\"><name><text>D" + n
                + "</text></name>"
                  "<questiontext format=\"html\"><text>Drag the names onto the boxes of figure "
                + n + ".</text></questiontext>" + file;
            for (int k = 0; k < 3; ++k)
                xml += "<drag><no>" + QByteArray::number(k + 1) + "</no><text>Box " + QByteArray::number(k + 1)
                    + "</text></drag>";
            for (int k = 0; k < 3; ++k)
                xml += "<drop><no>" + QByteArray::number(k + 1) + "</no><choice>" + QByteArray::number(k + 1)
                    + "</choice><xleft>" + QByteArray::number(20 + 60 * k) + "</xleft><ytop>40</ytop></drop>";
            xml += "</question>\n";
            continue;
        }
        const bool tf = q % 10 == 9;
        const bool single = q % 2 == 0;
        xml += "<question type=\"" + QByteArray(tf ? "truefalse" : "multichoice") + "\"><name><text>Q" + n
            + "</text></name>"
              "<questiontext format=\"html\"><text><![CDATA[<p>Question <b>"
            + n
            + "</b>: which of these statements about "
              "networks, storage and the services that run on them holds in the case described here?</p>"
              "<ul><li>the first condition</li><li>the second condition</li></ul>"
            + img + "]]></text>" + file
            + "</questiontext>"
              "<generalfeedback format=\"html\"><text>The explanation of question "
            + n
            + ", a sentence or two long, "
              "as banks usually carry.</text></generalfeedback>";
        if (tf) {
            xml += "<answer fraction=\"100\"><text>true</text></answer><answer "
                   "fraction=\"0\"><text>false</text></answer>";
        } else {
            xml += "<single>" + QByteArray(single ? "true" : "false") + "</single>";
            for (int k = 0; k < 4; ++k) {
                const bool right = single ? k == 1 : k % 2 == 0;
                xml += "<answer fraction=\"" + QByteArray(right ? (single ? "100" : "50") : "0")
                    + "\" format=\"html\">"
                      "<text>Option "
                    + QByteArray::number(k + 1) + " of question " + n
                    + "</text>"
                      "<feedback><text>Why option "
                    + QByteArray::number(k + 1) + "</text></feedback></answer>";
            }
        }
        xml += "</question>\n";
    }
    return xml + "</quiz>\n";
}

void configure(const QString &profile)
{
    BenchSupport::useProfile(profile);
}

void setUp()
{
    g_root = new QTemporaryDir;
    g_bank = g_root->filePath(QStringLiteral("bank.xml"));
    if (!FileHelper::writeWhole(g_bank, bankXml(), true))
        std::abort();
    // VELMORA_BENCH_BANK=FILE keeps a copy of the bank for a look with other tools.
    if (const QString keep = qEnvironmentVariable("VELMORA_BENCH_BANK"); !keep.isEmpty())
        QFile::copy(g_bank, keep);
    // The same exam as a .ulk file, and its pictures, as an author would ship them.
    const BankConversion c = BankConverter::convertFile(g_bank);
    if (!c.ok() || c.converted != kQuestions || c.pictures.size() < kPictures)
        std::abort();
    g_code = c.exam.uniqueCode;
    g_ulk = g_root->filePath(QStringLiteral("bank.ulk"));
    if (!FileHelper::writeWhole(g_ulk, UlkHandle::encodeExam(ExamFixtures::testKey(), c.exam).value(), true))
        std::abort();
    for (const BankPicture &p : c.pictures) {
        g_pictureNames << p.fileName;
        g_pictureBytes << p.bytes;
    }
    configure(g_root->filePath(QStringLiteral("profile")));
}

bool importNow(ExamImporter::Request request)
{
    std::optional<bool> ok;
    QObject receiver;
    ExamImporter::run(request, &receiver,
                      [&ok](const Result<ExamImporter::Outcome> &r) { ok = r.ok() && r.value().id > 0; });
    while (!ok)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *ok;
}

bool importBank()
{
    ExamImporter::Request request;
    request.sourcePath = g_bank;
    request.targetName = QStringLiteral("bank.ulk");
    request.bank = std::make_shared<const BankConversion>(BankConverter::convertFile(g_bank));
    return request.bank->ok() && importNow(request);
}

QString imageFolder()
{
    return QDir(Global::imageDirectory()).filePath(g_code);
}

bool importUlk()
{
    return importNow({g_ulk, QStringLiteral("bank.ulk"), false, false});
}

// Files are moved aside rather than deleted while the benchmark runs: a file system asked to
// create hundreds of files right after deleting hundreds spends its time finding inodes, which
// no import in use meets. The trash goes at the end.
int g_moved = 0;

QString trash()
{
    return g_root->filePath(QStringLiteral("trash"));
}

/// Untimed: the row, the copy and the pictures go again.
void forget()
{
    DbHelper::instance().deleteExam(g_code).waitForFinished();
    const QString to = QDir(trash()).filePath(QString::number(++g_moved));
    QDir().mkpath(to);
    QFile::rename(QDir(Global::dataDirectory()).filePath(QStringLiteral("bank.ulk")), to + QStringLiteral("/bank.ulk"));
    if (QFileInfo::exists(imageFolder()))
        QDir().rename(imageFolder(), to + QStringLiteral("/imgs"));
}

/// The pictures for the floor, one folder per round, written before anything is timed.
void preparePicturesOnce(int round)
{
    const QString folder = g_root->filePath(QStringLiteral("prepared/%1").arg(round));
    QDir().mkpath(folder);
    for (qsizetype i = 0; i < g_pictureNames.size(); ++i)
        FileHelper::writeWhole(QDir(folder).filePath(g_pictureNames[i]), g_pictureBytes[i], true);
}

/// Untimed: the pictures in place for the floor, as if fetched before.
void placePictures(int round)
{
    QDir().mkpath(Global::imageDirectory());
    QDir().rename(g_root->filePath(QStringLiteral("prepared/%1").arg(round)), imageFolder());
}

void BM_BankImport(benchmark::State &state)
{
    double oursMs = 0, floorMs = 0;
    static int prepared = 0;
    for (int r = prepared; r < prepared + kRounds; ++r)
        preparePicturesOnce(r);
    // Warm both paths once (database created, caches filled).
    if (!importBank()) {
        state.SkipWithError("bank import failed");
        return;
    }
    forget();
    for (auto _ : state) {
        oursMs = floorMs = 0;
        for (int i = 0; i < kRounds; ++i) {
            double t = cpuMs();
            const bool ok = importBank();
            oursMs += cpuMs() - t;
            const bool placed = QFileInfo::exists(QDir(imageFolder()).filePath(g_pictureNames.first()));
            forget();
            if (!ok || !placed) {
                state.SkipWithError("bank import failed");
                return;
            }
            placePictures(prepared++);
            t = cpuMs();
            const bool floorOk = importUlk();
            floorMs += cpuMs() - t;
            forget();
            if (!floorOk) {
                state.SkipWithError(".ulk import failed");
                return;
            }
        }
    }
    state.counters["ours"] = oursMs / kRounds;
    state.counters["floor"] = floorMs / kRounds;
    state.SetLabel("ms of process CPU per import of the 5,000-question bank, against its .ulk with the pictures in "
                   "place; goal: ratio <= 2");
}

/// Child mode: imports the bank once into `profile`; prints the peak resident memory before and after, in kB.
int memoryChild(const QString &bank, const QString &profile)
{
    configure(profile);
    g_bank = bank;
    DbHelper::instance().start().waitForFinished();
    const qint64 before = procStatusKb("VmHWM:");
    if (!importBank())
        return 1;
    std::printf("%lld %lld\n", static_cast<long long>(before), static_cast<long long>(procStatusKb("VmHWM:")));
    return 0;
}

void BM_BankImportMemory(benchmark::State &state)
{
    double addedMb = -1;
    const double fileMb = QFileInfo(g_bank).size() / (1024.0 * 1024.0);
    for (auto _ : state) {
        QTemporaryDir profile;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), g_bank, profile.path()});
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            state.SkipWithError("measurement failed");
            return;
        }
        const QList<QByteArray> kb = child.readAllStandardOutput().trimmed().split(' ');
        if (kb.size() != 2) {
            state.SkipWithError("measurement failed");
            return;
        }
        addedMb = (kb[1].toDouble() - kb[0].toDouble()) / 1024.0;
    }
    std::fprintf(stderr, "bank-import-memory: the import adds %.1f MiB at its peak; the bank is %.1f MiB\n", addedMb,
                 fileMb);
    state.counters["ours"] = addedMb;
    state.counters["floor"] = fileMb;
    state.SetLabel("MiB of peak resident memory an import adds, against the bank file's size; goal: ratio <= 3");
}

} // namespace

BENCHMARK(BM_BankImport)->Name("bank-import/report");
BENCHMARK(BM_BankImportMemory)->Name("bank-import-memory/report")->Iterations(1);

int main(int argc, char **argv)
{
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 2); // as the application does
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // label pictures are painted
    qSetMessagePattern(QStringLiteral("%{message}"));
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.info=false"));
    if (argc == 4 && std::strcmp(argv[1], "--memory") == 0)
        return memoryChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    benchmark::Initialize(&argc, argv);
    setUp();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DbHelper::resetForTests();
    delete g_root;
    return 0;
}
