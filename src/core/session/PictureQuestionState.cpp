/*
 * Holds the state of one drag-and-drop or hot-area question page. It binds once to a run and a
 * position, splits the question's text lines around the interactive picture, and scales that
 * picture to the width the view offers. setRun and setPosition may come in either order: whichever
 * call finds both set calls bind, which lays out the lines, resets the model and starts following
 * the run's answers-shown and in-progress signals. After that, both setters are ignored. The
 * picture's own decoded size is taken from the page's pixel budget before the markup's pictures
 * share what is left.
 */
#include "session/PictureQuestionState.h"

#include "exam/QuestionMarkup.h"
#include "exam/SafeName.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"
#include "session/QuestionPresenter.h"

#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

PictureQuestionState::PictureQuestionState(QObject *parent) : QAbstractListModel(parent) {}

// Returns the factor that fits the picture into the available width without ever enlarging it. For
// example, available 400 with width 800 gives 0.5, and available 1000 gives 1. An unknown width
// (0) or no room also gives 1.
double PictureQuestionState::scaleFactor(double available, qint64 pictureWidth)
{
    if (pictureWidth <= 0 || available <= 0 || available >= double(pictureWidth))
        return 1;
    return available / double(pictureWidth);
}

void PictureQuestionState::setRun(ExamRun *run)
{
    if (m_bound || !run)
        return; // one question of one run for the life of the page
    m_run = run;
    bind();
}

void PictureQuestionState::setPosition(int position)
{
    if (m_bound || position < 0)
        return;
    m_position = position;
    bind();
}

// Runs only once both run and position are known. The factor uses whatever width setAvailableWidth
// stored before binding.
void PictureQuestionState::bind()
{
    if (!m_run || m_position < 0)
        return;
    m_bound = true;
    m_factor = scaleFactor(m_available, picture() ? picture()->width.value_or(0) : 0);
    splitLines();
    beginResetModel();
    rebuild();
    endResetModel();
    // A change to answers shown recolours the rows, then tells the view.
    connect(m_run, &ExamRun::answersShownChanged, this, [this] {
        recolor();
        Q_EMIT answersShownChanged();
    });
    connect(m_run, &ExamRun::inProgressChanged, this, &PictureQuestionState::editableChanged);
    Q_EMIT boundChanged();
    Q_EMIT geometryChanged();
    Q_EMIT answersShownChanged();
    Q_EMIT editableChanged();
}

void PictureQuestionState::splitLines()
{
    const Questions *q = question();
    if (!q)
        return;
    const QString folder = m_run->initExam().imagePath;
    const ImagesItems *image = picture();
    // The interactive picture comes first out of the page's budget; the markup's pictures share the rest.
    qint64 pixels = QuestionMarkup::kPagePixels;
    // Empty when the name fails SafeName, the run has no image folder, or the file is not a
    // regular file; that emptiness is what later marks the picture missing.
    QString ownSource = image ? existingImageUrl(image->pictureName) : QString();
    if (!ownSource.isEmpty()) {
        m_decodeSize = QuestionPresenter::decodeSize(QUrl(ownSource).toLocalFile());
        pixels -= qint64(m_decodeSize.width()) * m_decodeSize.height();
    }
    // Questions without markup are cut as plain text and use no picture budget. m_steps widens the
    // text and line limits by one step on each showMore.
    const QuestionPresenter::MarkupPage page = q->askHtml.isEmpty() ? QuestionPresenter::plainText(q->ask, m_steps)
                                                                   : QuestionPresenter::markupLines(q->askHtml, folder, m_steps, pixels);
    m_textCut = QuestionPresenter::cutText(page.hiddenChars);
    const QVariantList &lines = page.lines;
    m_before.clear();
    m_after.clear();
    if (!image) {
        m_before = lines; // shown as it stands, with a notice that it cannot be answered
        return;
    }
    // The image line naming the interactive picture becomes the interactive area.
    qsizetype at = -1;
    // Only a line whose file was found in the folder (it has a source, or was cut for size) can be
    // the interactive picture. The first such line whose folder path contains the picture name
    // wins, so with lines [text, picture, text] m_before gets the first text and m_after the last.
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i) {
        const QVariantMap line = lines[i].toMap();
        const bool inFolder = !line.value(QStringLiteral("source")).toString().isEmpty()
                              || line.value(QStringLiteral("cut")).toBool();
        if (line.value(QStringLiteral("image")).toBool() && inFolder && !image->pictureName.isEmpty()
            && QString(folder + QLatin1Char('/') + line.value(QStringLiteral("text")).toString()).contains(image->pictureName))
            at = i;
    }
    if (at >= 0) {
        m_before = lines.mid(0, at);
        m_after = lines.mid(at + 1);
    } else {
        // No line names it: the area comes after the text, so the question can still be answered.
        m_before = lines;
    }
    // A picture that is not there keeps its address: the view shows its place and name.
    m_source = image ? imageUrl(image->pictureName) : QString();
    m_missing = ownSource.isEmpty();
}

// Does nothing when nothing was cut or before binding. Each call widens the limits by one step and
// splits the lines again.
void PictureQuestionState::showMore()
{
    if (m_textCut.isEmpty() || !m_bound)
        return;
    ++m_steps;
    splitLines();
    Q_EMIT boundChanged();
}

QString PictureQuestionState::pictureName() const
{
    const ImagesItems *image = picture();
    return image ? image->pictureName : QString();
}

// Skips near-equal widths. The picture is rescaled only when the factor really changes and the
// page is bound, but geometry is re-announced either way.
void PictureQuestionState::setAvailableWidth(qreal width)
{
    if (qFuzzyCompare(width, m_available))
        return;
    m_available = width;
    const double factor = scaleFactor(width, picture() ? picture()->width.value_or(0) : 0);
    if (factor != m_factor) {
        m_factor = factor;
        if (m_bound)
            rescale();
    }
    Q_EMIT geometryChanged();
}

qreal PictureQuestionState::drawnWidth() const
{
    const ImagesItems *image = picture();
    return image ? double(image->width.value_or(0)) * m_factor : 0;
}

qreal PictureQuestionState::drawnHeight() const
{
    const ImagesItems *image = picture();
    return image ? double(image->height.value_or(0)) * m_factor : 0;
}

// True only while the run is in progress and the question has an interactive picture.
bool PictureQuestionState::editable() const
{
    return m_run && m_run->inProgress() && picture();
}

bool PictureQuestionState::answersShown() const
{
    return m_run && m_run->answersShown();
}

const Questions *PictureQuestionState::question() const
{
    return m_run ? m_run->question(m_position) : nullptr;
}

const ImagesItems *PictureQuestionState::picture() const
{
    const Questions *q = question();
    return q ? QuestionJudge::interactiveImage(*q) : nullptr;
}

// Mutable counterpart of picture(), reached through the run's editable question at this position.
ImagesItems *PictureQuestionState::editPicture()
{
    Questions *q = m_run ? m_run->editQuestion(m_position) : nullptr;
    return q ? QuestionJudge::interactiveImage(*q) : nullptr;
}

// Empty when there is no image folder or the name fails SafeName, so only names SafeName accepts
// are joined to the folder.
QString PictureQuestionState::imageUrl(const QString &fileName) const
{
    const QString folder = m_run ? m_run->initExam().imagePath : QString();
    if (folder.isEmpty() || !SafeName::isSafe(fileName))
        return QString();
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + fileName).toString();
}

QString PictureQuestionState::existingImageUrl(const QString &fileName) const
{
    const QString url = imageUrl(fileName);
    return !url.isEmpty() && QFileInfo(QUrl(url).toLocalFile()).isFile() ? url : QString();
}

// Forwards to the run's noteQuestionChanged for this position; without a run it does nothing.
void PictureQuestionState::noteChanged()
{
    if (m_run)
        m_run->noteQuestionChanged(m_position);
}
