/*
 * Shared base of the picture questions' models. QuestionBinding calls bind() once both run and
 * position are set; bind computes the scale factor, splits the markup around the interactive
 * picture, resets the subclass's rows through rebuild, and connects to the run and palette so
 * colours and editability follow them. splitLines spends the page's pixel budget on the
 * interactive picture first and lays the text out with the rest. Later, setAvailableWidth redoes
 * only the factor (rescale) and showMore only the text lines.
 */
#include "ui/exam/PictureQuestionModel.h"

#include "exam/MarkupLayout.h"
#include "exam/PictureSize.h"
#include "exam/QuestionMarkup.h"
#include "exam/SafeName.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/QuestionJudge.h"
#include "ui/common/UlkColors.h"
#include "ui/exam/MarkupLines.h"

#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

PictureQuestionModel::PictureQuestionModel(QObject *parent) : QAbstractListModel(parent) {}

void PictureQuestionModel::bind()
{
    ExamRun *run = m_question.run();
    // The factor is set before the reset, so rows read after endResetModel use it; with no picture
    // the picture width passed is 0.
    m_factor = PictureSize::scaleFactor(m_available, picture() ? picture()->width.value_or(0) : 0);
    splitLines();
    // rebuild runs inside begin/endResetModel so views drop all rows they held.
    beginResetModel();
    rebuild();
    endResetModel();
    // These connections are made once, since QuestionBinding calls bind only once.
    connect(run, &ExamRun::answersShownChanged, this, [this] {
        recolor();
        Q_EMIT answersShownChanged();
        Q_EMIT editableChanged(); // an after-each practice locks a question once its answer shows
    });
    connect(run, &ExamRun::inProgressChanged, this, &PictureQuestionModel::editableChanged);
    connect(UlkColors::instance(), &UlkColors::paletteChanged, this, &PictureQuestionModel::recolor);
    // Every property depends on the binding, so all four signals fire.
    Q_EMIT boundChanged();
    Q_EMIT geometryChanged();
    Q_EMIT answersShownChanged();
    Q_EMIT editableChanged();
}

void PictureQuestionModel::splitLines()
{
    const Questions *q = question();
    // Not bound, or a position outside the attempt: the lines stay as they were.
    if (!q)
        return;
    const QString folder = m_question.run()->initExam().imagePath;
    const ImagesItems *image = picture();
    // The interactive picture comes first out of the page's budget; the markup's pictures share the rest.
    qint64 pixels = QuestionMarkup::kPagePixels;
    // existingImageUrl is empty for an unsafe name or a file that is not there; then nothing is
    // taken from the budget.
    QString ownSource = image ? existingImageUrl(image->pictureName) : QString();
    if (!ownSource.isEmpty()) {
        m_decodeSize = PictureSize::decodeSize(QUrl(ownSource).toLocalFile());
        // A picture decoded at 800×600 leaves the markup's pictures kPagePixels − 480000.
        pixels -= qint64(m_decodeSize.width()) * m_decodeSize.height();
    }
    // m_steps sets how much of the text is laid out; showMore raises it.
    const MarkupLayout::Page page = MarkupLayout::questionText(*q, folder, m_steps, pixels);
    m_textCut = MarkupLines::cutText(page.hiddenChars);
    const QVariantList lines = MarkupLines::lines(page);
    m_before.clear();
    m_after.clear();
    if (!image) {
        m_before = lines; // shown as it stands, with a notice that it cannot be answered
        return;
    }
    // The image line naming the interactive picture becomes the interactive area.
    qsizetype at = -1;
    // The at < 0 condition stops the search at the first matching line.
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i) {
        const QVariantMap line = lines[i].toMap();
        const bool inFolder = !line.value(QStringLiteral("source")).toString().isEmpty()
                              || line.value(QStringLiteral("cut")).toBool();
        // The test is a substring match: with folder "/img" and a line text "a.png", "/img/a.png"
        // contains the picture name "a.png".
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

void PictureQuestionModel::showMore()
{
    // No cut text left, or not yet bound: nothing to add.
    if (m_textCut.isEmpty() || !m_question.bound())
        return;
    ++m_steps;
    splitLines();
    // The lines and textCut notify through boundChanged; the rows are not rebuilt.
    Q_EMIT boundChanged();
}

QString PictureQuestionModel::pictureName() const
{
    const ImagesItems *image = picture();
    return image ? image->pictureName : QString();
}

void PictureQuestionModel::setAvailableWidth(qreal width)
{
    // A near-equal width changes nothing.
    if (qFuzzyCompare(width, m_available))
        return;
    m_available = width;
    const double factor = PictureSize::scaleFactor(width, picture() ? picture()->width.value_or(0) : 0);
    // Rows move only when the factor really changes and the model is bound; geometryChanged still
    // fires so drawnWidth and drawnHeight are read again.
    if (factor != m_factor) {
        m_factor = factor;
        if (m_question.bound())
            rescale();
    }
    Q_EMIT geometryChanged();
}

qreal PictureQuestionModel::drawnWidth() const
{
    const ImagesItems *image = picture();
    return image ? double(image->width.value_or(0)) * m_factor : 0;
}

qreal PictureQuestionModel::drawnHeight() const
{
    const ImagesItems *image = picture();
    return image ? double(image->height.value_or(0)) * m_factor : 0;
}

bool PictureQuestionModel::editable() const
{
    // Editable needs a run, the run's consent for this position, and a picture to write into.
    return m_question.run() && m_question.run()->answerable(m_question.position()) && picture();
}

bool PictureQuestionModel::answersShown() const
{
    return m_question.run() && m_question.run()->answersShown();
}

const Questions *PictureQuestionModel::question() const
{
    return m_question.question();
}

const ImagesItems *PictureQuestionModel::picture() const
{
    const Questions *q = question();
    return q ? QuestionJudge::interactiveImage(*q) : nullptr;
}

ImagesItems *PictureQuestionModel::editPicture()
{
    Questions *q = m_question.editQuestion();
    return q ? QuestionJudge::interactiveImage(*q) : nullptr;
}

QString PictureQuestionModel::imageUrl(const QString &fileName) const
{
    const QString folder = m_question.run() ? m_question.run()->initExam().imagePath : QString();
    // With no image folder or a name SafeName rejects, there is no URL.
    if (folder.isEmpty() || !SafeName::isSafe(fileName))
        return QString();
    return MarkupLines::imageUrl(folder + QLatin1Char('/') + fileName);
}

QString PictureQuestionModel::existingImageUrl(const QString &fileName) const
{
    const QString url = imageUrl(fileName);
    // The URL is turned back into a local path to check that a regular file is there.
    return !url.isEmpty() && QFileInfo(QUrl(url).toLocalFile()).isFile() ? url : QString();
}

void PictureQuestionModel::noteQuestionChanged()
{
    // Without a run there is nothing to tell.
    if (ExamRun *run = m_question.run())
        run->noteQuestionChanged(m_question.position());
}
