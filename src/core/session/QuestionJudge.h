#pragma once

#include "exam/Exam.h"

#include <QList>

/// @brief Whether a question was answered, and whether correctly, for every question type.
///
/// Choice questions and hot areas count only an exact answer: a subset of the
/// correct options, or every area clicked, is not correct.
class QuestionJudge
{
public:
    /// @brief The picture drag-and-drop and hot-area questions work on: the last image of category 2.
    static const ImagesItems *interactiveImage(const Questions &question);
    static ImagesItems *interactiveImage(Questions &question);
    /// @brief Whether a coordinate of `placedCoordinates` can take a drop: a target without
    /// size is not drawn, so it can never be reached and plays no part.
    static bool isReachableTarget(const Coordinate &target);

    /// @brief The positions in `placedCoordinates` of the targets a drag-and-drop question is
    /// judged by, in their order.
    static QList<qsizetype> judgedTargets(const ImagesItems &image);

    /// @brief Whether the question counts as correct; a question that cannot be answered
    /// (an unknown type, or no interactive picture) is never counted incorrect.
    static bool isCorrect(const Questions &question);
    /// @brief Number of questions counted incorrect, unanswered ones included.
    static qint64 incorrectCount(const QList<Questions> &questions);
    /// @brief Whether the user gave any answer to the question.
    static bool isAnswered(const Questions &question);
};
