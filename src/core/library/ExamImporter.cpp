#include "library/ExamImporter.h"
#include "app/WhenDone.h"

#include "app/DateTime.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "exam/EncryptUtils.h"
#include "exam/FileHelper.h"
#include "exam/SafeName.h"
#include "exam/UlkHandle.h"
#include "library/ImageFetcher.h"
#include "store/DbHelper.h"
#include "text/S.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

Result<ExamImporter::Outcome> fail(ExamImporter::Error code, const QString &detail)
{
    return Result<ExamImporter::Outcome>::failure(detail, code);
}

ExamImporter::Error fromDecodeError(int code)
{
    switch (code) {
    case EncryptUtils::NoKey:
        return ExamImporter::NoKey;
    case EncryptUtils::BadBase64:
    case EncryptUtils::BadLength:
        return ExamImporter::BadContainer;
    case EncryptUtils::BadPadding:
    case EncryptUtils::CipherFailure:
        return ExamImporter::DecryptFailed;
    default:
        return ExamImporter::NotAnExam;
    }
}

// The container text as the row's QString. A container is Base64, so its bytes
// are ASCII and widen one to one. An exam of thousands of questions is tens of
// megabytes of UTF-16: rather than fault in a fresh buffer for each import,
// reuse the last one once the row that held it is gone.
QString containerText(const QByteArray &text)
{
    static QMutex mutex;
    static QString scratch;
    QMutexLocker lock(&mutex);
    if (!scratch.isDetached() || scratch.capacity() > 64 * 1024 * 1024)
        scratch = QString();
    scratch.resize(text.size());
    char16_t *out = reinterpret_cast<char16_t *>(scratch.data());
    const uchar *in = reinterpret_cast<const uchar *>(text.constData());
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        out[i] = in[i];
    return scratch;
}

// A database answer, on a worker thread (the database runs on its own thread).
template<typename T>
T awaitDb(QFuture<T> future)
{
    future.waitForFinished();
    return future.result();
}

Result<ExamImporter::Outcome> storeFailure(int dbCode, const QString &detail)
{
    switch (DbHelper::failureOf(dbCode)) {
    case DbHelper::Failure::Busy:
        return fail(ExamImporter::StoreBusy, detail);
    case DbHelper::Failure::ReadOnly:
        return fail(ExamImporter::StoreReadOnly, detail);
    case DbHelper::Failure::DiskFull:
        return fail(ExamImporter::DiskFull, detail);
    case DbHelper::Failure::Damaged:
        return fail(ExamImporter::StoreDamaged, detail);
    default:
        return fail(ExamImporter::StoreFailed, detail);
    }
}

// Cuts a name's stem so the whole name fits a file system's 255 bytes.
QString fitted(QString stem, const QString &rest)
{
    while (!stem.isEmpty() && (stem + rest).toUtf8().size() > SafeName::kMaxFileNameBytes) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem.isEmpty() ? QString() : stem + rest;
}

// The name tried on the given attempt: the name itself, then with the unique code, then numbered.
QString candidateName(const QString &target, const QString &code, int attempt)
{
    if (attempt == 0)
        return target;
    const qsizetype dot = target.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? target.left(dot) : target;
    const QString ext = dot > 0 ? target.mid(dot) : QString();
    const QString withCode = stem == code ? QString() : QLatin1Char('-') + code;
    if (attempt == 1)
        return withCode.isEmpty() ? QString() : fitted(stem, withCode + ext);
    return fitted(stem, withCode + QStringLiteral("-%1").arg(attempt) + ext);
}

// A bank's pictures, new files in their waiting folder, flushed to the disk together: one
// file-system flush instead of one per picture (a bank brings hundreds). They are whole on the
// disk before the row that names them is committed.
Status writePictures(const QString &folder, const QList<BankPicture> &pictures)
{
    for (const BankPicture &p : pictures) {
        QFile f(QDir(folder).filePath(p.fileName));
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return Status::failure(f.errorString(), FileHelper::writeError(f));
        bool ok = f.write(p.bytes) == p.bytes.size() && f.flush();
#if defined(Q_OS_UNIX) && !defined(Q_OS_LINUX)
        ok = ok && ::fsync(f.handle()) == 0;
#endif
        if (!ok)
            return Status::failure(FileHelper::reason(f), FileHelper::writeError(f));
    }
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        return Status::failure(QStringLiteral("%1: cannot flush the pictures to the disk").arg(folder), FileHelper::WriteFailed);
#endif
    return Status::success();
}

} // namespace

Result<Exam> ExamImporter::check(const QByteArray &key, const QByteArray &bytes)
{
    if (bytes.size() > kMaxExamBytes)
        return Result<Exam>::failure(QStringLiteral("%1 bytes").arg(bytes.size()), TooLarge);
    if (!EncryptUtils::isValidKey(key))
        return Result<Exam>::failure(QStringLiteral("exam key not configured"), NoKey);
    auto exam = UlkHandle::decodeExam(key, bytes);
    if (!exam)
        return Result<Exam>::failure(exam.error(), fromDecodeError(exam.code()));
    // Every name that will pick a file, a folder or an address is checked first.
    if (!SafeName::isSafe(exam->uniqueCode))
        return Result<Exam>::failure(exam->uniqueCode, UnsafeName);
    for (const QString &name : exam->examImgs.value_or(QStringList())) {
        if (!SafeName::isSafe(name))
            return Result<Exam>::failure(name, UnsafeName);
    }
    return exam;
}

Result<ExamImporter::Outcome> ExamImporter::prepare(const Request &request, const QByteArray &key,
                                                    const QString &dataDir, const QString &imageDir)
{
    EncryptUtils::PoolJobScope scope; // runs on a pool thread
    QByteArray text;
    if (request.bank) {
        // A converted bank becomes an exam file like any other: encoded with the deployment key.
        if (!EncryptUtils::isValidKey(key))
            return fail(NoKey, QStringLiteral("exam key not configured"));
        auto encoded = UlkHandle::encodeExam(key, request.bank->exam);
        if (!encoded)
            return fail(NotAnExam, encoded.error());
        text = std::move(encoded).value();
    } else {
        Result<QByteArray> read = FileHelper::readCapped(request.sourcePath, kMaxExamBytes);
        if (request.removeSource)
            QFile::remove(request.sourcePath);
        if (!read)
            return fail(read.code() == FileHelper::TooLarge ? TooLarge : ReadFailed, read.error());
        text = std::move(read).value();
    }

    // A bank's exam is at hand: only its names are checked, it is not decoded again.
    Result<Exam> decoded = request.bank ? Result<Exam>::failure(QString()) : check(key, text);
    if (!request.bank && !decoded)
        return fail(Error(decoded.code()), decoded.error());
    if (request.bank) {
        const Exam &bankExam = request.bank->exam;
        if (!SafeName::isSafe(bankExam.uniqueCode))
            return fail(UnsafeName, bankExam.uniqueCode);
        for (const QString &name : bankExam.examImgs.value_or(QStringList()))
            if (!SafeName::isSafe(name))
                return fail(UnsafeName, name);
        for (const BankPicture &p : request.bank->pictures)
            if (!SafeName::isSafe(p.fileName))
                return fail(UnsafeName, p.fileName);
    }
    const Exam *exam = request.bank ? &request.bank->exam : &decoded.value();
    const QString &code = exam->uniqueCode;
    const QString targetName = request.targetName.isEmpty() ? code + QStringLiteral(".ulk") : request.targetName;
    if (!SafeName::isSafe(targetName, SafeName::kMaxFileNameBytes))
        return fail(UnsafeName, targetName);

    Outcome out;
    out.imagePath = QDir::toNativeSeparators(QDir(imageDir).filePath(code));
    out.images = exam->examImgs.value_or(QStringList());

    // An exam already in the library leaves nothing behind (this runs on a worker: waiting is fine).
    const Result<bool> known = awaitDb(DbHelper::instance().containsExam(code));
    if (!known)
        return storeFailure(known.code(), known.error());
    if (known.value()) {
        out.row.exam_uniquecode = code;
        out.alreadyInLibrary = true;
        return out;
    }

    const QString incoming = QDir(dataDir).filePath(kIncomingFolder);
    for (const QString &folder : {incoming, imageDir}) {
        if (const Status made = FileHelper::makeFolder(folder); !made)
            return fail(made.code() == FileHelper::DiskFull ? DiskFull : WriteFailed, made.error());
    }
    const Result<QStringList> rowFiles = awaitDb(DbHelper::instance().examFileNames());
    if (!rowFiles)
        return storeFailure(rowFiles.code(), rowFiles.error());

    // The first name that no file, no row and no other import in progress holds; creating
    // the temporary copy with that name claims it.
    for (int attempt = 0;; ++attempt) {
        if (attempt > 1000)
            return fail(WriteFailed, QStringLiteral("no free file name for %1").arg(targetName));
        const QString name = candidateName(targetName, code, attempt);
        if (name.isEmpty())
            continue;
        const QString final = QDir(dataDir).filePath(name);
        if (QFileInfo::exists(final) || rowFiles->contains(final))
            continue;
        const QString pending = QDir(incoming).filePath(name);
        const Status written = FileHelper::writeNew(pending, text);
        if (written.code() == FileHelper::Exists)
            continue;
        if (!written)
            return fail(written.code() == FileHelper::DiskFull ? DiskFull : WriteFailed, written.error());
        out.filePath = final;
        out.pendingPath = pending;
        break;
    }
    if (request.bank && !request.bank->pictures.isEmpty()) {
        // The pictures wait beside the copy and move with it.
        const QString folder = out.pendingPath + QStringLiteral(".pictures/") + code;
        auto undo = [&out]() {
            QDir(out.pendingPath + QStringLiteral(".pictures")).removeRecursively();
            QFile::remove(out.pendingPath);
        };
        if (const Status made = FileHelper::makeFolder(QFileInfo(folder).absolutePath()); !made) {
            undo();
            return fail(made.code() == FileHelper::DiskFull ? DiskFull : WriteFailed, made.error());
        }
        if (const Status made = FileHelper::makeFolder(folder); !made) {
            undo();
            return fail(made.code() == FileHelper::DiskFull ? DiskFull : WriteFailed, made.error());
        }
        if (const Status w = writePictures(folder, request.bank->pictures); !w) {
            undo();
            return fail(w.code() == FileHelper::DiskFull ? DiskFull : WriteFailed, w.error());
        }
        out.pendingPictures = folder;
    }

    ExamList &row = out.row;
    row.exam_uniquecode = code;
    row.exam_code = exam->examCode;
    row.exam_version = exam->examVersion;
    row.exam_title = exam->examTitle;
    row.exam_filename = out.filePath;
    row.exam_imagepath = out.imagePath;
    row.full_exam = containerText(text);
    row.exam_length = exam->questions ? exam->questions->size() : 0;
    row.exam_import_date = Clock::now().toMSecsSinceEpoch();
    return out;
}

void ExamImporter::run(const Request &request, QObject *receiver, Done done)
{
    QPointer<QObject> guard(receiver);
    auto deliver = [guard, done](const Result<Outcome> &r) {
        if (!r)
            qCInfo(lcExam).noquote() << "import failed:" << r.error();
        if (!guard)
            return;
        // A step that had completed before its continuation was attached runs that
        // continuation at once; the queue keeps the answer out of run() itself.
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, done, r]() {
                if (guard)
                    done(r);
            },
            Qt::QueuedConnection);
    };
    // The chain runs on the process-wide fetcher, which lives to the end of the process.
    QObject *context = ImageFetcher::instance();
    // A bank's pictures come with it: nothing is fetched for them.
    const bool fetchImages = request.fetchImages && !request.bank;
    whenDone(QtConcurrent::run(&ExamImporter::prepare, request, Global::AesKey().toUtf8(), Global::dataDirectory(),
                               Global::imageDirectory()),
             context, [context, deliver, fetchImages](const Result<Outcome> &prepared) {
            if (!prepared) {
                deliver(prepared);
                return;
            }
            const Outcome out = prepared.value();
            // The pictures of an exam already listed are still completed where missing.
            auto alreadyThere = [out, deliver, fetchImages]() {
                if (fetchImages)
                    downloadImages(out.row.exam_uniquecode, out.images, out.imagePath);
                deliver(Result<Outcome>::failure(out.row.exam_uniquecode, AlreadyInLibrary));
            };
            if (out.alreadyInLibrary) {
                alreadyThere();
                return;
            }
            whenDone(DbHelper::instance().insertExam(out.row), context, [context, out, deliver, fetchImages,
                                                                    alreadyThere](const Result<qint64> &id) {
                if (!id || id.value() == 0) {
                    // No row names the copy: it goes before the answer, with its pictures.
                    whenDone(QtConcurrent::run([path = out.pendingPath, pictures = out.pendingPictures]() {
                        if (!pictures.isEmpty())
                            QDir(path + QStringLiteral(".pictures")).removeRecursively();
                        QFile::remove(path);
                    }),
                        context, [id, deliver, alreadyThere]() {
                            if (!id)
                                deliver(storeFailure(id.code(), id.error()));
                            else
                                alreadyThere();
                        });
                    return;
                }
                // The row is committed: now the copy takes its final name (never replacing a file).
                whenDone(QtConcurrent::run([out]() { return QFile::rename(out.pendingPath, out.filePath); }),
                    context, [context, out, deliver, fetchImages, id = id.value()](bool renamed) {
                        if (!renamed) {
                            // Take the row back, then the copy; a crash in between is finished
                            // by the next start's sweep.
                            QFuture<void> takenBack = whenDoneOff(
                                DbHelper::instance().deleteExam(out.row.exam_uniquecode), [out](const Result<int> &) {
                                    if (!out.pendingPictures.isEmpty())
                                        QDir(out.pendingPath + QStringLiteral(".pictures")).removeRecursively();
                                    QFile::remove(out.pendingPath);
                                });
                            whenDone(takenBack, context, [out, deliver]() {
                                    deliver(Result<Outcome>::failure(
                                        QStringLiteral("%1: cannot take this name").arg(out.filePath), WriteFailed));
                                });
                            return;
                        }
                        Outcome done = out;
                        done.id = id;
                        done.pendingPath.clear();
                        if (fetchImages)
                            downloadImages(done.row.exam_uniquecode, done.images, done.imagePath);
                        if (done.pendingPictures.isEmpty()) {
                            deliver(done);
                            return;
                        }
                        // A bank's pictures follow their copy; an interruption here is finished at the next start.
                        whenDone(QtConcurrent::run([done]() { return movePictures(done.pendingPictures, done.imagePath); }),
                            context, [done, deliver](bool moved) {
                                if (!moved)
                                    qCWarning(lcExam).noquote() << "pictures not moved into" << done.imagePath;
                                Outcome placed = done;
                                placed.pendingPictures.clear();
                                deliver(placed);
                            });
                    });
            });
        });
}

QString ExamImporter::message(int code, const QString &detail)
{
    switch (code) {
    case ReadFailed:
        return S::import_err_read();
    case BadContainer:
        return S::import_err_container();
    case DecryptFailed:
        return S::import_err_decrypt();
    case NotAnExam:
        return S::import_err_exam();
    case UnsafeName:
        return S::import_err_name(detail);
    case NoKey:
        return S::import_err_key();
    case WriteFailed:
        return S::import_err_copy(QDir::toNativeSeparators(Global::dataDirectory()), detail);
    case TooLarge:
        return S::import_err_too_large(QString::number(kMaxExamBytes / (1024 * 1024)));
    case AlreadyInLibrary:
        return S::import_err_exists();
    case DiskFull:
        return S::err_disk_full();
    case StoreBusy:
        return S::db_err_busy();
    case StoreReadOnly:
        return S::db_err_readonly(QDir::toNativeSeparators(Global::databasePath()));
    case StoreDamaged:
        return S::db_err_damaged(QDir::toNativeSeparators(Global::databasePath()));
    case StoreFailed:
        return S::db_err_other(detail);
    default:
        return S::import_failed();
    }
}

QFuture<int> ExamImporter::sweepLeftovers()
{
    return whenDoneOff(
        DbHelper::instance().examFileNames(), [dataDir = Global::dataDirectory(), imageDir = Global::imageDirectory()](const Result<QStringList> &rowFiles) {
            // Without the rows there is no telling which copies were committed: leave them.
            if (!rowFiles) {
                qCWarning(lcExam).noquote() << "leftovers not swept:" << rowFiles.error();
                return 0;
            }
            return sweepLeftoversNow(dataDir, rowFiles.value(), imageDir);
        });
}

bool ExamImporter::movePictures(const QString &pendingPictures, const QString &imagePath)
{
    const QString target = QDir::fromNativeSeparators(imagePath);
    bool ok = true;
    if (!QFileInfo::exists(target) && QFileInfo(target).dir().exists()) {
        ok = QDir().rename(pendingPictures, target);
    } else {
        ok = FileHelper::makeFolder(target).ok();
        const QStringList names = QDir(pendingPictures).entryList(QDir::Files);
        for (const QString &name : names) {
            const QString to = QDir(target).filePath(name);
            QFile::remove(to);
            ok = QFile::rename(QDir(pendingPictures).filePath(name), to) && ok;
        }
    }
    // The holder "<copy>.pictures" goes once its one folder is moved or emptied.
    QDir holder(QFileInfo(pendingPictures).absolutePath());
    if (holder.dirName().endsWith(QStringLiteral(".pictures")))
        holder.removeRecursively();
    return ok;
}

int ExamImporter::sweepLeftoversNow(const QString &dataDir, const QStringList &rowFiles, const QString &imageDirIn)
{
    const QDir incoming(QDir(dataDir).filePath(kIncomingFolder));
    const QString imageDir = imageDirIn.isEmpty() ? QDir(dataDir).filePath(QStringLiteral("imgs")) : imageDirIn;
    int handled = 0;
    // A bank's pictures: moved in when their copy's row was committed, removed otherwise.
    const QStringList holders = incoming.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &holder : holders) {
        const QString path = incoming.filePath(holder);
        const QString copy = holder.endsWith(QStringLiteral(".pictures")) ? holder.chopped(9) : QString();
        const QStringList codes = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (!copy.isEmpty() && rowFiles.contains(QDir(dataDir).filePath(copy)) && codes.size() == 1
            && SafeName::isSafe(codes.first())) {
            movePictures(QDir(path).filePath(codes.first()), QDir(imageDir).filePath(codes.first()));
            qCInfo(lcExam).noquote() << "finished the pictures of an interrupted import:" << codes.first();
        } else {
            QDir(path).removeRecursively();
            qCInfo(lcExam).noquote() << "removed a leftover of an interrupted import:" << path;
        }
        ++handled;
    }
    const QStringList names = incoming.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString pending = incoming.filePath(name);
        const QString final = QDir(dataDir).filePath(name);
        // Killed after its row was committed: the copy is whole (flushed before the commit).
        if (rowFiles.contains(final) && !QFileInfo::exists(final) && QFile::rename(pending, final)) {
            qCInfo(lcExam).noquote() << "finished an interrupted import:" << final;
            ++handled;
        } else if (QFile::remove(pending)) {
            qCInfo(lcExam).noquote() << "removed a leftover of an interrupted import:" << pending;
            ++handled;
        }
    }
    return handled;
}

void ExamImporter::downloadImages(const QString &uniqueCode, const QStringList &names, const QString &imagePath)
{
    for (const QString &name : names)
        _downloadImg(uniqueCode, name, imagePath);
}

void ExamImporter::_downloadImg(const QString &uniqueCode, const QString &name, const QString &imagePath)
{
    if (!SafeName::isSafe(uniqueCode) || !SafeName::isSafe(name))
        return;
    ImageFetcher::instance()->fetch(imageUrl(Global::ExamImgsURL(), uniqueCode, name),
                                    QDir::fromNativeSeparators(imagePath) + QLatin1Char('/') + name
                                        + QStringLiteral(".jpg"));
}

QUrl ExamImporter::imageUrl(const QString &baseUrl, const QString &uniqueCode, const QString &name)
{
    return QUrl::fromEncoded(baseUrl.toUtf8() + SafeName::urlSegment(uniqueCode) + '/' + SafeName::urlSegment(name)
                             + ".jpg");
}
