pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora

// The "Exams" tab: the library, newest first. Return on a row opens its menu.
Item {
    id: widget
    objectName: "examListWidget"
    /// Empty space after the last row (see RowList).
    property alias endRoom: list.endRoom

    /// Gives the keyboard to the list.
    function focusList() { list.forceActiveFocus() }

    // An entry of a row's menu: the entry the keyboard (or the pointer) is on shows the ring.
    component RowMenuItem: MenuItem {
        id: entry
        Accessible.name: text
        FocusRing { shown: entry.highlighted }
    }

    function askRemoval(index) {
        Common.showDialogs(widget, "DeleteConfirmDialog", {
            content: qsTrId("delete_the_exam_flie"),
            confirmAction: function() { listState.removeExam(index) }
        })
    }

    function askPractice(index, dueText) {
        Common.showDialogs(widget, Qt.resolvedUrl("PractiseDueDialog.qml"), {
            dueText: dueText,
            startAction: function(afterEach) { listState.practiseDue(index, afterEach) }
        })
    }

    // Not "state": inside the row delegate that name is the row's own state property.
    ExamListWidgetState {
        id: listState
        objectName: "examListState"
        onRemovalFailed: message => Common.showDialogs(widget, "AlertDialog", { title: qsTrId("warning"), message: message })
        onPracticeFailed: message => Common.showDialogs(widget, "AlertDialog", { title: qsTrId("warning"), message: message })
    }

    RowList {
        id: list
        objectName: "examList"
        anchors.fill: parent
        model: listState.model
        loading: listState.model.loading
        ready: listState.model.ready
        errorText: listState.model.error
        emptyText: qsTrId("empty_exams")
        onRemoveRequested: index => widget.askRemoval(index)

        delegate: SwipeRow {
            id: row
            required property int index
            required property string examCode
            required property string examVersion
            required property string questionsText
            required property int dueCount
            required property string dueText
            objectName: "examRow" + index
            iconName: "description"
            title: examCode
            badgeLabel: examVersion
            badgeTint: UlkColors.textHint
            // "Questions: 40 · 3 due": what is due stays beside the size, updated as attempts finish.
            subtitle: dueCount > 0 ? questionsText + "  ·  " + dueText : questionsText
            selected: ListView.isCurrentItem
            onClicked: list.currentIndex = index
            onDeleteRequested: widget.askRemoval(index)
            Connections {
                target: list
                // From the keyboard the menu opens on its first entry.
                function onActivated(index) {
                    if (index !== row.index)
                        return
                    menu.popup(menuButton, 0, menuButton.height)
                    menu.currentIndex = 0
                }
            }
            IconButton {
                id: menuButton
                objectName: "examRowMenu" + row.index
                iconName: "more_vert"
                label: row.examCode
                onClicked: {
                    // From the keyboard (Space on the button) the menu opens on its first entry,
                    // and closed without a choice it gives the keyboard back here, showing it.
                    menu.fromButtonKeys = visualFocus
                    menu.popup(0, height)
                    if (menu.fromButtonKeys)
                        menu.currentIndex = 0
                }
                // Later: the window first gives the keyboard back its own way (or a choice
                // has taken it elsewhere).
                Timer {
                    id: giveBack
                    interval: 0
                    onTriggered: if (menuButton.activeFocus) Common.giveFocusBack(menuButton)
                }
                Menu {
                    id: menu
                    objectName: "examRowMenuPopup"
                    property bool fromButtonKeys: false
                    // Wide enough for "Practise due questions" with its count, in every language.
                    width: Math.min(widget.width - 16, Math.max(implicitWidth, practiseEntry.visible
                                                 ? practiseEntry.implicitWidth + leftPadding + rightPadding + 16 : 0))
                    onClosed: {
                        if (fromButtonKeys)
                            giveBack.restart()
                        fromButtonKeys = false
                    }
                    RowMenuItem {
                        objectName: "menuQuickStart"
                        text: qsTrId("quick_start")
                        onTriggered: listState.menuAction(row.index, ExamListWidgetState.QuickStart)
                    }
                    RowMenuItem {
                        objectName: "menuPausedSessions"
                        text: qsTrId("paused_sessions")
                        onTriggered: listState.menuAction(row.index, ExamListWidgetState.PausedSessions)
                    }
                    RowMenuItem {
                        objectName: "menuHistory"
                        text: qsTrId("history")
                        onTriggered: listState.menuAction(row.index, ExamListWidgetState.History)
                    }
                    RowMenuItem {
                        id: practiseEntry
                        objectName: "menuPractiseDue"
                        // Only when some are due: a menu item that is not there takes no room.
                        visible: row.dueCount > 0
                        enabled: visible
                        height: visible ? implicitHeight : 0
                        text: qsTrId("practise_due_questions") + "  ·  " + row.dueText
                        onTriggered: widget.askPractice(row.index, row.dueText)
                    }
                    RowMenuItem {
                        objectName: "menuProgress"
                        text: qsTrId("progress")
                        onTriggered: listState.menuAction(row.index, ExamListWidgetState.Progress)
                    }
                    RowMenuItem {
                        objectName: "menuDelete"
                        text: qsTrId("delete")
                        onTriggered: widget.askRemoval(row.index)
                    }
                }
            }
        }
    }
}
