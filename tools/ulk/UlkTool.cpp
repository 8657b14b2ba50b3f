/*
 * Implements the ulk command-line tool as a function: run takes the arguments, the program folder
 * and the already-read stdin, and returns an Output of stdout bytes, stderr bytes and an exit code
 * instead of printing. After help, version and an optional leading --settings, "convert" is handed
 * to convert(), while encode, decode and check first need a valid AesKey from the deployment
 * settings. Every input passes through readInput, which applies the import's size cap, and
 * per-file errors are formatted by line(). Exit code 2 goes with the usage text on stderr, and
 * exit code 1 with a file or key failure.
 */
#include "UlkTool.h"

#include "app/DeploymentSettings.h"
#include "bank/BankConverter.h"
#include "exam/EncryptUtils.h"
#include "exam/FileHelper.h"
#include "exam/UlkHandle.h"
#include "library/ExamImporter.h"
#include "text/BankMessages.h"
#include "text/S.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QMap>

namespace {

// Built on each call because the settings lookup order it lists depends on programDir.
QByteArray usage(const QString &programDir)
{
    return "usage: ulk [--settings FILE] encode IN.json\n"
           "       ulk [--settings FILE] decode [--model] IN.ulk\n"
           "       ulk [--settings FILE] check IN.ulk...\n"
           "       ulk [--settings FILE] convert IN [-o OUT.ulk | --json]\n"
           "convert reads a question bank (Moodle XML, GIFT, Aiken, IMS QTI 2.1/2.2/3.0 item or .zip package),\n"
           "prints what converts and what is skipped, and with -o writes the exam file and its pictures\n"
           "(DIR/UNIQUECODE/NAME.jpg beside OUT.ulk, as the picture server serves them); --json prints the exam's JSON.\n"
           "       ulk --version\n"
           "\"-\" reads standard input. The key is the AesKey of the first settings file of:\n"
        + DeploymentSettings::lookupOrderText(programDir).toUtf8() + '\n';
}

struct Input
{
    bool ok = false;
    QByteArray bytes;
    QString error;
};

QString tooLarge()
{
    // Integer division, so a cap of 10 * 1024 * 1024 bytes prints "10 MB" and any remainder is
    // dropped.
    return QStringLiteral("larger than %1 MB, which Velmora refuses").arg(ExamImporter::kMaxExamBytes / (1024 * 1024));
}

// "-" means the stdin bytes the caller already read, checked against the same cap as files. A file
// is read by readCapped. For an error other than TooLarge, only the part after the last ": " is
// kept, since line() adds the file name itself.
Input readInput(const QString &name, const QByteArray &stdinData)
{
    if (name == QLatin1String("-")) {
        if (stdinData.size() > ExamImporter::kMaxExamBytes)
            return {false, {}, tooLarge()};
        return {true, stdinData, {}};
    }
    auto read = FileHelper::readCapped(name, ExamImporter::kMaxExamBytes);
    if (!read)
        return {false, {}, read.code() == FileHelper::TooLarge ? tooLarge() : read.error().section(QStringLiteral(": "), -1)};
    return {true, read.value(), {}};
}

QByteArray line(const QString &file, const QString &reason)
{
    return QStringLiteral("ulk: %1: %2\n").arg(file, reason).toUtf8();
}

// Counts questions per type, using -1 for a missing type. QMap iterates keys in ascending order,
// so the list reads like "3 single, 2 hot-area", and an unknown type prints as "type N". No
// questions at all prints "none".
QString describe(const Exam &exam)
{
    QMap<qint64, int> byType;
    for (const Questions &q : exam.questions.value_or(QList<Questions>()))
        byType[q.questionType.value_or(-1)]++;
    static const QMap<qint64, QString> names = {
        {0, QStringLiteral("single")}, {1, QStringLiteral("multiple")},
        {2, QStringLiteral("drag-and-drop")}, {3, QStringLiteral("hot-area")},
    };
    QStringList parts;
    for (auto it = byType.cbegin(); it != byType.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.value()).arg(names.value(it.key(), QStringLiteral("type %1").arg(it.key())));
    return QStringLiteral("title \"%1\", unique code %2, code %3, version %4, %5 questions (%6), %7 images")
        .arg(exam.examTitle, exam.uniqueCode, exam.examCode, exam.examVersion)
        .arg(exam.questionCount())
        .arg(parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", ")))
        .arg(exam.examImgs ? exam.examImgs->size() : 0);
}

// One header line with the format, title, unique code and BankMessages' summary, then each note
// indented by two spaces.
QByteArray report(const QString &file, const BankConversion &c)
{
    QByteArray out = QStringLiteral("%1: %2, \"%3\", unique code %4: %5\n")
                         .arg(file, c.format, c.exam.examTitle, c.exam.uniqueCode, BankMessages::summary(c))
                         .toUtf8();
    for (const QString &note : BankMessages::notes(c))
        out += "  " + note.toUtf8() + '\n';
    return out;
}

// ulk convert IN [-o OUT.ulk | --json]: the converter of the import, for authors.
UlkTool::Output convert(QStringList args, const DeploymentSettings &settings)
{
    UlkTool::Output o;
    S::load(QStringLiteral("en"));
    QString outPath;
    bool json = false;
    QString in;
    bool bad = false;
    // -o and --json may each appear once, together with one input that does not start with '-'.
    // Anything else sets bad, including "-" as input and a trailing -o with no path.
    while (!args.isEmpty() && !bad) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("-o") && !args.isEmpty() && outPath.isEmpty())
            outPath = args.takeFirst();
        else if (a == QLatin1String("--json") && !json)
            json = true;
        else if (in.isEmpty() && !a.startsWith(u'-'))
            in = a;
        else
            bad = true;
    }
    // These cases return exit 2 with no text, and run puts the usage text into err.
    if (bad || in.isEmpty() || (json && !outPath.isEmpty())) {
        o.exitCode = 2;
        return o;
    }
    const BankConversion c = BankConverter::convertFile(in);
    if (!c.ok()) {
        o.exitCode = 1;
        o.err = "ulk: " + c.failure.text().toUtf8() + '\n';
        return o;
    }
    const QByteArray lines = report(in, c);
    // When nothing converts, the report still goes to stdout, the refusal goes to stderr, and no
    // file is written.
    if (c.converted == 0) {
        o.exitCode = 1;
        o.out = lines;
        o.err = line(in, QStringLiteral("no question converts; nothing written"));
        return o;
    }
    // The JSON goes to stdout and the report to stderr, so the exam can be piped. No key is needed
    // on this path or on the next one.
    if (json) {
        o.out = c.exam.toJson();
        o.err = lines;
        return o;
    }
    o.out = lines;
    if (outPath.isEmpty())
        return o;
    const QByteArray key = settings.AesKey.toUtf8();
    // The size comparison rejects non-ASCII keys, whose UTF-8 form is longer than their character
    // count. A 16-character key containing one "é" is 17 bytes, so it fails here.
    if (settings.path.isEmpty() || !EncryptUtils::isValidKey(key) || settings.AesKey.size() != key.size()) {
        o.exitCode = 1;
        o.err = QStringLiteral("ulk: exam key not configured: %1\n")
                    .arg(settings.path.isEmpty() ? settings.problem : settings.path)
                    .toUtf8();
        return o;
    }
    // Encoding happens before anything is written, so an encoding failure leaves nothing on disk.
    auto container = UlkHandle::encodeExam(key, c.exam);
    if (!container) {
        o.exitCode = 1;
        o.err = line(outPath, container.error());
        return o;
    }
    // The pictures first, so an exam file never names pictures that are not there.
    const QString pictureDir = QFileInfo(outPath).absoluteDir().filePath(c.exam.uniqueCode);
    // makeFolder runs even when there are no pictures, but its failure only matters when there are
    // pictures to write.
    if (const Status made = FileHelper::makeFolder(pictureDir); !c.pictures.isEmpty() && !made) {
        o.exitCode = 1;
        o.err = line(pictureDir, made.error());
        return o;
    }
    for (const BankPicture &p : c.pictures) {
        const QString path = QDir(pictureDir).filePath(p.fileName);
        if (const Status w = FileHelper::writeWhole(path, p.bytes, true); !w) {
            o.exitCode = 1;
            o.err = line(path, w.error());
            return o;
        }
    }
    if (const Status w = FileHelper::writeWhole(outPath, container.value(), true); !w) {
        o.exitCode = 1;
        o.err = line(outPath, w.error());
        return o;
    }
    o.out += QStringLiteral("wrote %1 and %2 pictures under %3\n")
                 .arg(outPath)
                 .arg(c.pictures.size())
                 .arg(QDir::toNativeSeparators(pictureDir))
                 .toUtf8();
    return o;
}

} // namespace

// Help is recognized only as the first argument, and version only as the sole argument. --settings
// is taken only at the front, either as "--settings FILE" or as "--settings=FILE".
UlkTool::Output UlkTool::run(const QStringList &argsIn, const QString &programDir, const QByteArray &stdinData)
{
    Output o;
    QStringList args = argsIn;
    QString settingsOption;
    if (!args.isEmpty() && (args.first() == QLatin1String("-h") || args.first() == QLatin1String("--help"))) {
        o.out = usage(programDir);
        return o;
    }
    if (args.size() == 1 && (args.first() == QLatin1String("-v") || args.first() == QLatin1String("--version"))) {
        o.out = "ulk " VELMORA_VERSION "\n";
        return o;
    }
    if (args.size() >= 2 && args.first() == QLatin1String("--settings")) {
        settingsOption = args.at(1);
        args = args.mid(2);
    } else if (!args.isEmpty() && args.first().startsWith(QLatin1String("--settings="))) {
        // 11 is the length of "--settings=", so "--settings=a.ini" gives "a.ini".
        settingsOption = args.first().mid(11);
        args = args.mid(1);
    }
    if (args.isEmpty()) {
        o.exitCode = 2;
        o.err = usage(programDir);
        return o;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("convert")) {
        Output c = convert(args, DeploymentSettings::find(settingsOption, programDir));
        // Exit code 2 from convert means bad usage, so the usage text replaces err.
        if (c.exitCode == 2)
            c.err = usage(programDir);
        return c;
    }
    bool model = false;
    // --model is accepted only directly after decode; in any other place it counts as an extra
    // argument and fails the usage check.
    if (command == QLatin1String("decode") && !args.isEmpty() && args.first() == QLatin1String("--model")) {
        model = true;
        args.removeFirst();
    }
    const bool single = command == QLatin1String("encode") || command == QLatin1String("decode");
    // encode and decode need exactly one input, check needs at least one, and any other command is
    // a usage error. These checks come before the key lookup, so a usage error is reported without
    // needing any settings.
    if ((single && args.size() != 1) || (command == QLatin1String("check") && args.isEmpty())
        || (!single && command != QLatin1String("check"))) {
        o.exitCode = 2;
        o.err = usage(programDir);
        return o;
    }

    const DeploymentSettings settings = DeploymentSettings::find(settingsOption, programDir);
    const QByteArray key = settings.AesKey.toUtf8();
    // An empty path means no settings file was found, and problem tells why.
    if (settings.path.isEmpty()) {
        o.exitCode = 1;
        o.err = QStringLiteral("ulk: exam key not configured: %1\n").arg(settings.problem).toUtf8();
        return o;
    }
    if (!EncryptUtils::isValidKey(key) || settings.AesKey.size() != key.size()) {
        o.exitCode = 1;
        o.err = QStringLiteral("ulk: exam key not configured (AesKey of 16, 24 or 32 ASCII characters in %1)\n")
                    .arg(settings.path)
                    .toUtf8();
        return o;
    }

    if (command == QLatin1String("encode")) {
        const Input in = readInput(args.first(), stdinData);
        if (!in.ok) {
            o.exitCode = 1;
            o.err = line(args.first(), in.error);
            return o;
        }
        // The whole input is encrypted, and the resulting bytes go unchanged to stdout.
        auto r = EncryptUtils::encrypt(key, in.bytes);
        if (!r) {
            o.exitCode = 1;
            o.err = line(args.first(), r.error());
            return o;
        }
        o.out = r.value();
        return o;
    }

    if (command == QLatin1String("decode")) {
        const Input in = readInput(args.first(), stdinData);
        if (!in.ok) {
            o.exitCode = 1;
            o.err = line(args.first(), in.error);
            return o;
        }
        if (model) {
            // Decodes into the exam model and writes it out again as JSON, unlike the plain decode
            // below.
            auto exam = UlkHandle::decodeExam(key, in.bytes);
            if (!exam) {
                o.exitCode = 1;
                o.err = line(args.first(), exam.error());
                return o;
            }
            o.out = exam->toJson();
            return o;
        }
        // The decrypted text as Velmora reads it: a sequence that is not valid UTF-8 becomes U+FFFD.
        auto plain = UlkHandle::decodeToJson(key, in.bytes);
        if (!plain) {
            o.exitCode = 1;
            o.err = line(args.first(), plain.error());
            return o;
        }
        o.out = plain.value();
        return o;
    }

    // check
    for (const QString &name : args) {
        // Each file is checked on its own: a failure sets exit 1 and appends to err, but the loop
        // goes on, so every file gets a line on stdout or stderr.
        const Input in = readInput(name, stdinData);
        if (!in.ok) {
            o.exitCode = 1;
            o.err += line(name, in.error);
            continue;
        }
        // The checks of an import, so a file passes here exactly when Velmora takes it.
        auto exam = ExamImporter::check(key, in.bytes);
        if (!exam) {
            o.exitCode = 1;
            QString reason = exam.error();
            // For UnsafeName, the error text is the refused name itself, so it is wrapped in a
            // full sentence.
            if (exam.code() == ExamImporter::UnsafeName)
                reason = QStringLiteral("unsafe unique code or picture name \"%1\", which Velmora refuses").arg(exam.error());
            else if (exam.code() == ExamImporter::TooLarge)
                reason = tooLarge();
            o.err += line(name, reason);
            continue;
        }
        o.out += QStringLiteral("%1: %2\n").arg(name, describe(exam.value())).toUtf8();
    }
    return o;
}
