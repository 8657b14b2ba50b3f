#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class ExamRun;
class Questions;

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
/// `kind` picks the presenter: "single" and "multiple" (option lists with the answer box),
/// "dragdrop" and "hotarea" (the interactive picture), "text" (question markup only).
/// Lines of question markup are maps {image, text, source, missing}: a picture line's
/// source is a file URL inside the exam's image folder, empty (drawn as nothing) for a
/// name that would leave it, and `missing` when no such file is there.
class QuestionPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int position READ position CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(bool marked READ marked NOTIFY changed)
    Q_PROPERTY(bool answersShown READ answersShown NOTIFY changed)
    Q_PROPERTY(QVariantList questionLines READ questionLines CONSTANT)
    Q_PROPERTY(QVariantList answerLines READ answerLines CONSTANT)
    Q_PROPERTY(ChoiceListModel *choices READ choices CONSTANT)
    Q_PROPERTY(QString yourAnswer READ yourAnswer NOTIFY changed)
    Q_PROPERTY(QString correctAnswer READ correctAnswer CONSTANT)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)

public:
    QuestionPresenter(ExamRun *run, int position, QObject *parent = nullptr);

    int position() const { return m_position; }
    int type() const;
    QString kind() const;
    QString headerText() const;
    bool marked() const;
    bool answersShown() const;
    QVariantList questionLines() const;
    QVariantList answerLines() const;
    ChoiceListModel *choices() const { return m_choices; }
    QString yourAnswer() const;
    QString correctAnswer() const;
    QString explanation() const;

    /// @brief The lines of a markup text as drawn from an image folder.
    static QVariantList markupLines(const QString &markup, const QString &imageFolder);

Q_SIGNALS:
    void changed();

private:
    const Questions *question() const;

    QPointer<ExamRun> m_run;
    int m_position;
    ChoiceListModel *m_choices = nullptr;
};
