// GIFT: questions separated by blank lines, "::title::", the text, then the answers in
// braces. "=" marks the right answer, "~" a wrong one, "~%50%" a weighted one, "#" the
// feedback; "{T}" and "{F}" a true/false question. "\" escapes ~ = # { } :.
#include "bank/BankReaders.h"

#include <QRegularExpression>

namespace {

// One question's raw text and the line it starts on, so that failures can point into the file.
struct Block
{
    QString text;
    qint64 line = 0;
};

// A character counts as escaped when an odd number of backslashes come right before it: in "\{"
// the brace is escaped, in "\\{" it is not.
bool escaped(const QString &s, qsizetype i)
{
    int backslashes = 0;
    for (qsizetype j = i - 1; j >= 0 && s[j] == u'\\'; --j)
        ++backslashes;
    return backslashes % 2 == 1;
}

qsizetype findUnescaped(const QString &s, QChar c, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i)
        if (s[i] == c && !escaped(s, i))
            return i;
    return -1;
}

QString unescape(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Only these characters are unescaped, and "\n" becomes a newline; any other backslash
        // stays, so "a\~b" gives "a~b" but "a\xb" stays as it is.
        if (s[i] == u'\\' && i + 1 < s.size() && QStringLiteral("~=#{}:\\n").contains(s[i + 1])) {
            out += s[i + 1] == u'n' ? u'\n' : s[i + 1];
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Text in its format: "[html]" text is HTML, everything else plain.
BankText textOf(QString raw)
{
    // "[html]" text goes to the HTML path. Of the other prefixes, only the first that matches is
    // dropped and the rest is read as plain text; an unknown bracket stays in the text.
    raw = raw.trimmed();
    if (raw.startsWith(QStringLiteral("[html]")))
        return BankMarkup::fromHtml(unescape(raw.mid(6)));
    for (const char *f : {"[plain]", "[markdown]", "[moodle]"}) {
        if (raw.startsWith(QLatin1String(f))) {
            raw = raw.mid(qsizetype(qstrlen(f)));
            break;
        }
    }
    return BankMarkup::fromPlain(unescape(raw).trimmed());
}

QString lineOf(QString raw)
{
    raw = raw.trimmed();
    if (raw.startsWith(QStringLiteral("[html]")))
        return BankMarkup::plainLine(unescape(raw.mid(6)));
    for (const char *f : {"[plain]", "[markdown]", "[moodle]"})
        if (raw.startsWith(QLatin1String(f)))
            raw = raw.mid(qsizetype(qstrlen(f)));
    // simplified() folds all whitespace into single spaces, so the result is always one line.
    return unescape(raw).simplified();
}

struct Part
{
    QChar mark; // '=', '~'
    QString text;
    QString feedback;
    double weight = 0; // percent, when given
    bool weighted = false;
};

// Splits the answer block at unescaped "=" and "~" (and "->" marks matching).
QList<Part> parts(const QString &block, bool &matching, QString &general)
{
    QList<Part> out;
    matching = false;
    QString body = block;
    // "####" starts the feedback of the whole question.
    for (qsizetype i = 0; i + 3 < body.size(); ++i) {
        if (body.mid(i, 4) == u"####" && !escaped(body, i)) {
            general = lineOf(body.mid(i + 4));
            body = body.left(i);
            break;
        }
    }
    qsizetype i = 0;
    while (i < body.size()) {
        if ((body[i] == u'=' || body[i] == u'~') && !escaped(body, i)) {
            Part p;
            p.mark = body[i];
            qsizetype j = i + 1;
            // A part runs up to the next unescaped "=" or "~". For "=Paris ~London
            // ~%50%Rome#close" the last part gets weight 50, the feedback "close" and the text
            // "Rome".
            while (j < body.size() && !((body[j] == u'=' || body[j] == u'~') && !escaped(body, j)))
                ++j;
            QString t = body.mid(i + 1, j - i - 1);
            static const QRegularExpression weight(QStringLiteral("^\\s*%(-?[0-9]+(?:\\.[0-9]+)?)%"));
            if (const auto m = weight.match(t); m.hasMatch()) {
                p.weight = m.captured(1).toDouble();
                p.weighted = true;
                t = t.mid(m.capturedLength());
            }
            const qsizetype hash = findUnescaped(t, u'#', 0);
            if (hash >= 0) {
                p.feedback = lineOf(t.mid(hash + 1));
                t = t.left(hash);
            }
            // "->" is checked in the raw part text, and one part containing it marks the whole
            // question as matching.
            if (t.contains(QStringLiteral("->")))
                matching = true;
            p.text = lineOf(t);
            out.append(p);
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

void convertBlock(const Block &b, const QString &file, BankBuilder &builder, BankFailure &failure)
{
    QString s = b.text;
    // "::title::" goes; the title is not shown.
    if (s.startsWith(QStringLiteral("::"))) {
        const qsizetype end = s.indexOf(QStringLiteral("::"), 2);
        if (end > 0)
            s = s.mid(end + 2);
    }
    const qsizetype open = findUnescaped(s, u'{', 0);
    if (open < 0) {
        // A description (text without answers) is not a question.
        builder.skip(builder.next(), BankNote::KindNotSupported, QStringLiteral("description"));
        return;
    }
    const qsizetype close = findUnescaped(s, u'}', open + 1);
    if (close < 0) {
        // The failure points at the block's first line plus the newlines before "{".
        const qint64 line = b.line + s.left(open).count(u'\n');
        failure = {BankFailure::Malformed, file, line, QStringLiteral("\"{\" without \"}\"")};
        return;
    }
    const int number = builder.next();
    const QString before = s.left(open);
    const QString after = s.mid(close + 1);
    const QString answers = s.mid(open + 1, close - open - 1).trimmed();
    // Text after the braces makes a gap question: "The capital is {=Paris ~Rome} of France." gives
    // "The capital is _____ of France."
    BankText text
        = textOf(after.trimmed().isEmpty() ? before : before.trimmed() + QStringLiteral(" _____ ") + after.trimmed());

    // These skips use the number taken above, so skipped questions keep their place in the
    // numbering.
    if (answers.isEmpty()) {
        builder.skip(number, BankNote::KindNotSupported, QStringLiteral("essay"));
        return;
    }
    if (answers.startsWith(u'#')) {
        builder.skip(number, BankNote::KindNotSupported, QStringLiteral("numerical"));
        return;
    }
    // True/false: {T}, {TRUE}, {F}, {FALSE}, each with feedback after "#".
    static const QRegularExpression tf(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
    // For "{T#Yes#No}" the second capture is "#Yes#No"; the "#" is dropped and the text before the
    // next unescaped "#" gives the explanation "Yes".
    if (const auto m = tf.match(answers); m.hasMatch()) {
        const bool isTrue = m.captured(1).startsWith(u'T', Qt::CaseInsensitive);
        QString explanation;
        if (!m.captured(2).isEmpty()) {
            // "#right#wrong": the first is the feedback for the right answer.
            QString fb = m.captured(2).mid(1);
            const qsizetype second = findUnescaped(fb, u'#', 0);
            explanation = lineOf(second >= 0 ? fb.left(second) : fb);
        }
        builder.addChoice(number, text, {{QStringLiteral("True"), isTrue}, {QStringLiteral("False"), !isTrue}}, false,
                          explanation);
        return;
    }
    bool matching = false;
    QString general;
    const QList<Part> ps = parts(answers, matching, general);
    if (matching) {
        builder.skip(number, BankNote::KindNotSupported, QStringLiteral("matching"));
        return;
    }
    // With no "~", every answer is right, which is the short-answer form.
    const bool anyWrong = std::any_of(ps.begin(), ps.end(), [](const Part &p) { return p.mark == u'~'; });
    if (!anyWrong) {
        builder.skip(number, BankNote::KindNotSupported, QStringLiteral("short answer"));
        return;
    }
    const bool weighted = std::any_of(ps.begin(), ps.end(), [](const Part &p) { return p.weighted; });
    QList<BankBuilder::Option> options;
    QStringList feedback;
    for (const Part &p : ps) {
        // An answer is correct when marked "=" or given a positive weight: "~%50%y" is correct,
        // while "~%-50%x" and "~%0%z" are not.
        const bool correct = p.mark == u'=' || (p.weighted && p.weight > 0);
        options.append({p.text, correct});
        if (correct && !p.feedback.isEmpty())
            feedback.append(p.feedback);
    }
    // The question's "####" feedback takes precedence; otherwise the feedback of the correct
    // answers is joined with spaces.
    const QString explanation = general.isEmpty() ? feedback.join(u' ') : general;
    builder.addChoice(number, text, options, weighted, explanation);
}

} // namespace

namespace BankReaders {

BankFailure readGift(const QByteArray &bytes, const QString &file, BankBuilder &builder)
{
    const QString all = QString::fromUtf8(bytes);
    // Questions are separated by blank lines, but a blank line inside braces belongs to the answers.
    QList<Block> blocks;
    Block current;
    int depth = 0;
    qint64 lineNo = 0;
    // Lines are split on "\n", and a trailing "\r" is removed below, so CRLF files read the same
    // way.
    for (const QStringView lineView : QStringView(all).split(u'\n')) {
        ++lineNo;
        QString line = lineView.toString();
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Comment and category lines are dropped only outside braces; inside an answer block they
        // stay part of the answers.
        if (depth == 0
            && (trimmed.startsWith(QStringLiteral("//")) || trimmed.startsWith(QStringLiteral("$CATEGORY:"))))
            continue;
        if (trimmed.isEmpty() && depth == 0) {
            if (!current.text.trimmed().isEmpty())
                blocks.append(current);
            current = {};
            continue;
        }
        if (current.text.isEmpty())
            current.line = lineNo;
        current.text += line + u'\n';
        // Depth counts unescaped braces across lines. A "}" at depth 0 is ignored, so depth never
        // goes below zero.
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (escaped(line, i))
                continue;
            if (line[i] == u'{')
                ++depth;
            else if (line[i] == u'}' && depth > 0)
                --depth;
        }
        // The bound is checked as each line is added, so an overly long block fails the whole
        // file.
        if (current.text.size() > BankMarkup::kMaxTextChars * 2)
            return {BankFailure::Malformed, file, current.line, QStringLiteral("a question is too long")};
    }
    if (!current.text.trimmed().isEmpty())
        blocks.append(current);
    for (const Block &b : std::as_const(blocks)) {
        // Blocks are converted in order, and the first failure returns at once; questions
        // converted before it stay in the builder.
        if (builder.full())
            return {BankFailure::TooLarge, file, b.line,
                    QStringLiteral("more than %1 questions").arg(BankBuilder::kMaxQuestions)};
        BankFailure failure;
        convertBlock(b, file, builder, failure);
        if (failure.code != BankFailure::None)
            return failure;
    }
    return {};
}

BankFailure readAiken(const QByteArray &bytes, const QString &file, BankBuilder &builder)
{
    const QString all = QString::fromUtf8(bytes);
    // Options look like "A) text" or "b. text", and the answer looks like "ANSWER: B".
    static const QRegularExpression option(QStringLiteral("^([A-Za-z])[.)]\\s+(.*)$"));
    static const QRegularExpression answer(QStringLiteral("^ANSWER\\s*:\\s*([A-Za-z])\\s*$"));
    QStringList stem;
    QList<QPair<QChar, QString>> options;
    qint64 lineNo = 0;
    qint64 start = 0;
    auto reset = [&]() {
        stem.clear();
        options.clear();
        start = 0;
    };
    for (const QStringView lineView : QStringView(all).split(u'\n')) {
        ++lineNo;
        const QString line = lineView.toString().trimmed();
        if (line.isEmpty())
            continue;
        // The limit is checked on every non-empty line, so the failure points at the line where
        // the overflow was noticed.
        if (builder.full())
            return {BankFailure::TooLarge, file, lineNo,
                    QStringLiteral("more than %1 questions").arg(BankBuilder::kMaxQuestions)};
        if (const auto m = answer.match(line); m.hasMatch()) {
            if (stem.isEmpty() || options.isEmpty())
                return {BankFailure::Malformed, file, lineNo,
                        QStringLiteral("\"ANSWER:\" without a question and options")};
            // Letters are compared in upper case, so "ANSWER: b" marks option "B." as correct; any
            // option that repeats that letter is also correct.
            const QChar right = m.captured(1).at(0).toUpper();
            QList<BankBuilder::Option> opts;
            for (const auto &o : std::as_const(options))
                opts.append({o.second, o.first.toUpper() == right});
            builder.addChoice(builder.next(), BankMarkup::fromPlain(stem.join(u'\n')), opts, false, {});
            reset();
            continue;
        }
        // An option line counts only once a stem exists; before that, "A. text" becomes the first
        // line of the stem.
        if (const auto m = option.match(line); m.hasMatch() && !stem.isEmpty()) {
            options.append({m.captured(1).at(0), m.captured(2).simplified()});
            continue;
        }
        // A stem line after the options means "ANSWER:" was missing; the failure names the line
        // where that question started.
        if (!options.isEmpty())
            return {BankFailure::Malformed, file, lineNo,
                    QStringLiteral("\"ANSWER:\" expected after the options of line %1").arg(start)};
        if (stem.isEmpty())
            start = lineNo;
        if (stem.join(u'\n').size() > BankMarkup::kMaxTextChars)
            return {BankFailure::Malformed, file, start, QStringLiteral("a question is too long")};
        stem.append(line);
    }
    // A stem left at the end without "ANSWER:" fails the file; since options need a stem, no
    // trailing options can remain on their own.
    if (!stem.isEmpty())
        return {BankFailure::Malformed, file, start, QStringLiteral("a question without \"ANSWER:\"")};
    return {};
}

} // namespace BankReaders
