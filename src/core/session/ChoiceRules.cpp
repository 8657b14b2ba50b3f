/*
 * Keeps the selection state of single- and multiple-choice questions: a single choice lives in
 * selectedOption, multiple choices in the selectedOptions list, and each option also carries its
 * own isChecked. Selections are found by shown label, not by position, so they still match after
 * being read back from storage. choose changes the state; isSelected, optionState, yourAnswer and
 * correctAnswer only read it, and restoreSelections reconnects stored copies to the options.
 */
#include "session/ChoiceRules.h"

namespace {

// Position of the first selection with exactly this label (case-sensitive), or -1.
qsizetype selectedAt(const Questions &q, const QString &label)
{
    for (qsizetype i = 0; i < q.selectedOptions.size(); ++i)
        if (q.selectedOptions[i].showLabel == label)
            return i;
    return -1;
}

} // namespace

bool ChoiceRules::isChoice(const Questions &q)
{
    const qint64 type = q.questionType.value_or(-1);
    return type == SingleChoice || type == MultipleChoice;
}

bool ChoiceRules::isSelected(const Questions &q, qsizetype index)
{
    if (!q.choicesItems || index < 0 || index >= q.choicesItems->size())
        return false;
    const QString &label = q.choicesItems->at(index).showLabel;
    // Any other type selects nothing, even if it has options.
    if (q.questionType == SingleChoice)
        return q.selectedOption && q.selectedOption->showLabel == label;
    if (q.questionType == MultipleChoice)
        return selectedAt(q, label) >= 0;
    return false;
}

bool ChoiceRules::choose(Questions &q, qsizetype index)
{
    if (!isChoice(q) || !q.choicesItems || index < 0 || index >= q.choicesItems->size())
        return false;
    ChoicesItems &choice = (*q.choicesItems)[index];
    choice.isChecked = !choice.isChecked;
    // For single choice, the tapped option becomes selectedOption whether or not it was already
    // selected.
    if (q.questionType == SingleChoice) {
        q.selectedOption = choice;
        return true;
    }
    // Multiple choice toggles membership by label; isChecked is then set from that membership, not
    // from the toggle above, so the flag and the list agree.
    const qsizetype at = selectedAt(q, choice.showLabel);
    if (at >= 0)
        q.selectedOptions.removeAt(at);
    else
        q.selectedOptions.append(choice);
    choice.isChecked = at < 0;
    return true;
}

qsizetype ChoiceRules::indexOfLabel(const Questions &q, const QString &label)
{
    if (!q.choicesItems || label.isEmpty())
        return -1;
    for (qsizetype i = 0; i < q.choicesItems->size(); ++i)
        if (q.choicesItems->at(i).showLabel.compare(label, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ChoiceRules::restoreSelections(Questions &q)
{
    if (q.questionType != MultipleChoice || !q.choicesItems || q.selectedOptions.isEmpty())
        return;
    for (ChoicesItems &choice : *q.choicesItems) {
        // Every stored copy with this option's label is removed and the option itself appended
        // once and ticked; duplicates collapse to one, and matched selections end up in the
        // options' order, after any that match no option.
        const qsizetype removed = q.selectedOptions.removeIf(
            [&](const ChoicesItems &s) { return s.showLabel == choice.showLabel; });
        if (removed == 0)
            continue;
        choice.isChecked = true;
        q.selectedOptions.append(choice);
    }
}

ChoiceRules::OptionState ChoiceRules::optionState(const Questions &q, qsizetype index, bool answersShown)
{
    if (!q.choicesItems || index < 0 || index >= q.choicesItems->size())
        return OptionState::Plain;
    const bool selected = isSelected(q, index);
    if (answersShown) {
        // With answers shown, a correct option shows as Correct whether or not it was picked; only
        // a selected incorrect one is Wrong.
        if (q.choicesItems->at(index).isCorrect)
            return OptionState::Correct;
        return selected ? OptionState::Wrong : OptionState::Plain;
    }
    return selected ? OptionState::Selected : OptionState::Plain;
}

QString ChoiceRules::yourAnswer(const Questions &q)
{
    if (q.questionType == SingleChoice)
        return q.selectedOption ? q.selectedOption->showLabel : QString();
    QString text;
    for (const ChoicesItems &c : q.selectedOptions)
        text += c.showLabel + QLatin1Char(' ');
    return text;
}

QString ChoiceRules::correctAnswer(const Questions &q)
{
    QString text;
    if (q.choicesItems) {
        for (const ChoicesItems &c : *q.choicesItems) {
            if (!c.isCorrect)
                continue;
            if (q.questionType == SingleChoice)
                return c.showLabel;
            text += c.showLabel + QLatin1Char(' ');
        }
    }
    return text.isEmpty() ? QStringLiteral("-") : text;
}
