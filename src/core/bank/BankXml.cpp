/*
 * Sets up every bank reader's QXmlStreamReader so that a document type declaration or an entity
 * reference ends the read, and reads whole elements through one depth-counting walk. next() stands
 * in for readNext(): it turns a DTD or EntityReference token into an error with the fixed kRefused
 * message, and failure() later tells Refused from Malformed by comparing against that same
 * message. innerXml, elementText and skipElement all run the same walk and differ only in what
 * they keep. canonicalName and attribute let QTI 2.x and 3.0 names be compared as one.
 */
#include "bank/BankXml.h"

namespace BankXml {

namespace {
const QString kRefused = QStringLiteral("a document type declaration or entity is not accepted");
}

BankFailure failure(const QXmlStreamReader &reader, const QString &file)
{
    // The refusal is recognised by its message alone, so kRefused must stay the exact text that
    // next() raises.
    const bool refused = reader.errorString() == kRefused;
    return {refused ? BankFailure::Refused : BankFailure::Malformed, file, reader.lineNumber(), reader.errorString()};
}

void prepare(QXmlStreamReader &reader)
{
    reader.setNamespaceProcessing(true);
    reader.setEntityExpansionLimit(kEntityExpansionLimit);
}

Document::Document(const QByteArray &bytes)
{
    m_input.setData(bytes);
    m_input.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_input);
    prepare(m_reader);
}

bool nextStart(QXmlStreamReader &reader)
{
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType t = next(reader);
        if (t == QXmlStreamReader::Invalid)
            return false;
        if (t == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

QXmlStreamReader::TokenType next(QXmlStreamReader &reader)
{
    const QXmlStreamReader::TokenType t = reader.readNext();
    // The DTD token comes before any entity it declares can be referenced, so raising the error
    // here stops reading before any expansion happens.
    if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference) {
        reader.raiseError(kRefused);
        return QXmlStreamReader::Invalid;
    }
    return t;
}

QString canonicalName(QStringView name)
{
    // "qti-simple-choice" loses its prefix to become "simple-choice", then "simpleChoice"; a name
    // without hyphens, such as "simpleChoice", comes back unchanged.
    if (name.startsWith(u"qti-"))
        name = name.mid(4);
    if (!name.contains(u'-'))
        return name.toString();
    QString out;
    out.reserve(name.size());
    bool upper = false;
    for (QChar c : name) {
        // The hyphen itself is dropped and only the character after it is upper-cased, so
        // "max-choices" gives "maxChoices".
        if (c == u'-') {
            upper = true;
            continue;
        }
        out.append(upper ? c.toUpper() : c);
        upper = false;
    }
    return out;
}

QString attribute(const QXmlStreamAttributes &attributes, const QString &name)
{
    if (attributes.hasAttribute(name))
        return attributes.value(name).toString();
    // The 3.0 spelling is built from the 2.x name: "maxChoices" becomes "max-choices". The result
    // is empty when neither spelling is present.
    QString kebab;
    for (QChar c : name) {
        if (c.isUpper()) {
            kebab.append(u'-');
            kebab.append(c.toLower());
        } else {
            kebab.append(c);
        }
    }
    return attributes.value(kebab).toString();
}

namespace {
// Used for attribute values, which are written in double quotes, and for re-escaping text; single
// quotes are left as they are.
QString escaped(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == u'<')
            out += u"&lt;";
        else if (c == u'>')
            out += u"&gt;";
        else if (c == u'&')
            out += u"&amp;";
        else if (c == u'"')
            out += u"&quot;";
        else
            out += c;
    }
    return out;
}
} // namespace

namespace {
enum class Keep { Nothing, Text, Xml };

// Reads to the end of the current element, keeping what `keep` says.
QString walk(QXmlStreamReader &reader, qsizetype maxChars, Keep keep)
{
    QString out;
    // The reader stands on the current element's start, so depth starts at 1. Its matching end
    // brings depth to 0 and ends the loop with the reader on that end tag.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const auto t = next(reader);
        if (t == QXmlStreamReader::Invalid)
            break;
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            if (keep == Keep::Xml) {
                // Only local names are written, so namespace prefixes on tags and attributes do
                // not appear in the output.
                out += u'<' + reader.name();
                for (const QXmlStreamAttribute &a : reader.attributes())
                    out += u' ' + a.name() + u"=\"" + escaped(a.value()) + u'"';
                out += u'>';
            }
        } else if (t == QXmlStreamReader::EndElement) {
            // The current element's own end tag (depth 0) is not written, so only its inside is
            // kept.
            if (--depth > 0 && keep == Keep::Xml)
                out += u"</" + reader.name() + u'>';
        } else if (t == QXmlStreamReader::Characters && keep != Keep::Nothing) {
            // CDATA holds HTML as it stands; other text is escaped again, as it came.
            if (keep == Keep::Text || reader.isCDATA())
                out += reader.text();
            else
                out += escaped(reader.text());
        }
        // Checked after every token. With Keep::Nothing the output stays empty, so a limit of 0
        // never trips.
        if (out.size() > maxChars) {
            reader.raiseError(QStringLiteral("an element is longer than %1 characters").arg(maxChars));
            break;
        }
    }
    return out;
}
} // namespace

QString innerXml(QXmlStreamReader &reader, qsizetype maxChars)
{
    return walk(reader, maxChars, Keep::Xml);
}

QString elementText(QXmlStreamReader &reader, qsizetype maxChars)
{
    return walk(reader, maxChars, Keep::Text);
}

void skipElement(QXmlStreamReader &reader)
{
    // maxChars 0 does no harm here because nothing is kept.
    walk(reader, 0, Keep::Nothing);
}

} // namespace BankXml
