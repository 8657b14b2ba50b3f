import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The title bar of a screen: a centred title, an optional icon button at each end.
ToolBar {
    id: bar

    property string title
    /// Glyph of the button at the start ("" for none), its object name and accessible name.
    property string leftIcon
    property string leftName
    property string leftLabel
    property string rightIcon
    property string rightName
    property string rightLabel

    signal leftClicked()
    signal rightClicked()

    Material.foreground: "white"

    ToolButton {
        objectName: bar.leftName
        visible: bar.leftIcon.length > 0
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.leftIcon
        font.pixelSize: 22
        Accessible.name: bar.leftLabel
        ToolTip.visible: hovered && bar.leftLabel.length > 0
        ToolTip.text: bar.leftLabel
        onClicked: bar.leftClicked()
    }

    Label {
        objectName: "titleBarTitle"
        anchors.centerIn: parent
        width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        font.pixelSize: 20
        color: "white"
    }

    ToolButton {
        objectName: bar.rightName
        visible: bar.rightIcon.length > 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: bar.rightIcon
        font.pixelSize: 22
        Accessible.name: bar.rightLabel
        ToolTip.visible: hovered && bar.rightLabel.length > 0
        ToolTip.text: bar.rightLabel
        onClicked: bar.rightClicked()
    }
}
