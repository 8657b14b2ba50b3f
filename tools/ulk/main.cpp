#include "UlkTool.h"
#include "library/ExamImporter.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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
