import QtQuick
import QtQuick.Controls
import Velmora

// The green main action of a form: 50 high, corner radius 4, white text.
Button {
    id: button
    flat: true
    font.capitalization: Font.MixedCase
    font.pixelSize: Math.round(16 * TextScale.factor)
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    contentItem: Label {
        text: button.text
        font: button.font
        color: UlkColors.onSwatch
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: Math.round(50 * TextScale.boxFactor)
        radius: 4
        color: button.down ? Qt.darker(UlkColors.primarySwatch, 1.2)
                           : (button.activeFocus ? Qt.darker(UlkColors.primarySwatch, 1.1) : UlkColors.primarySwatch)
        // On green a tint alone hardly shows the keyboard: a dark edge does.
        border.width: button.visualFocus ? 3 : 0
        border.color: UlkColors.focusRing
    }
}
