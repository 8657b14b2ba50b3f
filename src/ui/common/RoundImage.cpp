#include "ui/common/RoundImage.h"

#include "ui/common/AssetImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>

RoundImage::RoundImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Application assets only: qrc:/ and local files, read at once (they are small).
    const QString path = AssetImage::pathOf(source);
    m_image = path.isEmpty() ? QImage() : AssetImage::read(path);
    if (m_image.isNull() && !source.isEmpty())
        qmlWarning(this) << "Cannot open: " << source.toString();
    m_visible = visiblePart(m_image);
    Q_EMIT sourceChanged();
    update();
}

QRect RoundImage::visiblePart(const QImage &image)
{
    // A picture drawn with a transparent margin (the logo is a rounded square on a clear
    // ground) would show flat sides inside the circle: its opaque part is what is cut.
    if (image.isNull() || !image.hasAlphaChannel())
        return image.rect();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? image.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void RoundImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const qreal side = qMin(width(), height());
    const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
    // The middle square of the picture's visible part, scaled to the circle's square.
    const QRectF part(m_visible);
    const qreal crop = qMin(part.width(), part.height());
    const QRectF from(part.x() + (part.width() - crop) / 2, part.y() + (part.height() - crop) / 2, crop, crop);
    QPainterPath round;
    round.addEllipse(circle);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Filled with the picture as a brush, the circle's edge is antialiased (a clip would not be).
    QTransform place;
    place.translate(circle.x(), circle.y());
    place.scale(side / crop, side / crop);
    place.translate(-from.x(), -from.y());
    QBrush brush(m_image);
    brush.setTransform(place);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawPath(round);
}
