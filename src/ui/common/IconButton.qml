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
    property color iconColor: "#616161"
    property color ringColor: "#1B5E20"

    Accessible.name: label
    ToolTip.visible: hovered && label.length > 0
    ToolTip.text: label
    ToolTip.delay: 500
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Icon {
        name: button.iconName
        size: button.iconSize
        color: button.enabled ? button.iconColor : "#BDBDBD"
    }

    FocusRing {
        shown: button.visualFocus
        ringColor: button.ringColor
    }
}
