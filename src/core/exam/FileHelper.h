#pragma once

#include "app/Result.h"

#include <QFuture>
#include <QString>

class QFileDevice;

/// @brief Writing and deleting files of the data directory.
class FileHelper
{
public:
    /// @brief Why a file operation failed (the code of the failed Result or Status).
    enum Error {
        ReadFailed = 1, ///< missing, unreadable, or not a regular file
        TooLarge,       ///< over the size limit of the read
        WriteFailed,    ///< the file could not be written
        DiskFull,       ///< no space left on the disk (or over the quota)
        Exists,         ///< writeNew: a file of that name is there already
    };

    /// @brief Writes the text as UTF-8, whole or not at all (temporary file, then rename),
    /// on a worker thread. The directory must exist.
    static QFuture<Status> WriteFile(const QString &path, const QString &text);
    /// @brief The synchronous form of WriteFile, for bytes.
    static Status writeFileNow(const QString &path, QByteArrayView bytes);
    /// @brief Writes the bytes whole: a temporary file "<path>.<pid>.part" beside it, flushed to
    /// the disk, then renamed into place (and the folder flushed). Without `replace`, a file that
    /// appeared at the path meanwhile (another process) is kept and counts as written. Fails with
    /// WriteFailed or DiskFull; no temporary file stays behind.
    static Status writeWhole(const QString &path, QByteArrayView bytes, bool replace);
    /// @brief Creates a file that must not exist yet, writes the bytes and flushes them to
    /// the disk; a failed write leaves no file. Fails with Exists, WriteFailed or DiskFull, and
    /// the system's reason as the error text.
    static Status writeNew(const QString &path, QByteArrayView bytes);
    /// @brief Creates a folder with its missing parents; fails with WriteFailed or DiskFull and the
    /// system's reason as the error text.
    static Status makeFolder(const QString &path);
    /// @brief Deletes the file at once; a missing file is an error.
    static Status DeleteFile(const QString &path);

    /// @brief The whole of a regular file of at most `maxBytes`, checked by its size before
    /// anything is read (and again while reading, for a file that grows). Fails with
    /// ReadFailed or TooLarge.
    static Result<QByteArray> readCapped(const QString &path, qint64 maxBytes);

    /// @brief WriteFailed or DiskFull for a file whose write just failed.
    static Error writeError(const QFileDevice &file);
    /// @brief The reason of a file's last failure as the system gave it; never "Unknown error".
    static QString reason(const QFileDevice &file);
};
