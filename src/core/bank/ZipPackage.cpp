/*
 * Reads a ZIP archive held in memory through libzip, which is loaded on first use through a
 * LazyLibrary, and serves its entries by name with byte limits. open checks every entry name and
 * hands the archive handle to a Private, which discards the handle when it is destroyed. open also
 * records each file entry in a name list and a name-to-index hash, leaving out directory entries
 * that end in '/'. read inflates one entry in 64 KiB chunks and adds each chunk to a running total
 * kept on the Private, so the package-wide bound covers all reads together.
 */
#include "bank/ZipPackage.h"

#include "app/LazyLibrary.h"

#include <QHash>

#include <zip.h>

namespace {

// libzip, opened when the first package is read (see LazyLibrary); its functions named once here.
#define VELMORA_ZIP_FUNCTIONS(F) \
    F(zip_error_init) \
    F(zip_error_fini) \
    F(zip_error_strerror) \
    F(zip_source_buffer_create) \
    F(zip_source_free) \
    F(zip_open_from_source) \
    F(zip_discard) \
    F(zip_get_num_entries) \
    F(zip_get_name) \
    F(zip_fopen_index) \
    F(zip_fread) \
    F(zip_fclose)

// Holds one function-pointer member for each name in VELMORA_ZIP_FUNCTIONS, each declared by
// VELMORA_LAZY_MEMBER.
struct ZipFunctions
{
    VELMORA_ZIP_FUNCTIONS(VELMORA_LAZY_MEMBER)
};

// The library is a function-local static, so it is set up on the first call, and one binder pass
// fills every member named in the list.
LazyLibrary<ZipFunctions> &zipLibrary()
{
    static LazyLibrary<ZipFunctions> library(VELMORA_LIBZIP_SONAME, [](auto &binder, ZipFunctions &functions) {
        VELMORA_ZIP_FUNCTIONS(VELMORA_LAZY_BIND)
    });
    return library;
}

} // namespace

struct ZipPackage::Private
{
    // open sets this together with archive. A default-constructed package leaves both null, and
    // the destructor only calls through z when archive is set.
    const ZipFunctions *z = nullptr;
    zip_t *archive = nullptr;
    QStringList names;
    // Maps each file entry's name to its libzip index. If a name appears twice, insert keeps the
    // later index, while names lists the name twice.
    QHash<QString, zip_uint64_t> index;
    // Counts the bytes inflated by every read so far, including reads that later failed, and is
    // compared with kMaxTotalBytes.
    qint64 inflated = 0;
    ~Private()
    {
        if (archive)
            z->zip_discard(archive);
    }
};

ZipPackage::ZipPackage() : d(std::make_unique<Private>()) { }
ZipPackage::~ZipPackage() = default;
ZipPackage::ZipPackage(ZipPackage &&) noexcept = default;
ZipPackage &ZipPackage::operator=(ZipPackage &&) noexcept = default;

bool ZipPackage::looksLikeZip(const QByteArray &bytes)
{
    // These are the local-file header signature and the end-of-central-directory signature; the
    // second is what an empty archive starts with.
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06");
}

bool ZipPackage::isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.contains(QChar(0)) || name.contains(u'\\'))
        return false;
    // Refuses a leading slash, or a drive form such as "C:" where the second character is a colon.
    if (name.startsWith(u'/') || (name.size() >= 2 && name[1] == u':'))
        return false;
    const QStringList parts = name.split(u'/');
    for (const QString &part : parts) {
        // Only a whole component equal to ".." is refused, so names such as "a..b" or "..x" pass.
        if (part == u"..")
            return false;
    }
    return true;
}

Result<ZipPackage> ZipPackage::open(const QByteArray &bytes)
{
    const ZipFunctions *z = zipLibrary().get();
    if (!z)
        return Result<ZipPackage>::failure(
            QStringLiteral("the ZIP library could not be loaded (%1)").arg(zipLibrary().error()), NotAZip);
    zip_error_t error;
    z->zip_error_init(&error);
    // Flag 0 tells libzip not to free the bytes, so the QByteArray must stay alive for as long as
    // the package does.
    zip_source_t *source = z->zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        z->zip_error_fini(&error);
        return Result<ZipPackage>::failure(QStringLiteral("not a ZIP file"), NotAZip);
    }
    zip_t *archive = z->zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        const QString why = QString::fromUtf8(z->zip_error_strerror(&error));
        z->zip_source_free(source);
        z->zip_error_fini(&error);
        return Result<ZipPackage>::failure(QStringLiteral("not a readable ZIP file (%1)").arg(why), NotAZip);
    }
    z->zip_error_fini(&error);
    // The archive is handed to the package before the entry checks, so any failure return below
    // still discards it through Private's destructor.
    ZipPackage package;
    package.d->z = z;
    package.d->archive = archive;
    const zip_int64_t count = z->zip_get_num_entries(archive, 0);
    // The count is checked before any name is read, so an archive of 10,001 entries is refused
    // without being scanned.
    if (count < 0 || count > kMaxEntries)
        return Result<ZipPackage>::failure(QStringLiteral("%1 entries").arg(count), TooManyEntries);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = z->zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // A null name becomes an empty QString, which isSafeEntryName rejects.
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!isSafeEntryName(name))
            return Result<ZipPackage>::failure(name.left(200), UnsafeEntry);
        // Directory entries must still pass the name check, but they are neither listed nor
        // readable.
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
    zip_file_t *file = d->z->zip_fopen_index(d->archive, it.value(), 0);
    if (!file)
        return Result<QByteArray>::failure(name, Unreadable);
    QByteArray out;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t n = d->z->zip_fread(file, chunk, sizeof chunk);
        if (n < 0) {
            d->z->zip_fclose(file);
            return Result<QByteArray>::failure(name, Unreadable);
        }
        if (n == 0)
            break;
        d->inflated += n;
        // The bound is tested before the chunk is appended. For example, with maxBytes 100000, an
        // entry of 100001 bytes reaches 65536 + 34465 and fails, even though no single chunk is
        // too big.
        if (out.size() + n > maxBytes || d->inflated > kMaxTotalBytes) {
            d->z->zip_fclose(file);
            return Result<QByteArray>::failure(name, TooLarge);
        }
        out.append(chunk, qsizetype(n));
    }
    // A CRC that does not match shows at the close.
    if (d->z->zip_fclose(file) != 0)
        return Result<QByteArray>::failure(name, Unreadable);
    // An empty entry returns an empty array, because the first zip_fread returns 0.
    return out;
}
