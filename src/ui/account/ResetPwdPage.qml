import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The password reset screen. The rules live in ResetPwdPageState.
Page {
    id: page
    objectName: "resetpwdpage"
    Accessible.name: qsTrId("txt_resetpwd_btn")

    ResetPwdPageState {
        id: state
        objectName: "resetpwdpageState"
        onAlertRequested: (title, message) => Common.showDialogs(page, "AlertDialog", { title: title, message: message })
        onConfirmRequested: (title, message, dismissible) => Common.showDialogs(page, "BaseDialog", {
            title: title, content: message, dismissible: dismissible, confirmAction: function() { state.confirmReset() } })
    }

    // Escape takes the way back of the title bar.
    Keys.onEscapePressed: state.openLogin()

    header: TitleBar {
        title: qsTrId("txt_resetpwd_btn")
        leftIcon: "login"
        leftName: "resetToLogin"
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
                    objectName: "resetEmail"
                    Layout.fillWidth: true
                    label: qsTrId("txt_login_usrname")
                    hint: qsTrId("txt_login_usrname_hintText")
                    icon: "person"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    error: state.emailError
                    onEdited: text => state.email = text
                    onSubmitted: state.reset()
                }

                Item { Layout.preferredHeight: 20 }

                OutlineButton {
                    objectName: "resetButton"
                    Layout.fillWidth: true
                    borderColor: UlkColors.primarySwatch
                    text: qsTrId("txt_resetpwd_btn")
                    onClicked: state.reset()
                }

                Item { Layout.preferredHeight: 40 }

                Button {
                    objectName: "resetRegister"
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    font.capitalization: Font.MixedCase
                    text: qsTrId("register_account")
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    onClicked: state.openRegister()
                }
            }
        }
    }

    Component.onCompleted: emailField.input.forceActiveFocus()
}
