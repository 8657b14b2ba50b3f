pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The application menu: the user at the top, six entries below. Opening an entry
// pushes its screen on top; the menu closes, since a popup would otherwise stay
// above the new screen. By keyboard: the first entry has the focus when it opens,
// arrows or Tab move, Return or Space choose, Escape closes.
Drawer {
    id: drawer
    objectName: "myDrawer"
    width: Math.min(parent ? parent.width * 0.8 : 300, 320)
    height: parent ? parent.height : 0

    focus: true
    onAboutToShow: menuState.refresh()
    onOpened: entries.itemAt(0).forceActiveFocus(Qt.TabFocusReason)

    /// Moves the keyboard from entry `index` by `step`, round the ends.
    function moveFocus(index, step) {
        entries.itemAt((index + step + entries.count) % entries.count).forceActiveFocus(Qt.TabFocusReason)
    }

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
            color: UlkColors.drawerHeader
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
                    color: UlkColors.avatarBackground
                    Icon {
                        anchors.centerIn: parent
                        name: "person"
                        size: 40
                    }
                }
                Label {
                    objectName: "drawerUser"
                    text: menuState.headerText
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }
            }
        }

        Repeater {
            id: entries
            model: menuState.entries
            delegate: ItemDelegate {
                id: entry
                required property var modelData
                required property int index
                objectName: modelData.objectName
                Layout.fillWidth: true
                text: qsTrId(modelData.key)
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Keys.onUpPressed: drawer.moveFocus(index, -1)
                Keys.onDownPressed: drawer.moveFocus(index, 1)
                Keys.onTabPressed: drawer.moveFocus(index, 1)
                Keys.onBacktabPressed: drawer.moveFocus(index, -1)
                FocusRing { shown: entry.visualFocus }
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
