/*
 * Picks a reader for a bank's bytes and turns its outcome into a BankConversion. `convert` checks
 * the size bound and then sends zip data to `convertPackage`. XML is routed by its root element to
 * the Moodle XML reader or the single QTI item reader, and other text goes to the GIFT or Aiken
 * reader by suffix and content. `convertPackage` opens the archive, reads `imsmanifest.xml` for a
 * title and item paths, and passes each item to the QTI reader, with `PackageFiles` serving
 * pictures from the same archive. Each success ends in `BankBuilder::finish` with a format name, a
 * title and the code `uniqueCodeFor` derives from the whole input.
 */
#include "bank/BankConverter.h"

#include "app/CryptoLibrary.h"
#include "bank/BankReaders.h"
#include "bank/BankXml.h"
#include "bank/ZipPackage.h"
#include "exam/FileHelper.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {

// `completeBaseName` drops only the last suffix, so "week.3.xml" gives the title "week.3".
QString stemOf(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName();
}

// The local name of the first element, or empty when the text is no XML.
QString rootElement(const QByteArray &bytes, BankFailure &failure, const QString &file)
{
    // Only the first 64 KiB is parsed, because the root is the first start element. A document
    // whose first start tag lies beyond that comes back empty, and `convert` then re-parses the
    // whole text.
    const QByteArray head = bytes.left(64 * 1024);
    BankXml::Document document(head);
    QXmlStreamReader &r = document.reader();
    if (BankXml::nextStart(r))
        return BankXml::canonicalName(r.name());
    // Only an error raised as CustomError becomes the failure. Ordinary parse errors, including
    // the early end a truncated head produces, leave `failure` untouched and just give an empty
    // name.
    if (r.error() == QXmlStreamReader::CustomError)
        failure = BankXml::failure(r, file);
    return {};
}

// An archive inside the package is never opened, nor even read.
bool isArchive(const QString &path)
{
    static const QStringList archives = {QStringLiteral("zip"), QStringLiteral("jar"), QStringLiteral("gz"),
                                         QStringLiteral("tgz"), QStringLiteral("7z"),  QStringLiteral("rar")};
    // The suffix is the part after the last dot, lowered, so "pics.ZIP" and "a.tar.gz" both count
    // as archives.
    return archives.contains(QFileInfo(path).suffix().toLower());
}

// Serves pictures to the QTI reader from the open package. An archive, an absent path or a failed
// or oversized read gives empty bytes, so a bad picture never fails the conversion. It holds a
// reference to the package and must not outlive it.
class PackageFiles : public BankReaders::QtiFiles
{
public:
    explicit PackageFiles(ZipPackage &zip) : m_zip(zip) { }
    QByteArray picture(const QString &path) override
    {
        if (isArchive(path) || !m_zip.contains(path))
            return {};
        auto read = m_zip.read(path, BankPictures::kMaxPictureBytes);
        return read ? std::move(read).value() : QByteArray();
    }

private:
    ZipPackage &m_zip;
};

BankFailure zipFailure(const Result<QByteArray> &r, const QString &file)
{
    // A size overrun keeps its own kind. Every other read error becomes BadArchive, with the
    // reader's error text in the detail.
    switch (r.code()) {
    case ZipPackage::TooLarge:
        return {BankFailure::TooLarge, r.error(), 0, QStringLiteral("unpacks to more than allowed")};
    default:
        return {BankFailure::BadArchive, file, 0, QStringLiteral("%1 cannot be read").arg(r.error())};
    }
}

// The title from the manifest, plus the item paths in document order, capped at
// `BankBuilder::kMaxQuestions`.
struct ManifestItems
{
    QString title;
    QStringList hrefs;
};

BankFailure readManifest(const QByteArray &bytes, ManifestItems &out)
{
    const QString file = QStringLiteral("imsmanifest.xml");
    BankXml::Document document(bytes);
    QXmlStreamReader &r = document.reader();
    bool inTitle = false;
    // `r.name()` is the local name, so prefixed elements such as "imscp:resource" match too.
    while (!r.atEnd()) {
        const auto t = BankXml::next(r);
        // Invalid ends the scan; the `hasError` check below turns it into the failure.
        if (t == QXmlStreamReader::Invalid)
            break;
        if (t == QXmlStreamReader::StartElement) {
            const QStringView name = r.name();
            if (name == u"title" && out.title.isEmpty())
                inTitle = true;
            else if (name == u"resource") {
                const QString type = r.attributes().value(QLatin1String("type")).toString();
                const QString href = r.attributes().value(QLatin1String("href")).toString();
                // Any resource type that begins with "imsqti_item" is taken. Items past the
                // question cap are dropped without a note.
                if (type.startsWith(QStringLiteral("imsqti_item")) && !href.isEmpty()
                    && out.hrefs.size() < BankBuilder::kMaxQuestions)
                    out.hrefs.append(href);
            }
        } else if (t == QXmlStreamReader::Characters && inTitle && !r.isWhitespace()) {
            // Only the first non-blank text node inside the first title is kept, so a title split
            // by child markup keeps just its first part.
            out.title = r.text().toString().simplified().left(200);
            inTitle = false;
        } else if (t == QXmlStreamReader::EndElement && r.name() == u"title") {
            inTitle = false;
        }
    }
    if (r.hasError())
        return BankXml::failure(r, file);
    return {};
}

BankConversion convertPackage(const QByteArray &bytes, const QString &fileName)
{
    const QString file = QFileInfo(fileName).fileName();
    auto opened = ZipPackage::open(bytes);
    if (!opened) {
        // UnsafeEntry and TooManyEntries keep their own failure kinds; any other open error is
        // reported as BadArchive.
        if (opened.code() == ZipPackage::UnsafeEntry)
            return BankConversion::failed(BankFailure::UnsafeEntry, file, 0, opened.error());
        if (opened.code() == ZipPackage::TooManyEntries)
            return BankConversion::failed(BankFailure::TooLarge, file, 0, opened.error());
        return BankConversion::failed(BankFailure::BadArchive, file, 0, opened.error());
    }
    ZipPackage &zip = opened.value();
    const QString manifestName = QStringLiteral("imsmanifest.xml");
    if (!zip.contains(manifestName))
        return BankConversion::failed(BankFailure::BadArchive, file, 0, QStringLiteral("no imsmanifest.xml"));
    // The manifest is read under the same per-entry bound as each item.
    const auto manifestBytes = zip.read(manifestName, BankConverter::kMaxEntryBytes);
    if (!manifestBytes)
        return BankConversion::failed(zipFailure(manifestBytes, file));

    ManifestItems manifest;
    if (BankFailure f = readManifest(manifestBytes.value(), manifest); f.code != BankFailure::None)
        return BankConversion::failed(f);

    // A manifest with no QTI item resource is refused rather than producing an empty bank.
    if (manifest.hrefs.isEmpty())
        return BankConversion::failed(BankFailure::BadArchive, file, 0, QStringLiteral("the manifest names no item"));

    // The picture bounds scale with the size of the whole package.
    BankPictures pictures(bytes.size());
    BankBuilder builder(pictures);
    PackageFiles files(zip);
    QString version;
    QString firstTitle;
    for (const QString &href : std::as_const(manifest.hrefs)) {
        const QString path = BankReaders::resolveInPackage(QString(), href);
        // The item still takes its place through `builder.next()`, with an Incomplete note that
        // carries the href.
        if (path.isEmpty() || !zip.contains(path) || isArchive(path)) {
            // An item outside the package, an address, or an archive: never fetched or opened.
            builder.skip(builder.next(), BankNote::Incomplete, href.left(200));
            continue;
        }
        const auto itemBytes = zip.read(path, BankConverter::kMaxEntryBytes);
        // A read failure here fails the whole package, unlike an unresolvable item, which is only
        // skipped.
        if (!itemBytes)
            return BankConversion::failed(zipFailure(itemBytes, path));

        QString itemVersion;
        QString itemTitle;
        // The item's directory, given to the reader as `base`: "items/q1.xml" gives "items", and
        // "q1.xml" gives an empty string.
        const QString base = path.contains(u'/') ? path.section(u'/', 0, -2) : QString();
        BankFailure f = BankReaders::readQtiItem(itemBytes.value(), path, base, &files, builder, pictures, &itemVersion,
                                                 &itemTitle);
        if (f.code != BankFailure::None)
            return BankConversion::failed(f);

        // The first item that reports a version sets the version for the bank.
        if (version.isEmpty())
            version = itemVersion;
        if (firstTitle.isEmpty())
            firstTitle = itemTitle;
    }
    const QString title = !manifest.title.isEmpty() ? manifest.title : stemOf(fileName);
    // "QTI 2.1" stands in when no item reported a version. The code is derived from the package
    // bytes, not from any one item.
    return builder.finish(QStringLiteral("QTI ") + (version.isEmpty() ? QStringLiteral("2.1") : version), title,
                          BankConverter::uniqueCodeFor(bytes));
}

} // namespace

QString BankFailure::text() const
{
    QString where = file;
    if (line > 0)
        where += QStringLiteral(":%1").arg(line);
    switch (code) {
    case None:
        return {};
    case Malformed:
        return QStringLiteral("%1: malformed: %2").arg(where, detail);
    case UnknownFormat:
        return QStringLiteral("%1: not a question bank of a known format (Moodle XML, GIFT, Aiken, IMS QTI)")
            .arg(where);
    case TooLarge:
        return QStringLiteral("%1: too large: %2").arg(where, detail);
    case UnsafeEntry:
        return QStringLiteral("%1: refused: the package entry \"%2\" climbs out of the package").arg(where, detail);
    case BadArchive:
        return QStringLiteral("%1: not a readable content package: %2").arg(where, detail);
    case Refused:
        return QStringLiteral("%1: refused: %2").arg(where, detail);
    }
    // Reached only for a code that the switch does not list.
    return where;
}

bool BankConverter::isBankFile(const QString &fileName)
{
    static const QStringList suffixes = {QStringLiteral("xml"),   QStringLiteral("gift"), QStringLiteral("txt"),
                                         QStringLiteral("aiken"), QStringLiteral("zip"),  QStringLiteral("qti")};
    // This is decided by suffix alone. `filePatterns` offers only xml, gift, txt and zip in the
    // dialog.
    return suffixes.contains(QFileInfo(fileName).suffix().toLower());
}

QStringList BankConverter::filePatterns()
{
    return {QStringLiteral("*.xml"), QStringLiteral("*.gift"), QStringLiteral("*.txt"), QStringLiteral("*.zip")};
}

QString BankConverter::uniqueCodeFor(const QByteArray &bytes)
{
    // OpenSSL's SHA-256 is the quicker on a big bank; Qt's gives the same digest without it.
    QByteArray digest;
    // Both branches give the same SHA-256 digest, so the code does not depend on whether the
    // crypto library loaded.
    if (const CryptoFunctions *c = cryptoLibrary().get()) {
        digest.resize(SHA256_DIGEST_LENGTH);
        c->SHA256(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()),
                  reinterpret_cast<unsigned char *>(digest.data()));
    } else {
        digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    }
    // The first 10 digest bytes become 20 upper-case hex digits, so the code is always "BANK-"
    // plus 20 characters.
    return QStringLiteral("BANK-") + QString::fromLatin1(digest.left(10).toHex()).toUpper();
}

BankConversion BankConverter::convertFile(const QString &path)
{
    // The read stops at `kMaxBankBytes`. An overrun is reported as "over 64 MB"; any other read
    // error counts as Malformed, with the reader's text.
    auto read = FileHelper::readCapped(path, kMaxBankBytes);
    if (!read) {
        if (read.code() == FileHelper::TooLarge)
            return BankConversion::failed(BankFailure::TooLarge, QFileInfo(path).fileName(), 0,
                                          QStringLiteral("over %1 MB").arg(kMaxBankBytes / (1024 * 1024)));
        return BankConversion::failed(BankFailure::Malformed, QFileInfo(path).fileName(), 0, read.error());
    }
    return convert(read.value(), path);
}

BankConversion BankConverter::convert(const QByteArray &bytes, const QString &fileName)
{
    const QString file = QFileInfo(fileName).fileName();
    // The same bound is repeated here for callers that pass bytes directly.
    if (bytes.size() > kMaxBankBytes)
        return BankConversion::failed(BankFailure::TooLarge, file, 0,
                                      QStringLiteral("over %1 MB").arg(kMaxBankBytes / (1024 * 1024)));
    // Zip data is tested first, so a package is never mistaken for text.
    if (ZipPackage::looksLikeZip(bytes))
        return convertPackage(bytes, fileName);

    const QByteArray head = bytes.left(4096).trimmed();
    // Leading white space is trimmed before the test, and a UTF-8 byte order mark directly before
    // "<" is accepted as well.
    const bool xml = head.startsWith("<") || head.startsWith("\xEF\xBB\xBF<");
    if (xml) {
        BankFailure refused;
        const QString root = rootElement(bytes, refused, file);
        if (refused.code != BankFailure::None)
            return BankConversion::failed(refused);

        BankPictures pictures(bytes.size());
        BankBuilder builder(pictures);
        if (root == u"quiz") {
            if (BankFailure f = BankReaders::readMoodleXml(bytes, file, builder, pictures); f.code != BankFailure::None)
                return BankConversion::failed(f);

            return builder.finish(QStringLiteral("Moodle XML"), stemOf(fileName), uniqueCodeFor(bytes));
        }
        if (root == u"assessmentItem") {
            QString version;
            QString title;
            // A lone item has no package to take pictures from.
            if (BankFailure f
                = BankReaders::readQtiItem(bytes, file, QString(), nullptr, builder, pictures, &version, &title);
                f.code != BankFailure::None)
                return BankConversion::failed(f);

            return builder.finish(QStringLiteral("QTI ") + version, title.isEmpty() ? stemOf(fileName) : title,
                                  uniqueCodeFor(bytes));
        }
        // No root was found, so the whole text is parsed again to give the reader's error with its
        // line. If no error shows up, the case falls through to UnknownFormat.
        if (root.isEmpty()) {
            // Not well-formed from the start: the reader names the line.
            BankXml::Document document(bytes);
            QXmlStreamReader &r = document.reader();
            while (BankXml::nextStart(r)) { }
            if (r.hasError())
                return BankConversion::failed(BankFailure::Malformed, file, r.lineNumber(), r.errorString());
        }
        // The root name goes into the detail, cut to 100 characters, although `text()` does not
        // print the detail for this kind.
        return BankConversion::failed(BankFailure::UnknownFormat, file, 0, root.left(100));
    }

    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // GIFT has braces; Aiken has "ANSWER:" lines.
    const bool gift = suffix == u"gift" || (suffix != u"aiken" && bytes.contains('{'));
    const bool aiken = !gift && (suffix == u"aiken" || bytes.contains("ANSWER:") || bytes.contains("ANSWER :"));
    // The builder needs the picture bounds even for text formats.
    BankPictures pictures(bytes.size());
    BankBuilder builder(pictures);
    if (gift || aiken) {
        const BankFailure f
            = gift ? BankReaders::readGift(bytes, file, builder) : BankReaders::readAiken(bytes, file, builder);
        if (f.code != BankFailure::None)
            return BankConversion::failed(f);

        return builder.finish(gift ? QStringLiteral("GIFT") : QStringLiteral("Aiken"), stemOf(fileName),
                              uniqueCodeFor(bytes));
    }
    return BankConversion::failed(BankFailure::UnknownFormat, file, 0, QString());
}
