#include "ui/common/AssetImage.h"

#include "app/WhenDone.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QQmlInfo>
#include <QtConcurrent/QtConcurrentRun>

AssetImage::AssetImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QImage AssetImage::read(const QString &path)
{
    // With detection on, Qt 6.4 loads every plugin to ask it about the bytes, even for a
    // PNG it reads itself.
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString AssetImage::pathOf(const QUrl &source)
{
    return source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile();
}

void AssetImage::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    const bool wasReady = ready();
    m_image = QImage();
    m_reading = QFuture<QImage>();
    const QString path = pathOf(source);
    if (!path.isEmpty()) {
        m_reading = QtConcurrent::run(&AssetImage::read, path);
        whenDone(m_reading, this, [this, source](const QImage &image) {
            if (source != m_source)
                return; // a later source took its place
            m_reading = QFuture<QImage>();
            m_image = image;
            if (image.isNull())
                qmlWarning(this) << "Cannot open: " << source.toString();
            else
                Q_EMIT readyChanged();
            update();
        });
    } else if (!source.isEmpty()) {
        qmlWarning(this) << "Cannot open: " << source.toString();
    }
    if (wasReady)
        Q_EMIT readyChanged();
    Q_EMIT sourceChanged();
    update();
}

void AssetImage::paint(QPainter *painter)
{
    // Called while the interface thread waits for the frame: the picture still being read
    // is waited for here, and taken over when the reading reports back.
    QImage image = m_image;
    if (image.isNull() && m_reading.isValid()) {
        m_reading.waitForFinished();
        if (m_reading.resultCount() > 0)
            image = m_reading.result();
    }
    if (image.isNull())
        return;
    QSizeF size = image.size();
    size.scale(width(), height(), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
}
