#pragma once

#include "exam/Exam.h"
#include "ui/shell/BasePage.h"

/// @brief The ready screen: what the exam is, and the choices of the new attempt (answers shown,
/// range, random order); "Start" prepares the attempt and opens the test screen.
class TestReadyPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loaded)
    Q_PROPERTY(QString examCode READ examCode NOTIFY loaded)
    Q_PROPERTY(QString examTitle READ examTitle NOTIFY loaded)
    Q_PROPERTY(QString versionText READ versionText NOTIFY loaded)
    Q_PROPERTY(QString questionsText READ questionsText NOTIFY loaded)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY loaded)
    Q_PROPERTY(int rangeStart READ rangeStart NOTIFY rangeChanged)
    Q_PROPERTY(int rangeEnd READ rangeEnd NOTIFY rangeChanged)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY rangeChanged)
    Q_PROPERTY(bool isRandom READ isRandom WRITE setRandom NOTIFY randomChanged)
    Q_PROPERTY(bool showAnswer READ showAnswer WRITE setShowAnswer NOTIFY showAnswerChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY loaded)
    /// The optional time limit: off at first; switched on, the minutes start at the suggestion.
    Q_PROPERTY(bool timeLimitOn READ timeLimitOn WRITE setTimeLimitOn NOTIFY timeLimitChanged)
    Q_PROPERTY(int timeLimitMinutes READ timeLimitMinutes WRITE setTimeLimitMinutes NOTIFY timeLimitChanged)
    Q_PROPERTY(int suggestedMinutes READ suggestedMinutes NOTIFY rangeChanged)
    Q_PROPERTY(QString suggestionText READ suggestionText NOTIFY rangeChanged)
    Q_PROPERTY(int maxMinutes READ maxMinutes CONSTANT)

public:
    /// @brief Clears "Show Answer", then decodes the chosen exam (or goes home when none was chosen).
    explicit TestReadyPageState(QObject *parent = nullptr);

    QString title() const;
    bool loading() const { return m_loading; }
    QString examCode() const { return m_exam.examCode; }
    QString examTitle() const { return m_exam.examTitle; }
    QString versionText() const;
    QString questionsText() const;
    int questionCount() const { return int(m_exam.questionCount()); }
    int rangeStart() const { return m_rangeStart; }
    int rangeEnd() const { return m_rangeEnd; }
    QString rangeText() const { return m_rangeText; }
    bool isRandom() const { return m_isRandom; }
    void setRandom(bool random);
    bool showAnswer() const;
    void setShowAnswer(bool show);
    bool canStart() const { return !m_loading && questionCount() > 0; }
    bool timeLimitOn() const { return m_timeLimitOn; }
    void setTimeLimitOn(bool on);
    int timeLimitMinutes() const;
    /// @brief The minutes typed; from then on a change of range leaves them as they are.
    void setTimeLimitMinutes(int minutes);
    /// @brief A minute and a half a question of the range, rounded up to whole minutes.
    int suggestedMinutes() const;
    QString suggestionText() const;
    static int maxMinutes();
    /// @brief Minutes a question, as the suggestion counts them.
    static constexpr double kMinutesPerQuestion = 1.5;

    /// @brief The range dialog's "Accept": both values rounded to whole questions.
    Q_INVOKABLE void setRange(double first, double second);
    /// @brief "Start": cuts and shuffles the questions, starts the attempt, opens the test screen.
    Q_INVOKABLE void start();
    /// @brief After the message about an exam that cannot be read.
    Q_INVOKABLE void leave() { returnHome(); }

Q_SIGNALS:
    void loaded();
    void rangeChanged();
    void randomChanged();
    void showAnswerChanged();
    void timeLimitChanged();
    /// @brief The exam cannot be read: the view shows the message, then calls leave.
    void failed(const QString &message);

private:
    void readExam();

    Exam m_exam;
    bool m_loading = true;
    bool m_isRandom = false;
    int m_rangeStart = 1;
    int m_rangeEnd = 0;
    QString m_rangeText;
    bool m_timeLimitOn = false;
    int m_minutes = 0; ///< typed by the user; 0 while the suggestion stands
};
