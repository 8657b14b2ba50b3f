/*
 * Lays out question text for a page in bounded steps. Plain text is cut to a character allowance;
 * markup is split at <br/> into text lines and picture lines. Each step allows kTextStep
 * characters and, for markup, kLineStep lines, and what remains is reported as hiddenChars so a
 * larger step count can show more. Pictures spend a pixel budget passed by reference, so calls for
 * one page share it and the pictures met first get decoded.
 */
#include "exam/MarkupLayout.h"
#include "exam/PictureSize.h"
#include "exam/QuestionMarkup.h"
#include "exam/SafeName.h"

#include <QFileInfo>

namespace MarkupLayout {

namespace {

Line textLine(const QString &text)
{
    Line line;
    line.text = text;
    return line;
}

} // namespace

Page plainText(const QString &text, int steps)
{
    // A step count below 1 is treated as 1.
    qsizetype room = QuestionMarkup::kTextStep * qMax(1, steps);
    if (text.size() <= room)
        return {{textLine(text)}, 0};
    // e.g. if room is 10 and index 9 holds the first half of a surrogate pair, nine characters are
    // kept and the whole pair counts as hidden.
    if (text.at(room - 1).isHighSurrogate())
        --room;
    return {{textLine(text.left(room))}, text.size() - room};
}

Page markup(const QString &markup, const QString &imageFolder)
{
    // A local full budget, so the pictures of this overload draw on no caller's budget.
    qint64 pixels = QuestionMarkup::kPagePixels;
    return MarkupLayout::markup(markup, imageFolder, 1, pixels);
}

Page markup(const QString &markup, const QString &imageFolder, int steps, qint64 &pixels)
{
    using namespace QuestionMarkup;
    static const QString separator = QStringLiteral("<br/>");
    const qsizetype maxChars = kTextStep * qMax(1, steps);
    const qsizetype maxLines = kLineStep * qMax(1, steps);
    Page page;
    qsizetype chars = 0;
    qsizetype at = 0; // where the next line starts in the markup
    // Using <= lets an empty markup, or one ending in a separator, yield a final empty line; after
    // the last line, at moves past the end and the loop stops.
    while (at <= markup.size()) {
        // Limits are checked before each line, so hiddenChars counts from the start of the first
        // line that was not laid out.
        if (page.lines.size() >= maxLines || chars >= maxChars) {
            page.hiddenChars = markup.size() - at;
            break;
        }
        qsizetype end = markup.indexOf(separator, at);
        if (end < 0)
            end = markup.size();
        const QString text = markup.mid(at, end - at);
        if (!isImageLine(text)) {
            // room is at least 1 here because the check above stopped the loop once chars reached
            // maxChars.
            qsizetype room = maxChars - chars;
            if (text.size() > room) {
                // Cut where the step ends, never inside a surrogate pair.
                if (text.at(room - 1).isHighSurrogate())
                    --room;
                page.lines.append(textLine(text.left(room)));
                page.hiddenChars = markup.size() - (at + room);
                break;
            }
            chars += text.size();
            page.lines.append(textLine(text));
        } else {
            const QString name = imageFileName(text);
            // A picture counts against the character allowance by its shown name, at most
            // kNameShown characters.
            chars += qMin(name.size(), kNameShown);
            Line image;
            image.image = true;
            image.text = name.left(kNameShown);
            // Pictures come only from the exam's own folder: a name that would leave it draws nothing.
            if (SafeName::isSafe(name) && !imageFolder.isEmpty()) {
                const QString path = imageFolder + QLatin1Char('/') + name;
                image.missing = !QFileInfo(path).isFile();
                const QSize decode = image.missing ? QSize() : PictureSize::decodeSize(path);
                const qint64 cost = qint64(decode.width()) * decode.height();
                // A picture that needs more pixels than remain is marked cut and gets no path, yet
                // a later smaller one may still fit; a missing file keeps its path and spends
                // nothing.
                if (!image.missing && cost > pixels) {
                    image.cut = true;
                } else {
                    image.path = path;
                    if (!image.missing) {
                        pixels -= cost;
                        image.decode = decode;
                    }
                }
            }
            page.lines.append(image);
        }
        // Skips the separator; after the last line this passes the markup's end.
        at = end + separator.size();
    }
    return page;
}

Page questionText(const Questions &question, const QString &imageFolder, int steps, qint64 &pixels)
{
    // A question without markup has its plain text only.
    return question.askHtml.isEmpty() ? plainText(question.ask, steps)
                                      : markup(question.askHtml, imageFolder, steps, pixels);
}

} // namespace MarkupLayout
