#pragma once

#include "session/DraggableWidgetState.h"
#include "session/ExamRun.h"
#include "session/HotAreaWidgetState.h"
#include "session/QuestionListModel.h"
#include "session/QuestionPresenter.h"

#include <QtQml/qqml.h>

// The exam run's core types, as the exam screens' QML sees them.

struct ExamRunForeign
{
    Q_GADGET
    QML_FOREIGN(ExamRun)
    QML_NAMED_ELEMENT(ExamRun)
    QML_UNCREATABLE("the test screen's state owns the run")
};

struct QuestionListModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuestionListModel)
    QML_NAMED_ELEMENT(QuestionListModel)
    QML_UNCREATABLE("the run owns its question list")
};

struct QuestionFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(QuestionFilterModel)
    QML_NAMED_ELEMENT(QuestionFilterModel)
    QML_UNCREATABLE("the test screen's state owns the navigator's list")
};

struct ChoiceListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChoiceListModel)
    QML_NAMED_ELEMENT(ChoiceListModel)
    QML_UNCREATABLE("a page's presenter makes its option list")
};

/// A page of the pager makes its own: QuestionPresenter { run: ...; position: index }.
struct QuestionPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(QuestionPresenter)
    QML_NAMED_ELEMENT(QuestionPresenter)
};

/// The picture presenters make their own: DraggableWidgetState { run: ...; position: ... }.
struct PictureQuestionStateForeign
{
    Q_GADGET
    QML_FOREIGN(PictureQuestionState)
    QML_NAMED_ELEMENT(PictureQuestionState)
    QML_UNCREATABLE("the base of the picture presenters' states")
};

struct DraggableWidgetStateForeign
{
    Q_GADGET
    QML_FOREIGN(DraggableWidgetState)
    QML_NAMED_ELEMENT(DraggableWidgetState)
};

struct HotAreaWidgetStateForeign
{
    Q_GADGET
    QML_FOREIGN(HotAreaWidgetState)
    QML_NAMED_ELEMENT(HotAreaWidgetState)
};
