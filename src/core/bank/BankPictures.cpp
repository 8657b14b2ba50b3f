#include "bank/BankPictures.h"

#include "bank/BankXml.h"
#include "exam/SafeName.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kLabelMaxWidth = 220;
constexpr int kLabelMaxHeight = 120;
constexpr int kLabelPad = 8;
constexpr int kBandGap = 12;

QByteArray jpegOf(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    if (!writer.write(flat))
        return {};
    return out;
}

bool isSvg(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(512).trimmed().toLower();
    return head.startsWith("<svg") || ((head.startsWith("<?xml") || head.startsWith("<!--")) && bytes.left(4096).toLower().contains("<svg"));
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

QImage rasterised(const QByteArray &bytes)
{
    if (!svgSelfContained(bytes))
        return {};
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return {};
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty())
        size = renderer.viewBoxF().size();
    if (size.isEmpty() || !std::isfinite(size.width()) || !std::isfinite(size.height()))
        size = QSizeF(800, 600);
    const double scale = std::min(1.0, BankPictures::kMaxSvgSide / std::max(size.width(), size.height()));
    QSize pixels = (size * scale).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p);
    return image;
}

} // namespace

struct BankPictures::Private
{
    QList<BankPicture> pictures;
    QHash<QString, QSize> sizes;
    QHash<QByteArray, QString> byDigest;
    QSet<QString> names;
    QHash<QString, QString> labels; // label text -> picture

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
    QString store(const QString &hint, QByteArray jpeg, QSize size)
    {
        if (jpeg.isEmpty() || pictures.size() >= kMaxPictures)
            return {};
        const QString name = freshName(hint);
        pictures.append({name, std::move(jpeg)});
        sizes.insert(name, size);
        return name;
    }
    QImage decode(const QString &name) const
    {
        for (const BankPicture &p : pictures) {
            if (p.name == name) {
                QImage image;
                image.loadFromData(p.jpeg, "jpeg");
                return image;
            }
        }
        return {};
    }
};

BankPictures::BankPictures() : d(std::make_unique<Private>()) {}
BankPictures::~BankPictures() = default;

bool BankPictures::full() const
{
    return d->pictures.size() >= kMaxPictures;
}

QString BankPictures::add(const QByteArray &bytes, const QString &hint)
{
    if (bytes.isEmpty() || bytes.size() > kMaxPictureBytes || full())
        return {};
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    if (auto it = d->byDigest.constFind(digest); it != d->byDigest.constEnd())
        return it.value();

    QString name;
    if (isSvg(bytes)) {
        const QImage image = rasterised(bytes);
        if (!image.isNull())
            name = d->store(hint, jpegOf(image), image.size());
    } else {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        const QSize size = reader.size();
        if (size.isEmpty() || qint64(size.width()) * size.height() > kMaxPixels)
            return {};
        if (format == "jpeg") {
            // Kept as it came; its header was read, and a damaged body shows as a broken picture.
            name = d->store(hint, bytes, size);
        } else if (format == "png" || format == "gif" || format == "bmp") {
            const QImage image = reader.read();
            if (!image.isNull())
                name = d->store(hint, jpegOf(image), image.size());
        }
    }
    if (!name.isEmpty())
        d->byDigest.insert(digest, name);
    return name;
}

QSize BankPictures::size(const QString &name) const
{
    return d->sizes.value(name);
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
    const QString name = d->store(QStringLiteral("label-") + text, jpegOf(image), size);
    if (!name.isEmpty())
        d->labels.insert(text, name);
    return name;
}

QString BankPictures::pictureLabel(const QString &picture)
{
    const QImage image = d->decode(picture);
    if (image.isNull())
        return {};
    if (image.width() <= kLabelMaxWidth && image.height() <= kLabelMaxHeight)
        return picture;
    const QImage fitted = image.scaled(kLabelMaxWidth, kLabelMaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return d->store(picture + QStringLiteral("-label"), jpegOf(fitted), fitted.size());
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
    if (qint64(width) * height > kMaxPixels)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0xF5, 0xF5, 0xF5));
    {
        QPainter p(&image);
        p.drawImage(0, 0, back);
        p.setPen(QColor(0xBD, 0xBD, 0xBD));
        p.drawLine(0, back.height(), width, back.height());
    }
    const QString name = d->store(background + QStringLiteral("-board"), jpegOf(image), image.size());
    return {name, name.isEmpty() ? QSize() : image.size()};
}

QList<BankPicture> BankPictures::take()
{
    QList<BankPicture> out = std::move(d->pictures);
    d->pictures.clear();
    return out;
}
