#include "ui/common/RoundImage.h"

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
    const QString path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile();
    m_image = path.isEmpty() ? QImage() : QImage(path);
    if (m_image.isNull() && !source.isEmpty())
        qmlWarning(this) << "Cannot open: " << source.toString();
    Q_EMIT sourceChanged();
    update();
}

void RoundImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const qreal side = qMin(width(), height());
    const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
    // The picture's middle square, scaled to the circle's square.
    const qreal crop = qMin(m_image.width(), m_image.height());
    const QRectF from((m_image.width() - crop) / 2, (m_image.height() - crop) / 2, crop, crop);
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
