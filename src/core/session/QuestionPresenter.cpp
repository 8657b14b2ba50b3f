/*
 * Prepares one question page for the view. QuestionPresenter binds once to a run and a position,
 * turns the question's and answer's markup into line maps, and creates a ChoiceListModel for
 * choice questions. Markup is split at <br/> into text lines and image lines, held to character,
 * line and picture-pixel limits that grow by one step each time the view asks for more. The
 * question's pictures are charged to the page's pixel budget before the answer's, so both parts
 * are laid out together. Selection, colour and answer text come from ChoiceRules and the run.
 */
#include "session/QuestionPresenter.h"
#include "exam/PictureSize.h"
#include "exam/QuestionMarkup.h"
#include "exam/SafeName.h"
#include "session/ChoiceRules.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "text/S.h"

#include <QFileInfo>
#include <QLocale>
#include <QUrl>
#include <QVariantMap>


namespace {

QString colorName(quint32 argb)
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0'));
}

// A line map with image set to false, carrying only its text.
QVariantMap textLine(const QString &text)
{
    return {{QStringLiteral("image"), false}, {QStringLiteral("text"), text}};
}

} // namespace

// ---- ChoiceListModel

ChoiceListModel::ChoiceListModel(ExamRun *run, int position, QObject *parent)
    : QAbstractListModel(parent), m_run(run), m_position(position)
{
    // Only changes to this page's question refresh the rows.
    connect(run, &ExamRun::questionChanged, this, [this](int changed) {
        if (changed == m_position)
            refresh();
    });
    connect(run, &ExamRun::answersShownChanged, this, &ChoiceListModel::refresh);
}

int ChoiceListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_run)
        return 0;
    const Questions *q = m_run->question(m_position);
    // Zero rows without a run, a question, a choice type or options, so any row that data accepts
    // has all of them.
    return q && ChoiceRules::isChoice(*q) && q->choicesItems ? int(q->choicesItems->size()) : 0;
}

QVariant ChoiceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Questions &q = *m_run->question(m_position);
    const ChoicesItems &c = q.choicesItems->at(index.row());
    switch (role) {
    case LabelRole:
        return c.showLabel;
    case TextRole:
        return c.choiceText.left(QuestionMarkup::kTextStep); // an option is no place for a book
    case SelectedRole:
        return ChoiceRules::isSelected(q, index.row());
    case ColorRole:
        // The colour depends on whether answers are shown, which is why refresh re-sends it when
        // that changes.
        return colorName(ChoiceRules::optionColor(q, index.row(), m_run->answersShown()));
    case CorrectRole:
        return c.isCorrect;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChoiceListModel::roleNames() const
{
    return {{LabelRole, "label"}, {TextRole, "choiceText"}, {SelectedRole, "selected"}, {ColorRole, "rowColor"},
            {CorrectRole, "correct"}};
}

void ChoiceListModel::choose(int row)
{
    if (m_run)
        m_run->choose(m_position, row);
}

void ChoiceListModel::refresh()
{
    // Only selection and colour change after a choice; labels and texts stay as they are.
    const int n = rowCount();
    if (n > 0)
        Q_EMIT dataChanged(index(0), index(n - 1), {SelectedRole, ColorRole});
}

// ---- QuestionPresenter

QuestionPresenter::QuestionPresenter(QObject *parent) : QObject(parent) {}

// Setting the run and then the position binds as soon as both are valid.
QuestionPresenter::QuestionPresenter(ExamRun *run, int position, QObject *parent) : QObject(parent)
{
    setRun(run);
    setPosition(position);
}

void QuestionPresenter::setRun(ExamRun *run)
{
    if (m_bound || !run)
        return; // a page shows one question of one run for its whole life
    m_run = run;
    bind();
}

void QuestionPresenter::setPosition(int position)
{
    if (m_bound || position < 0)
        return;
    m_position = position;
    bind();
}

void QuestionPresenter::bind()
{
    if (!m_run || m_position < 0)
        return;
    m_bound = true;
    // Stored selections meet the live options when the page is first built.
    m_run->restoreSelections(m_position);
    layOut();
    // Only choice questions get a choice model. It is made after restoreSelections, so its first
    // rows read the restored selections.
    if (const Questions *q = question(); q && ChoiceRules::isChoice(*q))
        m_choices = new ChoiceListModel(m_run, m_position, this);
    connect(m_run, &ExamRun::questionChanged, this, [this](int changed) {
        if (changed == m_position)
            Q_EMIT this->changed();
    });
    connect(m_run, &ExamRun::answersShownChanged, this, &QuestionPresenter::changed);
    // The header shows the run's count, so a count change also repaints.
    connect(m_run, &ExamRun::countChanged, this, &QuestionPresenter::changed);
    Q_EMIT boundChanged();
    Q_EMIT linesChanged();
    Q_EMIT changed();
}

const Questions *QuestionPresenter::question() const
{
    return m_run ? m_run->question(m_position) : nullptr;
}

int QuestionPresenter::type() const
{
    const Questions *q = question();
    return q ? int(q->questionType.value_or(-1)) : -1;
}

QString QuestionPresenter::kind() const
{
    switch (type()) {
    case SingleChoice:
        return QStringLiteral("single");
    case MultipleChoice:
        return QStringLiteral("multiple");
    case DragAndDrop:
        return QStringLiteral("dragdrop");
    case HotArea:
        return QStringLiteral("hotarea");
    default:
        return QStringLiteral("text");
    }
}

QString QuestionPresenter::headerText() const
{
    if (!m_run)
        return QString();
    // Positions are shown from 1: position 0 of 20 reads as 1 of 20.
    return S::question_current_of_all(QString::number(m_position + 1), QString::number(m_run->count()));
}

bool QuestionPresenter::marked() const
{
    const Questions *q = question();
    return q && q->marked;
}

bool QuestionPresenter::answersShown() const
{
    return m_run && m_run->answersShown();
}

QSize QuestionPresenter::decodeSize(const QString &path)
{
    return PictureSize::decodeSize(path);
}

QString QuestionPresenter::cutText(qsizetype hiddenChars)
{
    // Empty when nothing was hidden, so an empty cut text means there is nothing more to show.
    return hiddenChars > 0 ? S::markup_text_cut(QLocale().toString(hiddenChars)) : QString();
}

QuestionPresenter::MarkupPage QuestionPresenter::plainText(const QString &text, int steps)
{
    // Room grows by kTextStep per step, with at least one step, so steps 0 and 1 give the same
    // room. If the text is 5 chars longer than room, the first room chars are shown and 5 are
    // hidden. A high surrogate at the cut moves it back one char, hiding 6.
    qsizetype room = QuestionMarkup::kTextStep * qMax(1, steps);
    if (text.size() <= room)
        return {{textLine(text)}, 0};
    if (text.at(room - 1).isHighSurrogate())
        --room;
    return {{textLine(text.left(room))}, text.size() - room};
}

QuestionPresenter::MarkupPage QuestionPresenter::markupLines(const QString &markup, const QString &imageFolder)
{
    // Uses a fresh budget that no other call shares.
    qint64 pixels = QuestionMarkup::kPagePixels;
    return markupLines(markup, imageFolder, 1, pixels);
}

QuestionPresenter::MarkupPage QuestionPresenter::markupLines(const QString &markup, const QString &imageFolder, int steps,
                                                             qint64 &pixels)
{
    using namespace QuestionMarkup;
    static const QString separator = QStringLiteral("<br/>");
    const qsizetype maxChars = kTextStep * qMax(1, steps);
    const qsizetype maxLines = kLineStep * qMax(1, steps);
    MarkupPage page;
    qsizetype chars = 0;
    qsizetype at = 0; // where the next line starts in the markup
    // The loop also runs when at equals the size, so empty markup gives one empty text line and a
    // trailing <br/> gives a trailing empty line.
    while (at <= markup.size()) {
        // The limits are checked before each line, and everything from at onward counts as hidden.
        if (page.lines.size() >= maxLines || chars >= maxChars) {
            page.hiddenChars = markup.size() - at;
            break;
        }
        qsizetype end = markup.indexOf(separator, at);
        if (end < 0)
            end = markup.size();
        const QString line = markup.mid(at, end - at);
        if (!isImageLine(line)) {
            // room is positive here, because the loop stops once chars reaches maxChars.
            qsizetype room = maxChars - chars;
            if (line.size() > room) {
                // Cut where the step ends, never inside a surrogate pair.
                if (line.at(room - 1).isHighSurrogate())
                    --room;
                page.lines.append(textLine(line.left(room)));
                page.hiddenChars = markup.size() - (at + room);
                break;
            }
            chars += line.size();
            page.lines.append(textLine(line));
        } else {
            const QString name = imageFileName(line);
            // An image line charges the shown part of its name against the character limit.
            chars += qMin(name.size(), kNameShown);
            QVariantMap image{{QStringLiteral("image"), true}, {QStringLiteral("text"), name.left(kNameShown)},
                              {QStringLiteral("source"), QString()}, {QStringLiteral("missing"), false},
                              {QStringLiteral("cut"), false}};
            // Pictures come only from the exam's own folder: a name that would leave it draws nothing.
            if (SafeName::isSafe(name) && !imageFolder.isEmpty()) {
                const QString path = imageFolder + QLatin1Char('/') + name;
                const bool missing = !QFileInfo(path).isFile();
                const QSize decode = missing ? QSize() : decodeSize(path);
                const qint64 cost = qint64(decode.width()) * decode.height();
                image.insert(QStringLiteral("missing"), missing);
                // A picture larger than the remaining budget is cut and gets a note. A present
                // picture that fits spends its pixels and carries its decode size. A missing one
                // keeps its address and costs nothing. An unsafe name or no folder leaves the
                // source empty.
                if (!missing && cost > pixels) {
                    image.insert(QStringLiteral("cut"), true);
                    image.insert(QStringLiteral("note"), S::markup_picture_cut(name.left(kNameShown)));
                } else if (!missing) {
                    pixels -= cost;
                    image.insert(QStringLiteral("source"), QUrl::fromLocalFile(path).toString());
                    image.insert(QStringLiteral("decodeWidth"), decode.width());
                    image.insert(QStringLiteral("decodeHeight"), decode.height());
                } else {
                    image.insert(QStringLiteral("source"), QUrl::fromLocalFile(path).toString());
                }
            }
            page.lines.append(image);
        }
        // Moves past the separator; after the last line this passes the end and ends the loop.
        at = end + separator.size();
    }
    return page;
}

void QuestionPresenter::layOut()
{
    const Questions *q = question();
    if (!q)
        return;
    const QString folder = m_run->initExam().imagePath;
    // One budget for the page's pictures: the question's first, then the answer's.
    qint64 pixels = QuestionMarkup::kPagePixels;
    const MarkupPage ask = q->askHtml.isEmpty() ? plainText(q->ask, m_questionSteps) // a question without markup
                                                : markupLines(q->askHtml, folder, m_questionSteps, pixels);
    m_questionLines = ask.lines;
    m_questionCut = cutText(ask.hiddenChars);
    MarkupPage answer;
    // Tested with isNull, not isEmpty, so an empty but present answer still goes through
    // markupLines and yields one empty line.
    if (!q->answerContentHtml.isNull())
        answer = markupLines(q->answerContentHtml, folder, m_answerSteps, pixels);
    m_answerMarkup = answer.lines;
    m_answerCut = cutText(answer.hiddenChars);
}

// Lays out both parts again, because more question text can spend pixels that the answer's
// pictures used before.
void QuestionPresenter::showMoreQuestion()
{
    if (m_questionCut.isEmpty())
        return;
    ++m_questionSteps;
    layOut();
    Q_EMIT linesChanged();
}

void QuestionPresenter::showMoreAnswer()
{
    if (m_answerCut.isEmpty())
        return;
    ++m_answerSteps;
    layOut();
    Q_EMIT linesChanged();
}

QVariantList QuestionPresenter::questionLines() const
{
    return m_questionLines;
}

QVariantList QuestionPresenter::answerLines() const
{
    const Questions *q = question();
    if (!q)
        return {};
    // The answer heading comes first, then the answer markup, then the explanation cut to one text
    // step.
    QVariantList lines{textLine(S::answer())};
    lines += m_answerMarkup;
    if (!q->explanation.isEmpty())
        lines.append(textLine(q->explanation.left(QuestionMarkup::kTextStep)));
    return lines;
}

QString QuestionPresenter::yourAnswer() const
{
    const Questions *q = question();
    return q ? ChoiceRules::yourAnswer(*q) : QString();
}

QString QuestionPresenter::correctAnswer() const
{
    const Questions *q = question();
    return q ? ChoiceRules::correctAnswer(*q) : QString();
}

// Cut to one text step, as in answerLines.
QString QuestionPresenter::explanation() const
{
    const Questions *q = question();
    return q ? q->explanation.left(QuestionMarkup::kTextStep) : QString();
}
