#include "library/ExamImporter.h"

#include "app/Global.h"
#include "app/Logging.h"
#include "app/SignInRule.h"
#include "exam/EncryptUtils.h"
#include "exam/FileHelper.h"
#include "exam/UlkHandle.h"
#include "library/ImageFetcher.h"
#include "library/SafeName.h"
#include "store/DbHelper.h"
#include "text/S.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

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

} // namespace

Result<ExamImporter::Outcome> ExamImporter::prepare(const Request &request, const QByteArray &key,
                                                    const QString &dataDir, const QString &imageDir)
{
    EncryptUtils::PoolJobScope scope; // runs on a pool thread
    QByteArray text;
    {
        QFile file(request.sourcePath);
        const bool opened = file.open(QIODevice::ReadOnly);
        if (opened)
            text = file.readAll();
        const bool readOk = opened && file.error() == QFileDevice::NoError;
        if (request.removeSource)
            file.remove();
        if (!readOk)
            return fail(ReadFailed, file.errorString());
    }
    if (!EncryptUtils::isValidKey(key))
        return fail(NoKey, QStringLiteral("exam key not configured"));

    auto exam = UlkHandle::decodeExam(key, text);
    if (!exam)
        return fail(fromDecodeError(exam.code()), exam.error());

    // Every name that will pick a file, a folder or an address is checked first.
    const QString &code = exam->uniqueCode;
    if (!SafeName::isSafe(code))
        return fail(UnsafeName, code);
    const QStringList images = exam->examImgs.value_or(QStringList());
    for (const QString &name : images) {
        if (!SafeName::isSafe(name))
            return fail(UnsafeName, name);
    }
    const QString targetName = request.targetName.isEmpty() ? code + QStringLiteral(".ulk") : request.targetName;
    if (!SafeName::isSafe(targetName))
        return fail(UnsafeName, targetName);

    Outcome out;
    out.filePath = QDir(dataDir).filePath(targetName);
    out.imagePath = QDir::toNativeSeparators(QDir(imageDir).filePath(code));
    out.images = images;

    if (!QDir().mkpath(dataDir) || !QDir().mkpath(imageDir))
        return fail(WriteFailed, dataDir);
    // The copy holds exactly the bytes read, and replaces a file of the same name whole.
    out.replacedFile = QFileInfo::exists(out.filePath);
    if (const Status s = FileHelper::writeFileNow(out.filePath, text); !s)
        return fail(WriteFailed, s.error());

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
    QtConcurrent::run(&ExamImporter::prepare, request, Global::AesKey().toUtf8(), Global::dataDirectory(),
                      Global::imageDirectory())
        .then(context, [context, deliver, fetchImages = request.fetchImages](const Result<Outcome> &prepared) {
            if (!prepared) {
                qCInfo(lcExam).noquote() << "import failed:" << prepared.error();
                deliver(prepared);
                return;
            }
            const Outcome out = prepared.value();
            DbHelper::instance().insertExam(out.row).then(context, [out, deliver, fetchImages](const Result<qint64> &id) {
                if (!id) {
                    qCInfo(lcExam).noquote() << "import failed:" << id.error();
                    // No row names the copy: take back a file this import created.
                    if (!out.replacedFile)
                        QFile::remove(out.filePath);
                    deliver(Result<Outcome>::failure(id.error(), StoreFailed));
                    return;
                }
                Outcome done = out;
                done.id = id.value();
                if (fetchImages)
                    downloadImages(done.row.exam_uniquecode, done.images, done.imagePath);
                deliver(done);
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
        return S::import_err_write();
    default:
        return S::import_failed();
    }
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
