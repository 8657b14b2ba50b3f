#pragma once

#include "exam/Exam.h"
#include "session/ExamRun.h"

#include <QPointer>

#include <functional>

/// @brief The question a page's model shows: one position of one run, set once from QML in
/// either order. When both are there, `bound` is called (the model binds itself), and never again.
class QuestionBinding
{
public:
    explicit QuestionBinding(std::function<void()> bound) : m_onBound(std::move(bound)) {}

    void setRun(ExamRun *run)
    {
        if (m_bound || !run)
            return; // a page shows one question of one run for its whole life
        m_run = run;
        complete();
    }
    void setPosition(int position)
    {
        if (m_bound || position < 0)
            return;
        m_position = position;
        complete();
    }

    ExamRun *run() const { return m_run; }
    int position() const { return m_position; }
    bool bound() const { return m_bound; }
    /// @brief The question, or null (not bound yet, or outside the attempt).
    const Questions *question() const { return m_run ? m_run->question(m_position) : nullptr; }
    /// @brief The question to change, or null.
    Questions *editQuestion() const { return m_run ? m_run->editQuestion(m_position) : nullptr; }

private:
    void complete()
    {
        m_bound = m_run && m_position >= 0;
        if (m_bound)
            m_onBound();
    }

    std::function<void()> m_onBound;
    QPointer<ExamRun> m_run;
    int m_position = -1;
    bool m_bound = false;
};
