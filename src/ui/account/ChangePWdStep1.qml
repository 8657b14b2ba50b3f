import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// First password-change step. The rules live in ChangePWdStepState.
Page {
    id: page
    objectName: "changepwdstep1"
    Accessible.name: qsTrId("txt_modify_pwd_btn")

    ChangePWdStepState {
        id: state
        objectName: "changepwdstep1State"
        password: passwordField.text
    }

    // Escape takes the way back of the title bar.
    Keys.onEscapePressed: state.back()

    header: TitleBar {
        title: qsTrId("txt_modify_pwd_btn")
        leftIcon: "arrow_back"
        leftName: "changePwd1Back"
        leftLabel: qsTrId("txt_memberCenter")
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
                id: passwordField
                objectName: "changePwd1Password"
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
                objectName: "changePwd1Next"
                Layout.fillWidth: true
                text: qsTrId("txt_next")
                onClicked: state.next()
            }
        }
    }

    Component.onCompleted: passwordField.input.forceActiveFocus()
}
