pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// Test history: every attempt, paused and finished, newest first, with its date.
Page {
    id: page
    objectName: "examhistorypage"
    Accessible.name: qsTrId("test_history")

    StackView.onDeactivated: drawer.close()

    StackView.onActivated: attempts.focusList()

    header: TitleBar {
        title: qsTrId("test_history")
        leftIcon: "menu"
        leftName: "historyMenu"
        leftLabel: qsTrId("test_history")
        rightIcon: "file_download"
        rightName: "historyImport"
        rightLabel: qsTrId("import_exam_file")
        onLeftClicked: drawer.open()
        onRightClicked: historyState.openImport()
    }

    MyDrawer {
        id: drawer
    }

    AttemptList {
        id: attempts
        objectName: "examHistoryPage"
        anchors.fill: parent
        rowStyle: "dated"
        emptyText: qsTrId("empty_test_history")
        controller: ExamHistoryPageState {
            id: historyState
            objectName: "examHistoryPageState"
        }
    }
}
