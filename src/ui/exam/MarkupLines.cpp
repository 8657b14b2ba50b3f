/*
 * Turns a laid-out markup page into the plain maps QML reads, one QVariantMap per line. Text lines
 * carry only image=false and their text; picture lines add a file URL, the missing and cut flags,
 * a note when cut, and a decode size when the layout gave a valid one.
 */
#include "ui/exam/MarkupLines.h"

#include "text/S.h"

#include <QLocale>
#include <QUrl>

namespace MarkupLines {

QVariantMap textLine(const QString &text)
{
    return {{QStringLiteral("image"), false}, {QStringLiteral("text"), text}};
}

QString imageUrl(const QString &path)
{
    // An empty path gives an empty string rather than the URL of no file.
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
}

QString cutText(qsizetype hiddenChars)
{
    // The count is formatted for the current locale; zero or a negative count gives an empty
    // string, which callers test for.
    return hiddenChars > 0 ? S::markup_text_cut(QLocale().toString(hiddenChars)) : QString();
}

QVariantList lines(const MarkupLayout::Page &page)
{
    QVariantList out;
    out.reserve(page.lines.size());
    for (const MarkupLayout::Line &line : page.lines) {
        if (!line.image) {
            out.append(textLine(line.text));
            continue;
        }
        QVariantMap image{{QStringLiteral("image"), true},         {QStringLiteral("text"), line.text},
                          {QStringLiteral("source"), imageUrl(line.path)}, {QStringLiteral("missing"), line.missing},
                          {QStringLiteral("cut"), line.cut}};
        if (line.cut)
            image.insert(QStringLiteral("note"), S::markup_picture_cut(line.text));
        // Without a valid decode size the keys are left out, so QML reads them as undefined.
        if (line.decode.isValid()) {
            image.insert(QStringLiteral("decodeWidth"), line.decode.width());
            image.insert(QStringLiteral("decodeHeight"), line.decode.height());
        }
        out.append(image);
    }
    return out;
}

} // namespace MarkupLines
