import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// One option of a choice question: its mark, its label in large bold type and its text,
// on a rounded background whose colour the rules give. A tap (or Space, or Return through the
// screen) chooses it.
AbstractButton {
    id: row

    property bool multiple: false
    required property string label
    required property string optionText
    required property bool selected
    required property color rowColor

    focusPolicy: Qt.StrongFocus
    checkable: false
    padding: 12
    Accessible.role: multiple ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.name: label + ". " + optionText
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: 8
        color: row.rowColor
        border.width: row.visualFocus ? 2 : 0
        border.color: UlkColors.primaryColor
    }

    contentItem: RowLayout {
        spacing: 12
        ExamIcon {
            Layout.alignment: Qt.AlignTop
            role: row.multiple ? (row.selected ? "checkOn" : "checkOff") : (row.selected ? "radioOn" : "radioOff")
            color: row.selected ? UlkColors.primaryColor : "#616161"
        }
        Label {
            Layout.alignment: Qt.AlignTop
            text: row.label
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: row.optionText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 16
        }
    }
}
