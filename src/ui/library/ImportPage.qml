pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The download screen: an address, "Paste", the import button and the progress.
// The rules live in ImportPageState.
Page {
    id: page
    objectName: "importpage"

    ImportPageState {
        id: state
        objectName: "importpageState"
        // A failure stays until the user closes it; the screen is ready for another try.
        onErrorNotice: (title, message) => Common.showDialogs(page, "AlertDialog", { title: title, message: message })
        onUrlChanged: if (urlField.text !== state.url) urlField.text = state.url
    }

    StackView.onDeactivated: drawer.close()
    // The address field has the focus when the screen opens.
    Component.onCompleted: urlField.input.forceActiveFocus()

    header: TitleBar {
        title: qsTrId("import_exam_file")
        leftIcon: "menu"
        leftName: "importMenu"
        leftLabel: qsTrId("import_exam_file")
        rightIcon: "home"
        rightName: "importHome"
        rightLabel: qsTrId("exams_list")
        onLeftClicked: drawer.open()
        onRightClicked: state.pushHomepage()
    }

    MyDrawer {
        id: drawer
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: (scroll.availableWidth - width) / 2
            width: Math.min(scroll.availableWidth - 40, 640)
            spacing: 12

            Item { Layout.preferredHeight: 16 }

            AccountField {
                id: urlField
                objectName: "importUrl"
                Layout.fillWidth: true
                label: qsTrId("file_url")
                hint: ""
                icon: "link"
                inputMethodHints: Qt.ImhUrlCharactersOnly
                error: state.urlError
                onEdited: text => state.url = text
                onSubmitted: state.importFile()
            }

            Button {
                objectName: "importPaste"
                Layout.alignment: Qt.AlignLeft
                flat: true
                font.capitalization: Font.MixedCase
                text: qsTrId("paste")
                Accessible.name: text
                onClicked: state.paste()
            }

            OutlineButton {
                objectName: "importButton"
                Layout.fillWidth: true
                borderColor: "#BDBDBD"
                text: state.buttonText
                onClicked: state.importFile()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ProgressBar {
                    objectName: "importProgress"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: state.progress
                    indeterminate: state.indeterminate
                    Accessible.name: state.progressText
                }
                Label {
                    objectName: "importPercent"
                    text: state.progressText
                    color: "black"
                    font.pointSize: 12
                }
            }
        }
    }

    // The error notice: a cross and the reason, closing by itself after two seconds.
    Popup {
        id: notice
        objectName: "importNotice"
        property string message
        function show(text) { message = text; open(); closeTimer.restart() }
        anchors.centerIn: parent
        width: Math.min(page.width - 60, 360)
        modal: false
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: Rectangle { radius: 8; color: "#DD333333" }
        contentItem: Column {
            spacing: 10
            padding: 12
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "error_outline"
                size: 36
                color: "white"
            }
            Label {
                objectName: "importNoticeText"
                width: notice.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: notice.message
                color: "white"
                font.pixelSize: 15
                Accessible.name: text
            }
        }
        Timer {
            id: closeTimer
            interval: 2000
            onTriggered: notice.close()
        }
    }
}
