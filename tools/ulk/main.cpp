#include "UlkTool.h"
#include "library/ExamImporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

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
    // A GUI application wants a runtime folder of its own; without one it says so on standard
    // error, which is the tool's own channel. A private temporary one serves.
    std::unique_ptr<QTemporaryDir> runtime;
    if (converting && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime = std::make_unique<QTemporaryDir>();
        if (runtime->isValid()) {
            QFile::setPermissions(runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
    }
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
