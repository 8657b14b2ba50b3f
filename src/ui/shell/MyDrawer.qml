pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The application menu: the user at the top, six entries below. Opening an entry
// pushes its screen on top; the menu closes, since a popup would otherwise stay
// above the new screen.
Drawer {
    id: drawer
    objectName: "myDrawer"
    width: Math.min(parent ? parent.width * 0.8 : 300, 320)
    height: parent ? parent.height : 0

    onAboutToShow: menuState.refresh()

    MyDrawerState {
        id: menuState
        objectName: "myDrawerState"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            color: "#9E9E9E"
            Column {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 10
                Rectangle {
                    width: 64
                    height: 64
                    radius: 32
                    color: "#E0E0E0"
                    Icon {
                        anchors.centerIn: parent
                        name: "person"
                        size: 40
                    }
                }
                Label {
                    objectName: "drawerUser"
                    text: menuState.headerText
                    color: "white"
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }
            }
        }

        Repeater {
            model: menuState.entries
            delegate: ItemDelegate {
                id: entry
                required property var modelData
                objectName: modelData.objectName
                Layout.fillWidth: true
                text: qsTrId(modelData.key)
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                contentItem: RowLayout {
                    spacing: 24
                    Icon {
                        name: entry.modelData.icon
                        Layout.preferredWidth: 24
                    }
                    Label {
                        text: entry.text
                        font.pixelSize: 15
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                }
                onClicked: {
                    drawer.close()
                    menuState.openEntry(entry.modelData.screen)
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
