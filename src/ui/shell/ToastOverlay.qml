import QtQuick
import Velmora

// The toast's place in the window. Its entry exists only while a toast is shown;
// the timing is the Toast singleton's. (No "ComponentBehavior: Bound" here: Qt 6.4
// refuses to let a Loader instantiate a bound inline component.)
Item {
    id: overlay
    objectName: "toastOverlay"

    Loader {
        id: entry
        objectName: "toastEntry"
        anchors.fill: parent
        active: Toast.active
        sourceComponent: Item {
            id: area
            Rectangle {
                id: card
                objectName: "toastCard"
                property bool entered: false
                y: Toast.buildToastPosition(area.height)
                anchors.horizontalCenter: parent.horizontalCenter
                width: label.width + 2 * Toast.pdHorizontal
                height: label.implicitHeight + 2 * Toast.pdVertical
                radius: 4
                color: UlkColors.toastBackground
                opacity: Toast.showing && entered ? 1 : 0
                Behavior on opacity {
                    NumberAnimation { duration: Toast.showing ? Toast.fadeInTime : Toast.fadeOutTime }
                }
                Component.onCompleted: entered = true

                Text {
                    id: label
                    objectName: "toastText"
                    anchors.centerIn: parent
                    // 40 pixels of margin on each side of the window.
                    width: Math.min(implicitWidth, area.width - 80 - 2 * Toast.pdHorizontal)
                    text: Toast.message
                    textFormat: Text.PlainText
                    color: UlkColors.toastText
                    font.pixelSize: Math.round(Toast.textSize * TextScale.factor)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
