#pragma once

#include "exam/Exam.h"

#include <QString>

/// @brief The rules of the option lists of choice questions: what is selected, what a
/// tap does, how a row looks and the texts of the answer box.
///
/// Selections are matched to options by the label shown, so that the copies read
/// back from a stored attempt light up the right rows.
class ChoiceRules
{
public:
    /// @brief How an option row looks: not selected, selected, and while answers are shown,
    /// correct, or selected and wrong.
    enum class OptionState { Plain, Selected, Correct, Wrong };

    /// @brief Whether the question is a single- or multiple-choice question.
    static bool isChoice(const Questions &question);
    /// @brief Whether the option at `index` is selected.
    static bool isSelected(const Questions &question, qsizetype index);
    /// @brief A tap on the option at `index`: single choice selects it (a selected one stays
    /// selected), multiple choice adds or removes it. False when there is no such option.
    static bool choose(Questions &question, qsizetype index);
    /// @brief The option whose shown label is `label` (any case), or -1.
    static qsizetype indexOfLabel(const Questions &question, const QString &label);
    /// @brief Ties the stored selections of a multiple-choice question to its options:
    /// every option named in them replaces its copies there and is ticked.
    static void restoreSelections(Questions &question);

    /// @brief How the option at `index` looks.
    static OptionState optionState(const Questions &question, qsizetype index, bool answersShown);

    /// @brief "Your answer" of the answer box: the chosen labels, in the order chosen.
    static QString yourAnswer(const Questions &question);
    /// @brief "Correct answers" of the answer box; "-" when no option is marked correct.
    static QString correctAnswer(const Questions &question);
};
