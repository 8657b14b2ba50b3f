import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// First registration step. The rules live in RegisterPageState.
Page {
    id: page
    objectName: "registerpage"
    Accessible.name: qsTrId("register_account")

    RegisterPageState {
        id: state
        objectName: "registerpageState"
        email: emailField.text
        password: passwordField.text
        onAlertRequested: (title, message) => Common.showDialogs(page, "AlertDialog", { title: title, message: message })
    }

    // Escape takes the way back of the title bar.
    Keys.onEscapePressed: state.openLogin()

    header: TitleBar {
        title: qsTrId("register_account")
        leftIcon: "login"
        leftName: "registerToLogin"
        leftLabel: qsTrId("txt_login_btn")
        onLeftClicked: state.openLogin()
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
                objectName: "registerEmail"
                Layout.fillWidth: true
                label: qsTrId("email")
                hint: qsTrId("your_email")
                icon: "email"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                error: state.emailError
                onSubmitted: passwordField.input.forceActiveFocus()
            }

            AccountField {
                id: passwordField
                objectName: "registerPassword"
                Layout.fillWidth: true
                label: qsTrId("txt_login_pwd")
                icon: "lock"
                password: true
                errorLines: 2
                error: state.passwordError
                onSubmitted: state.next()
            }

            Item { Layout.preferredHeight: 100 }

            OutlineButton {
                objectName: "registerNext"
                Layout.fillWidth: true
                text: qsTrId("txt_next")
                onClicked: state.next()
            }
        }
    }

    Component.onCompleted: emailField.input.forceActiveFocus()
}
