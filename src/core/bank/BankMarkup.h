#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// @brief A question text in both forms the exam keeps.
struct BankText
{
    QString markup; ///< question markup: lines joined by "<br/>", picture lines
    QString plain; ///< the same as plain text, without pictures
    QStringList missingPictures; ///< names the text gave for pictures that could not be placed
    bool isEmpty() const { return plain.trimmed().isEmpty() && !markup.contains(QLatin1String("[HTTPPATH]")); }
};

/// @brief Turns the texts of other formats into question markup, keeping what the markup can
/// show: paragraphs, line breaks, list items (with their bullet or number), preformatted code
/// (its lines) and pictures (picture lines). Bold, italic and every other tag become plain text.
namespace BankMarkup {

/// @brief The longest text kept of one question or option, in characters.
inline constexpr qsizetype kMaxTextChars = 100'000;

/// @brief Gives the stored name ("name.jpg") for the picture a text names by `src`, or an empty string.
using PictureResolver = std::function<QString(const QString &src)>;

/// @brief An HTML fragment (tolerant: it need not be well-formed).
BankText fromHtml(const QString &html, const PictureResolver &pictures = {});
/// @brief Plain text; its line breaks become lines.
BankText fromPlain(const QString &text);
/// @brief One line of plain text out of an HTML fragment (for options and labels).
QString plainLine(const QString &html);
/// @brief A markup text with a picture line for `pictureFile` added at its end.
QString withPicture(const QString &markup, const QString &pictureFile);
/// @brief The HTML character references decoded (named ones that matter, decimal and hex).
QString decodeEntities(QStringView text);

} // namespace BankMarkup
