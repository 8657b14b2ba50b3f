/*
 * Serves the options of the question at one fixed position of an ExamRun to QML. Rows are read
 * live from the run on each call, so nothing is copied or cached. Selection and colour rows are
 * re-announced when the run reports a change to this question, when answers are shown or hidden,
 * and when the palette changes. Taps go back to the run through choose.
 */
#include "ui/exam/ChoiceListModel.h"

#include "exam/QuestionMarkup.h"
#include "session/ChoiceRules.h"
#include "ui/common/UlkColors.h"

namespace {

// Plain, and any state not listed, falls through to the background colour.
QColor optionColor(ChoiceRules::OptionState state)
{
    const UlkColors::Set &palette = UlkColors::instance()->colors();
    switch (state) {
    case ChoiceRules::OptionState::Selected:
        return palette.SelectOptionSelected;
    case ChoiceRules::OptionState::Correct:
        return palette.SelectOptionIsCorrect;
    case ChoiceRules::OptionState::Wrong:
        return palette.SelectOptionIsWrong;
    case ChoiceRules::OptionState::Plain:
        break;
    }
    return palette.SelectOptionBackground;
}

} // namespace

ChoiceListModel::ChoiceListModel(ExamRun *run, int position, QObject *parent)
    : QAbstractListModel(parent), m_run(run), m_position(position)
{
    // questionChanged carries the position that changed, so changes to other questions are
    // ignored.
    connect(run, &ExamRun::questionChanged, this, [this](int changed) {
        if (changed == m_position)
            refresh();
    });
    connect(run, &ExamRun::answersShownChanged, this, &ChoiceListModel::refresh);
    connect(UlkColors::instance(), &UlkColors::paletteChanged, this, &ChoiceListModel::refresh);
}

int ChoiceListModel::rowCount(const QModelIndex &parent) const
{
    // m_run is a QPointer, so a destroyed run gives 0 rows; so do a question that is not a choice
    // and one with no choicesItems.
    if (parent.isValid() || !m_run)
        return 0;
    const Questions *q = m_run->question(m_position);
    return q && ChoiceRules::isChoice(*q) && q->choicesItems ? int(q->choicesItems->size()) : 0;
}

QVariant ChoiceListModel::data(const QModelIndex &index, int role) const
{
    // Checking against rowCount also covers a null run and missing items, which makes the
    // dereferences below valid.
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
        // The state also depends on whether answers are shown, so the same selection shows a
        // different colour in review.
        return UlkColors::argbName(optionColor(ChoiceRules::optionState(q, index.row(), m_run->answersShown())));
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
    // Only selection and colour are re-announced, because label, text and correctness do not
    // change. The n > 0 check avoids the invalid index(-1); with 4 options, rows 0 to 3 are
    // announced.
    const int n = rowCount();
    if (n > 0)
        Q_EMIT dataChanged(index(0), index(n - 1), {SelectedRole, ColorRole});
}
