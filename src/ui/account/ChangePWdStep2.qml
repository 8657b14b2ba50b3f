import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Second password-change step. The rules live in ChangePWdStepState2.
Page {
    id: page
    objectName: "changepwdstep2"
    Accessible.name: qsTrId("txt_login_confim_pwd")

    ChangePWdStepState2 {
        id: state
        objectName: "changepwdstep2State"
        password: passwordField.text
        onAlertRequested: (title, message) => Common.showDialogs(page, "AlertDialog", {
            title: title, message: message, doneAction: function() { state.outcomeClosed() } })
    }

    // Escape takes the way back of the title bar.
    Keys.onEscapePressed: state.back()

    header: TitleBar {
        title: qsTrId("txt_login_confim_pwd")
        leftIcon: "arrow_back"
        leftName: "changePwd2Back"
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
                objectName: "changePwd2Password"
                Layout.fillWidth: true
                label: qsTrId("txt_login_confim_pwd")
                icon: "lock"
                password: true
                errorLines: 2
                error: state.passwordError
                onSubmitted: state.change()
            }

            Item { Layout.preferredHeight: 100 }

            OutlineButton {
                objectName: "changePwd2Change"
                Layout.fillWidth: true
                text: qsTrId("txt_modify_pwd_btn")
                onClicked: state.change()
            }
        }
    }

    Component.onCompleted: passwordField.input.forceActiveFocus()
}
