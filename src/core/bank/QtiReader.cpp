// IMS QTI 2.1, 2.2 and 3.0 assessment items. Element and attribute names are read in their
// 2.x form (BankXml::canonicalName), so "qti-choice-interaction" reads as "choiceInteraction".
#include "bank/BankReaders.h"
#include "bank/BankXml.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QUrl>

namespace {

// Upper bound on characters of inner markup read by contentHtml; readBody also checks the rebuilt
// body against it.
constexpr qsizetype kMaxChars = BankMarkup::kMaxTextChars;

struct Picture
{
    QString src;
    // Zero when the attribute is missing or not a number.
    int width = 0; // as the item draws it (0: its own size)
    int height = 0;
    QString alt;
};

struct Choice
{
    // For a gap, it is the first value of a correct "gap hotspot" pair, in either order.
    QString identifier;
    QString html; // simpleChoice, gapText
    QString shape; // hotspotChoice, associableHotspot
    QString coords;
    Picture picture; // gapImg
};

struct Interaction
{
    // The canonical 2.x element name, e.g. "choiceInteraction".
    QString kind;
    QString responseIdentifier;
    // Any value other than 1 makes a choice interaction multiple-answer; a non-numeric value reads
    // as 0.
    int maxChoices = 1;
    QString prompt;
    Picture picture;
    QList<Choice> choices; // options, hotspots, associable hotspots
    QList<Choice> gaps; // gapImg, gapText
};

struct Item
{
    QString title;
    QString bodyHtml;
    QList<Interaction> interactions;
    QStringList unsupported;
    // Filled by readResponseDeclaration. A repeated identifier keeps the last declaration's
    // values.
    QHash<QString, QStringList> correct; // response identifier -> values
    QStringList feedback;
};

bool isElement(const QXmlStreamReader &r, const char16_t *name)
{
    // Both the 2.x and 3.0 spellings of an element match the 2.x name given.
    return BankXml::canonicalName(r.name()) == QStringView(name);
}

Picture pictureOf(const QXmlStreamReader &r)
{
    const QXmlStreamAttributes a = r.attributes();
    Picture p;
    // <img> names its picture in src; <object> names it in data.
    p.src = isElement(r, u"img") ? a.value(QLatin1String("src")).toString() : a.value(QLatin1String("data")).toString();
    p.width = a.value(QLatin1String("width")).toInt();
    p.height = a.value(QLatin1String("height")).toInt();
    p.alt = a.value(QLatin1String("alt")).toString().left(200);
    return p;
}

// The markup of the current element's content, with tags written back (for the text's formatting).
QString contentHtml(QXmlStreamReader &r)
{
    return BankXml::innerXml(r, kMaxChars);
}

void readChoiceLike(QXmlStreamReader &r, Interaction &in, bool gap)
{
    Choice c;
    // Attributes are read before the children, while the reader still sits on the start tag.
    c.identifier = BankXml::attribute(r.attributes(), QStringLiteral("identifier")).left(200);
    c.shape = BankXml::attribute(r.attributes(), QStringLiteral("shape")).toLower();
    c.coords = BankXml::attribute(r.attributes(), QStringLiteral("coords")).left(10000);
    const bool image = isElement(r, u"gapImg");
    const QString label = BankXml::attribute(r.attributes(), QStringLiteral("objectLabel")).left(200);
    // A gapImg's label comes from the object's text, then its alt, then objectLabel, then the
    // identifier.
    if (image) {
        BankXml::forEachChild(r, [&]() {
            if (isElement(r, u"object") || isElement(r, u"img")) {
                c.picture = pictureOf(r);
                c.html = BankXml::elementText(r, 2000);
                if (c.html.trimmed().isEmpty())
                    c.html = c.picture.alt;
            } else {
                BankXml::skipElement(r);
            }
        });
        if (c.html.trimmed().isEmpty())
            c.html = label.isEmpty() ? c.identifier : label;
    } else {
        c.html = contentHtml(r);
    }
    (gap ? in.gaps : in.choices).append(c);
}

void readInteraction(QXmlStreamReader &r, Item &item, const QString &kind)
{
    Interaction in;
    in.kind = kind;
    in.responseIdentifier = BankXml::attribute(r.attributes(), QStringLiteral("responseIdentifier"));
    const QString max = BankXml::attribute(r.attributes(), QStringLiteral("maxChoices"));
    // A missing maxChoices means single choice.
    in.maxChoices = max.isEmpty() ? 1 : max.toInt();
    BankXml::forEachChild(r, [&]() {
        const QString name = BankXml::canonicalName(r.name());
        // After 500 choices and gaps together, further children are skipped.
        if (in.choices.size() + in.gaps.size() >= 500) {
            BankXml::skipElement(r);
        } else if (name == u"prompt") {
            in.prompt = contentHtml(r);
        } else if (name == u"simpleChoice" || name == u"hotspotChoice" || name == u"associableHotspot") {
            readChoiceLike(r, in, false);
        } else if (name == u"gapImg" || name == u"gapText") {
            readChoiceLike(r, in, true);
        } else if (name == u"object" || name == u"img") {
            // When the interaction has several pictures, the last one wins.
            in.picture = pictureOf(r);
            BankXml::skipElement(r);
        } else {
            BankXml::skipElement(r);
        }
    });
    item.interactions.append(in);
}

void readResponseDeclaration(QXmlStreamReader &r, Item &item)
{
    const QString id = BankXml::attribute(r.attributes(), QStringLiteral("identifier"));
    QStringList values;
    // The declaration's own start tag counts as depth 1; its end tag brings depth back to 0.
    int depth = 1;
    bool inCorrect = false;
    while (depth > 0 && !r.atEnd()) {
        const auto t = BankXml::next(r);
        if (t == QXmlStreamReader::Invalid)
            break;
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            if (isElement(r, u"correctResponse"))
                inCorrect = true;
            else if (inCorrect && isElement(r, u"value") && values.size() < 500) {
                // elementText consumes the end tag of <value> as well, so depth is lowered here
                // because that end tag is never seen by the loop.
                values.append(BankXml::elementText(r, 1000).simplified());
                --depth;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
            if (isElement(r, u"correctResponse"))
                inCorrect = false;
        }
    }
    // A declaration without values still records an empty list for its identifier.
    item.correct.insert(id, values);
}

void readBody(QXmlStreamReader &r, Item &item)
{
    // Depth 1 is the itemBody itself.
    int depth = 1;
    while (depth > 0 && !r.atEnd()) {
        const auto t = BankXml::next(r);
        if (t == QXmlStreamReader::Invalid)
            break;
        if (t == QXmlStreamReader::StartElement) {
            const QString name = BankXml::canonicalName(r.name());
            if (name == u"choiceInteraction" || name == u"hotspotInteraction"
                || name == u"graphicGapMatchInteraction") {
                // A supported interaction is consumed whole by readInteraction, so depth is not
                // raised for it.
                readInteraction(r, item, name);
                continue;
            }
            // Any other interaction makes the item unsupported, and readQtiItem skips it by that
            // name.
            if (name.endsWith(QStringLiteral("Interaction"))) {
                item.unsupported.append(name);
                BankXml::skipElement(r);
                continue;
            }
            // Rubric and feedback blocks are dropped from the text shown.
            if (name == u"rubricBlock" || name == u"feedbackBlock" || name == u"feedbackInline") {
                BankXml::skipElement(r);
                continue;
            }
            ++depth;
            // The tag is rewritten under its canonical name, keeping only src and data, escaped,
            // so the pictures can still be resolved.
            QString tag = QStringLiteral("<") + name;
            for (const QXmlStreamAttribute &a : r.attributes())
                if (a.name() == u"src" || a.name() == u"data")
                    tag += QStringLiteral(" %1=\"%2\"").arg(a.name().toString(), a.value().toString().toHtmlEscaped());
            item.bodyHtml += tag + u'>';
        } else if (t == QXmlStreamReader::EndElement) {
            // Depth 0 is the itemBody's own end tag, which is not written.
            if (--depth > 0)
                item.bodyHtml += QStringLiteral("</") + BankXml::canonicalName(r.name()) + u'>';
        } else if (t == QXmlStreamReader::Characters) {
            item.bodyHtml += r.text().toString().toHtmlEscaped();
        }
        // The raised error makes readQtiItem return a failure for the file.
        if (item.bodyHtml.size() > kMaxChars) {
            r.raiseError(QStringLiteral("the item body is longer than %1 characters").arg(kMaxChars));
            break;
        }
    }
}

QList<int> numbers(const QString &coords)
{
    QList<int> out;
    for (const QString &p : coords.split(u',', Qt::SkipEmptyParts)) {
        if (out.size() >= 2000)
            break;
        // Example: "10, 20.6" gives 10 and 21; a non-number gives 0.
        out.append(qRound(p.trimmed().toDouble()));
    }
    return out;
}

// A QTI shape's bounding rectangle; `approximated` when it was not a rectangle.
QRect shapeRect(const QString &shape, const QString &coords, const QSize &picture, bool &approximated)
{
    const QList<int> n = numbers(coords);
    approximated = false;
    // A QTI rect is left,top,right,bottom, and QRect's two-point form includes both corners, hence
    // the -1. Example: "10,20,110,70" gives x 10, y 20, width 100, height 50. normalized() fixes
    // corners given in reverse order.
    if (shape == u"rect" && n.size() >= 4)
        return QRect(QPoint(n[0], n[1]), QPoint(n[2] - 1, n[3] - 1)).normalized();
    // Every case past this point counts as approximated, including "default" and unknown shapes.
    approximated = true;
    if (shape == u"circle" && n.size() >= 3)
        return QRect(n[0] - n[2], n[1] - n[2], 2 * n[2], 2 * n[2]);
    if (shape == u"ellipse" && n.size() >= 4)
        return QRect(n[0] - n[2], n[1] - n[3], 2 * n[2], 2 * n[3]);
    // At least three points are needed. A trailing odd number is ignored.
    if ((shape == u"poly" || shape == u"polygon") && n.size() >= 6) {
        QRect box;
        for (qsizetype i = 0; i + 1 < n.size(); i += 2)
            box = box.united(QRect(n[i], n[i + 1], 1, 1));
        return box;
    }
    // "default" covers the whole picture as the item draws it.
    if (shape == u"default")
        return QRect(QPoint(0, 0), picture);
    return {};
}

QRect scaled(const QRect &r, double fx, double fy)
{
    // Example: a picture drawn 400 wide whose file is 800 wide gives fx 2, so (10,20,30,40)
    // becomes (20,40,60,80).
    return QRect(qRound(r.x() * fx), qRound(r.y() * fy), qRound(r.width() * fx), qRound(r.height() * fy));
}

} // namespace

namespace BankReaders {

QString resolveInPackage(const QString &base, const QString &hrefIn)
{
    // Percent escapes are decoded, and any fragment or query is dropped before the path is
    // checked.
    const QString href = QUrl::fromPercentEncoding(hrefIn.trimmed().toUtf8()).section(u'#', 0, 0).section(u'?', 0, 0);
    // Schemes, drive letters, absolute paths and backslashes are all refused.
    if (href.isEmpty() || href.contains(u':') || href.startsWith(u'/') || href.contains(u'\\'))
        return {};
    const QString joined = QDir::cleanPath(base.isEmpty() ? href : base + u'/' + href);
    // Example: base "items" and "../img/a.png" give "img/a.png", which is accepted. Base "" and
    // "../a.png" stay outside the package and are refused.
    if (joined.startsWith(QStringLiteral("..")) || joined.startsWith(u'/') || joined == u".")
        return {};
    return joined;
}

BankFailure readQtiItem(const QByteArray &bytes, const QString &file, const QString &base, QtiFiles *files,
                        BankBuilder &builder, BankPictures &pictures, QString *version, QString *title)
{
    BankXml::Document document(bytes);
    QXmlStreamReader &r = document.reader();
    Item item;
    bool root = false;
    while (BankXml::nextStart(r)) {
        const QString name = BankXml::canonicalName(r.name());
        if (!root) {
            if (name != u"assessmentItem")
                return {BankFailure::Malformed, file, r.lineNumber(),
                        QStringLiteral("the document is not an assessment item")};
            root = true;
            // A namespace naming neither 3.0 nor 2.2 is reported as 2.1.
            const QStringView ns = r.namespaceUri();
            if (version)
                *version = ns.contains(u"v3p0") ? QStringLiteral("3.0")
                    : ns.contains(u"v2p2")      ? QStringLiteral("2.2")
                                                : QStringLiteral("2.1");
            item.title = r.attributes().value(QLatin1String("title")).toString().left(200);
            continue;
        }
        if (name == u"responseDeclaration")
            readResponseDeclaration(r, item);
        else if (name == u"itemBody")
            readBody(r, item);
        else if (name == u"modalFeedback" && item.feedback.size() < 20)
            item.feedback.append(BankMarkup::plainLine(contentHtml(r)));
        else
            BankXml::skipElement(r);
    }
    if (r.hasError())
        return BankXml::failure(r, file);
    if (!root)
        return {BankFailure::Malformed, file, r.lineNumber(), QStringLiteral("no assessment item")};
    if (title)
        *title = item.title;
    // Checked only after the whole item has parsed, so the error has no line.
    if (builder.full())
        return {BankFailure::TooLarge, file, 0,
                QStringLiteral("more than %1 questions").arg(BankBuilder::kMaxQuestions)};

    // The number is taken before the kind checks, so a skipped item still uses one.
    const int number = builder.next();
    // Pictures come only from the package; addresses and paths outside it are never followed.
    auto load = [&](const Picture &p, QString *missing) -> QString {
        const QString path = resolveInPackage(base, p.src);
        // Without a QtiFiles, no picture is ever loaded.
        const QByteArray data = path.isEmpty() || !files ? QByteArray() : files->picture(path);
        const QString name = data.isEmpty() ? QString() : pictures.add(data, path);
        if (name.isEmpty() && missing)
            *missing = p.src.left(200);
        return name;
    };
    auto resolver = [&](const QString &src) -> QString { return load(Picture {src, 0, 0, {}}, nullptr); };
    // Only an item with exactly one interaction, of a supported kind, is converted.
    if (item.interactions.size() != 1 || !item.unsupported.isEmpty()) {
        const QString kind = !item.unsupported.isEmpty() ? item.unsupported.first()
            : item.interactions.isEmpty()                ? QStringLiteral("no interaction")
                                                         : QStringLiteral("several interactions");
        builder.skip(number, BankNote::KindNotSupported, kind);
        return {};
    }
    const Interaction &in = item.interactions.first();
    // The prompt follows the body text as its own paragraph.
    BankText text
        = BankMarkup::fromHtml(item.bodyHtml + QStringLiteral("<p>") + in.prompt + QStringLiteral("</p>"), resolver);
    const QString explanation = item.feedback.join(u' ').simplified();
    // Empty when no declaration matches, so no option or area is correct.
    const QStringList correct = item.correct.value(in.responseIdentifier);

    if (in.kind == u"choiceInteraction") {
        QList<BankBuilder::Option> options;
        for (const Choice &c : in.choices)
            options.append({BankMarkup::plainLine(c.html), correct.contains(c.identifier)});
        // maxChoices 0, which has no upper limit, also gives a multiple-answer question.
        builder.addChoice(number, text, options, in.maxChoices != 1, explanation);
        return {};
    }

    QString missing;
    const QString background = load(in.picture, &missing);
    if (background.isEmpty()) {
        builder.skip(number, BankNote::PictureMissing, missing);
        return {};
    }
    const QSize real = pictures.size(background);
    // Coordinates are in the picture as the item draws it (its width and height, when given).
    const double fx = in.picture.width > 0 ? double(real.width()) / in.picture.width : 1.0;
    // Without a height, fy follows fx, so the aspect ratio is kept.
    const double fy = in.picture.height > 0 ? double(real.height()) / in.picture.height : fx;
    // The drawn size, in item coordinates, is what the "default" shape covers before scaling.
    const QSize drawn(in.picture.width > 0 ? in.picture.width : real.width(),
                      in.picture.height > 0 ? in.picture.height : real.height());

    if (in.kind == u"hotspotInteraction") {
        QList<BankBuilder::Area> areas;
        for (const Choice &c : in.choices) {
            bool approximated = false;
            const QRect rect = shapeRect(c.shape, c.coords, drawn, approximated);
            if (approximated)
                builder.note(number, BankNote::ShapeApproximated, c.shape);
            // Shapes that gave no area are left out.
            if (!rect.isEmpty())
                areas.append({scaled(rect, fx, fy), correct.contains(c.identifier)});
        }
        builder.addHotArea(number, text, background, areas, explanation);
        return {};
    }

    // graphicGapMatchInteraction: gaps are the labels, associable hotspots the targets.
    QList<BankBuilder::Label> labels;
    QHash<QString, int> gapIndex;
    for (const Choice &g : in.gaps) {
        BankBuilder::Label l;
        l.text = BankMarkup::plainLine(g.html);
        if (!g.picture.src.isEmpty()) {
            QString lost;
            l.picture = load(g.picture, &lost);
            if (l.picture.isEmpty())
                builder.note(number, BankNote::PictureMissing, lost);
        }
        if (l.text.isEmpty())
            l.text = g.identifier;
        gapIndex.insert(g.identifier, int(labels.size()));
        labels.append(l);
    }
    QHash<QString, int> targetOf; // hotspot -> gap
    // Each correct value pairs a gap with a hotspot, in either order, e.g. "G1 H2". If a hotspot
    // appears in several pairs, the last one wins.
    for (const QString &pair : correct) {
        const QStringList two = pair.split(u' ', Qt::SkipEmptyParts);
        if (two.size() != 2)
            continue;
        if (gapIndex.contains(two[0]))
            targetOf.insert(two[1], gapIndex.value(two[0]));
        else if (gapIndex.contains(two[1]))
            targetOf.insert(two[0], gapIndex.value(two[1]));
    }
    QList<BankBuilder::Target> targets;
    for (const Choice &h : in.choices) {
        // Hotspots that no correct pair names do not become targets.
        if (!targetOf.contains(h.identifier))
            continue;
        bool approximated = false;
        const QRect rect = shapeRect(h.shape, h.coords, drawn, approximated);
        if (approximated)
            builder.note(number, BankNote::ShapeApproximated, h.shape);
        if (!rect.isEmpty())
            targets.append({scaled(rect, fx, fy), targetOf.value(h.identifier)});
    }
    builder.addDragDrop(number, text, background, labels, targets, explanation);
    return {};
}

} // namespace BankReaders
