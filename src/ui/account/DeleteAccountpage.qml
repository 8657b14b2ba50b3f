import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The account deletion screen. The rules live in DeleteAccountpageState.
Page {
    id: page
    objectName: "deleteaccountpage"
    Accessible.name: qsTrId("txt_cancellation_btn")

    DeleteAccountpageState {
        id: state
        objectName: "deleteaccountpageState"
        onAlertRequested: (title, message) => Common.showDialogs(page, "AlertDialog", { title: title, message: message })
        onConfirmRequested: (title, message, dismissible) => Common.showDialogs(page, "BaseDialog", {
            title: title, content: message, dismissible: dismissible, confirmAction: function() { state.confirmDelete() } })
    }

    header: TitleBar {
        title: qsTrId("txt_cancellation_btn")
        leftIcon: "login"
        leftName: "deleteToLogin"
        leftLabel: qsTrId("txt_login_btn")
        onLeftClicked: state.openLogin()
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: holder.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: holder
            width: scroll.width
            height: Math.max(scroll.height, form.implicitHeight + 60)

            ColumnLayout {
                id: form
                anchors.centerIn: parent
                width: Math.min(parent.width - 60, 520)
                spacing: 0

                Item { Layout.preferredHeight: 30 }

                AccountField {
                    id: emailField
                    objectName: "deleteEmail"
                    Layout.fillWidth: true
                    label: qsTrId("txt_login_usrname")
                    hint: qsTrId("txt_login_usrname_hintText")
                    icon: "person"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    error: state.emailError
                    onEdited: text => state.email = text
                    onSubmitted: passwordField.input.forceActiveFocus()
                }

                AccountField {
                    id: passwordField
                    objectName: "deletePassword"
                    Layout.fillWidth: true
                    label: qsTrId("txt_login_pwd")
                    hint: qsTrId("txt_login_pwd_hintText")
                    icon: "lock"
                    password: true
                    error: state.passwordError
                    onEdited: text => state.password = text
                    onSubmitted: state.deleteAccount()
                }

                Item { Layout.preferredHeight: 20 }

                PrimaryButton {
                    objectName: "deleteButton"
                    Layout.fillWidth: true
                    Layout.margins: 10
                    text: qsTrId("txt_cancellation_btn")
                    onClicked: state.deleteAccount()
                }
            }
        }
    }

    Component.onCompleted: emailField.input.forceActiveFocus()
}
