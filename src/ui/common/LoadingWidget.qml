pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Velmora

// The panel shown while an exam is being loaded: a green spinner over "Loading......",
// centred in whatever it fills.
Item {
    id: root
    objectName: "loadingWidget"

    /// One full turn of the spinner, in milliseconds.
    readonly property int turnDuration: 1200

    Rectangle {
        id: panel
        objectName: "loadingPanel"
        anchors.centerIn: parent
        width: 300
        height: 200
        radius: 4
        color: UlkColors.surface

        Column {
            anchors.centerIn: parent
            anchors.margins: 8
            spacing: 10

            Item {
                id: spinner
                objectName: "loadingSpinner"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 50
                height: 50

                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: UlkColors.primarySwatch
                        strokeWidth: 5
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        PathAngleArc {
                            centerX: 25
                            centerY: 25
                            radiusX: 22
                            radiusY: 22
                            startAngle: 0
                            sweepAngle: 270
                        }
                    }
                }

                RotationAnimator on rotation {
                    objectName: "loadingTurn"
                    from: 0
                    to: 360
                    duration: root.turnDuration
                    loops: Animation.Infinite
                    running: root.visible
                }
            }

            Text {
                objectName: "loadingText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("loading")
                color: UlkColors.text
                font.pixelSize: Math.round(14 * TextScale.factor)
            }
        }
    }
}
