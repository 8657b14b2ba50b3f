#pragma once

#include "exam/Exam.h"

#include <QString>

/// @brief The key of a question within its exam, the same in every attempt: the learning
/// records of an exam are kept by it.
///
/// A question with an "ID" is "id:" and that number. A question without one is "text:" and
/// the SHA-1 (hexadecimal) of its type, its "Ask" text and its options' texts sorted, which
/// neither a subset of the exam nor the shuffling of questions or options changes; editing
/// those texts makes it another question. Two questions of one exam with the same ID (or,
/// without one, the same texts) share one record.
class QuestionKey
{
public:
    static QString of(const Questions &question);
};
