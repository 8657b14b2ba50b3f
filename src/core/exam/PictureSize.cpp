/*
 * Caps a question picture's decode size by QuestionMarkup's width and pixel limits, and gives the
 * factor it is drawn at.
 */
#include "exam/PictureSize.h"
#include "exam/QuestionMarkup.h"

#include <QImageReader>

#include <cmath>

namespace PictureSize {

QSize decodeSize(const QString &path)
{
    using namespace QuestionMarkup;
    QSize size = QImageReader(path).size();
    if (size.isEmpty())
        return {kPictureWidth, int(kPicturePixels / kPictureWidth)};
    if (size.width() > kPictureWidth)
        size = size.scaled(kPictureWidth, size.height(), Qt::KeepAspectRatio);
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > kPicturePixels) {
        // Both sides shrink by the square root, so their product lands on the cap: 1920x3000 is
        // 5,760,000 pixels, f ≈ 0.833, giving about 1600x2500.
        const double f = std::sqrt(double(kPicturePixels) / double(pixels));
        size = QSize(int(size.width() * f), int(size.height() * f));
    }
    return size.expandedTo({1, 1});
}

} // namespace PictureSize

double PictureSize::scaleFactor(double available, qint64 pictureWidth)
{
    if (pictureWidth <= 0 || available <= 0 || available >= double(pictureWidth))
        return 1;
    return available / double(pictureWidth);
}
