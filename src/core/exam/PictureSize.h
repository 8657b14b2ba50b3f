#pragma once

#include <QSize>
#include <QString>

/// @brief The size a question picture is decoded at.
namespace PictureSize {

/// @brief The picture file's own size (read from its header, nothing decoded), scaled down
/// to QuestionMarkup's limits; the largest size the limits allow when the header is unreadable.
QSize decodeSize(const QString &path);

} // namespace PictureSize
