#include "bank/ZipPackage.h"

#include <QHash>

#include <zip.h>

struct ZipPackage::Private
{
    zip_t *archive = nullptr;
    QStringList names;
    QHash<QString, zip_uint64_t> index;
    qint64 inflated = 0;
    ~Private()
    {
        if (archive)
            zip_discard(archive);
    }
};

ZipPackage::ZipPackage() : d(std::make_unique<Private>()) { }
ZipPackage::~ZipPackage() = default;
ZipPackage::ZipPackage(ZipPackage &&) noexcept = default;
ZipPackage &ZipPackage::operator=(ZipPackage &&) noexcept = default;

bool ZipPackage::looksLikeZip(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06");
}

bool ZipPackage::isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.contains(QChar(0)) || name.contains(u'\\'))
        return false;
    if (name.startsWith(u'/') || (name.size() >= 2 && name[1] == u':'))
        return false;
    const QStringList parts = name.split(u'/');
    for (const QString &part : parts) {
        if (part == u"..")
            return false;
    }
    return true;
}

Result<ZipPackage> ZipPackage::open(const QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return Result<ZipPackage>::failure(QStringLiteral("not a ZIP file"), NotAZip);
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_source_free(source);
        zip_error_fini(&error);
        return Result<ZipPackage>::failure(QStringLiteral("not a readable ZIP file (%1)").arg(why), NotAZip);
    }
    zip_error_fini(&error);
    ZipPackage package;
    package.d->archive = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > kMaxEntries)
        return Result<ZipPackage>::failure(QStringLiteral("%1 entries").arg(count), TooManyEntries);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!isSafeEntryName(name))
            return Result<ZipPackage>::failure(name.left(200), UnsafeEntry);
        if (name.endsWith(u'/'))
            continue;
        package.d->names.append(name);
        package.d->index.insert(name, zip_uint64_t(i));
    }
    return package;
}

QStringList ZipPackage::names() const
{
    return d->names;
}

bool ZipPackage::contains(const QString &name) const
{
    return d->index.contains(name);
}

Result<QByteArray> ZipPackage::read(const QString &name, qint64 maxBytes)
{
    const auto it = d->index.constFind(name);
    if (it == d->index.constEnd())
        return Result<QByteArray>::failure(name, NoSuchEntry);
    zip_file_t *file = zip_fopen_index(d->archive, it.value(), 0);
    if (!file)
        return Result<QByteArray>::failure(name, Unreadable);
    QByteArray out;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
        if (n < 0) {
            zip_fclose(file);
            return Result<QByteArray>::failure(name, Unreadable);
        }
        if (n == 0)
            break;
        d->inflated += n;
        if (out.size() + n > maxBytes || d->inflated > kMaxTotalBytes) {
            zip_fclose(file);
            return Result<QByteArray>::failure(name, TooLarge);
        }
        out.append(chunk, qsizetype(n));
    }
    // A CRC that does not match shows at the close.
    if (zip_fclose(file) != 0)
        return Result<QByteArray>::failure(name, Unreadable);
    return out;
}
