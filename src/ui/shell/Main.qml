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

    Material.theme: ThemeChoice.dark ? Material.Dark : Material.Light
    Material.primary: UlkColors.appBar
    Material.accent: UlkColors.primarySwatch
    Material.foreground: UlkColors.text
    color: UlkColors.background
    // Every control's words follow the text size; items that set their own size scale it too.
    font.pixelSize: Math.round(14 * TextScale.factor)

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        focus: true
    }

    // The splash, the first screen of every run, is compiled with the window: pushing it
    // then needs no second wait for the engine's loader.
    Component {
        id: splash
        Indexpage {}
    }

    // The one toast of the application, above every screen.
    ToastOverlay {
        anchors.fill: parent
        z: 1000
    }

    // The text size, from every screen and dialog: larger, smaller, as designed.
    Shortcut {
        objectName: "textLargerShortcut"
        sequences: ["Ctrl++", "Ctrl+="]
        context: Qt.ApplicationShortcut
        onActivated: TextScale.larger()
    }
    Shortcut {
        objectName: "textSmallerShortcut"
        sequence: "Ctrl+-"
        context: Qt.ApplicationShortcut
        onActivated: TextScale.smaller()
    }
    Shortcut {
        objectName: "textResetShortcut"
        sequence: "Ctrl+0"
        context: Qt.ApplicationShortcut
        onActivated: TextScale.reset()
    }

    Connections {
        target: RouteUtils
        function onPushRequested(url, properties) { stack.push(url, properties) }
        function onReplaceRequested(url, properties) { stack.replace(url, properties) }
        // A null target replaces every item: the screens below go too.
        function onResetRequested(url, properties) { stack.replace(null, url, properties) }
        function onPopRequested() { stack.pop() }
    }

    // A screen may hold the window open for a moment (the test screen first stores a running attempt).
    onClosing: close => {
        const page = stack.currentItem
        if (page && typeof page.allowClose === "function" && !page.allowClose())
            close.accepted = false
    }

    Component.onCompleted: {
        RouteUtils.start()
        stack.push(splash)
    }
}
