/*
 * Reads and writes the files of the data directory and turns each failure into a Status or Result
 * carrying a text and an Error code. The write routines differ in how they keep a half-written
 * file out of sight. writeFileNow relies on QSaveFile. writeWhole writes a sibling temporary file
 * and renames it. writeNew refuses an existing name and deletes what it wrote on failure. Most
 * failing writes take their text from reason and their code from writeError, both read while the
 * file object still holds its error.
 */
#include "exam/FileHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

Status FileHelper::writeFileNow(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    // Checked first so that a missing directory gets its own message with WriteFailed, rather than
    // whatever the open would report.
    if (!info.absoluteDir().exists())
        return Status::failure(QStringLiteral("%1: the directory does not exist").arg(path), WriteFailed);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(QStringLiteral("%1: %2").arg(path, reason(file)), writeError(file));
    // On a short write, the error text and code are taken before cancelWriting, so they describe
    // the failed write; cancelling leaves the target file as it was.
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString error = reason(file);
        const Error code = writeError(file);
        file.cancelWriting();
        return Status::failure(QStringLiteral("%1: %2").arg(path, error), code);
    }
    if (!file.commit())
        return Status::failure(QStringLiteral("%1: %2").arg(path, reason(file)), writeError(file));
    return Status::success();
}

Status FileHelper::writeWhole(const QString &path, QByteArrayView bytes, bool replace)
{
    // The process id keeps two processes writing the same path from sharing one temporary file;
    // e.g. data.json in process 4321 is written as data.json.4321.part.
    const QString tmp = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Status::failure(QStringLiteral("cannot write %1: %2").arg(tmp, reason(f)), writeError(f));
    // The bytes count as written only when all of them went out, the Qt buffer was flushed and, on
    // Unix, fsync put them on the disk.
    bool ok = f.write(bytes.data(), bytes.size()) == bytes.size() && f.flush();
#ifdef Q_OS_UNIX
    ok = ok && ::fsync(f.handle()) == 0;
#endif
    if (!ok) {
        const QString error = reason(f);
        const Error code = writeError(f);
        // The file is closed before it is removed, so the failed temporary file does not stay
        // behind.
        f.close();
        QFile::remove(tmp);
        return Status::failure(QStringLiteral("cannot write %1: %2").arg(tmp, error), code);
    }
    f.close();
    // QFile::rename does not overwrite an existing target, so with replace the old file is removed
    // first; without it, a file already at the path makes the rename fail.
    if (replace)
        QFile::remove(path);
    // When the rename fails but a file now stands at the path, that file is kept and the call
    // still succeeds; only the temporary file is removed.
    if (!QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        if (!QFileInfo::exists(path))
            return Status::failure(QStringLiteral("cannot rename %1 to %2").arg(tmp, path), WriteFailed);
    }
#ifdef Q_OS_UNIX
    // The new name is on the disk only once its folder is.
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
    return Status::success();
}

Status FileHelper::writeNew(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    // NewOnly makes the open fail on an existing name, so no existing file is ever truncated; the
    // check below only chooses between Exists and another failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(path))
            return Status::failure(QStringLiteral("the file exists"), Exists);
        return Status::failure(reason(file), writeError(file));
    }
    bool ok = file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
#ifdef Q_OS_UNIX
    // The copy is named into the library only after its row is committed: its
    // bytes must be on the disk by then.
    ok = ok && ::fsync(file.handle()) == 0;
#endif
    if (!ok) {
        const QString error = reason(file);
        const Error code = writeError(file);
        file.close();
        // Removing the partly written file keeps the rule that a failed writeNew leaves no file.
        file.remove();
        return Status::failure(error, code);
    }
    file.close();
    return Status::success();
}

Status FileHelper::makeFolder(const QString &path)
{
    // errno is cleared first so that a value left by an earlier call is not taken as mkpath's
    // reason; if it is still 0 afterwards, a generic text is used.
    errno = 0;
    if (QDir().mkpath(path))
        return Status::success();
    // The failed mkdir left its reason behind.
    const int error = errno;
    if (error == ENOSPC || error == EDQUOT)
        return Status::failure(qt_error_string(error), DiskFull);
    return Status::failure(error ? qt_error_string(error) : QStringLiteral("the folder cannot be created"), WriteFailed);
}

QFuture<Status> FileHelper::WriteFile(const QString &path, const QString &text)
{
    // The lambda gets a copy of the path and the UTF-8 bytes made on the calling thread, so the
    // worker holds its own values after the caller's arguments are gone.
    return QtConcurrent::run([path, bytes = text.toUtf8()]() { return writeFileNow(path, bytes); });
}

Status FileHelper::DeleteFile(const QString &path)
{
    QFile file(path);
    // A missing file is reported as a failure with ReadFailed, not treated as already deleted.
    if (!file.exists())
        return Status::failure(QStringLiteral("%1: no such file").arg(path), ReadFailed);
    if (!file.remove())
        return Status::failure(QStringLiteral("%1: %2").arg(path, reason(file)), WriteFailed);
    return Status::success();
}

Result<QByteArray> FileHelper::readCapped(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Result<QByteArray>::failure(QStringLiteral("%1: no such file").arg(path), ReadFailed);
    // A device or a pipe has no size to check and may never end.
    if (!info.isFile())
        return Result<QByteArray>::failure(QStringLiteral("%1: not a regular file").arg(path), ReadFailed);
    if (info.size() > maxBytes)
        return Result<QByteArray>::failure(QStringLiteral("%1: %2 bytes").arg(path).arg(info.size()), TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(QStringLiteral("%1: %2").arg(path, reason(file)), ReadFailed);
    QByteArray bytes;
    // The buffer is one byte larger than the size. A file of exactly that size leaves the last
    // byte unused and the next read returns 0, so a full buffer means the file grew; e.g. a size
    // of 100 gives 101 bytes.
    bytes.resize(qsizetype(info.size()) + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) {
            // The file grew since its size was taken.
            if (have > maxBytes)
                return Result<QByteArray>::failure(QStringLiteral("%1: grew over the limit").arg(path), TooLarge);
            // The buffer grows to double plus 4096 but never past maxBytes + 1, the smallest count
            // that proves the limit broken; e.g. with maxBytes 1000 and a full 11-byte buffer,
            // min(1001, 4118) gives 1001.
            bytes.resize(std::min<qsizetype>(qsizetype(maxBytes) + 1, have * 2 + 4096));
        }
        const qint64 n = file.read(bytes.data() + have, bytes.size() - have);
        if (n < 0)
            return Result<QByteArray>::failure(QStringLiteral("%1: %2").arg(path, reason(file)), ReadFailed);
        // A read of 0 bytes is the end of the file.
        if (n == 0)
            break;
        have += qsizetype(n);
    }
    if (have > maxBytes)
        return Result<QByteArray>::failure(QStringLiteral("%1: grew over the limit").arg(path), TooLarge);
    bytes.truncate(have);
    return bytes;
}

FileHelper::Error FileHelper::writeError(const QFileDevice &file)
{
    const QString error = file.errorString();
#ifdef Q_OS_UNIX
    // QFileDevice exposes a Qt error kind and a message, not the system's errno, so a full disk or
    // quota is recognised by comparing the message text.
    if (error == qt_error_string(ENOSPC) || error == qt_error_string(EDQUOT))
        return DiskFull;
#endif
    const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
    // Otherwise, less than 64 KiB free on the file's volume counts as a full disk; an invalid
    // volume or a negative reading falls through to WriteFailed.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < 64 * 1024)
        return DiskFull;
    return WriteFailed;
}

QString FileHelper::reason(const QFileDevice &file)
{
    // Qt says "Unknown error" when the failure left no system error behind.
    if (file.error() == QFileDevice::NoError || file.errorString() == QLatin1String("Unknown error"))
        return QStringLiteral("the system gave no reason");
    return file.errorString();
}
