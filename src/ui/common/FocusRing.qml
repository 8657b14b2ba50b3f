import QtQuick
import Velmora

// The ring around a control that has the keyboard focus: put it inside the control
// (or its background) and bind `shown` to the control's visualFocus.
Rectangle {
    objectName: "focusRing"
    property bool shown: false
    property color ringColor: UlkColors.focusRing

    anchors.fill: parent
    anchors.margins: 1
    radius: 4
    color: "transparent"
    border.width: 2
    border.color: ringColor
    visible: shown
}
