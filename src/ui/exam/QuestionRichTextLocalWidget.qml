pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The question as question markup: text lines and pictures, in order; below them what a
// long text leaves out, with "Show more".
ColumnLayout {
    id: widget
    objectName: "questionRichText"

    required property QuestionPageModel pageModel

    spacing: 6

    Repeater {
        model: widget.pageModel.questionLines
        delegate: MarkupLine {
            required property var modelData
            Layout.fillWidth: true
            entry: modelData
        }
    }

    MarkupCut {
        Layout.fillWidth: true
        name: "question"
        notice: widget.pageModel.questionCut
        onShowMore: widget.pageModel.showMoreQuestion()
    }
}
