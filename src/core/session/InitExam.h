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

    /// @brief Encodes `exam` off the UI thread, for the next save; the future gives the container
    /// text. It reuses the buffer of the text the record held before, which spares a save of a big
    /// exam from faulting in tens of megabytes afresh.
    QFuture<Result<QString>> encodeAttempt();
    /// @brief The one writer of the record's `full_exam`: the text a save has just encoded. The
    /// text it replaces lends its buffer to the next encoding.
    void keepAttemptText(const QString &text);

    /// @brief The attempt code: lowercase MD5 hex of uniqueCode, "-" and the start time in milliseconds.
    static QString attemptCode(const QString &uniqueCode, qint64 examTestDatetime);

private:
    QString m_spareText; ///< a former record text whose buffer the next encoding may reuse
};
