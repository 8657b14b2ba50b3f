import QtQuick
import QtQuick.Controls
import Velmora

// The splash: logo and title, then the sign-in gate. A plain item on the window's own
// ground (the same colour a page would fill it with), so the first frame fills it once.
Item {
    id: page
    objectName: "indexpage"
    Accessible.role: Accessible.PageTab
    Accessible.name: qsTrId("appTitle")

    IndexpageState {
        id: state
        objectName: "indexpageState"
        onLibraryNotice: (title, message) => Common.showDialogs(page, "AlertDialog", {
            title: title, message: message, doneAction: function() { state.noticeClosed() } })
    }

    // Drawn by the application's own reader, so that the first frame needs no picture plugin.
    AssetImage {
        id: logo
        objectName: "splashLogo"
        source: Ulk_Messages.logo
        width: 100
        height: 100
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 350
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("appTitle")
    }

    Label {
        objectName: "splashTitle"
        text: qsTrId("appTitle")
        color: UlkColors.primarySwatch
        font.pixelSize: Math.round(18 * TextScale.factor)
        lineHeight: 1.2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 300
    }

    Component.onCompleted: state.readCache()
}
