#pragma once

#include "ui/shell/BasePage.h"


/// @brief The score report of the attempt just saved: result, score, correct answers, mode,
/// date and time; home, "Exam Details" (a review) and "Retake Exam".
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

public:
    /// @brief Builds the report from the run's record as just saved (its whole time included);
    /// the run now shows a review from its first question.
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

    /// @brief The home icon.
    Q_INVOKABLE void home() { returnHome(); }
    /// @brief "Exam Details": the test screen over the report, as a review.
    Q_INVOKABLE void details();
    /// @brief "Retake Exam": the ready screen for a new attempt on the attempt's exam, if the
    /// library still holds it.
    Q_INVOKABLE void retake();

Q_SIGNALS:
    void reportChanged();
    void busyChanged();
    /// @brief Something the user must be told (the exam to retake is gone, the library refused).
    void message(const QString &text);

private:
    struct Report;
    std::unique_ptr<Report> d;
    bool m_busy = false;
};
