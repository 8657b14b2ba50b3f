pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora

// A list of attempts over an AttemptListState: resume or review with the
// trailing control or Return, delete with the swipe action or the Delete key.
Item {
    id: widget

    required property AttemptListState controller
    /// "badge": progress or score beside the code and "Questions: n" below (home tabs);
    /// "dated": the date below and "Continue"/"View" at the end (test history).
    property string rowStyle: "badge"
    /// What the list says when it is empty.
    property alias emptyText: list.emptyText
    /// Empty space after the last row (see RowList).
    property alias endRoom: list.endRoom

    /// Gives the keyboard to the list.
    function focusList() { list.forceActiveFocus() }

    function askRemoval(index) {
        Common.showDialogs(widget, "DeleteConfirmDialog", {
            content: qsTrId("delete_the_exam_history"),
            confirmAction: function() { widget.controller.removeAttempt(index) }
        })
    }

    Connections {
        target: widget.controller
        function onFailed(message: string) {
            Common.showDialogs(widget, "AlertDialog", { title: qsTrId("warning"), message: message })
        }
    }

    RowList {
        id: list
        objectName: widget.objectName + "List"
        anchors.fill: parent
        model: widget.controller.model
        loading: widget.controller.model.loading
        ready: widget.controller.model.ready
        errorText: widget.controller.model.error
        onRemoveRequested: index => widget.askRemoval(index)
        onActivated: index => widget.controller.openAttempt(index)

        delegate: SwipeRow {
            id: row
            required property int index
            required property string examCode
            required property bool notFinish
            required property string badgeText
            required property color badgeColor
            required property string questionsText
            required property string dateText
            required property string actionText
            objectName: widget.objectName + "Row" + index
            iconName: notFinish ? "pause" : "visibility"
            title: examCode
            badgeLabel: row.badgeText
            badgeTint: row.badgeColor
            // Every row says when its attempt began, so attempts of one exam are told apart.
            subtitle: widget.rowStyle === "dated" ? dateText
                      : dateText.length > 0 ? questionsText + "  \u00b7  " + dateText : questionsText
            selected: ListView.isCurrentItem
            onClicked: list.currentIndex = index
            onDeleteRequested: widget.askRemoval(index)

            IconButton {
                // The report of a finished attempt: its results, retakes of a part, the PDF.
                objectName: widget.objectName + "Report" + row.index
                visible: !row.notFinish
                iconName: "description"
                iconColor: UlkColors.primarySwatch
                label: qsTrId("Score_Report")
                onClicked: widget.controller.openReport(row.index)
            }
            IconButton {
                objectName: widget.objectName + "Open" + row.index
                visible: widget.rowStyle !== "dated"
                iconName: row.notFinish ? "play_arrow" : "arrow_forward"
                iconColor: UlkColors.primarySwatch
                label: row.actionText
                onClicked: widget.controller.openAttempt(row.index)
            }
            Button {
                id: actionButton
                objectName: widget.objectName + "Action" + row.index
                visible: widget.rowStyle === "dated"
                flat: true
                text: row.actionText
                font.capitalization: Font.MixedCase
                Material.foreground: UlkColors.primarySwatch
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: widget.controller.openAttempt(row.index)
                FocusRing { shown: actionButton.visualFocus }
            }
            IconButton {
                // The same action as the text beside it, for the pointer; the keyboard
                // stops once, on the text.
                objectName: widget.objectName + "Play" + row.index
                visible: widget.rowStyle === "dated"
                focusPolicy: Qt.NoFocus
                iconName: "play_circle"
                iconColor: UlkColors.primarySwatch
                label: row.actionText
                onClicked: widget.controller.openAttempt(row.index)
            }
        }
    }
}
