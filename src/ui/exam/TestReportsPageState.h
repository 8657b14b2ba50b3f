#pragma once

#include "ui/exam/ResultListModel.h"
#include "ui/shell/BasePage.h"

#include <QUrl>

/// @brief The score report of a finished attempt (just saved, or opened from a history list):
/// result, score, correct answers, mode, date and time; the results question by question; home,
/// "Exam Details" (a review), "Retake Exam", the retakes of a part and "Save as PDF".
class TestReportsPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool passed READ passed NOTIFY reportChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY reportChanged)
    /// What the picture says, for those who do not see it: "Passed" or "Failed".
    Q_PROPERTY(QString resultText READ resultText NOTIFY reportChanged)
    Q_PROPERTY(double progress READ progress NOTIFY reportChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY reportChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY reportChanged)
    Q_PROPERTY(QString correctText READ correctText NOTIFY reportChanged)
    Q_PROPERTY(QString modeText READ modeText NOTIFY reportChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY reportChanged)
    Q_PROPERTY(QString takesText READ takesText NOTIFY reportChanged)
    /// "Time ran out" for an attempt submitted at the end of its limit; empty otherwise.
    Q_PROPERTY(QString note READ note NOTIFY reportChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The attempt's questions with their outcomes, filtered by the report's chips.
    Q_PROPERTY(ResultListModel *results READ results CONSTANT)
    /// The retakes of a part: each a map of `kind` (a Part), `label` and `count`; only those
    /// with questions to take.
    Q_PROPERTY(QVariantList parts READ parts NOTIFY reportChanged)
    /// Where "Save as PDF" offers to save, and the name it offers.
    Q_PROPERTY(QUrl pdfFolder READ pdfFolder CONSTANT)
    Q_PROPERTY(QString pdfName READ pdfName NOTIFY reportChanged)
    Q_PROPERTY(QUrl pdfFile READ pdfFile NOTIFY reportChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    /// @brief The parts of an attempt that can be taken again.
    enum Part { RetakeWrong, RetakeWrongAndUnanswered, RetakeMarked };
    Q_ENUM(Part)

    /// @brief Builds the report from the attempt's record as saved (its whole time included);
    /// the attempt now shows a review from its first question.
    explicit TestReportsPageState(QObject *parent = nullptr);
    ~TestReportsPageState() override;

    bool passed() const;
    QString picture() const;
    QString resultText() const;
    double progress() const;
    QString heading() const;
    QString scoreText() const;
    QString correctText() const;
    QString modeText() const;
    QString dateText() const;
    QString takesText() const;
    QString note() const;
    bool busy() const { return m_busy; }
    ResultListModel *results() const { return m_results; }
    QVariantList parts() const;
    QUrl pdfFolder() const;
    /// @brief Makes the documents folder when it is not there yet, so that the save dialog
    /// opens in it rather than wherever the program was started.
    Q_INVOKABLE void preparePdfFolder() const;
    QString pdfName() const;
    /// @brief The name offered, in the folder offered.
    QUrl pdfFile() const;
    bool saving() const { return m_saving; }

    /// @brief How many questions a part holds.
    int countOf(Part part) const;

    /// @brief The home icon.
    Q_INVOKABLE void home() { returnHome(); }
    /// @brief The back arrow of a report opened from a list: back to the list.
    Q_INVOKABLE void back() { popPage(); }
    /// @brief "Exam Details": the test screen over the report, as a review.
    Q_INVOKABLE void details();
    /// @brief A row of the results list: the review, at that row's question.
    Q_INVOKABLE void openQuestion(int row);
    /// @brief "Retake Exam": the ready screen for a new attempt on the attempt's exam, if the
    /// library still holds it.
    Q_INVOKABLE void retake();
    /// @brief "Retake wrong" ...: a new attempt of just that part's questions, fresh from the
    /// library's exam, in its order or shuffled; the test screen takes the report's place.
    Q_INVOKABLE void retakePart(int part, bool shuffled);
    /// @brief "Save as PDF" to the file chosen: the report with its results and, when the exam
    /// has finished attempts, the chart of their scores; rendered and written off the UI thread.
    Q_INVOKABLE void savePdf(const QUrl &file);

Q_SIGNALS:
    void reportChanged();
    void busyChanged();
    void savingChanged();
    /// @brief Something the user must be told (the exam to retake is gone, the library refused,
    /// the PDF could not be written).
    void message(const QString &text);
    /// @brief The PDF is written (the path, as the toast named it).
    void pdfSaved(const QString &path);

private:
    void setBusy(bool busy);
    struct Report;
    std::unique_ptr<Report> d;
    ResultListModel *m_results;
    bool m_busy = false;
    bool m_saving = false;
};
