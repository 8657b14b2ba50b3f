/*
 * Builds what one exam page in QML shows. The QuestionBinding member is given bind as its
 * callback, and bind restores the stored selections, lays out the question and answer markup,
 * makes a choice list for choice questions and forwards the run's signals to changed. Most readers
 * go back to the bound question on each call; only the laid-out lines and cut texts are kept. Each
 * showMore call raises a step count and lays out the whole page again.
 */
#include "ui/exam/QuestionPageModel.h"

#include "exam/MarkupLayout.h"
#include "exam/QuestionMarkup.h"
#include "session/ChoiceRules.h"
#include "session/InitExam.h"
#include "text/S.h"
#include "ui/exam/MarkupLines.h"

QuestionPageModel::QuestionPageModel(QObject *parent) : QObject(parent) {}

// Goes through the same setters QML uses, so the binding decides when bind runs.
QuestionPageModel::QuestionPageModel(ExamRun *run, int position, QObject *parent) : QObject(parent)
{
    setRun(run);
    setPosition(position);
}

void QuestionPageModel::bind()
{
    ExamRun *run = m_question.run();
    const int position = m_question.position();
    // Stored selections meet the live options when the page is first built.
    run->restoreSelections(position);
    // Lays out before the choice list and signals, so the lines and cut texts are ready when QML
    // first reads them.
    layOut();
    // Only choice questions get a list model; for any other kind m_choices stays null.
    if (const Questions *q = m_question.question(); q && ChoiceRules::isChoice(*q))
        m_choices = new ChoiceListModel(run, position, this);
    // questionChanged carries a position, so only a change to this page's question is passed on.
    connect(run, &ExamRun::questionChanged, this, [this](int changed) {
        if (changed == m_question.position())
            Q_EMIT this->changed();
    });
    connect(run, &ExamRun::answersShownChanged, this, &QuestionPageModel::changed);
    connect(run, &ExamRun::countChanged, this, &QuestionPageModel::changed);
    // Emitted last, so every reader sees the finished state.
    Q_EMIT boundChanged();
    Q_EMIT linesChanged();
    Q_EMIT changed();
}

int QuestionPageModel::type() const
{
    const Questions *q = m_question.question();
    // A missing question or a missing type gives -1, which kind maps to Text.
    return q ? int(q->questionType.value_or(-1)) : -1;
}

QuestionPageModel::Kind QuestionPageModel::kind() const
{
    // Any value that is not one of the four interactive types, -1 included, falls to Text.
    switch (type()) {
    case SingleChoice:
        return Single;
    case MultipleChoice:
        return Multiple;
    case DragAndDrop:
        return DragDrop;
    // Qualified because the class's own Kind enumerator of the same name would otherwise be
    // picked.
    case ::HotArea:
        return HotArea;
    default:
        return Text;
    }
}

QString QuestionPageModel::headerText() const
{
    const ExamRun *run = m_question.run();
    if (!run)
        return QString();
    // The position counts from 0 and the header from 1: position 0 of a 40-question run shows 1
    // and 40.
    return S::question_current_of_all(QString::number(m_question.position() + 1), QString::number(run->count()));
}

bool QuestionPageModel::marked() const
{
    const Questions *q = m_question.question();
    return q && q->marked;
}

bool QuestionPageModel::answersShown() const
{
    return m_question.run() && m_question.run()->answersShown();
}

void QuestionPageModel::layOut()
{
    const Questions *q = m_question.question();
    if (!q)
        return;
    const QString folder = m_question.run()->initExam().imagePath;
    // One budget for the page's pictures: the question's first, then the answer's.
    qint64 pixels = QuestionMarkup::kPagePixels;
    const MarkupLayout::Page ask = MarkupLayout::questionText(*q, folder, m_questionSteps, pixels);
    m_questionLines = MarkupLines::lines(ask);
    m_questionCut = MarkupLines::cutText(ask.hiddenChars);
    MarkupLayout::Page answer;
    // With no answer HTML the page stays default-built, so the answer lines and the answer cut
    // come from an empty page.
    if (!q->answerContentHtml.isNull())
        answer = MarkupLayout::markup(q->answerContentHtml, folder, m_answerSteps, pixels);
    m_answerMarkup = MarkupLines::lines(answer);
    m_answerCut = MarkupLines::cutText(answer.hiddenChars);
}

void QuestionPageModel::showMoreQuestion()
{
    // Does nothing once all the question text is shown. Otherwise both parts are laid out again at
    // their current step counts.
    if (m_questionCut.isEmpty())
        return;
    ++m_questionSteps;
    layOut();
    Q_EMIT linesChanged();
}

void QuestionPageModel::showMoreAnswer()
{
    if (m_answerCut.isEmpty())
        return;
    ++m_answerSteps;
    layOut();
    Q_EMIT linesChanged();
}

QVariantList QuestionPageModel::questionLines() const
{
    return m_questionLines;
}

QVariantList QuestionPageModel::answerLines() const
{
    const Questions *q = m_question.question();
    if (!q)
        return {};
    // The answer lines open with a heading line, then the markup, then the explanation cut to
    // kTextStep characters.
    QVariantList lines{MarkupLines::textLine(S::answer())};
    lines += m_answerMarkup;
    if (!q->explanation.isEmpty())
        lines.append(MarkupLines::textLine(q->explanation.left(QuestionMarkup::kTextStep)));
    return lines;
}

QString QuestionPageModel::yourAnswer() const
{
    const Questions *q = m_question.question();
    return q ? ChoiceRules::yourAnswer(*q) : QString();
}

QString QuestionPageModel::correctAnswer() const
{
    const Questions *q = m_question.question();
    return q ? ChoiceRules::correctAnswer(*q) : QString();
}

QString QuestionPageModel::explanation() const
{
    const Questions *q = m_question.question();
    return q ? q->explanation.left(QuestionMarkup::kTextStep) : QString();
}
