import QtQuick
import QtQuick.Controls
import Velmora

// Home screen (its lists and menu arrive with the library work).
Page {
    id: page
    objectName: "mainpage"
    property int initialTab: 0
    property string uniquecode: ""

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: qsTrId("appTitle")
            font.pixelSize: 20
            color: "white"
        }
    }
}
