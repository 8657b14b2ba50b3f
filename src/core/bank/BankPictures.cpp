#include "bank/BankPictures.h"

#include "bank/BankXml.h"
#include "exam/SafeName.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLabelMaxWidth = 220;
constexpr int kLabelMaxHeight = 120;
constexpr int kLabelPad = 8;
constexpr int kBandGap = 12;

QByteArray jpegOf(const QImage &image)
{
    // Transparency shows white; an opaque picture is written as it is.
    QImage flat;
    if (image.hasAlphaChannel()) {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(flat.isNull() ? image : flat))
        return {};
    return out;
}

quint32 bigEndian(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | uchar(b[at + i]);
    return v;
}

// The format and size from the header of the three formats kept as they are, without a decoder
// (most pictures of a bank are these; a reader per picture costs more than the rest of it).
// Anything else, or a header that does not parse, goes to QImageReader.
// Whether every chunk of a PNG lies inside the file, up to its end chunk: a chunk that claims
// more bytes than the file has would make a decoder reserve what it claims.
bool pngChunksFit(const QByteArray &b)
{
    qsizetype i = 8;
    while (i + 12 <= b.size()) {
        const qint64 length = bigEndian(b, i, 4);
        if (length > b.size() - i - 12)
            return false;
        const bool end = b.mid(i + 4, 4) == "IEND";
        i += 12 + length;
        if (end)
            return true;
    }
    return false;
}

bool quickHeader(const QByteArray &b, QByteArray &format, QSize &size)
{
    if (b.size() >= 24 && b.startsWith("\x89PNG\r\n\x1a\n") && b.mid(12, 4) == "IHDR") {
        format = "png";
        size = QSize(int(bigEndian(b, 16, 4)), int(bigEndian(b, 20, 4)));
        if (!pngChunksFit(b))
            size = QSize(); // damaged: not taken
        return true;
    }
    if (b.size() >= 10 && (b.startsWith("GIF87a") || b.startsWith("GIF89a"))) {
        format = "gif";
        size = QSize(uchar(b[6]) | (uchar(b[7]) << 8), uchar(b[8]) | (uchar(b[9]) << 8));
        return size.width() > 0 && size.height() > 0;
    }
    if (b.size() >= 4 && b.startsWith("\xFF\xD8")) {
        // Markers up to the first start of frame (SOF0..SOF15 but DHT, JPG and DAC).
        qsizetype i = 2;
        while (i + 9 < b.size()) {
            if (uchar(b[i]) != 0xFF)
                return false;
            const uchar marker = uchar(b[i + 1]);
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            const qsizetype length = bigEndian(b, i + 2, 2);
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                format = "jpeg";
                size = QSize(int(bigEndian(b, i + 7, 2)), int(bigEndian(b, i + 5, 2)));
                return size.width() > 0 && size.height() > 0;
            }
            if (marker == 0xD9 || marker == 0xDA || length < 2)
                return false;
            i += 2 + length;
        }
    }
    return false;
}

bool isSvg(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(512).trimmed().toLower();
    return head.startsWith("<svg")
        || ((head.startsWith("<?xml") || head.startsWith("<!--")) && bytes.left(4096).toLower().contains("<svg"));
}

// An SVG is rasterised only when it refers to nothing outside itself: no DTD (entities),
// no href but to its own elements or data, no url() but to its own elements.
bool svgSelfContained(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    BankXml::prepare(reader);
    auto local = [](QStringView v) {
        const QStringView t = v.trimmed();
        return t.isEmpty() || t.startsWith(u'#') || t.startsWith(u"data:");
    };
    auto urlsLocal = [&local](QStringView v) {
        qsizetype at = 0;
        while ((at = v.indexOf(u"url(", at, Qt::CaseInsensitive)) >= 0) {
            at += 4;
            QStringView rest = v.mid(at).trimmed();
            if (rest.startsWith(u'\'') || rest.startsWith(u'"'))
                rest = rest.mid(1);
            if (!local(rest.left(1)) || rest.startsWith(u"data:"))
                return false;
        }
        return !v.contains(u"@import", Qt::CaseInsensitive);
    };
    while (!reader.atEnd()) {
        const auto t = BankXml::next(reader);
        if (t == QXmlStreamReader::Invalid)
            return false;
        if (t == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                if ((a.name() == u"href" || a.name() == u"base") && !local(a.value()))
                    return false;
                if (!urlsLocal(a.value()))
                    return false;
            }
        } else if (t == QXmlStreamReader::Characters && !urlsLocal(reader.text())) {
            return false;
        }
    }
    return !reader.hasError();
}

QByteArray pngOf(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png"))
        return {};
    return out;
}

// `allow` says whether a picture of that size may be painted (and counts it). Painted by Qt's
// SVG picture reader, a plugin opened at the first SVG: the program need not be linked with
// Qt SVG, which would be loaded at every start.
template<typename Allow> QImage rasterised(const QByteArray &bytes, Allow &&allow, bool sizeGiven = false)
{
    if (!sizeGiven && !svgSelfContained(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        return {};
    // Its own size (width and height, else its view box or its drawing's extent), or 800 x 600
    // when it has none; the reader paints nothing without a size, so the drawing is given that
    // one, in its own units.
    QSizeF size = reader.size();
    if (size.isEmpty()) {
        const qsizetype root = bytes.indexOf("<svg");
        if (root < 0 || sizeGiven)
            return {};
        QByteArray sized = bytes;
        sized.insert(root + 4, " width=\"800\" height=\"600\"");
        return rasterised(sized, std::forward<Allow>(allow), true);
    }
    const double scale = std::min(1.0, BankPictures::kMaxSvgSide / std::max(size.width(), size.height()));
    const QSize pixels = (size * scale).toSize().expandedTo(QSize(1, 1));
    if (!allow(pixels))
        return {};
    reader.setScaledSize(pixels);
    reader.setBackgroundColor(Qt::white);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

struct BankPictures::Private
{
    explicit Private(qint64 sourceBytes)
        : picturePixels(std::clamp(sourceBytes * kPixelsPerByte, kMinPicturePixels, kMaxPixels)),
          workPixels(std::max(kMinWorkPixels, sourceBytes * kWorkPixelsPerByte)),
          madeBytes(std::max(kMinMadeBytes, sourceBytes * kMadeBytesPerByte))
    {
    }
    // What is left of the bounds.
    const qint64 picturePixels;
    qint64 workPixels;
    qint64 madeBytes;

    // Whether a picture of `size` may be decoded or painted; counts it when it may.
    bool allow(QSize size)
    {
        const qint64 pixels = qint64(size.width()) * size.height();
        if (size.isEmpty() || pixels > picturePixels || pixels > workPixels)
            return false;
        workPixels -= pixels;
        return true;
    }
    // A picture made here, counted against its bound: empty when over it.
    QByteArray made(QByteArray bytes)
    {
        if (bytes.size() > madeBytes)
            return {};
        madeBytes -= bytes.size();
        return bytes;
    }

    QList<BankPicture> pictures;
    QHash<QString, QSize> sizes; // by file name
    QHash<QString, qsizetype> index; // file name -> position in pictures
    QMultiHash<size_t, QString> byContent; // hash of the bytes -> file name
    QSet<QString> names;
    QHash<QString, QString> labels; // label text -> picture name

    QString freshName(const QString &hint)
    {
        QString base;
        for (QChar c : hint.section(u'/', -1).section(u'.', 0, 0)) {
            if (base.size() >= 48)
                break;
            base += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : u'_';
        }
        if (base.isEmpty() || !SafeName::isSafe(base))
            base = QStringLiteral("picture");
        QString name = base;
        for (int n = 2; names.contains(name.toLower()); ++n)
            name = base + u'-' + QString::number(n);
        names.insert(name.toLower());
        return name;
    }
    // Returns the stored file name.
    QString store(const QString &hint, QByteArray bytes, QSize size, const char *extension)
    {
        if (bytes.isEmpty() || pictures.size() >= kMaxPictures)
            return {};
        const QString name = freshName(hint);
        const QString fileName = name + QLatin1String(extension);
        index.insert(fileName, pictures.size());
        pictures.append({name, fileName, std::move(bytes)});
        sizes.insert(fileName, size);
        return fileName;
    }
    const BankPicture *find(const QString &fileName) const
    {
        const auto it = index.constFind(fileName);
        return it == index.constEnd() ? nullptr : &pictures[it.value()];
    }
    QImage decode(const QString &fileName)
    {
        const BankPicture *p = find(fileName);
        QImage image;
        if (p && allow(sizes.value(fileName)))
            image.loadFromData(p->bytes);
        return image;
    }
};

BankPictures::BankPictures(qint64 sourceBytes) : d(std::make_unique<Private>(sourceBytes)) { }
BankPictures::~BankPictures() = default;

bool BankPictures::full() const
{
    return d->pictures.size() >= kMaxPictures;
}

QString BankPictures::add(const QByteArray &bytes, const QString &hint)
{
    if (bytes.isEmpty() || bytes.size() > kMaxPictureBytes || full())
        return {};
    // The same picture is often in a bank many times: it is stored once.
    const size_t key = qHash(bytes);
    for (auto it = d->byContent.constFind(key); it != d->byContent.constEnd() && it.key() == key; ++it)
        if (const BankPicture *p = d->find(it.value()); p && p->bytes == bytes)
            return it.value();

    QString fileName;
    if (isSvg(bytes)) {
        const QImage image = rasterised(bytes, [this](QSize size) { return d->allow(size); });
        if (!image.isNull())
            fileName = d->store(hint, d->made(pngOf(image)), image.size(), ".png");
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        QByteArray format;
        QSize size;
        if (!quickHeader(bytes, format, size)) {
            format = reader.format();
            size = reader.size();
        }
        if (size.isEmpty() || qint64(size.width()) * size.height() > d->picturePixels)
            return {};
        // Kept as they came: their header was read, and a damaged body shows as a broken picture.
        if (format == "jpeg")
            fileName = d->store(hint, bytes, size, ".jpg");
        else if (format == "png")
            fileName = d->store(hint, bytes, size, ".png");
        else if (format == "gif")
            fileName = d->store(hint, bytes, size, ".gif");
        else if (!format.isEmpty() && d->allow(size)) {
            const QImage image = reader.read();
            if (!image.isNull())
                fileName = d->store(hint, d->made(jpegOf(image)), image.size(), ".jpg");
        }
    }
    if (!fileName.isEmpty())
        d->byContent.insert(key, fileName);
    return fileName;
}

QSize BankPictures::size(const QString &fileName) const
{
    return d->sizes.value(fileName);
}

QString BankPictures::textLabel(const QString &textIn)
{
    const QString text = textIn.simplified().left(200);
    if (text.isEmpty())
        return {};
    if (auto it = d->labels.constFind(text); it != d->labels.constEnd())
        return it.value();
    QFont font;
    font.setPixelSize(16);
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, kLabelMaxWidth - 2 * kLabelPad, kLabelMaxHeight),
                                              Qt::TextWordWrap | Qt::AlignCenter, text);
    const QSize size(qBound(40, bounds.width() + 2 * kLabelPad, kLabelMaxWidth),
                     qBound(28, bounds.height() + 2 * kLabelPad, kLabelMaxHeight));
    if (!d->allow(size))
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xF8, 0xE1));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(QColor(0x9E, 0x9E, 0x9E));
        p.drawRect(image.rect().adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x21, 0x21, 0x21));
        p.setFont(font);
        p.drawText(image.rect().adjusted(kLabelPad, 2, -kLabelPad, -2), Qt::TextWordWrap | Qt::AlignCenter, text);
    }
    QString name = d->store(QStringLiteral("label-") + text, d->made(jpegOf(image)), size, ".jpg");
    name.chop(4);
    if (!name.isEmpty())
        d->labels.insert(text, name);
    return name;
}

QString BankPictures::pictureLabel(const QString &picture)
{
    const BankPicture *stored = d->find(picture);
    const QSize size = d->sizes.value(picture);
    if (stored && stored->isJpeg() && size.width() <= kLabelMaxWidth && size.height() <= kLabelMaxHeight)
        return stored->name;
    const QImage image = d->decode(picture);
    if (image.isNull())
        return {};
    const QImage fitted = image.width() <= kLabelMaxWidth && image.height() <= kLabelMaxHeight
        ? image
        : image.scaled(kLabelMaxWidth, kLabelMaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QString name = d->store(picture.section(u'.', 0, 0) + QStringLiteral("-label"), d->made(jpegOf(fitted)),
                            fitted.size(), ".jpg");
    name.chop(4);
    return name;
}

BankPictures::Composed BankPictures::composeWithBand(const QString &background, const QList<QSize> &labels,
                                                     QList<QRect> &homes)
{
    const QImage back = d->decode(background);
    if (back.isNull())
        return {};
    int width = back.width();
    for (const QSize &s : labels)
        width = std::max(width, s.width() + 2 * kBandGap);
    // Labels in rows below the picture, left to right.
    homes.clear();
    int x = kBandGap;
    int y = back.height() + kBandGap;
    int rowHeight = 0;
    for (const QSize &s : labels) {
        if (x > kBandGap && x + s.width() + kBandGap > width) {
            x = kBandGap;
            y += rowHeight + kBandGap;
            rowHeight = 0;
        }
        homes.append(QRect(QPoint(x, y), s));
        x += s.width() + kBandGap;
        rowHeight = std::max(rowHeight, s.height());
    }
    const int height = y + rowHeight + kBandGap;
    if (!d->allow(QSize(width, height)))
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xF5, 0xF5, 0xF5));
    {
        QPainter p(&image);
        p.drawImage(0, 0, back);
        p.setPen(QColor(0xBD, 0xBD, 0xBD));
        p.drawLine(0, back.height(), width, back.height());
    }
    const QString name = d->store(background.section(u'.', 0, 0) + QStringLiteral("-board"), d->made(jpegOf(image)),
                                  image.size(), ".jpg");
    return {name, name.isEmpty() ? QSize() : image.size()};
}

QList<BankPicture> BankPictures::take()
{
    QList<BankPicture> out = std::move(d->pictures);
    d->pictures.clear();
    return out;
}
