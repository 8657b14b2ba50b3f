import QtQuick
import QtQuick.Controls
import Velmora

// The place of a picture that is not there, or was left out: a box with the broken-picture
// icon and a text (the picture's name, or why it was left out).
Rectangle {
    id: box

    property string text

    color: UlkColors.placeholderBackground
    border.color: UlkColors.placeholderBorder
    Row {
        anchors.centerIn: parent
        spacing: 8
        ExamIcon { role: "brokenImage"; color: UlkColors.placeholderIcon }
        Label {
            text: box.text
            textFormat: Text.PlainText
            color: UlkColors.placeholderText
            elide: Text.ElideMiddle
            width: Math.min(implicitWidth, box.width - 60)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
