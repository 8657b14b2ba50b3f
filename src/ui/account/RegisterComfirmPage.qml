import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Second registration step. The rules live in RegisterComfirmPageState.
Page {
    id: page
    objectName: "registercomfirmpage"
    Accessible.name: qsTrId("confirm_account")

    RegisterComfirmPageState {
        id: state
        objectName: "registercomfirmpageState"
        email: emailField.text
        password: passwordField.text
        name: nameField.text
        onAlertRequested: (title, message) => Common.showDialogs(page, "AlertDialog", { title: title, message: message })
    }

    // Escape takes the way back of the title bar.
    Keys.onEscapePressed: state.back()

    header: TitleBar {
        title: qsTrId("confirm_account")
        leftIcon: "arrow_back"
        leftName: "registerComfirmBack"
        leftLabel: qsTrId("register_account")
        onLeftClicked: state.back()
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: 30
            width: Math.min(scroll.availableWidth - 60, 520)
            spacing: 0

            Item { Layout.preferredHeight: 20 }

            AccountField {
                id: emailField
                objectName: "comfirmEmail"
                Layout.fillWidth: true
                label: qsTrId("comfrim_email")
                hint: qsTrId("please_input_your_email_again")
                icon: "email"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                error: state.emailError
                onSubmitted: passwordField.input.forceActiveFocus()
            }

            AccountField {
                id: passwordField
                objectName: "comfirmPassword"
                Layout.fillWidth: true
                label: qsTrId("comfrim_password")
                hint: qsTrId("please_input_your_password_again")
                icon: "lock"
                password: true
                errorLines: 2
                error: state.passwordError
                onSubmitted: nameField.input.forceActiveFocus()
            }

            AccountField {
                id: nameField
                objectName: "comfirmName"
                Layout.fillWidth: true
                label: qsTrId("your_name")
                icon: "badge"
                onSubmitted: state.next()
            }

            Item { Layout.preferredHeight: 100 }

            OutlineButton {
                objectName: "comfirmNext"
                Layout.fillWidth: true
                text: qsTrId("txt_next")
                onClicked: state.next()
            }
        }
    }

    Component.onCompleted: emailField.input.forceActiveFocus()
}
