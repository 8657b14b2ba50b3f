#include "UlkTool.h"
#include "library/ExamImporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <memory>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Converting a bank paints label pictures, which needs fonts: a GUI application, without a screen.
    bool converting = false;
    for (int i = 1; i < argc; ++i)
        converting = converting || qstrcmp(argv[i], "convert") == 0;
    if (converting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app(converting ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QByteArray stdinData;
    if (args.contains(QStringLiteral("-"))) {
        QFile in;
        // One byte over the limit is enough for the tool to refuse it.
        if (in.open(stdin, QIODevice::ReadOnly))
            stdinData = in.read(ExamImporter::kMaxExamBytes + 1);
    }
    const UlkTool::Output o = UlkTool::run(args, QCoreApplication::applicationDirPath(), stdinData);
    fwrite(o.out.constData(), 1, size_t(o.out.size()), stdout);
    fwrite(o.err.constData(), 1, size_t(o.err.size()), stderr);
    return o.exitCode;
}
