#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// @brief A picture cut to a circle with a smooth edge: the picture's visible part (a
/// transparent margin left out) fills the item's square, cropping the longer side, and
/// nothing shows outside the inscribed circle.
class RoundImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY sourceChanged)

public:
    explicit RoundImage(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    /// @brief Whether the picture was read.
    bool ready() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();

private:
    static QRect visiblePart(const QImage &image);

    QUrl m_source;
    QImage m_image;
    QRect m_visible;
};
