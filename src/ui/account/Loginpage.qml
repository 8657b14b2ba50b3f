import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// The sign-in screen. The rules live in LoginpageState.
Page {
    id: page
    objectName: "loginpage"
    Accessible.name: qsTrId("txt_login_title")

    LoginpageState {
        id: state
        objectName: "loginpageState"
        onAlertRequested: (title, message) => Common.showDialogs(page, "AlertDialog", { title: title, message: message })
    }

    header: TitleBar {
        title: qsTrId("txt_login_title")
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

                RoundImage {
                    objectName: "loginLogo"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 100
                    source: Ulk_Messages.logo
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTrId("appTitle")
                }

                AccountField {
                    id: emailField
                    objectName: "loginEmail"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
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
                    objectName: "loginPassword"
                    Layout.fillWidth: true
                    label: qsTrId("txt_login_pwd")
                    hint: qsTrId("txt_login_pwd_hintText")
                    icon: "lock"
                    password: true
                    error: state.passwordError
                    onEdited: text => state.password = text
                    onSubmitted: state.login()
                }

                Item { Layout.preferredHeight: 20 }

                PrimaryButton {
                    objectName: "loginButton"
                    Layout.fillWidth: true
                    Layout.margins: 10
                    // While the request is under way the button says so, and presses do nothing.
                    text: state.busy ? qsTrId("signing_in") : qsTrId("txt_login_btn")
                    onClicked: state.login()

                    BusyIndicator {
                        objectName: "loginBusy"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height - 14
                        width: height
                        running: state.busy
                        visible: running
                        Material.accent: UlkColors.onSwatch
                        Accessible.name: qsTrId("signing_in")
                    }
                }

                Button {
                    objectName: "loginRegister"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 10
                    flat: true
                    font.capitalization: Font.MixedCase
                    text: qsTrId("register_account")
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    onClicked: state.openRegister()
                }

                Button {
                    objectName: "loginResetPwd"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 10
                    flat: true
                    font.capitalization: Font.MixedCase
                    text: qsTrId("txt_resetpwd_btn")
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    onClicked: state.openResetPwd()
                }
            }
        }
    }

    // The fields start empty each time the screen opens; the e-mail has the focus.
    Component.onCompleted: emailField.input.forceActiveFocus()
}
