#pragma once

#include "bank/BankConversion.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

/// @brief The pictures of one bank as they are converted: checked, bounded, and named so
/// that no name from the file picks a path.
///
/// JPEG, PNG and GIF files are kept byte for byte (their header is read for the size, nothing
/// is decoded), with their own extension; other formats Qt reads are re-encoded as JPEG, and
/// SVG is rasterised to PNG. The pictures the test screen names with ".jpg" (label pictures,
/// drag-and-drop backgrounds with their labels' band) are JPEG. A picture that is too large,
/// unreadable, or an SVG that refers outside itself is "missing" (the caller reports it).
///
/// What a bank's pictures may cost is bounded by the bank's own size, so that a small file
/// cannot make the converter hold or work through far more than it brought: one picture is
/// decoded or painted up to kPixelsPerByte pixels for each byte of the bank (at least
/// kMinPicturePixels, at most kMaxPixels), all the pictures decoded and painted for the bank
/// together up to kWorkPixelsPerByte pixels a byte (at least kMinWorkPixels), and the pictures
/// made here (boards, labels, re-encoded and rasterised pictures) together up to
/// kMadeBytesPerByte bytes a byte (at least kMinMadeBytes). A picture past a bound is missing.
class BankPictures
{
public:
    /// @brief The largest picture file taken.
    static constexpr qsizetype kMaxPictureBytes = 16 * 1024 * 1024;
    /// @brief The most pixels of a picture decoded (for re-encoding or composing).
    static constexpr qint64 kMaxPixels = 40'000'000;
    /// @brief The longest side an SVG is rasterised at.
    static constexpr int kMaxSvgSide = 2000;
    /// @brief The most pictures one bank brings.
    static constexpr int kMaxPictures = 20'000;
    /// @brief The bounds against the bank's size (see above).
    static constexpr qint64 kPixelsPerByte = 16;
    static constexpr qint64 kMinPicturePixels = 4'000'000;
    static constexpr qint64 kWorkPixelsPerByte = 64;
    static constexpr qint64 kMinWorkPixels = 64'000'000;
    static constexpr qint64 kMadeBytesPerByte = 4;
    static constexpr qint64 kMinMadeBytes = 32 * 1024 * 1024;

    /// @brief The pictures of a bank of `sourceBytes` bytes (its file or package).
    explicit BankPictures(qint64 sourceBytes);
    ~BankPictures();
    BankPictures(const BankPictures &) = delete;
    BankPictures &operator=(const BankPictures &) = delete;

    /// @brief Adds a picture from the file's bytes; `hint` is its name in the file (only its
    /// letters and digits are kept). Returns the stored file name ("name.png"), or empty when
    /// the picture cannot be used. The same bytes twice give the same name.
    QString add(const QByteArray &bytes, const QString &hint);
    /// @brief The size of a stored picture, by its file name (empty for an unknown name).
    QSize size(const QString &fileName) const;

    /// @brief A drag-and-drop picture: the background (a stored file name) with a band below it
    /// that holds the labels' home places, as JPEG. `labels` are the labels' sizes; `homes` gets
    /// their places. Returns the new picture's file name and size (empty on failure).
    struct Composed
    {
        QString name;
        QSize size;
    };
    Composed composeWithBand(const QString &background, const QList<QSize> &labels, QList<QRect> &homes);
    /// @brief A JPEG label picture showing `text`; returns its name without extension (labels are
    /// named so), empty when the text is empty.
    QString textLabel(const QString &text);
    /// @brief A JPEG label picture from a stored picture (by file name), fitted into a label's size;
    /// its name without extension.
    QString pictureLabel(const QString &picture);

    /// @brief The pictures, in the order they were added.
    QList<BankPicture> take();
    bool full() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
