import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora

// The title bar of a screen: a centred title, an optional icon button at each end.
ToolBar {
    id: bar

    property string title
    /// Icon name of the button at the start ("" for none), its object name and accessible name.
    property string leftIcon
    property string leftName
    property string leftLabel
    property string rightIcon
    property string rightName
    property string rightLabel

    signal leftClicked()
    signal rightClicked()

    Material.foreground: UlkColors.onPrimary
    implicitHeight: Math.round(48 * TextScale.boxFactor)

    IconButton {
        objectName: bar.leftName
        visible: bar.leftIcon.length > 0
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        iconName: bar.leftIcon
        iconColor: UlkColors.onPrimary
        ringColor: UlkColors.onPrimary
        label: bar.leftLabel
        onClicked: bar.leftClicked()
    }

    Label {
        objectName: "titleBarTitle"
        anchors.centerIn: parent
        width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        textFormat: Text.PlainText
        font.pixelSize: Math.round(20 * TextScale.factor)
        color: UlkColors.onPrimary
    }

    IconButton {
        objectName: bar.rightName
        visible: bar.rightIcon.length > 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: bar.rightIcon
        iconColor: UlkColors.onPrimary
        ringColor: UlkColors.onPrimary
        label: bar.rightLabel
        onClicked: bar.rightClicked()
    }
}
