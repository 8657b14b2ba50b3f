#pragma once

#include "app/Result.h"
#include "store/ExamProgress.h"
#include "ui/library/ScoreListModel.h"
#include "ui/shell/BasePage.h"

#include <QFuture>
#include <QHash>
#include <QVariantList>

/// @brief The progress screen of one exam: its finished attempts' figures, the scores over time
/// (chart or table), the questions missed most often and how many questions sit in each box.
/// Everything is read off the UI thread from the stored numbers and the learning records.
class ProgressPageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString uniquecode READ uniquecode WRITE setUniquecode NOTIFY uniquecodeChanged)
    Q_PROPERTY(QString examCode READ examCode WRITE setExamCode NOTIFY uniquecodeChanged)
    Q_PROPERTY(QString title READ title NOTIFY uniquecodeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loaded)
    Q_PROPERTY(bool ready READ ready NOTIFY loaded)
    Q_PROPERTY(QString error READ error NOTIFY loaded)
    Q_PROPERTY(int attempts READ attempts NOTIFY loaded)
    /// Each figure as {name, label, value}: attempts, best, last, average, passes, time per question.
    Q_PROPERTY(QVariantList figures READ figures NOTIFY loaded)
    /// The questions missed most often as {key, label, missed}, most missed first.
    Q_PROPERTY(QVariantList mostMissed READ mostMissed NOTIFY loaded)
    /// Box 1 to 5 as {box, label, count, share} (share: of the largest box, 0 to 1).
    Q_PROPERTY(QVariantList boxes READ boxes NOTIFY loaded)
    Q_PROPERTY(ScoreListModel *scores READ scores CONSTANT)
    Q_PROPERTY(bool tableShown READ tableShown WRITE setTableShown NOTIFY tableShownChanged)
    Q_PROPERTY(QString passLineText READ passLineText CONSTANT)
    Q_PROPERTY(double passMark READ passMark CONSTANT)

public:
    explicit ProgressPageState(QObject *parent = nullptr);

    QString uniquecode() const { return m_uniquecode; }
    void setUniquecode(const QString &code);
    QString examCode() const { return m_examCode; }
    void setExamCode(const QString &code);
    QString title() const;
    bool loading() const { return m_loading; }
    bool ready() const { return m_ready; }
    QString error() const { return m_error; }
    int attempts() const { return m_progress.attempts; }
    QVariantList figures() const;
    QVariantList mostMissed() const;
    QVariantList boxes() const;
    ScoreListModel *scores() const { return m_scores; }
    bool tableShown() const { return m_tableShown; }
    void setTableShown(bool shown);
    QString passLineText() const;
    double passMark() const;
    const ExamProgress &progress() const { return m_progress; }

    /// @brief Reads the progress again (it also follows the exam's attempts and records).
    Q_INVOKABLE void reload();
    /// @brief A row of the questions missed most often: a practice attempt of that question.
    Q_INVOKABLE void practiseMissed(int index);

    /// @brief The last read, done once its figures are shown (tests and benches wait on it).
    QFuture<void> lastRead() const { return m_lastRead; }
    /// @brief The last practice asked for.
    QFuture<Status> lastPractice() const { return m_lastPractice; }

    /// @brief The label of a question of the list by its key ("Question 12" for a numbered one)
    /// and the start of its text, when known.
    static QString questionLabel(const QString &key, int place, const QString &text = QString());
    /// @brief The start of a question's text as the list shows it: its first line of text, in
    /// plain words, at most kTextShown characters.
    static QString textStart(const QString &ask);
    static constexpr qsizetype kTextShown = 100;

Q_SIGNALS:
    void uniquecodeChanged();
    void loaded();
    void tableShownChanged();
    /// @brief A practice could not start; the text says why.
    void practiceFailed(const QString &message);

private:
    void reloadSoon();
    /// @brief The texts of the most missed questions, read from the exam off the UI thread; the
    /// list names its rows by them once they are there.
    void readQuestionTexts(quint64 generation);

    QString m_uniquecode;
    QString m_examCode;
    ExamProgress m_progress;
    QHash<QString, QString> m_questionTexts; ///< key to the start of the question's text
    ScoreListModel *m_scores;
    QString m_error;
    bool m_loading = false;
    bool m_ready = false;
    bool m_tableShown = false;
    bool m_reloadQueued = false;
    bool m_starting = false;
    quint64 m_generation = 0;
    QFuture<void> m_lastRead;
    QFuture<Status> m_lastPractice;
};
