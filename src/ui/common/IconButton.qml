import QtQuick
import QtQuick.Controls
import Velmora

// A button showing one icon of the icon set, with its label as accessible name and
// tooltip, and a ring while it has the keyboard focus: IconButton { iconName: "home" }.
ToolButton {
    id: button

    property string iconName
    /// What the button does, for screen readers and the tooltip.
    property string label
    property real iconSize: 24
    property color iconColor: UlkColors.textSecondary
    property color ringColor: UlkColors.focusRing

    Accessible.name: label
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Icon {
        name: button.iconName
        size: button.iconSize
        color: button.enabled ? button.iconColor : UlkColors.iconDisabled
    }

    // A tooltip of its own: the label may be an exam code, which the shared tooltip's
    // text (rich when it looks like markup) would interpret.
    ToolTip {
        id: tip
        visible: button.hovered && button.label.length > 0
        delay: 500
        text: button.label
        background: Rectangle { color: UlkColors.tooltipBackground; radius: 2 }
        contentItem: Text {
            text: tip.text
            textFormat: Text.PlainText
            font: tip.font
            wrapMode: Text.Wrap
            color: UlkColors.tooltipText
        }
    }

    FocusRing {
        shown: button.visualFocus
        ringColor: button.ringColor
    }
}
