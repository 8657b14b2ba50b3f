pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The options of a single-choice question: one of them is chosen; a tap on the chosen one keeps it.
ColumnLayout {
    id: widget
    objectName: "singleOptions"

    required property QuestionPageModel pageModel

    spacing: 8

    Repeater {
        model: widget.pageModel.choices
        delegate: SingleOptionRow {
            required property int index
            required property string choiceText
            objectName: "option" + label
            Layout.fillWidth: true
            optionText: choiceText
            onClicked: widget.pageModel.choices.choose(index)
        }
    }
}
