import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The member center. The rules live in MemberCenterState.
Page {
    id: page
    objectName: "membercenter"
    Accessible.name: qsTrId("txt_memberCenter")

    MemberCenterState {
        id: state
        objectName: "membercenterState"
    }

    header: TitleBar {
        title: qsTrId("txt_memberCenter")
        leftIcon: "menu"
        leftName: "memberCenterMenu"
        leftLabel: qsTrId("txt_memberCenter")
        rightIcon: "home"
        rightName: "memberCenterHome"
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
            x: 16
            width: scroll.availableWidth - 32
            spacing: 8

            Item { Layout.preferredHeight: 12 }

            OutlineButton {
                id: changeButton
                objectName: "memberChangePassword"
                Layout.fillWidth: true
                text: qsTrId("txt_modify_pwd_btn")
                onClicked: state.changePassword()
            }

            OutlineButton {
                objectName: "memberLogout"
                Layout.fillWidth: true
                text: qsTrId("txt_logout_btn")
                onClicked: state.logout()
            }

            Item { Layout.preferredHeight: 12 }

            OutlineButton {
                objectName: "memberCancellation"
                Layout.fillWidth: true
                text: qsTrId("txt_cancellation_btn")
                onClicked: state.openCancellation()
            }
        }
    }

    Component.onCompleted: changeButton.forceActiveFocus()
}
