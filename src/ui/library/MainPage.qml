pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// The home screen: "Exams", "Paused" and "History", switched by tapping or swiping.
Page {
    id: page
    objectName: "mainpage"
    Accessible.name: qsTrId("appTitle")
    property int initialTab: 0
    property string uniquecode: ""
    /// The code of the exam named by uniquecode, for the title.
    property string examCode: ""

    MainPageState {
        id: state
        objectName: "mainpageState"
        uniquecode: page.uniquecode
        examCode: page.examCode
    }

    // A screen of one exam's attempts leaves with Escape, as with its back button.
    Keys.onEscapePressed: event => {
        event.accepted = state.filtered
        state.back()
    }

    // The keyboard goes to the list of the tab in view.
    function focusCurrentList() { [examTab, pausedTab, historyTab][swipe.currentIndex].focusList() }
    StackView.onActivated: focusCurrentList()
    Timer {
        id: focusLater
        interval: 0
        onTriggered: page.focusCurrentList()
    }

    // The lists follow the store by themselves (an import, a saved attempt).
    StackView.onDeactivated: {
        drawer.close()
        sheet.dismiss()
    }

    header: ToolBar {
        Material.foreground: UlkColors.onPrimary
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.round(56 * TextScale.boxFactor)
                IconButton {
                    objectName: "mainMenuButton"
                    visible: !state.filtered
                    iconName: "menu"
                    iconColor: UlkColors.onPrimary
                    ringColor: UlkColors.onPrimary
                    label: qsTrId("exams_list")
                    onClicked: drawer.open()
                }
                IconButton {
                    objectName: "mainBackButton"
                    visible: state.filtered
                    iconName: "arrow_back"
                    iconColor: UlkColors.onPrimary
                    ringColor: UlkColors.onPrimary
                    label: qsTrId("back")
                    onClicked: state.back()
                }
                Label {
                    objectName: "mainTitle"
                    text: state.title
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(20 * TextScale.factor)
                    color: UlkColors.onPrimary
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                IconButton {
                    objectName: "mainImportButton"
                    iconName: "file_download"
                    iconColor: UlkColors.onPrimary
                    ringColor: UlkColors.onPrimary
                    label: qsTrId("import_exam_file")
                    onClicked: state.openImport()
                }
            }
            TabBar {
                id: tabs
                objectName: "mainTabs"
                function moveBy(step) {
                    const next = Math.max(0, Math.min(count - 1, currentIndex + step))
                    swipe.currentIndex = next
                    itemAt(next).forceActiveFocus(Qt.TabFocusReason)
                }
                Layout.fillWidth: true
                Layout.preferredHeight: Math.round(48 * TextScale.boxFactor)
                currentIndex: swipe.currentIndex
                Material.accent: UlkColors.secondSwatch
                Repeater {
                    model: state.tabLabels
                    delegate: TabButton {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "mainTab" + index
                        text: modelData
                        Accessible.name: text
                        font.pixelSize: Math.round(16 * TextScale.factor)
                        font.weight: Font.Medium
                        height: Math.round(48 * TextScale.boxFactor)
                        contentItem: Label {
                            text: tab.text
                            font: tab.font
                            color: UlkColors.tabLabel
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        onClicked: swipe.currentIndex = index
                        // Left and Right move between the tabs.
                        Keys.onLeftPressed: tabs.moveBy(-1)
                        Keys.onRightPressed: tabs.moveBy(1)
                        FocusRing {
                            shown: tab.visualFocus
                            ringColor: UlkColors.onPrimary
                        }
                    }
                }
                background: Rectangle { color: UlkColors.appBar }
            }
        }
        implicitHeight: 56 + Math.round(48 * TextScale.boxFactor)
    }

    MyDrawer {
        id: drawer
    }

    SwipeView {
        id: swipe
        objectName: "mainSwipe"
        anchors.fill: parent
        currentIndex: page.initialTab
        clip: true
        // A tab changed by swiping or tapping takes the keyboard along, unless the tab bar has it.
        // (Once the tab in view has been enabled.)
        onCurrentIndexChanged: if (!tabs.activeFocus) focusLater.restart()

        // Each list ends with room for the add button, which floats over its end. Only the
        // tab in view takes the keyboard: Tab never stops on a row out of sight.
        ExamListWidget {
            id: examTab
            enabled: SwipeView.isCurrentItem
            endRoom: addButton.height + 2 * addButton.anchors.margins
        }
        ExamPausedWidget { id: pausedTab; enabled: SwipeView.isCurrentItem; uniquecode: page.uniquecode; endRoom: examTab.endRoom }
        ExamHistoryWidget { id: historyTab; enabled: SwipeView.isCurrentItem; uniquecode: page.uniquecode; endRoom: examTab.endRoom }
    }

    RoundButton {
        id: addButton
        objectName: "mainAddButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        Material.background: UlkColors.primarySwatch
        Material.foreground: UlkColors.onSwatch
        Accessible.name: qsTrId("import_exam_file")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("import_exam_file")
        ToolTip.delay: 500
        contentItem: Icon { name: "add"; size: 28; color: UlkColors.onSwatch }
        onClicked: sheet.open()

        // A dark ring: the white ripple of the focus hardly shows on green.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -3
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: UlkColors.focusRing
            visible: addButton.visualFocus
        }
    }

    BottomSheetWidget {
        id: sheet
        parent: Overlay.overlay
        entries: state.importEntries
        onSelect: entry => {
            // A popup would lie over the screen it opens, so it closes first.
            sheet.close()
            state.chooseImport(entry.source)
        }
    }
}
