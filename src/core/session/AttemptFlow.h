#pragma once

#include "app/Result.h"
#include "exam/Exam.h"
#include "session/ScoreReport.h"
#include "store/ExamHistory.h"
#include "store/ExamList.h"

#include <QFuture>
#include <QSet>

class InitExam;

/// @brief The life of an attempt in one place: an exam chosen, an attempt begun on it, a
/// stored attempt opened to resume or review, a retake, the report shown.
///
/// It works on the attempt in progress (the process's InitExam; tests give their own) in the
/// order InitExam expects, so that screens and lists ask it instead of changing it themselves. The
/// test screen's moves and saves stay with ExamRun.
class AttemptFlow
{
public:
    explicit AttemptFlow(InitExam &attempt) : m_attempt(attempt) {}
    /// @brief The flow over the process's attempt in progress (Global::initExam()).
    static AttemptFlow app();

    /// @brief Failure codes (the store's failures keep SQLite's codes, which are never negative).
    static constexpr int ExamGone = -10;          ///< the exam is no longer in the library
    static constexpr int AttemptUnreadable = -11; ///< a stored attempt's setting or exam cannot be read
    static constexpr int Superseded = -12;        ///< another attempt was opened meanwhile
    static constexpr int NothingToTake = -13;     ///< none of the questions asked for is in the exam

    /// @brief Back to idle (every new home screen): nothing chosen, no answers shown throughout.
    void reset();

    /// @brief "Quick start": a library row is chosen for a new attempt; the ready screen comes next.
    void choose(const ExamList &row);
    /// @brief Whether an exam is chosen and its text can be reached (what the ready screen needs).
    bool hasChosenExam() const;
    /// @brief The chosen exam, decoded off the UI thread.
    QFuture<Result<Exam>> chosenExam() const;

    /// @brief What the ready screen asks of a new attempt.
    struct Plan
    {
        qint64 first = 1;          ///< first question, from 1
        qint64 last = 0;           ///< last question, included; 0 for the exam's last
        bool random = false;       ///< questions and their options shuffled
        bool answersShown = false; ///< answers shown throughout the attempt
        qint64 timeLimitSec = 0;   ///< the time limit, 0 for none
        bool afterEach = false;    ///< each answer shown once the candidate moves on from it or asks
    };
    /// @brief "Start": the plan's range cut out of `exam` (the chosen exam), shuffled in random
    /// mode, and the attempt started on it. False, with nothing started, for an exam without questions.
    bool begin(Exam exam, const Plan &plan);

    /// @brief A retake or a practice attempt: some questions of an exam, named by their keys.
    struct Subset
    {
        ExamHistory::AttemptKind kind = ExamHistory::AttemptKind::Ordinary;
        QString origin;            ///< the `exam_test_uniquecode` of the attempt it comes from, if any
        QSet<QString> keys;        ///< the questions (QuestionKey::of)
        bool random = false;       ///< shuffled, else in the exam's order
        bool answersShown = false; ///< answers shown throughout the attempt
        bool afterEach = false;    ///< each answer shown once the candidate moves on from it or asks
    };
    /// @brief The keys of an attempt's questions that a filter keeps (the wrong ones, say).
    static QSet<QString> keysOf(const QList<Questions> &attempt, const QList<int> &outcomesKept, bool markedOnly);
    /// @brief "Retake wrong", "Practise due questions" ...: the library row of the exam (by its
    /// unique code) chosen, and an attempt begun of just the questions asked for, fresh from
    /// the exam, recorded with its kind and origin. Fails with ExamGone, NothingToTake, the
    /// exam's read failure, or the store's code.
    QFuture<Status> beginSubset(const QString &uniqueCode, const Subset &subset);

    /// @brief Opens a stored attempt, to resume it (paused) or review it (finished): its setting
    /// read, its exam fetched and decoded off the UI thread. Succeeds once InitExam holds it; fails
    /// with AttemptUnreadable, Superseded when another attempt was opened before it was read, or
    /// the store's code.
    QFuture<Status> open(const ExamHistory &stored);

    /// @brief "Retake Exam": the library row of the attempt's exam, found by its unique
    /// code, chosen for a new attempt. Fails with ExamGone when the library no longer holds it,
    /// or with the store's code.
    QFuture<Status> retake();

    /// @brief The report of the attempt just saved, built once by the report screen; the attempt
    /// is then a review from its first question.
    ScoreReport showReport();
    /// @brief "Exam Details": the reported attempt reviewed from its first question (or from the
    /// question at a position, a row of the results list).
    void review(qint64 position = 0);

private:
    InitExam &m_attempt;
};
