// Moodle XML: <quiz> of <question type="...">. Texts are HTML (often inside CDATA);
// pictures come with them as base64 <file> elements named by "@@PLUGINFILE@@/name".
#include "bank/BankReaders.h"
#include "bank/BankXml.h"

#include <QBuffer>
#include <QtEndian>
#include <QHash>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace {

// Upper bound on characters kept from a question's <text> and an answer's <text>; it is passed to
// BankXml::elementText when those are read.
constexpr qsizetype kMaxChars = BankMarkup::kMaxTextChars;

struct TextWithFiles
{
    QString html;
    QHash<QString, QByteArray> files; // by name
};

// Standard Base64 and nothing else (no white space; '=' only as the last one or two
// characters; a missing padding is taken) decoded into `out`, sized once. False on anything else.
bool decodeBase64(QByteArrayView in, QByteArray &out)
{
    // Each character's six bits already in place for its position in a group of four; a
    // character outside the alphabet sets bit 24, which no valid group reaches.
    struct Tables
    {
        quint32 at[4][256];
        Tables()
        {
            static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            for (auto &t : at)
                std::fill(std::begin(t), std::end(t), 0x01000000u);
            for (quint32 v = 0; v < 64; ++v) {
                const uchar c = uchar(alphabet[v]);
                // Example: 'B' has value 1, so at[0]['B'] is 1 << 18. OR-ing the four entries of a
                // group gives the group's 24 bits with no further shifting.
                at[0][c] = v << 18;
                at[1][c] = v << 12;
                at[2][c] = v << 6;
                at[3][c] = v;
            }
        }
    };
    // Built once, on first use; later calls share the same tables.
    static const Tables tables;
    const auto &t = tables.at;
    // At most two trailing '=' are dropped; a third one stays and fails as an invalid character.
    qsizetype n = in.size();
    if (n >= 1 && in[n - 1] == '=')
        --n;
    if (n >= 1 && in[n - 1] == '=')
        --n;
    // One leftover character carries only six bits, less than a byte, so it can never be valid.
    // Example: "QQ==" leaves n = 2, tail 2, and decodes to one byte.
    const qsizetype tail = n % 4;
    if (tail == 1)
        return false;
    const qsizetype groups = n / 4;
    // Exact size: three bytes per full group and tail - 1 for the rest. Example: 10 unpadded
    // characters give 2 groups and tail 2, so 7 bytes.
    out = QByteArray(groups * 3 + (tail ? tail - 1 : 0), Qt::Uninitialized);
    const uchar *s = reinterpret_cast<const uchar *>(in.data());
    uchar *d = reinterpret_cast<uchar *>(out.data());
    // Collects bit 24 from every group so the validity check happens once at the end instead of
    // once per group.
    quint32 bad = 0;
    qsizetype g = 0;
    // Two groups at a time into one 8-byte store, while the buffer has room for its last two bytes.
    for (; g + 3 <= groups; g += 2, s += 8, d += 6) {
        const quint32 a = t[0][s[0]] | t[1][s[1]] | t[2][s[2]] | t[3][s[3]];
        const quint32 b = t[0][s[4]] | t[1][s[5]] | t[2][s[6]] | t[3][s[7]];
        bad |= a | b;
        // a lands in bits 40..63 and b in bits 16..39. Big-endian order then puts a's three bytes
        // first and b's three next. Any invalid bit that shifts into the wrong place is already
        // recorded in `bad`.
        const quint64 v = qToBigEndian((quint64(a) << 40) | (quint64(b) << 16));
        std::memcpy(d, &v, 8);
    }
    for (; g < groups; ++g, s += 4, d += 3) {
        const quint32 w = t[0][s[0]] | t[1][s[1]] | t[2][s[2]] | t[3][s[3]];
        bad |= w;
        d[0] = uchar(w >> 16);
        d[1] = uchar(w >> 8);
        d[2] = uchar(w);
    }
    // Two leftover characters give 12 bits, so one byte; three give 18 bits, so two bytes. Low
    // bits below the last byte are dropped.
    if (tail) {
        const quint32 w = t[0][s[0]] | t[1][s[1]] | (tail == 3 ? t[2][s[2]] : 0);
        bad |= w;
        d[0] = uchar(w >> 16);
        if (tail == 3)
            d[1] = uchar(w >> 8);
    }
    // Clearing `out` means a failed decode never leaves a partly written buffer for the caller.
    if (bad & 0x01000000u) {
        out.clear();
        return false;
    }
    return true;
}

// Base64 as banks write it: most on one line, decoded where it lies; some wrapped in lines.
QByteArray fromBase64(QByteArrayView text)
{
    // The fast path works on the trimmed text as it stands. Empty text decodes to an empty array.
    text = text.trimmed();
    QByteArray out;
    if (decodeBase64(text, out))
        return out;
    // Second attempt: every space, tab, CR and LF is removed, which covers Base64 wrapped into
    // lines.
    QByteArray stripped(text.size(), Qt::Uninitialized);
    char *w = stripped.data();
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            *w++ = c;
    stripped.truncate(w - stripped.constData());
    // An unpadded or damaged length goes to Qt's lenient decoder. A length that is a multiple of
    // four goes back through the strict decoder, which leaves `out` empty when the text is
    // invalid.
    if (stripped.isEmpty() || stripped.size() % 4 != 0)
        return QByteArray::fromBase64(stripped); // tolerant of a damaged end; rare
    decodeBase64(stripped, out);
    return out;
}

// Counts only '\n', so line breaks written as a lone '\r' are not counted.
qsizetype newlinesIn(QByteArrayView text)
{
    qsizetype n = 0;
    for (const char *p = text.data(), *end = p + text.size();
         (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))) != nullptr; ++p)
        ++n;
    return n;
}

// The pictures' Base64 is most of a bank's bytes, and an XML reader takes it apart character
// by character. It is lifted out before: each <file> element's Base64 content is replaced by
// a reference ("@@payload@@" and its number, which no Base64 holds) and the same number of line breaks, so lines still
// count right. CDATA sections and comments are passed over as they are.
constexpr char kReference[] = "@@payload@@";

// A Base64 payload at its bound (a picture at its bound, and a little white space).
constexpr qsizetype kMaxPayloadChars = BankPictures::kMaxPictureBytes / 3 * 4 + 64 * 1024;

struct Payload
{
    QByteArrayView base64; // in the original bytes
    QByteArray bytes; // decoded where it lay
    // When false, `bytes` stays empty and readFile adds no file for this reference.
    bool taken = false; // false: over the bound
};

struct Payloads
{
    // The document with each lifted content replaced. It stays empty when nothing was lifted, and
    // the caller then parses the original bytes.
    QByteArray skeleton;
    QList<Payload> payloads;
};

Payloads liftPayloads(const QByteArray &bytes)
{
    Payloads out;
    // Indexed in step with out.payloads.
    QList<qsizetype> lines; // the line breaks in each payload
    const QByteArrayView all(bytes);
    qsizetype i = 0;
    // An unterminated CDATA section or comment jumps to the end of the input, which ends the scan.
    auto skipTo = [&](QByteArrayView end, qsizetype from) {
        const qsizetype at = all.indexOf(end, from);
        return at < 0 ? all.size() : at + end.size();
    };
    while ((i = all.indexOf('<', i)) >= 0) {
        const QByteArrayView rest = all.sliced(i);
        if (rest.startsWith("<![CDATA[")) {
            i = skipTo("]]>", i + 9);
            continue;
        }
        if (rest.startsWith("<!--")) {
            i = skipTo("-->", i + 4);
            continue;
        }
        if (!rest.startsWith("<file") || rest.size() < 6
            || !(rest[5] == ' ' || rest[5] == '>' || rest[5] == '\t' || rest[5] == '\n' || rest[5] == '\r')) {
            ++i;
            continue;
        }
        // The end of the start tag, past quoted attribute values.
        qsizetype j = i + 5;
        char quote = 0;
        // A '>' inside a quoted attribute value does not end the start tag.
        while (j < all.size() && (quote || all[j] != '>')) {
            if (quote && all[j] == quote)
                quote = 0;
            else if (!quote && (all[j] == '"' || all[j] == '\''))
                quote = all[j];
            ++j;
        }
        // The start tag never closes: scanning stops and the XML reader reports the error.
        if (j >= all.size())
            break;
        if (all[j - 1] == '/') {
            i = j + 1;
            continue;
        }
        const qsizetype start = j + 1;
        // No Base64 holds a '<': the next one ends the content, or starts markup inside it.
        const qsizetype end = all.indexOf('<', start);
        if (end < 0)
            break;
        // Any other markup found here stays in the text the reader sees, and scanning resumes from
        // it.
        if (!all.sliced(end).startsWith("</file>")) {
            i = end; // markup inside (CDATA, a comment): left to the reader
            continue;
        }
        const QByteArrayView content = all.sliced(start, end - start);
        i = end + 7;
        // Contents under 256 characters are left in place; readFile decodes them itself.
        if (content.size() < 256)
            continue;
        // Decoded here, once, into the picture's own buffer: most are Base64 on one line, with
        // line breaks at most around it.
        Payload p {content, {}, content.size() <= kMaxPayloadChars};
        const QByteArrayView core = content.trimmed();
        // The strict decode succeeds only when the core has no white space, so any line breaks lie
        // before or after the core and are counted there.
        if (p.taken && decodeBase64(core, p.bytes)) {
            lines.append(newlinesIn(content.first(core.data() - content.data()))
                         + newlinesIn(content.sliced(core.data() + core.size() - content.data())));
        } else if (content.contains('&')) {
            continue; // entities inside are left to the reader
        } else {
            // Wrapped in lines; anything else that is no Base64 fails to decode.
            if (p.taken)
                p.bytes = fromBase64(core);
            // Here all of the content's line breaks are counted, since the whole content is
            // replaced.
            lines.append(newlinesIn(content));
        }
        out.payloads.append(std::move(p));
    }
    if (out.payloads.isEmpty())
        return out;
    // The skeleton written once into its final size.
    qsizetype size = all.size();
    for (qsizetype k = 0; k < out.payloads.size(); ++k)
        size += qsizetype(sizeof kReference) - 1 + 10 + lines[k] - out.payloads[k].base64.size();
    out.skeleton.reserve(size);
    qsizetype copied = 0;
    // Payloads were found in increasing position, so `copied` only moves forward and each gap is
    // copied once.
    for (qsizetype k = 0; k < out.payloads.size(); ++k) {
        const QByteArrayView content = out.payloads[k].base64;
        const qsizetype start = content.data() - all.data();
        out.skeleton.append(all.sliced(copied, start - copied));
        out.skeleton.append(kReference);
        out.skeleton.append(QByteArray::number(k));
        // The same count of '\n' follows the reference, so every line after the element keeps its
        // original number in errors and in Question::line.
        out.skeleton.append(lines[k], '\n');
        copied = start + content.size();
    }
    out.skeleton.append(all.sliced(copied));
    return out;
}

// Gives readFile the lifted payloads without threading them through readText, readQuestion and the
// readers in between. It is set and cleared by readMoodleXml, and is thread_local so reads on
// different threads don't see each other's payloads.
thread_local const Payloads *t_payloads = nullptr;

// <file name="x.png" path="/" encoding="base64">...</file>
void readFile(QXmlStreamReader &r, QHash<QString, QByteArray> &files)
{
    const QString name = r.attributes().value(QLatin1String("name")).toString().left(200);
    const QString encoding = r.attributes().value(QLatin1String("encoding")).toString();
    // The text is read before the encoding test so the reader always moves past the element, even
    // when it is ignored.
    const QString data = BankXml::elementText(r, kMaxPayloadChars);
    // A missing encoding attribute is read as Base64.
    if (!encoding.isEmpty() && encoding != u"base64")
        return;
    const QString trimmed = data.trimmed();
    // Trimming drops the line breaks appended after the reference number.
    if (trimmed.startsWith(QLatin1String(kReference)) && t_payloads) {
        bool ok = false;
        const qsizetype at = trimmed.mid(qsizetype(sizeof kReference) - 1).toLongLong(&ok);
        // An index out of range, unparsable, or pointing at an over-bound payload adds no file.
        if (ok && at >= 0 && at < t_payloads->payloads.size() && t_payloads->payloads[at].taken)
            files.insert(name, t_payloads->payloads[at].bytes);
        // A reference is never handed to the Base64 decoder, even when it matched no payload.
        return;
    }
    // Short contents and those left to the reader for their entities are decoded here. Text that
    // isn't Base64 gives an empty array under this name.
    files.insert(name, fromBase64(data.toLatin1()));
}

// <questiontext format="html"><text>...</text><file .../></questiontext>, and the like.
TextWithFiles readText(QXmlStreamReader &r, QHash<QString, QByteArray> *extraFiles = nullptr)
{
    TextWithFiles out;
    // When a text has several <text> children, the last one wins. Files go to `extraFiles` when
    // given, and to the text's own map otherwise.
    BankXml::forEachChild(r, [&]() {
        if (r.name() == u"text")
            out.html = BankXml::elementText(r, kMaxChars);
        else if (r.name() == u"file")
            readFile(r, extraFiles ? *extraFiles : out.files);
        else
            BankXml::skipElement(r);
    });
    return out;
}

struct Answer
{
    QString text;
    // From the answer's fraction attribute; convert counts any value above 0 as correct.
    double fraction = 0;
    QString feedback;
};

struct Drag
{
    // Matched against Drop::choice to link a drop zone to its label.
    int no = 0;
    QString text;
    QByteArray picture;
    QString pictureName;
};

struct Drop
{
    int no = 0;
    int choice = 0;
    // x and y are used for ddimageortext. shape and coords are used for ddmarker.
    int x = 0;
    int y = 0;
    QString shape;
    QString coords;
};

struct Question
{
    QString type;
    qint64 line = 0;
    TextWithFiles text;
    QString textFormat;
    QString generalFeedback;
    bool single = true;
    QList<Answer> answers;
    QHash<QString, QByteArray> files; // question-level files: the background
    QList<Drag> drags;
    QList<Drop> drops;
};

int intOf(const QString &s)
{
    // Invalid or empty text gives 0.
    return s.trimmed().toInt();
}

void readDrag(QXmlStreamReader &r, Question &q)
{
    Drag d;
    BankXml::forEachChild(r, [&]() {
        if (r.name() == u"no")
            d.no = intOf(BankXml::elementText(r, 32));
        else if (r.name() == u"text")
            d.text = BankXml::elementText(r, 2000);
        else if (r.name() == u"file") {
            // A separate map is used so the drag keeps just one picture: the first in the hash's
            // iteration order.
            QHash<QString, QByteArray> f;
            readFile(r, f);
            if (!f.isEmpty()) {
                d.pictureName = f.constBegin().key();
                d.picture = f.constBegin().value();
            }
        } else
            BankXml::skipElement(r);
    });
    q.drags.append(d);
}

void readDrop(QXmlStreamReader &r, Question &q)
{
    Drop d;
    BankXml::forEachChild(r, [&]() {
        const QStringView n = r.name();
        if (n == u"no")
            d.no = intOf(BankXml::elementText(r, 32));
        else if (n == u"choice")
            d.choice = intOf(BankXml::elementText(r, 32));
        else if (n == u"xleft")
            d.x = intOf(BankXml::elementText(r, 32));
        else if (n == u"ytop")
            d.y = intOf(BankXml::elementText(r, 32));
        else if (n == u"shape")
            d.shape = BankXml::elementText(r, 32).trimmed().toLower();
        else if (n == u"coords")
            d.coords = BankXml::elementText(r, 20000).trimmed();
        else
            BankXml::skipElement(r);
    });
    q.drops.append(d);
}

void readAnswer(QXmlStreamReader &r, Question &q)
{
    Answer a;
    // A missing or non-numeric fraction reads as 0, so the answer counts as wrong.
    a.fraction = r.attributes().value(QLatin1String("fraction")).toDouble();
    const QString format = r.attributes().value(QLatin1String("format")).toString();
    BankXml::forEachChild(r, [&]() {
        if (r.name() == u"text")
            a.text = BankXml::elementText(r, kMaxChars);
        else if (r.name() == u"feedback")
            a.feedback = BankMarkup::plainLine(readText(r).html);
        else
            BankXml::skipElement(r);
    });
    // HTML, or no format at all, is reduced to a plain line; any other format only has its white
    // space collapsed.
    a.text = format == u"html" || format.isEmpty() ? BankMarkup::plainLine(a.text) : a.text.simplified();
    q.answers.append(a);
}

Question readQuestion(QXmlStreamReader &r)
{
    Question q;
    q.type = r.attributes().value(QLatin1String("type")).toString().left(64);
    // The line of the <question> start tag. Because liftPayloads keeps line breaks, this matches
    // the original file.
    q.line = r.lineNumber();
    BankXml::forEachChild(r, [&]() {
        const QStringView n = r.name();
        if (n == u"questiontext") {
            q.textFormat = r.attributes().value(QLatin1String("format")).toString();
            q.text = readText(r);
        } else if (n == u"generalfeedback") {
            q.generalFeedback = BankMarkup::plainLine(readText(r).html);
        } else if (n == u"single") {
            const QString v = BankXml::elementText(r, 16).trimmed().toLower();
            // Without a <single> element the question stays single-answer.
            q.single = v == u"true" || v == u"1";
        } else if (n == u"answer") {
            readAnswer(r, q);
        } else if (n == u"file") {
            readFile(r, q.files);
        } else if (n == u"drag" && q.drags.size() < 500) {
            readDrag(r, q);
        } else if (n == u"drop" && q.drops.size() < 500) {
            readDrop(r, q);
        } else {
            BankXml::skipElement(r);
        }
    });
    return q;
}

QString fileKey(QString src)
{
    src = QUrl::fromPercentEncoding(src.toUtf8());
    const QString marker = QStringLiteral("@@PLUGINFILE@@/");
    if (src.startsWith(marker))
        src = src.mid(marker.size());
    return src.section(u'?', 0, 0);
}

// A shape's bounding rectangle; `approximated` when it was not a rectangle.
QRect shapeRect(const QString &shape, const QString &coords, bool &approximated)
{
    approximated = false;
    // The pairs are separated by ';', and the two values of each pair by ','.
    const QStringList parts = coords.split(u';', Qt::SkipEmptyParts);
    auto point = [](const QString &p) {
        const QStringList xy = p.split(u',');
        // A pair without exactly two values becomes the point (0,0).
        return xy.size() == 2 ? QPoint(qRound(xy[0].trimmed().toDouble()), qRound(xy[1].trimmed().toDouble()))
                              : QPoint();
    };
    // Moodle's rectangle is "left,top;width,height". Example: "10,20;30,40" gives QRect(10, 20,
    // 30, 40).
    if (shape == u"rectangle" && parts.size() == 2) {
        const QPoint tl = point(parts[0]);
        const QPoint wh = point(parts[1]);
        return QRect(tl, QSize(wh.x(), wh.y()));
    }
    // "cx,cy;radius". Example: "50,50;10" gives QRect(40, 40, 20, 20).
    if (shape == u"circle" && parts.size() == 2) {
        approximated = true;
        const QPoint c = point(parts[0]);
        const int radius = qRound(parts[1].trimmed().toDouble());
        return QRect(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    }
    if (shape == u"polygon" && parts.size() >= 3) {
        approximated = true;
        QRect box;
        for (const QString &p : parts)
            box = box.united(QRect(point(p), QSize(1, 1)));
        return box;
    }
    // Any other shape or pair count gives an empty rectangle, and convert drops that drop zone.
    return {};
}

void convert(const Question &q, int number, BankBuilder &builder, BankPictures &pictures)
{
    // Only files attached to the question text are found. A name that isn't there, or that
    // pictures.add rejects, gives an empty string.
    auto resolver = [&q, &pictures](const QString &src) -> QString {
        const QString key = fileKey(src);
        auto it = q.text.files.constFind(key);
        if (it == q.text.files.constEnd())
            return {};
        return pictures.add(it.value(), key);
    };
    // moodle_auto_format and a missing format are read as HTML; any other format is read as plain
    // text.
    BankText text = q.textFormat == u"html" || q.textFormat.isEmpty() || q.textFormat == u"moodle_auto_format"
        ? BankMarkup::fromHtml(q.text.html, resolver)
        : BankMarkup::fromPlain(q.text.html);
    for (QString &missing : text.missingPictures)
        missing = fileKey(missing); // the picture's own name, as the author knows it
    QString explanation = q.generalFeedback;

    if (q.type == u"multichoice" || q.type == u"truefalse") {
        QList<BankBuilder::Option> options;
        QStringList feedback;
        int correct = 0;
        // Any positive fraction counts as correct, so partially credited answers are marked
        // correct too.
        for (const Answer &a : q.answers) {
            options.append({a.text, a.fraction > 0});
            if (a.fraction > 0) {
                ++correct;
                if (!a.feedback.isEmpty())
                    feedback.append(a.feedback);
            }
        }
        // The general feedback is preferred. Without it, the feedback of the correct answers is
        // joined.
        if (explanation.isEmpty())
            explanation = feedback.join(u' ');
        // truefalse is always single-answer, whatever <single> says.
        const bool multiple = q.type == u"multichoice" && !q.single;
        builder.addChoice(number, text, options, multiple, explanation);
        return;
    }
    if (q.type == u"ddimageortext" || q.type == u"ddmarker") {
        // The background is the question's own file.
        QString background;
        // The background is the first question-level file in the hash's iteration order. An empty
        // result from pictures.add means the picture was not taken, and the question is skipped.
        if (!q.files.isEmpty())
            background = pictures.add(q.files.constBegin().value(), q.files.constBegin().key());
        if (background.isEmpty()) {
            builder.skip(number, BankNote::PictureMissing, q.files.isEmpty() ? QString() : q.files.constBegin().key());
            return;
        }
        QList<BankBuilder::Label> labels;
        QHash<int, int> byNo;
        for (const Drag &d : q.drags) {
            BankBuilder::Label l;
            l.text = BankMarkup::plainLine(d.text);
            if (!d.picture.isEmpty()) {
                l.picture = pictures.add(d.picture, d.pictureName);
                if (l.picture.isEmpty())
                    builder.note(number, BankNote::PictureMissing, d.pictureName);
            }
            // Fallback label: the picture's name before its first dot, e.g. "dog.png" becomes
            // "dog", or else the drag's number.
            if (l.text.isEmpty())
                l.text = d.pictureName.isEmpty() ? QString::number(d.no) : d.pictureName.section(u'.', 0, 0);
            // When two drags share a number, the later one's label wins.
            byNo.insert(d.no, int(labels.size()));
            labels.append(l);
        }
        QList<BankBuilder::Target> targets;
        for (const Drop &d : q.drops) {
            BankBuilder::Target t;
            // -1 when no drag has the drop's choice number.
            t.label = byNo.value(d.choice, -1);
            if (q.type == u"ddmarker") {
                bool approximated = false;
                t.rect = shapeRect(d.shape, d.coords, approximated);
                if (approximated)
                    builder.note(number, BankNote::ShapeApproximated, d.shape);
                // A shape that gave no area is dropped rather than added as a target.
                if (t.rect.isEmpty())
                    continue;
            } else {
                t.rect = QRect(d.x, d.y, 0, 0); // the label's size, added by the builder
            }
            targets.append(t);
        }
        builder.addDragDrop(number, text, background, labels, targets, explanation);
        return;
    }
    builder.skip(number, BankNote::KindNotSupported, q.type);
}

} // namespace

namespace BankReaders {

BankFailure readMoodleXml(const QByteArray &bytes, const QString &file, BankBuilder &builder, BankPictures &pictures)
{
    // The bytes are lifted before any parsing, and `payloads` must stay alive while the reader
    // runs: its views point into `bytes`, and readFile reads it through t_payloads.
    const Payloads payloads = liftPayloads(bytes);
    t_payloads = &payloads;
    // Clears the pointer on every return path, including the early ones, so a later call on this
    // thread can't reach a destroyed Payloads.
    struct Reset
    {
        ~Reset() { t_payloads = nullptr; }
    } reset;
    BankXml::Document document(payloads.payloads.isEmpty() ? bytes : payloads.skeleton);
    QXmlStreamReader &r = document.reader();
    bool quiz = false;
    // The first start element must be <quiz>. Every later element is one of its descendants, read
    // here or skipped whole.
    while (BankXml::nextStart(r)) {
        if (!quiz) {
            if (r.name() != u"quiz")
                return {BankFailure::Malformed, file, r.lineNumber(), QStringLiteral("the document is not a <quiz>")};
            quiz = true;
            continue;
        }
        if (r.name() != u"question") {
            BankXml::skipElement(r);
            continue;
        }
        const QString type = r.attributes().value(QLatin1String("type")).toString();
        // Category entries are skipped and take no question number.
        if (type == u"category") {
            BankXml::skipElement(r);
            continue;
        }
        // Checked before the question is read, so the error carries its line.
        if (builder.full())
            return {BankFailure::TooLarge, file, r.lineNumber(),
                    QStringLiteral("more than %1 questions").arg(BankBuilder::kMaxQuestions)};
        const Question q = readQuestion(r);
        // A reader error stops the loop and is reported below, after the loop.
        if (r.hasError())
            break;
        // Every read question takes a number here, including one that convert then skips as
        // unsupported.
        convert(q, builder.next(), builder, pictures);
    }
    if (r.hasError())
        return BankXml::failure(r, file);
    if (!quiz)
        return {BankFailure::Malformed, file, r.lineNumber(), QStringLiteral("no <quiz> element")};
    return {};
}

} // namespace BankReaders
