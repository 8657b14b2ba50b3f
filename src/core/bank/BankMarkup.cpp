/*
 * Converts HTML fragments and plain text from bank files into the exam's two text forms: markup,
 * with lines joined by "<br/>" and picture lines, and plain text joined by newlines. `fromHtml`
 * scans the fragment tag by tag without a parser. It decodes character references in text runs and
 * turns block tags, breaks, list items and pre sections into line boundaries. `Lines` collects
 * that text, collapses white space outside pre, and defuses any literal "<br/>" or "[HTTPPATH]" in
 * it, so only picture lines built here carry them. Pictures are named through the caller's
 * PictureResolver, and sources it cannot place go to `missingPictures`.
 */
#include "bank/BankMarkup.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace BankMarkup {

namespace {

const QString kBreak = QStringLiteral("<br/>");
const QString kPathMark = QStringLiteral("[HTTPPATH]");

// Text from a file never forms markup of its own: a literal break or placeholder is defused.
QString defused(QString line)
{
    // Example: "see [HTTPPATH]x" becomes "see [HTTP PATH]x", and "a<br/>b" becomes "a<br />b". The
    // single-character checks let most lines skip the replacements.
    if (line.contains(u'['))
        line.replace(kPathMark, QStringLiteral("[HTTP PATH]"));
    if (line.contains(u'<'))
        line.replace(kBreak, QStringLiteral("<br />"));
    return line;
}

QString pictureLine(const QString &file)
{
    return QStringLiteral("<img src=\"[HTTPPATH]") + file + QStringLiteral("\" />");
}

bool isBlock(QStringView tag)
{
    // Names are compared after `tagName` has lowered them and stripped any prefix, so "itemBody"
    // matches "itembody". The tags br, li, ul, ol, pre, td and th are handled before this list is
    // consulted.
    static constexpr QStringView blocks[] = {
        u"p",     u"div", u"ul",      u"ol",      u"li",     u"pre", u"h1", u"h2",         u"h3",      u"h4",      u"h5",
        u"h6",    u"table", u"tr",    u"blockquote", u"hr",  u"section", u"article", u"figure", u"dl", u"dt", u"dd",
        u"prompt", u"itembody",
    };
    return std::find(std::begin(blocks), std::end(blocks), tag) != std::end(blocks);
}

// A tag's name in lower case, without a namespace prefix, into `buffer`; names longer than any
// tag read here come back whole and unmatched.
QStringView tagName(QStringView name, QChar (&buffer)[16])
{
    // "qti:P" gives "p". A name of up to 16 characters fits the buffer; a longer one is returned
    // as it is, and no tag listed here is that long.
    if (const qsizetype colon = name.lastIndexOf(u':'); colon >= 0)
        name = name.mid(colon + 1);
    if (name.size() > qsizetype(std::size(buffer)))
        return name;
    for (qsizetype k = 0; k < name.size(); ++k)
        buffer[k] = name[k].toLower();
    return QStringView(buffer, name.size());
}

// Lines as they are built: text gathers in `current`, a block boundary ends the line.
class Lines
{
public:
    void text(QStringView t, bool pre)
    {
        // In pre, each newline ends a line and keeps it even when empty. "\r" is dropped, so CRLF
        // counts once, and white space is not collapsed.
        if (pre) {
            for (QChar c : t) {
                if (c == u'\n')
                    endLine(true);
                else if (c != u'\r')
                    m_current += c;
            }
            return;
        }
        // White space runs become one space, none at the start of a line.
        const qsizetype had = m_current.size();
        m_current.resize(had + t.size());
        QChar *const begin = m_current.data();
        QChar *w = begin + had;
        for (QChar c : t) {
            if (c.isSpace() || c == QChar(0xA0)) {
                if (w != begin && w[-1] != u' ')
                    *w++ = u' ';
            } else {
                *w++ = c;
            }
        }
        m_current.truncate(w - begin);
    }
    void endLine(bool keepEmpty = false)
    {
        // The trim removes any trailing space that collapsing left. `keepEmpty` lets pre and its
        // breaks keep blank lines.
        const QString line = std::move(m_current).trimmed();
        m_current = QString();
        if (line.isEmpty() && !keepEmpty)
            return;
        m_size += line.size();
        // Defusing happens after entities are decoded, so "&lt;br/&gt;" in the source still ends
        // up as "<br />".
        m_lines.append({defused(line), false});
    }
    // A picture always gets its own line after the current text. It is not defused, and it is left
    // out of the plain form.
    void picture(const QString &file)
    {
        endLine();
        m_lines.append({pictureLine(file), true});
    }
    void prefix(const QString &p) { m_current += p; }
    // Counts text only, not pictures; `fromHtml` stops once this reaches `kMaxTextChars`.
    qsizetype size() const { return m_size + m_current.size(); }
    BankText result(QStringList missing)
    {
        endLine();
        // No empty line at either end.
        while (!m_lines.isEmpty() && m_lines.first().text.isEmpty())
            m_lines.removeFirst();
        while (!m_lines.isEmpty() && m_lines.last().text.isEmpty())
            m_lines.removeLast();
        BankText out;
        QStringList markup;
        QStringList plain;
        for (const Line &l : m_lines) {
            markup.append(l.text);
            if (!l.picture)
                plain.append(l.text);
        }
        out.markup = markup.join(kBreak);
        out.plain = plain.join(u'\n');
        out.missingPictures = std::move(missing);
        return out;
    }

private:
    struct Line
    {
        QString text;
        bool picture;
    };
    QList<Line> m_lines;
    QString m_current;
    qsizetype m_size = 0;
};

QString attributeOf(QStringView tag, QStringView name)
{
    // tag is the inside of "<...>": find name= followed by a quoted or bare value.
    qsizetype i = 0;
    while (i < tag.size()) {
        const qsizetype at = tag.indexOf(name, i, Qt::CaseInsensitive);
        if (at < 0)
            return {};
        qsizetype j = at + name.size();
        // The name must follow a space or "/", so "data-src=" does not match "src". Position 0,
        // which is the tag name itself, never matches.
        const bool boundary = at > 0 && (tag[at - 1].isSpace() || tag[at - 1] == u'/');
        while (j < tag.size() && tag[j].isSpace())
            ++j;
        if (!boundary || j >= tag.size() || tag[j] != u'=') {
            i = at + 1;
            continue;
        }
        ++j;
        while (j < tag.size() && tag[j].isSpace())
            ++j;
        if (j >= tag.size())
            return {};
        if (tag[j] == u'"' || tag[j] == u'\'') {
            const QChar q = tag[j];
            const qsizetype end = tag.indexOf(q, j + 1);
            // A quoted value runs to its matching quote, or to the end when unclosed; a bare value
            // stops at a space, ">" or "/". Both are entity-decoded.
            return decodeEntities(tag.mid(j + 1, end < 0 ? -1 : end - j - 1));
        }
        qsizetype end = j;
        while (end < tag.size() && !tag[end].isSpace() && tag[end] != u'>' && tag[end] != u'/')
            ++end;
        return decodeEntities(tag.mid(j, end - j));
    }
    return {};
}

} // namespace

QString decodeEntities(QStringView text)
{
    static const QHash<QString, QChar> named = {
        {QStringLiteral("amp"), u'&'},
        {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},
        {QStringLiteral("nbsp"), QChar(0xA0)},
        {QStringLiteral("ndash"), QChar(0x2013)},
        {QStringLiteral("mdash"), QChar(0x2014)},
        {QStringLiteral("hellip"), QChar(0x2026)},
        {QStringLiteral("copy"), QChar(0xA9)},
        {QStringLiteral("reg"), QChar(0xAE)},
        {QStringLiteral("times"), QChar(0xD7)},
        {QStringLiteral("lsquo"), QChar(0x2018)},
        {QStringLiteral("rsquo"), QChar(0x2019)},
        {QStringLiteral("ldquo"), QChar(0x201C)},
        {QStringLiteral("rdquo"), QChar(0x201D)},
        {QStringLiteral("bull"), QChar(0x2022)},
        {QStringLiteral("deg"), QChar(0xB0)},
    };
    // Text without "&" is returned as it is, with no scan.
    if (!text.contains(u'&'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            out += text[i];
            continue;
        }
        const qsizetype semi = text.indexOf(u';', i + 1);
        // With no ";" or more than 11 characters before it, the "&" is copied as plain text and
        // scanning goes on at the next character.
        if (semi < 0 || semi - i > 12) {
            out += text[i];
            continue;
        }
        const QStringView ref = text.mid(i + 1, semi - i - 1);
        if (ref.startsWith(u'#')) {
            bool ok = false;
            const uint code = (ref.size() > 1 && (ref[1] == u'x' || ref[1] == u'X')) ? ref.mid(2).toUInt(&ok, 16)
                                                                                     : ref.mid(1).toUInt(&ok, 10);
            // Zero, values above 0x10FFFF and surrogates are refused, so "&#x41;" gives "A" but
            // "&#55296;" stays literal.
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = code;
                out += QString::fromUcs4(&c, 1);
                i = semi;
                continue;
            }
        } else if (auto it = named.constFind(ref.toString()); it != named.constEnd()) {
            out += it.value();
            i = semi;
            continue;
        }
        out += text[i];
    }
    return out;
}

BankText fromHtml(const QString &htmlIn, const PictureResolver &pictures)
{
    // The input is cut to `kMaxTextChars` before scanning, and the loop also stops once the built
    // text reaches that size.
    const QStringView html = QStringView(htmlIn).left(kMaxTextChars);
    Lines lines;
    QStringList missing;
    // One entry for each open list, at most 32 of them.
    QList<int> listCounters; // -1: bullets; n: the next number
    int pre = 0;
    qsizetype i = 0;
    while (i < html.size() && lines.size() < kMaxTextChars) {
        const qsizetype lt = html.indexOf(u'<', i);
        const qsizetype textEnd = lt < 0 ? html.size() : lt;
        if (textEnd > i) {
            const QStringView run = html.mid(i, textEnd - i);
            if (run.contains(u'&'))
                lines.text(decodeEntities(run), pre > 0);
            else
                lines.text(run, pre > 0);
        }
        if (lt < 0)
            break;
        // A comment is skipped whole; an unclosed one swallows the rest.
        if (html.mid(lt).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", lt + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        const qsizetype gt = html.indexOf(u'>', lt + 1);
        // A "<" with no ">" after it turns the rest into text.
        if (gt < 0) {
            lines.text(html.mid(lt), pre > 0);
            break;
        }
        const QStringView inside = html.mid(lt + 1, gt - lt - 1);
        i = gt + 1;
        const bool closing = inside.startsWith(u'/');
        QStringView nameView = closing ? inside.mid(1) : inside;
        qsizetype n = 0;
        while (n < nameView.size() && (nameView[n].isLetterOrNumber() || nameView[n] == u'-' || nameView[n] == u':'))
            ++n;
        QChar lowered[16];
        const QStringView tag = tagName(nameView.left(n), lowered);
        // Tag names consist of letters, digits, "-" and ":". So in "a < b > c" the name is empty,
        // and "< b >" is kept as text.
        if (tag.isEmpty()) {
            lines.text(html.mid(lt, gt - lt + 1), pre > 0);
            continue;
        }
        if (!closing && (tag == u"script" || tag == u"style")) {
            // Content is skipped up to the next "</script" or "</style" in any case; without one,
            // the rest of the fragment is dropped.
            const qsizetype end = html.indexOf(QString(QStringLiteral("</") + tag), i, Qt::CaseInsensitive);
            i = end < 0 ? html.size() : end;
            continue;
        }
        if (tag == u"br") {
            // Outside pre, repeated breaks collapse, because empty lines are dropped there.
            lines.endLine(pre > 0);
            continue;
        }
        if (tag == u"img" || tag == u"object") {
            if (closing)
                continue;
            const QString src = attributeOf(inside, tag == u"img" ? u"src" : u"data");
            // Without a resolver, or when it returns empty, the source is recorded as missing, cut
            // to 200 characters.
            const QString file = pictures && !src.isEmpty() ? pictures(src) : QString();
            if (!file.isEmpty())
                lines.picture(file);
            else if (!src.isEmpty())
                missing.append(src.left(200));
            continue;
        }
        if (tag == u"pre") {
            lines.endLine();
            // Nested pre tags are counted, and the count never falls below zero.
            pre = closing ? qMax(0, pre - 1) : pre + 1;
            continue;
        }
        if (tag == u"ul" || tag == u"ol") {
            lines.endLine();
            if (closing) {
                if (!listCounters.isEmpty())
                    listCounters.removeLast();
            } else if (listCounters.size() < 32) {
                listCounters.append(tag == u"ol" ? 1 : -1);
            }
            continue;
        }
        if (tag == u"li") {
            lines.endLine();
            if (!closing) {
                const QString indent(qMax<qsizetype>(0, listCounters.size() - 1) * 2, u' ');
                // An ordered item takes its list's next number ("1. ", "2. ", …); a bullet list,
                // or an item outside any list, takes "• ".
                if (!listCounters.isEmpty() && listCounters.last() > 0)
                    lines.prefix(indent + QString::number(listCounters.last()++) + QStringLiteral(". "));
                else
                    lines.prefix(indent + QStringLiteral("\u2022 "));
            }
            continue;
        }
        if (tag == u"td" || tag == u"th") {
            if (closing)
                lines.text(u" ", false);
            continue;
        }
        // Any other tag, such as b, i or span, is dropped while its text is kept.
        if (isBlock(tag))
            lines.endLine();
    }
    return lines.result(missing);
}

BankText fromPlain(const QString &text)
{
    Lines lines;
    // Plain text runs in pre mode, so every newline ends a line and inner blank lines stay.
    // Entities are not decoded here.
    lines.text(QStringView(text).left(kMaxTextChars), true);
    return lines.result({});
}

QString plainLine(const QString &html)
{
    // Most options and labels are bare text: no tag, no reference.
    if (!html.contains(u'<') && !html.contains(u'&'))
        return defused(html.left(kMaxTextChars).simplified());
    // There is no resolver, so pictures are left out of the one line; breaks become spaces.
    BankText t = fromHtml(html);
    return t.plain.replace(u'\n', u' ').simplified();
}

QString withPicture(const QString &markup, const QString &pictureFile)
{
    const QString line = pictureLine(pictureFile);
    // An empty markup gives just the picture line.
    return markup.isEmpty() ? line : markup + kBreak + line;
}

} // namespace BankMarkup
