/*
 * Turns the parsed questions of a bank into exam Questions. For each question a reader calls
 * next(), then addChoice, addDragDrop or addHotArea. Each of these either appends a question or
 * records a skip note. Pictures are looked up, drawn and sized through the shared BankPictures.
 * finish() then keeps only the pictures that kept questions reference, and moves the questions and
 * the notes, sorted by bank number, out of the builder.
 */
#include "bank/BankBuilder.h"

#include "app/DateTime.h"
#include "exam/QuestionMarkup.h"

#include <QSet>

#include <algorithm>

namespace {

// Stores both pixel values and values scaled to the picture. For example, a 100x50 rectangle at
// (200,100) on an 800x400 picture scales to 0.25, 0.25, 0.125, 0.125. A zero dimension counts as
// 1, so there is no division by zero.
Coordinate rectangle(const QString &label, const QRect &r, const QSize &picture)
{
    Coordinate c;
    c.label = label;
    c.placeX = r.x();
    c.placeY = r.y();
    c.sizeWidth = r.width();
    c.sizeHeight = r.height();
    const double w = std::max(1, picture.width());
    const double h = std::max(1, picture.height());
    c.scalePlaceX = r.x() / w;
    c.scalePlaceY = r.y() / h;
    c.scaleSizeWidth = r.width() / w;
    c.scaleSizeHeight = r.height() / h;
    return c;
}

// A byte-order mark is invisible, and a text that starts with one loses it on the way
// through UTF-8: none is kept, so a converted exam reads back exactly as written.
QString clean(QString text)
{
    // Every U+FEFF in the text is removed, not only a leading one.
    text.remove(QChar(0xFEFF));
    return text;
}

QString jpg(const QString &name)
{
    // Label picture names come without an extension. Their sizes and their entries in finish's
    // used set are looked up by this .jpg file name.
    return name + QStringLiteral(".jpg");
}

} // namespace

void BankBuilder::skip(int number, BankNote::Reason reason, const QString &detail)
{
    // The detail is cut to 200 characters. Every call counts one more skip, with no check for
    // duplicates.
    m_notes.append({number, reason, detail.left(200), true});
    ++m_skipped;
}

void BankBuilder::note(int number, BankNote::Reason reason, const QString &detail)
{
    // A note equal in number, reason and clipped detail to an earlier one is not recorded again.
    // For example, one picture missing twice in a question gives one note.
    for (const BankNote &n : std::as_const(m_notes))
        if (n.number == number && n.reason == reason && n.detail == detail.left(200))
            return;
    m_notes.append({number, reason, detail.left(200), false});
}

void BankBuilder::notePictures(int number, const BankText &text)
{
    for (const QString &name : text.missingPictures)
        note(number, BankNote::PictureMissing, name);
}

Questions BankBuilder::start(int number, const BankText &text, qint64 type, const QString &explanation)
{
    Questions q;
    // Ids count the questions kept so far, so they run 1, 2, 3 even when bank numbers have gaps.
    // The bank number goes only into notes.
    q.iD = m_questions.size() + 1;
    q.questionType = type;
    q.ask = clean(text.plain);
    q.askHtml = clean(text.markup);
    q.explanation = clean(explanation);
    notePictures(number, text);
    return q;
}

void BankBuilder::addChoice(int number, const BankText &text, const QList<Option> &options, bool multiple,
                            const QString &explanation)
{
    if (options.isEmpty() || text.isEmpty()) {
        skip(number, BankNote::Incomplete);
        return;
    }
    if (std::none_of(options.begin(), options.end(), [](const Option &o) { return o.correct; })) {
        skip(number, BankNote::NoCorrectAnswer);
        return;
    }
    Questions q = start(number, text, multiple ? MultipleChoice : SingleChoice, explanation);
    QList<ChoicesItems> items;
    QStringList correct;
    // Only the first 26 options get the letters A to Z; any further options are dropped.
    for (qsizetype i = 0; i < options.size() && i < 26; ++i) {
        ChoicesItems c;
        c.choiceLabel = QString(QChar(char16_t(u'A' + i)));
        c.showLabel = c.choiceLabel;
        c.choiceText = clean(options[i].text);
        c.isCorrect = options[i].correct;
        if (c.isCorrect)
            correct.append(c.choiceLabel);
        items.append(std::move(c));
    }
    q.choicesItems = std::move(items);
    // The answer lists the correct letters separated by spaces, for example "A C".
    q.answerContent = correct.join(u' ');
    q.answerContentHtml = q.answerContent;
    m_questions.append(std::move(q));
}

void BankBuilder::addDragDrop(int number, const BankText &text, const QString &background, const QList<Label> &labels,
                              const QList<Target> &targetsIn, const QString &explanation)
{
    if (background.isEmpty()) {
        skip(number, BankNote::PictureMissing);
        return;
    }
    // Every target must name a label; a label used by several targets is offered once for each.
    QList<Label> used;
    QList<Target> targets;
    // Targets whose label index is out of range are dropped. Each kept target gets its own copy of
    // its label and is re-indexed to it. For example, labels [X, Y] with targets pointing at 1, 0,
    // 1 give used [Y, X, Y] and targets 0, 1, 2. Labels that no target names are not offered.
    for (Target t : targetsIn) {
        if (t.label < 0 || t.label >= labels.size())
            continue;
        used.append(labels[t.label]);
        t.label = int(used.size() - 1);
        targets.append(t);
    }
    if (targets.isEmpty()) {
        // No labels means the question is incomplete; labels without any valid target mean nothing
        // marks an answer.
        skip(number, labels.isEmpty() ? BankNote::Incomplete : BankNote::NoCorrectAnswer);
        return;
    }
    // Labels are pictures on the test screen: text is drawn into one.
    QStringList labelPictures;
    QList<QSize> sizes;
    for (const Label &l : used) {
        // A stored picture is preferred. If there is none, or it yields no name, the text is drawn
        // as a label, and empty text is drawn as "?".
        QString picture = l.picture.isEmpty() ? QString() : m_pictures.pictureLabel(l.picture);
        if (picture.isEmpty())
            picture = m_pictures.textLabel(l.text.isEmpty() ? QStringLiteral("?") : l.text);
        if (picture.isEmpty()) {
            skip(number, BankNote::PictureMissing, l.text);
            return;
        }
        labelPictures.append(picture);
        sizes.append(m_pictures.size(jpg(picture)));
    }
    QList<QRect> homes;
    // homes is read as one rectangle per label, in the same order as sizes, giving each label's
    // starting place on the composed board.
    const BankPictures::Composed board = m_pictures.composeWithBand(background, sizes, homes);
    if (board.name.isEmpty()) {
        skip(number, BankNote::PictureMissing, background);
        return;
    }

    Questions q = start(number, text, DragAndDrop, explanation);
    // The question text shows the composed board, not the bare background.
    q.askHtml = BankMarkup::withPicture(q.askHtml, board.name);
    ImagesItems image;
    image.category = 2;
    image.pictureName = board.name;
    image.width = board.size.width();
    image.height = board.size.height();
    // The presenter reads every other entry of both lists, from the first.
    QList<Coordinate> selected;
    for (qsizetype i = 0; i < used.size(); ++i) {
        Coordinate c = rectangle(clean(used[i].text), homes[i], board.size);
        c.imgFileName = labelPictures[i];
        // Each home is pushed twice, so list positions 0, 2, 4 line up with labels 0, 1, 2.
        selected << c << c;
    }
    QList<Coordinate> placed;
    QStringList answers;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        QRect r = targets[i].rect;
        // A target without a size takes its label's size and is then clipped to the board. For
        // example, an 80x30 label with a target at (790,0) on an 800-wide board becomes
        // (790,0,80,30) and is clipped to width 10. A target wholly outside the board falls back
        // to the label's size at the origin.
        if (r.width() <= 0 || r.height() <= 0)
            r.setSize(sizes[targets[i].label]);
        r = r.intersected(QRect(QPoint(0, 0), board.size));
        if (r.isEmpty())
            r = QRect(QPoint(0, 0), sizes[targets[i].label]);
        Coordinate c = rectangle(clean(used[targets[i].label].text), r, board.size);
        Coordinate twin = c;
        // The twin is copied before the id is set, so only the first entry of each pair carries
        // t1, t2 and so on.
        c.id = QStringLiteral("t%1").arg(i + 1);
        placed << c << twin;
        answers.append(c.label);
    }
    image.selectedCoordinates = selected;
    image.placedCoordinates = placed;
    q.imagesItems = QList<ImagesItems> {image};
    // The answer names the labels in target order, joined by ", " for plain text and by <br/> for
    // markup.
    q.answerContent = answers.join(QStringLiteral(", "));
    q.answerContentHtml = answers.join(QStringLiteral("<br/>"));
    m_questions.append(std::move(q));
}

void BankBuilder::addHotArea(int number, const BankText &text, const QString &background, QList<Area> areas,
                             const QString &explanation)
{
    if (background.isEmpty()) {
        skip(number, BankNote::PictureMissing);
        return;
    }
    if (areas.isEmpty()) {
        skip(number, BankNote::Incomplete);
        return;
    }
    if (std::none_of(areas.begin(), areas.end(), [](const Area &a) { return a.correct; })) {
        skip(number, BankNote::NoCorrectAnswer);
        return;
    }
    const QSize size = m_pictures.size(background);
    // Areas are told apart by their top edge when judged: no two may share one.
    QList<int> tops;
    bool moved = false;
    for (Area &a : areas) {
        // An area wholly outside the picture becomes the 1x1 square at the origin.
        a.rect = a.rect.intersected(QRect(QPoint(0, 0), size));
        if (a.rect.isEmpty())
            a.rect = QRect(0, 0, 1, 1);
        // A top edge already taken moves the area down one pixel, or up one when the next row
        // would reach the bottom. For example, tops 10, 10 and 10 become 10, 11 and 12.
        while (tops.contains(a.rect.y())) {
            a.rect.translate(0, a.rect.y() + 1 < size.height() ? 1 : -1);
            moved = true;
        }
        tops.append(a.rect.y());
    }
    if (moved)
        note(number, BankNote::ShapeApproximated, QStringLiteral("top edge"));

    Questions q = start(number, text, HotArea, explanation);
    q.askHtml = BankMarkup::withPicture(q.askHtml, background);
    ImagesItems image;
    image.category = 2;
    image.pictureName = background;
    image.width = size.width();
    image.height = size.height();
    QList<Coordinate> selected;
    QList<Coordinate> placed;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        // Areas are labelled 1, 2, 3 in order. Every area is selectable, and placed holds only the
        // correct ones.
        const Coordinate c = rectangle(QString::number(i + 1), areas[i].rect, size);
        selected << c;
        if (areas[i].correct)
            placed << c;
    }
    image.selectedCoordinates = selected;
    image.placedCoordinates = placed;
    q.imagesItems = QList<ImagesItems> {image};
    m_questions.append(std::move(q));
}

BankConversion BankBuilder::finish(const QString &format, const QString &title, const QString &uniqueCode)
{
    BankConversion out;
    out.format = format;
    Exam &exam = out.exam;
    // The title is whitespace-simplified and cut to 200 characters, and the code takes its first
    // 60.
    exam.examTitle = clean(title.simplified().left(200));
    // The lists and the report name an exam by its code: a bank's is its title.
    exam.examCode = exam.examTitle.left(60);
    exam.examVersion = QStringLiteral("1");
    exam.uniqueCode = uniqueCode;
    exam.createTime = Clock::now().toText().left(19);
    exam.examStatus = true;
    // Only the pictures the exam shows are kept: a drag-and-drop background lives on in its
    // board, a skipped question's pictures go with it.
    QSet<QString> used;
    for (const Questions &q : std::as_const(m_questions)) {
        // Only markup that carries the [HTTPPATH] marker is scanned for image lines.
        if (q.askHtml.contains(u"[HTTPPATH]"))
            for (const QString &line : QuestionMarkup::lines(q.askHtml))
                if (QuestionMarkup::isImageLine(line))
                    used.insert(QuestionMarkup::imageFileName(line));
        for (const ImagesItems &image : q.imagesItems.value_or(QList<ImagesItems>())) {
            used.insert(image.pictureName);
            // Label pictures enter the used set under their .jpg file names, since pictures are
            // matched by fileName.
            for (const Coordinate &c : image.selectedCoordinates.value_or(QList<Coordinate>()))
                if (!c.imgFileName.isEmpty())
                    used.insert(jpg(c.imgFileName));
        }
    }
    for (BankPicture &p : m_pictures.take())
        if (used.contains(p.fileName))
            out.pictures.append(std::move(p));
    // The names a picture server serves as "<name>.jpg"; the others travel with the bank only.
    QStringList names;
    for (const BankPicture &p : std::as_const(out.pictures))
        if (p.isJpeg())
            names.append(p.name);
    exam.examImgs = names;
    out.converted = int(m_questions.size());
    out.skipped = m_skipped;
    exam.questions = std::move(m_questions);
    // The stable sort by bank number keeps the notes of one question in the order they were
    // recorded.
    std::stable_sort(m_notes.begin(), m_notes.end(),
                     [](const BankNote &a, const BankNote &b) { return a.number < b.number; });
    out.notes = std::move(m_notes);
    return out;
}
