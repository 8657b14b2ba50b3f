#pragma once

#include <QByteArray>
#include <QStringList>

/// @brief The exam-file tool for authors and support: encode, decode and check .ulk files.
class UlkTool
{
public:
    struct Output
    {
        int exitCode = 0;
        QByteArray out;
        QByteArray err;
    };
    /// @brief Runs the tool on its arguments (without the program name). `stdinData` is what "-" reads.
    static Output run(const QStringList &args, const QString &programDir, const QByteArray &stdinData = {});
};
