import QtQuick
import QtQuick.Controls
import Velmora

// Sign-in screen (its form arrives with the account work).
Page {
    id: page
    objectName: "loginpage"

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: qsTrId("txt_login_title")
            font.pixelSize: 20
            color: "white"
        }
    }
}
