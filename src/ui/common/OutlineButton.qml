import QtQuick
import QtQuick.Controls

// A full-width text button with a 1-pixel border.
Button {
    id: button
    property color borderColor: "#9E9E9E"
    flat: true
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    background: Rectangle {
        implicitHeight: 44
        radius: 2
        color: button.down ? "#EEEEEE" : (button.visualFocus || button.activeFocus ? "#F1F8E9" : "transparent")
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? "#1B5E20" : button.borderColor
    }
}
