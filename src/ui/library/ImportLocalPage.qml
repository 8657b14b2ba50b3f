pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora

// A blank page that opens the file dialog at once; whatever happens, the home
// screen follows. A file that cannot be imported is named in a message first.
// A question bank of another format shows its conversion report before anything
// is added: "Add to library" imports it, "Cancel" (or Escape) leaves it.
Page {
    id: page
    objectName: "importlocalpage"
    Accessible.name: qsTrId("please_select_a_ulk_file")

    ImportLocalPageState {
        id: state
        objectName: "importlocalpageState"
        onImportFailed: (title, message) => Common.showDialogs(page, "AlertDialog", {
            title: title, message: message, doneAction: function() { state.leave() } })
    }

    FileDialog {
        id: dialog
        objectName: "importFileDialog"
        title: qsTrId("please_select_a_ulk_file")
        fileMode: FileDialog.OpenFile
        currentFolder: state.startFolder
        nameFilters: state.nameFilters
        onAccepted: state.DecodeULK(selectedFile)
        onRejected: state.DecodeULK("")
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12
        BusyIndicator {
            objectName: "importLocalBusy"
            anchors.horizontalCenter: parent.horizontalCenter
            running: state.busy
            visible: running
        }
        Label {
            objectName: "importLocalBusyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: state.busyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            visible: state.busy && text.length > 0
        }
    }

    Dialog {
        id: report
        objectName: "bankReportDialog"
        parent: Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        width: parent ? Math.min(parent.width - 24, 560) : 320
        height: parent ? Math.min(parent.height - 48, implicitHeight) : implicitHeight
        modal: true
        Overlay.modal: Rectangle { color: UlkColors.scrim }
        focus: true
        // Escape answers as "Cancel" does; a tap outside does nothing.
        closePolicy: Popup.CloseOnEscape
        visible: state.reportShown
        padding: 20

        onClosed: if (state.reportShown) state.cancelReport()

        onOpened: (state.canAdd ? addButton : cancelButton).forceActiveFocus()

        header: Label {
            objectName: "bankReportTitle"
            text: qsTrId("bank_report_title")
            textFormat: Text.PlainText
            font.pixelSize: Math.round(22 * TextScale.factor)
            color: UlkColors.text
            leftPadding: 20
            rightPadding: 20
            topPadding: 18
            elide: Text.ElideRight
        }

        contentItem: ColumnLayout {
            spacing: 8
            Accessible.role: Accessible.Dialog
            Accessible.name: qsTrId("bank_report_title")
            Label {
                objectName: "bankReportFile"
                Layout.fillWidth: true
                text: state.reportFile
                textFormat: Text.PlainText
                font.pixelSize: Math.round(16 * TextScale.factor)
                font.bold: true
                color: UlkColors.text
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Label {
                objectName: "bankReportFormat"
                Layout.fillWidth: true
                text: state.reportFormat
                textFormat: Text.PlainText
                font.pixelSize: Math.round(14 * TextScale.factor)
                color: "dimgray"
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "bankReportSummary"
                Layout.fillWidth: true
                text: state.reportSummary
                textFormat: Text.PlainText
                font.pixelSize: Math.round(18 * TextScale.factor)
                color: UlkColors.primarySwatch
                wrapMode: Text.Wrap
            }
            ListView {
                id: notes
                objectName: "bankReportNotes"
                Accessible.name: state.reportSummary
                Accessible.role: Accessible.List
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: Math.min(contentHeight, 280)
                Layout.minimumHeight: Math.min(contentHeight, 60)
                clip: true
                activeFocusOnTab: true
                model: state.reportNotes
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: notes.contentHeight > notes.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                Keys.onUpPressed: flick(0, 800)
                Keys.onDownPressed: flick(0, -800)
                delegate: Label {
                    required property string modelData
                    width: ListView.view.width - 12
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Math.round(14 * TextScale.factor)
                    color: UlkColors.text
                    topPadding: 3
                    bottomPadding: 3
                }
                FocusRing { shown: notes.activeFocus }
            }
        }

        footer: Flow {
            id: actions
            spacing: 8
            layoutDirection: Qt.RightToLeft
            padding: 16
            PrimaryButton {
                id: addButton
                objectName: "bankReportAdd"
                text: qsTrId("bank_add")
                enabled: state.canAdd && !state.busy
                visible: state.canAdd
                width: Math.max(implicitWidth, 160)
                onClicked: state.addToLibrary()
            }
            OutlineButton {
                id: cancelButton
                objectName: "bankReportCancel"
                text: qsTrId("Cancel")
                enabled: !state.busy
                width: Math.max(implicitWidth, 120)
                onClicked: state.cancelReport()
            }
        }
    }

    Component.onCompleted: dialog.open()
}
