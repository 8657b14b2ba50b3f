#pragma once

#include <QSize>
#include <QString>

/// @brief The size a question picture is decoded at, and the scale it is drawn at.
namespace PictureSize {

/// @brief The picture file's own size (read from its header, nothing decoded), scaled down
/// to QuestionMarkup's limits; the largest size the limits allow when the header is unreadable.
QSize decodeSize(const QString &path);

/// @brief The scale factor of a picture `pictureWidth` wide drawn in `available` pixels:
/// available ÷ picture width, at most 1 (1 when either is unknown).
double scaleFactor(double available, qint64 pictureWidth);

} // namespace PictureSize
