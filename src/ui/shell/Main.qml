pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora

// The root of the interface: one StackView that follows RouteUtils.
ApplicationWindow {
    id: root
    objectName: "rootapp"
    width: 1024
    height: 720
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: qsTrId("appTitle")

    Material.theme: Material.Light
    Material.primary: UlkColors.primaryColor
    Material.accent: UlkColors.primarySwatch

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        focus: true
    }

    // The one toast of the application, above every screen.
    ToastOverlay {
        anchors.fill: parent
        z: 1000
    }

    Connections {
        target: RouteUtils
        function onPushRequested(url, properties) { stack.push(url, properties) }
        function onReplaceRequested(url, properties) { stack.replace(url, properties) }
        // A null target replaces every item: the screens below go too.
        function onResetRequested(url, properties) { stack.replace(null, url, properties) }
        function onPopRequested() { stack.pop() }
    }

    Component.onCompleted: stack.push(RouteUtils.start())
}
