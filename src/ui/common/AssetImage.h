#pragma once

#include <QFuture>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// @brief One of the application's own pictures (qrc:/ or a local file), drawn scaled to fit
/// the item, keeping its proportions.
///
/// Qt Quick's Image asks every picture-format plugin about a picture's bytes, which loads
/// them all (and libjpeg) on the first picture it shows; this reads the format its name's
/// suffix says. The reading runs on a worker from the moment the source is set, while the
/// rest of the screen is made; the first paint waits for it if it is not done by then, so the
/// picture is in the item's first frame.
class AssetImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit AssetImage(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    /// @brief Whether the picture was read.
    bool ready() const { return !m_image.isNull(); }

    /// @brief Reads a picture in the format its suffix names, and only that (null when it cannot).
    static QImage read(const QString &path);
    /// @brief The file of an application picture: a qrc: URL's resource path, or a local file's path.
    static QString pathOf(const QUrl &source);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void readyChanged();

private:
    QUrl m_source;
    QImage m_image;
    QFuture<QImage> m_reading; ///< the picture being read for m_source, until it is taken
};
