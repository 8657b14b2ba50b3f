#pragma once

// Drag-and-drop and hot-area questions built by hand, for tests and benchmarks.

#include "exam/Exam.h"

namespace PictureFixtures {

/// @brief A rectangle of a picture, in picture pixels.
inline Coordinate rect(qint64 x, qint64 y, qint64 w, qint64 h, const QString &label = QString())
{
    Coordinate c;
    c.placeX = x;
    c.placeY = y;
    c.sizeWidth = w;
    c.sizeHeight = h;
    c.label = label;
    return c;
}

/// @brief A question of `type` (drag and drop or hot area): a line of text, then the image
/// line of its interactive picture `name` (category 2) with these rectangles.
inline Questions pictureQuestion(qint64 id, qint64 type, const QString &text, const QString &name, qint64 width,
                                 qint64 height, const QList<Coordinate> &selected, const QList<Coordinate> &placed)
{
    Questions q;
    q.iD = id;
    q.questionType = type;
    q.askHtml = text + QStringLiteral("<br/><img src=\"[HTTPPATH]") + name + QStringLiteral("\" />");
    ImagesItems image;
    image.category = 2;
    image.pictureName = name;
    image.width = width;
    image.height = height;
    image.selectedCoordinates = selected;
    image.placedCoordinates = placed;
    q.imagesItems = QList<ImagesItems>{image};
    return q;
}

/// @brief Labels as the files list them: each twice in a row (only even positions are drawn).
inline QList<Coordinate> labelsTwice(const QList<Coordinate> &labels)
{
    QList<Coordinate> out;
    for (const Coordinate &c : labels)
        out << c << c;
    return out;
}

/// @brief An exam "PIC" of these questions.
inline Exam pictureExam(const QList<Questions> &questions)
{
    Exam e;
    e.examCode = QStringLiteral("PIC-1");
    e.examTitle = QStringLiteral("Pictures");
    e.examVersion = QStringLiteral("1.0");
    e.uniqueCode = QStringLiteral("PIC");
    e.examImgs = QStringList();
    e.questions = questions;
    return e;
}

} // namespace PictureFixtures
