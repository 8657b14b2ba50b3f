#pragma once

#include "app/Result.h"

#include <QFuture>
#include <QString>

/// @brief Writing and deleting files of the data directory.
class FileHelper
{
public:
    /// @brief Writes the text as UTF-8, whole or not at all (temporary file, then rename),
    /// on a worker thread. The directory must exist.
    static QFuture<Status> WriteFile(const QString &path, const QString &text);
    /// @brief The synchronous form of WriteFile, for bytes.
    static Status writeFileNow(const QString &path, QByteArrayView bytes);
    /// @brief Deletes the file at once; a missing file is an error.
    static Status DeleteFile(const QString &path);
};
