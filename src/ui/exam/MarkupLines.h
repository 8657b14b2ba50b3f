#pragma once

#include "exam/MarkupLayout.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

/// @brief Laid-out markup as the pages' QML reads it (MarkupLine.qml): one map a line,
/// {image, text, source, missing, cut, note, decodeWidth, decodeHeight}.
///
/// A picture line's source is a file URL inside the exam's image folder, empty (drawn as
/// nothing) for a name that would leave it; `missing` when no such file is there; `cut` (with
/// its `note`) when the page's pictures already take all the pixels a page decodes. A picture
/// is decoded at most at decodeWidth × decodeHeight.
namespace MarkupLines {

/// @brief The lines of a page.
QVariantList lines(const MarkupLayout::Page &page);
/// @brief A line of text.
QVariantMap textLine(const QString &text);
/// @brief The URL of a picture file (empty for no file).
QString imageUrl(const QString &path);
/// @brief The notice for characters left out, or empty.
QString cutText(qsizetype hiddenChars);

} // namespace MarkupLines
