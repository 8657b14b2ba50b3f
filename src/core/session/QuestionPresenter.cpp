#include "session/QuestionPresenter.h"
#include "exam/QuestionMarkup.h"
#include "library/SafeName.h"
#include "session/ChoiceRules.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "text/S.h"

#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

namespace {

QString colorName(quint32 argb)
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0'));
}

QVariantMap textLine(const QString &text)
{
    return {{QStringLiteral("image"), false}, {QStringLiteral("text"), text}};
}

} // namespace

// ---- ChoiceListModel

ChoiceListModel::ChoiceListModel(ExamRun *run, int position, QObject *parent)
    : QAbstractListModel(parent), m_run(run), m_position(position)
{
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
        return c.choiceText;
    case SelectedRole:
        return ChoiceRules::isSelected(q, index.row());
    case ColorRole:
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
    const int n = rowCount();
    if (n > 0)
        Q_EMIT dataChanged(index(0), index(n - 1), {SelectedRole, ColorRole});
}

// ---- QuestionPresenter

QuestionPresenter::QuestionPresenter(QObject *parent) : QObject(parent) {}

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
    if (const Questions *q = question(); q && ChoiceRules::isChoice(*q))
        m_choices = new ChoiceListModel(m_run, m_position, this);
    connect(m_run, &ExamRun::questionChanged, this, [this](int changed) {
        if (changed == m_position)
            Q_EMIT this->changed();
    });
    connect(m_run, &ExamRun::answersShownChanged, this, &QuestionPresenter::changed);
    connect(m_run, &ExamRun::countChanged, this, &QuestionPresenter::changed);
    Q_EMIT boundChanged();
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

QVariantList QuestionPresenter::markupLines(const QString &markup, const QString &imageFolder)
{
    QVariantList out;
    for (const QString &line : QuestionMarkup::lines(markup)) {
        if (!QuestionMarkup::isImageLine(line)) {
            out.append(textLine(line));
            continue;
        }
        const QString name = QuestionMarkup::imageFileName(line);
        QVariantMap image{{QStringLiteral("image"), true}, {QStringLiteral("text"), name}};
        // Pictures come only from the exam's own folder: a name that would leave it draws nothing.
        if (SafeName::isSafe(name) && !imageFolder.isEmpty()) {
            const QString path = imageFolder + QLatin1Char('/') + name;
            image.insert(QStringLiteral("source"), QUrl::fromLocalFile(path).toString());
            image.insert(QStringLiteral("missing"), !QFileInfo(path).isFile());
        } else {
            image.insert(QStringLiteral("source"), QString());
            image.insert(QStringLiteral("missing"), false);
        }
        out.append(image);
    }
    return out;
}

QVariantList QuestionPresenter::questionLines() const
{
    const Questions *q = question();
    if (!q)
        return {};
    // A question without markup shows its plain text.
    if (q->askHtml.isEmpty())
        return {textLine(q->ask)};
    return markupLines(q->askHtml, m_run->initExam().imagePath);
}

QVariantList QuestionPresenter::answerLines() const
{
    const Questions *q = question();
    if (!q)
        return {};
    QVariantList lines{textLine(S::answer())};
    if (!q->answerContentHtml.isNull())
        lines += markupLines(q->answerContentHtml, m_run->initExam().imagePath);
    if (!q->explanation.isEmpty())
        lines.append(textLine(q->explanation));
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

QString QuestionPresenter::explanation() const
{
    const Questions *q = question();
    return q ? q->explanation : QString();
}
