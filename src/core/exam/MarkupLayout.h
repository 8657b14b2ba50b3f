#pragma once

#include "exam/Exam.h"

#include <QList>
#include <QSize>
#include <QString>

/// @brief What a page lays out of a markup text: lines of text and pictures, in bounded
/// steps (QuestionMarkup's limits), with the pictures' files and decode sizes.
namespace MarkupLayout {

/// @brief One line as drawn.
struct Line
{
    bool image = false;
    QString text;       ///< the text; for a picture, its name (the first kNameShown characters)
    QString path;       ///< a picture's file inside the image folder; empty (drawn as nothing) for
                        ///< a name that would leave it
    bool missing = false; ///< no such file is there
    bool cut = false;     ///< the page's pictures already take all the pixels a page decodes
    QSize decode;         ///< the size to decode the picture at (a drawn one only)
};

/// @brief The lines laid out, and how much of the markup is left for further steps.
struct Page
{
    QList<Line> lines;
    qsizetype hiddenChars = 0; ///< characters of the markup after the last one laid out
};

/// @brief The lines of a markup text drawn from an image folder: `steps` steps of text,
/// pictures while `pixels` (the page's budget, spent here) lasts.
Page markup(const QString &markup, const QString &imageFolder, int steps, qint64 &pixels);
/// @brief The same with a page's whole budget, one step.
Page markup(const QString &markup, const QString &imageFolder);
/// @brief A text without markup as one line: `steps` steps of it.
Page plainText(const QString &text, int steps);
/// @brief A question's own text: its markup, or its plain text when it has no markup.
Page questionText(const Questions &question, const QString &imageFolder, int steps, qint64 &pixels);

} // namespace MarkupLayout
