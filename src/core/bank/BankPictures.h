#pragma once

#include "bank/BankConversion.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

/// @brief The pictures of one bank as they are converted: checked, bounded, made JPEG,
/// and named so that no name from the file picks a path.
///
/// Every picture ends up as "<name>.jpg" in the exam's image folder, as the pictures of
/// any exam do: JPEG files are kept byte for byte, PNG, GIF and BMP are re-encoded, SVG is
/// rasterised. A picture that is too large, unreadable or an SVG that refers outside
/// itself is "missing" (the caller reports it).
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

    BankPictures();
    ~BankPictures();
    BankPictures(const BankPictures &) = delete;
    BankPictures &operator=(const BankPictures &) = delete;

    /// @brief Adds a picture from the file's bytes; `hint` is its name in the file (only its
    /// letters and digits are kept). Returns the stored name without extension, or empty when
    /// the picture cannot be used. The same bytes twice give the same name.
    QString add(const QByteArray &bytes, const QString &hint);
    /// @brief The size of a stored picture (empty for an unknown name).
    QSize size(const QString &name) const;

    /// @brief A drag-and-drop picture: the background `name` with a band below it that holds the
    /// labels' home places. `labels` are the labels' sizes; `homes` gets their places. Returns the
    /// new picture's name and size (empty on failure).
    struct Composed
    {
        QString name;
        QSize size;
    };
    Composed composeWithBand(const QString &background, const QList<QSize> &labels, QList<QRect> &homes);
    /// @brief A label picture showing `text`; returns its name (empty when the text is empty).
    QString textLabel(const QString &text);
    /// @brief A label picture from a stored picture, fitted into a label's size.
    QString pictureLabel(const QString &picture);

    /// @brief The pictures, in the order they were added.
    QList<BankPicture> take();
    bool full() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
