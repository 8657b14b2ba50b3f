import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// What an option row shows: its mark, its label in large bold type and its text.
RowLayout {
    id: face

    property bool multiple: false
    property bool selected: false
    property string label
    property string optionText

    spacing: 12
    ExamIcon {
        Layout.alignment: Qt.AlignTop
        role: face.multiple ? (face.selected ? "checkOn" : "checkOff") : (face.selected ? "radioOn" : "radioOff")
        color: face.selected ? UlkColors.primaryColor : UlkColors.textSecondary
    }
    Label {
        Layout.alignment: Qt.AlignTop
        text: face.label
        textFormat: Text.PlainText
        font.pixelSize: Math.round(20 * TextScale.factor)
        font.bold: true
    }
    Label {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        text: face.optionText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(16 * TextScale.factor)
    }
}
