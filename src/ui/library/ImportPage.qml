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
    Accessible.name: qsTrId("import_exam_file")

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
                borderColor: UlkColors.outlineSubtle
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
                    textFormat: Text.PlainText
                    color: UlkColors.text
                    font.pointSize: Math.round(12 * TextScale.factor)
                }
            }
        }
    }
}
