#pragma once

#include "exam/Exam.h"
#include "session/ExamRun.h"
#include "ui/exam/QuestionBinding.h"

#include <QAbstractListModel>
#include <QSize>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// @brief What the drag-and-drop and hot-area presenters share: the question they are
/// bound to, its markup around the interactive picture, and the picture's geometry.
///
/// The picture is scaled to the width the question is drawn in (`availableWidth`, set
/// by the view and again on every resize) by PictureSize::scaleFactor. The rows (labels and
/// targets, or areas) are made by the subclass in `rebuild`; their colours come from the
/// palette (UlkColors) and follow it.
class PictureQuestionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the picture questions' models")
    Q_PROPERTY(ExamRun *run READ run WRITE setRun NOTIFY boundChanged)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY boundChanged)
    Q_PROPERTY(bool answerable READ answerable NOTIFY boundChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)
    Q_PROPERTY(QVariantList linesBefore READ linesBefore NOTIFY boundChanged)
    Q_PROPERTY(QVariantList linesAfter READ linesAfter NOTIFY boundChanged)
    Q_PROPERTY(QString pictureSource READ pictureSource NOTIFY boundChanged)
    Q_PROPERTY(bool pictureMissing READ pictureMissing NOTIFY boundChanged)
    Q_PROPERTY(QString pictureName READ pictureName NOTIFY boundChanged)
    Q_PROPERTY(QSize pictureDecodeSize READ pictureDecodeSize NOTIFY boundChanged)
    Q_PROPERTY(QString textCut READ textCut NOTIFY boundChanged)
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal factor READ factor NOTIFY geometryChanged)
    Q_PROPERTY(qreal drawnWidth READ drawnWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal drawnHeight READ drawnHeight NOTIFY geometryChanged)
    Q_PROPERTY(bool answersShown READ answersShown NOTIFY answersShownChanged)

public:
    explicit PictureQuestionModel(QObject *parent = nullptr);

    ExamRun *run() const { return m_question.run(); }
    void setRun(ExamRun *run) { m_question.setRun(run); }
    int position() const { return m_question.position(); }
    void setPosition(int position) { m_question.setPosition(position); }

    /// @brief Whether the question has an interactive picture (an image of category 2).
    bool answerable() const { return picture() != nullptr; }
    /// @brief Whether the answer may change: only while the attempt is in progress, never in
    /// the review of a finished one (nothing of it would be saved).
    bool editable() const;
    QVariantList linesBefore() const { return m_before; }
    QVariantList linesAfter() const { return m_after; }
    QString pictureSource() const { return m_source; }
    bool pictureMissing() const { return m_missing; }
    QString pictureName() const;
    /// @brief The size the interactive picture is decoded at (it is drawn scaled anyway).
    QSize pictureDecodeSize() const { return m_decodeSize; }
    /// @brief What the page leaves out of the question's text, or empty.
    QString textCut() const { return m_textCut; }
    /// @brief Lays out one more step of the question's text.
    Q_INVOKABLE void showMore();
    qreal availableWidth() const { return m_available; }
    void setAvailableWidth(qreal width);
    qreal factor() const { return m_factor; }
    qreal drawnWidth() const;
    qreal drawnHeight() const;
    bool answersShown() const;

Q_SIGNALS:
    void boundChanged();
    void editableChanged();
    void geometryChanged();
    void answersShownChanged();

protected:
    const Questions *question() const;
    /// @brief The interactive picture: the last image of category 2, or null.
    const ImagesItems *picture() const;
    /// @brief The same picture, to write the answer into.
    ImagesItems *editPicture();
    /// @brief A file of the exam's image folder as a URL; empty for a name that would leave it.
    QString imageUrl(const QString &fileName) const;
    /// @brief The same, and empty when there is no such file (the view then shows the text).
    QString existingImageUrl(const QString &fileName) const;
    /// @brief The answer in the coordinates changed: the run counts and stores it.
    void noteQuestionChanged();

    /// @brief Makes the rows from the coordinates (on binding).
    virtual void rebuild() = 0;
    /// @brief The factor changed: rows move and resize.
    virtual void rescale() = 0;
    /// @brief Answers were shown or hidden, or the palette changed: rows change colour.
    virtual void recolor() = 0;

private:
    void bind();
    void splitLines();

    QuestionBinding m_question{[this] { bind(); }};
    qreal m_available = 0;
    double m_factor = 1;
    QVariantList m_before;
    QVariantList m_after;
    QString m_source;
    bool m_missing = false;
    QSize m_decodeSize;
    QString m_textCut;
    int m_steps = 1;
};
