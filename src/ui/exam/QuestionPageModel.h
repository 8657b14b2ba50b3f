#pragma once

#include "session/ExamRun.h"
#include "ui/exam/ChoiceListModel.h"
#include "ui/exam/QuestionBinding.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// @brief One page of the pager: what a question shows and which presenters draw it.
///
/// Made by the page (`QuestionPageModel { run: ...; position: index }`, run and position set
/// once, in any order). `kind` picks the presenters: Single and Multiple (option lists with
/// the answer box), DragDrop and HotArea (the interactive picture), Text (question markup
/// only). The lines of question markup are MarkupLines' maps; the text is laid out in steps
/// (`questionCut`, `answerCut` say what is left; `showMore...` adds a step).
class QuestionPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExamRun *run READ run WRITE setRun NOTIFY boundChanged)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY boundChanged)
    Q_PROPERTY(int type READ type NOTIFY boundChanged)
    Q_PROPERTY(Kind kind READ kind NOTIFY boundChanged)
    Q_PROPERTY(bool hasOptions READ hasOptions NOTIFY boundChanged)
    Q_PROPERTY(QVariantList questionLines READ questionLines NOTIFY linesChanged)
    Q_PROPERTY(QVariantList answerLines READ answerLines NOTIFY linesChanged)
    Q_PROPERTY(QString questionCut READ questionCut NOTIFY linesChanged)
    Q_PROPERTY(QString answerCut READ answerCut NOTIFY linesChanged)
    Q_PROPERTY(ChoiceListModel *choices READ choices NOTIFY boundChanged)
    Q_PROPERTY(QString correctAnswer READ correctAnswer NOTIFY boundChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY boundChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(bool marked READ marked NOTIFY changed)
    Q_PROPERTY(bool answersShown READ answersShown NOTIFY changed)
    Q_PROPERTY(QString yourAnswer READ yourAnswer NOTIFY changed)

public:
    /// @brief The kind of question, as the page picks its presenters by it.
    enum Kind { Text, Single, Multiple, DragDrop, HotArea };
    Q_ENUM(Kind)

    explicit QuestionPageModel(QObject *parent = nullptr);
    QuestionPageModel(ExamRun *run, int position, QObject *parent = nullptr);

    ExamRun *run() const { return m_question.run(); }
    void setRun(ExamRun *run) { m_question.setRun(run); }
    int position() const { return m_question.position(); }
    void setPosition(int position) { m_question.setPosition(position); }

    int type() const;
    Kind kind() const;
    /// @brief Whether the question has option lists and the answer box (Single, Multiple).
    bool hasOptions() const { return kind() == Single || kind() == Multiple; }
    QString headerText() const;
    bool marked() const;
    bool answersShown() const;
    QVariantList questionLines() const;
    QVariantList answerLines() const;
    /// @brief What the page leaves out of the question's text, or empty.
    QString questionCut() const { return m_questionCut; }
    /// @brief What the page leaves out of the answer's text, or empty.
    QString answerCut() const { return m_answerCut; }
    /// @brief Lays out one more step of the question's text.
    Q_INVOKABLE void showMoreQuestion();
    /// @brief Lays out one more step of the answer's text.
    Q_INVOKABLE void showMoreAnswer();
    ChoiceListModel *choices() const { return m_choices; }
    QString yourAnswer() const;
    QString correctAnswer() const;
    QString explanation() const;

Q_SIGNALS:
    void boundChanged();
    void linesChanged();
    /// @brief What the user can change on the page (answer, mark, answers shown) changed.
    void changed();

private:
    void bind();
    void layOut();

    QuestionBinding m_question{[this] { bind(); }};
    ChoiceListModel *m_choices = nullptr;
    int m_questionSteps = 1;
    int m_answerSteps = 1;
    QVariantList m_questionLines;
    QVariantList m_answerMarkup;
    QString m_questionCut;
    QString m_answerCut;
};
