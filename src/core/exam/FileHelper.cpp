#include "exam/FileHelper.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

Status FileHelper::writeFileNow(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return Status::failure(QStringLiteral("%1: the directory does not exist").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Status::failure(QStringLiteral("%1: %2").arg(path, error));
    }
    if (!file.commit())
        return Status::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return Status::success();
}

QFuture<Status> FileHelper::WriteFile(const QString &path, const QString &text)
{
    return QtConcurrent::run([path, bytes = text.toUtf8()]() { return writeFileNow(path, bytes); });
}

Status FileHelper::DeleteFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return Status::failure(QStringLiteral("%1: no such file").arg(path));
    if (!file.remove())
        return Status::failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return Status::success();
}
