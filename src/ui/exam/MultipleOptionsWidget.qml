pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The options of a multiple-choice question: any number of them can be chosen; a tap adds or removes one.
ColumnLayout {
    id: widget
    objectName: "multipleOptions"

    required property QuestionPageModel pageModel

    spacing: 8

    Repeater {
        model: widget.pageModel.choices
        delegate: MultipleOptionRow {
            required property int index
            required property string choiceText
            objectName: "option" + label
            Layout.fillWidth: true
            optionText: choiceText
            onClicked: widget.pageModel.choices.choose(index)
        }
    }
}
