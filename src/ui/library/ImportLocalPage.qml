pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Velmora

// A blank page that opens the file dialog at once; whatever happens, the home
// screen follows. A file that cannot be imported is named in a message first.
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
        nameFilters: ["ULK (*.ulk)"]
        onAccepted: state.DecodeULK(selectedFile)
        onRejected: state.DecodeULK("")
    }

    BusyIndicator {
        objectName: "importLocalBusy"
        anchors.centerIn: parent
        running: state.busy
        visible: running
    }

    Component.onCompleted: dialog.open()
}
