#pragma once

// One field of /proc/self/status in kB ("VmRSS:", "VmHWM:"), for the tests and
// benchmarks that measure the process's memory; -1 where there is no such file.

#include <QByteArray>
#include <QFile>

#include <cstring>

inline qint64 procStatusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}
