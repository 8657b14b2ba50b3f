#pragma once

#include "bank/BankConversion.h"

#include <QBuffer>
#include <QString>
#include <QXmlStreamReader>

/// @brief The one way the bank readers read XML: no DTD, no entity declaration, no
/// external anything.
///
/// QXmlStreamReader loads no external entity, but it parses an internal DTD subset
/// and expands the entities it declares. None of the formats read here needs a DTD,
/// so a document type declaration is refused outright, before any entity it
/// declares can be referenced; the expansion limit stays low besides.
namespace BankXml {

/// @brief The most characters one entity reference may expand to.
inline constexpr int kEntityExpansionLimit = 1024;

/// @brief A reader set up as above.
void prepare(QXmlStreamReader &reader);

/// @brief A reader over bytes, set up as above, reading through a device so that the text is
/// decoded as it goes rather than all at once (the bytes must outlive it).
class Document
{
public:
    explicit Document(const QByteArray &bytes);
    QXmlStreamReader &reader() { return m_reader; }

private:
    QBuffer m_input;
    QXmlStreamReader m_reader;
};

/// @brief Moves to the next start element; false at the end or at an error.
bool nextStart(QXmlStreamReader &reader);
/// @brief The next token; a DTD becomes an error. Use in place of readNext().
QXmlStreamReader::TokenType next(QXmlStreamReader &reader);
/// @brief The element's local name without a "qti-" prefix, in lowerCamelCase ("qti-simple-choice"
/// and "simpleChoice" both give "simpleChoice"), so QTI 2.x and 3.0 read alike.
QString canonicalName(QStringView name);
/// @brief An attribute by its QTI 2.x name ("maxChoices"), also found under its 3.0 name ("max-choices").
QString attribute(const QXmlStreamAttributes &attributes, const QString &name);
/// @brief Everything inside the current element as XML text (tags and all), then past its end.
/// Stops with an error after `maxChars`.
QString innerXml(QXmlStreamReader &reader, qsizetype maxChars);
/// @brief The text inside the current element (child elements' text included), then past its end.
QString elementText(QXmlStreamReader &reader, qsizetype maxChars);
/// @brief The reader's error as a failure of `file`: Refused for a DTD or entity, else Malformed.
BankFailure failure(const QXmlStreamReader &reader, const QString &file);
/// @brief Skips the current element with all it holds.
void skipElement(QXmlStreamReader &reader);

/// @brief Calls `onChild` at the start of each child element of the current element, up to its
/// end (or an error). `onChild` must read or skip the child it is given.
template<typename OnChild> void forEachChild(QXmlStreamReader &reader, OnChild &&onChild)
{
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType t = next(reader);
        if (t == QXmlStreamReader::Invalid || t == QXmlStreamReader::EndElement)
            return;
        if (t == QXmlStreamReader::StartElement)
            onChild();
    }
}

} // namespace BankXml
