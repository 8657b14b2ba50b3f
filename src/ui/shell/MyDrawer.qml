pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The application menu: the user at the top, six entries and the theme below. Opening an entry
// pushes its screen on top; the menu closes, since a popup would otherwise stay
// above the new screen. By keyboard: the first entry has the focus when it opens,
// arrows or Tab move, Return or Space choose, Escape closes.
Drawer {
    id: drawer
    objectName: "myDrawer"
    width: Math.min(parent ? parent.width * 0.8 : 300, Math.round(320 * TextScale.boxFactor))
    height: parent ? parent.height : 0
    Overlay.modal: Rectangle { color: UlkColors.scrim }

    focus: true
    onAboutToShow: menuState.refresh()
    onOpened: entries.itemAt(0).forceActiveFocus(Qt.TabFocusReason)

    /// Moves the keyboard from entry `index` by `step`, round the ends.
    /// The entries and then the theme's choices are one ring for the keyboard.
    function moveFocus(index, step) {
        const count = entries.count + themes.count
        const next = (index + step + count) % count
        const item = next < entries.count ? entries.itemAt(next) : themes.itemAt(next - entries.count)
        item.forceActiveFocus(Qt.TabFocusReason)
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
                    color: UlkColors.onPrimary
                    font.pixelSize: Math.round(16 * TextScale.factor)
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
                        font.pixelSize: Math.round(15 * TextScale.factor)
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

        Label {
            objectName: "drawerThemeTitle"
            Layout.fillWidth: true
            Layout.topMargin: 8
            leftPadding: 16
            text: qsTrId("theme")
            color: UlkColors.textHint
            font.pixelSize: Math.round(13 * TextScale.factor)
            elide: Text.ElideRight
        }
        Flow {
            Layout.fillWidth: true
            leftPadding: 8
            Repeater {
                id: themes
                model: [{ mode: ThemeChoice.System, key: "theme_system", objectName: "drawerThemeSystem" },
                        { mode: ThemeChoice.Light, key: "theme_light", objectName: "drawerThemeLight" },
                        { mode: ThemeChoice.Dark, key: "theme_dark", objectName: "drawerThemeDark" }]
                delegate: RadioButton {
                    id: themeChoice
                    required property var modelData
                    required property int index
                    objectName: modelData.objectName
                    text: qsTrId(modelData.key)
                    Accessible.name: qsTrId("theme") + ": " + text
                    checkable: false // the choice shows ThemeChoice.mode, never its own toggle
                    checked: ThemeChoice.mode === modelData.mode
                    onClicked: ThemeChoice.mode = modelData.mode
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onUpPressed: drawer.moveFocus(entries.count + index, -1)
                    Keys.onDownPressed: drawer.moveFocus(entries.count + index, 1)
                    Keys.onTabPressed: drawer.moveFocus(entries.count + index, 1)
                    Keys.onBacktabPressed: drawer.moveFocus(entries.count + index, -1)
                    FocusRing { shown: themeChoice.visualFocus }
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
