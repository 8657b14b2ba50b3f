#pragma once

#include "exam/Exam.h"
#include "session/ExamRun.h"

#include <QPointer>

/// @brief The question a page's model shows: one position of one run, set once from QML in
/// either order. The model binds itself when both are there, and never again.
class QuestionBinding
{
public:
    /// @brief Sets the run; true when this completes the binding.
    bool setRun(ExamRun *run)
    {
        if (m_bound || !run)
            return false; // a page shows one question of one run for its whole life
        m_run = run;
        return complete();
    }
    /// @brief Sets the position; true when this completes the binding.
    bool setPosition(int position)
    {
        if (m_bound || position < 0)
            return false;
        m_position = position;
        return complete();
    }

    ExamRun *run() const { return m_run; }
    int position() const { return m_position; }
    bool bound() const { return m_bound; }
    /// @brief The question, or null (not bound yet, or outside the attempt).
    const Questions *question() const { return m_run ? m_run->question(m_position) : nullptr; }
    /// @brief The question to change, or null.
    Questions *editQuestion() const { return m_run ? m_run->editQuestion(m_position) : nullptr; }

private:
    bool complete()
    {
        m_bound = m_run && m_position >= 0;
        return m_bound;
    }

    QPointer<ExamRun> m_run;
    int m_position = -1;
    bool m_bound = false;
};
