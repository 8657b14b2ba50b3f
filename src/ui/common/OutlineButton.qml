import QtQuick
import QtQuick.Controls
import Velmora

// A full-width text button with a 1-pixel border.
Button {
    id: button
    property color borderColor: UlkColors.outline
    flat: true
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    background: Rectangle {
        implicitHeight: Math.round(44 * TextScale.boxFactor)
        radius: 2
        color: button.down ? UlkColors.pressedBackground : (button.visualFocus || button.activeFocus ? UlkColors.focusBackground : "transparent")
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? UlkColors.focusRing : button.borderColor
    }
}
