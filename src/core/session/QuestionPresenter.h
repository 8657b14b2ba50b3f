#pragma once

#include "session/ExamRun.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVariantList>

/// @brief The option rows of one choice question: label, text, selection and colour.
class ChoiceListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        TextRole,
        SelectedRole,
        ColorRole, ///< "#aarrggbb"
        CorrectRole,
    };
    Q_ENUM(Role)

    ChoiceListModel(ExamRun *run, int position, QObject *parent = nullptr);

    int count() const { return rowCount(); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// @brief A tap on a row.
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void countChanged();

private:
    void refresh();

    QPointer<ExamRun> m_run;
    int m_position;
};

/// @brief One page of the pager: what a question shows and how it is presented.
///
/// Made by the page (run and position set once, in any order). `kind` picks the
/// presenter: "single" and "multiple" (option lists with the answer box), "dragdrop"
/// and "hotarea" (the interactive picture), "text" (question markup only).
/// Lines of question markup are maps {image, text, source, missing, cut, decodeWidth,
/// decodeHeight}: a picture line's source is a file URL inside the exam's image folder,
/// empty (drawn as nothing) for a name that would leave it, `missing` when no such file is
/// there, and `cut` when the page's pictures already take all the pixels a page decodes.
/// A picture is decoded at most at decodeWidth × decodeHeight. The text is laid out in steps
/// (`questionCut`, `answerCut` say what is left; `showMore...` adds a step).
class QuestionPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ExamRun *run READ run WRITE setRun NOTIFY boundChanged)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY boundChanged)
    Q_PROPERTY(int type READ type NOTIFY boundChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY boundChanged)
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
    explicit QuestionPresenter(QObject *parent = nullptr);
    QuestionPresenter(ExamRun *run, int position, QObject *parent = nullptr);

    ExamRun *run() const { return m_run; }
    void setRun(ExamRun *run);
    int position() const { return m_position; }
    void setPosition(int position);

    int type() const;
    QString kind() const;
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

    /// @brief What a page lays out of one markup text.
    struct MarkupPage
    {
        QVariantList lines;
        qsizetype hiddenChars = 0; ///< characters of the markup after the last one laid out
    };
    /// @brief The lines of a markup text as drawn from an image folder: `steps` steps of
    /// text, pictures while `pixels` (the page's budget, spent here) lasts.
    static MarkupPage markupLines(const QString &markup, const QString &imageFolder, int steps, qint64 &pixels);
    /// @brief A text without markup as one line: `steps` steps of it.
    static MarkupPage plainText(const QString &text, int steps);
    /// @brief The same with a page's whole budget, one step.
    static MarkupPage markupLines(const QString &markup, const QString &imageFolder);
    /// @brief The size to decode a picture file at: its own, scaled down to the limits of
    /// QuestionMarkup; the largest size the limits allow when its header cannot be read.
    static QSize decodeSize(const QString &path);
    /// @brief The notice for characters left out.
    static QString cutText(qsizetype hiddenChars);

Q_SIGNALS:
    void boundChanged();
    void linesChanged();
    /// @brief What the user can change on the page (answer, mark, answers shown) changed.
    void changed();

private:
    void bind();
    void layOut();
    const Questions *question() const;

    QPointer<ExamRun> m_run;
    int m_position = -1;
    bool m_bound = false;
    ChoiceListModel *m_choices = nullptr;
    int m_questionSteps = 1;
    int m_answerSteps = 1;
    QVariantList m_questionLines;
    QVariantList m_answerMarkup;
    QString m_questionCut;
    QString m_answerCut;
};
