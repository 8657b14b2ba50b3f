#pragma once

#include "exam/Exam.h"
#include "store/ExamHistory.h"
#include "store/ExamList.h"
#include "store/ExamSetting.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <optional>

/// @brief The attempt in progress: the exam asked, its settings, the attempt record and the question on screen.
///
/// One instance for the process (Global::initExam()); the screens of an attempt
/// read and change its fields directly.
class InitExam : public QObject
{
    Q_OBJECT

public:
    explicit InitExam(QObject *parent = nullptr);

    bool isStarted = false;
    bool isReady = false;
    ExamHistory examHistory;
    QString imagePath;
    QString testTitle;
    qint64 currentQuestion = 0;
    ExamSetting examSetting;
    Exam exam;
    ExamList examList;
    bool inProgress = true;

    /// @brief Back to the idle state (answers no longer shown throughout); `examList` stays.
    void init();
    /// @brief Loads a library row (new attempt) and/or a stored attempt (resume or review); the row first.
    void ready(const std::optional<ExamList> &exam_list, const std::optional<ExamHistory> &exam_history);
    /// @brief ready with `exam_list` only.
    void readyWithList(const ExamList &exam_list) { ready(exam_list, std::nullopt); }
    /// @brief ready with `exam_history` only.
    void readyWithHistory(const ExamHistory &exam_history) { ready(std::nullopt, exam_history); }

    /// @brief Begins a new attempt on a prepared exam (its text reaches the record with the first save).
    /// The stored setting's `isShowanswer` records whether answers are shown throughout.
    void start(const Exam &exam, const ExamSetting &setting);
    /// @brief Resumes or reviews the stored attempt loaded by ready; a paused attempt stored with
    /// answers shown throughout shows them so again.
    void continueStart(const Exam &exam, const ExamSetting &setting);
    /// @brief Stamps the attempt record from the exam before a save.
    void setExamhistory(const Exam &exam);
    /// @brief The answers become an attempt of their own: no row yet, and a start (hence a code)
    /// of its own, so the attempt saved elsewhere keeps its row and its identity.
    void becomeNewAttempt();

    /// @brief Encodes `exam` into the record's `full_exam` off the UI thread. The text lands in the
    /// record on this object's thread unless the record was replaced or stamped meanwhile; the
    /// future gives it. The buffer of the text it replaces is reused for the next encoding, which
    /// spares a save of a big exam from faulting in tens of megabytes afresh.
    QFuture<Result<QString>> encodeAttempt();

    /// @brief The attempt code: lowercase MD5 hex of uniqueCode, "-" and the start time in milliseconds.
    static QString attemptCode(const QString &uniqueCode, qint64 examTestDatetime);

private:
    quint64 m_generation = 0; ///< changes whenever the record is replaced or stamped
    QString m_spareText; ///< a former record text whose buffer the next encoding may reuse
};
