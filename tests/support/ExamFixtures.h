#pragma once

#include "exam/Exam.h"

#include <QByteArray>

/// @brief Deterministic exams for tests and benchmarks.
namespace ExamFixtures {

/// @brief The JSON text of an exam with `questions` questions of every type and
/// non-ASCII text; 5,000 questions make about 11 MB.
QByteArray generatedExamJson(int questions, const QByteArray &uniqueCode = "GEN-5000");

/// @brief The generated exam with an answer on every question (all four types), roughly
/// half of them right, as an attempt holds it before it is judged.
Exam answeredExam(int questions);

/// @brief A 32-byte test key.
inline QByteArray testKey() { return QByteArrayLiteral("0123456789abcdef0123456789ABCDEF"); }

} // namespace ExamFixtures
