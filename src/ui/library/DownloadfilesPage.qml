pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The exam files of the library; removing one keeps its attempts.
Page {
    id: page
    objectName: "downloadfilespage"
    Accessible.name: qsTrId("txt_downloads")

    DownloadfilesPageState {
        id: state
        objectName: "downloadfilesState"
        onRemovalFailed: message => Common.showDialogs(page, "AlertDialog", { title: qsTrId("warning"), message: message })
    }

    StackView.onDeactivated: drawer.close()

    function askRemoval(index) {
        Common.showDialogs(page, "DeleteConfirmDialog", {
            content: qsTrId("delete_the_exam_flie"),
            confirmAction: function() { state.removeExam(index) }
        })
    }

    StackView.onActivated: list.forceActiveFocus()

    header: TitleBar {
        title: qsTrId("txt_downloads")
        leftIcon: "menu"
        leftName: "downloadsMenu"
        leftLabel: qsTrId("txt_downloads")
        rightIcon: "home"
        rightName: "downloadsHome"
        rightLabel: qsTrId("exams_list")
        onLeftClicked: drawer.open()
        onRightClicked: state.pushHomepage()
    }

    MyDrawer {
        id: drawer
    }

    RowList {
        id: list
        objectName: "downloadsList"
        anchors.fill: parent
        model: state.model
        loading: state.model.loading
        ready: state.model.ready
        errorText: state.model.error
        emptyText: qsTrId("empty_downloads")
        onRemoveRequested: index => page.askRemoval(index)

        delegate: SwipeRow {
            required property int index
            required property string examCode
            required property string examVersion
            objectName: "downloadRow" + index
            iconName: "description"
            title: examCode
            subtitle: examVersion
            subtitleColor: UlkColors.text
            selected: ListView.isCurrentItem
            onClicked: list.currentIndex = index
            onDeleteRequested: page.askRemoval(index)
        }
    }
}
