pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Velmora

// A row of equal segments on a light grey rounded ground; the chosen one is a white
// rounded button. Choosing another segment reports its index; the chosen one does nothing.
// The segments are tab buttons underneath, so assistive tools read them as tabs (Qt's
// controls put their own role over Accessible.role).
Rectangle {
    id: bar
    objectName: "segmentBar"

    property var labels: []
    property int currentIndex: 0
    signal selected(int index)

    implicitHeight: Math.round(40 * TextScale.boxFactor)
    radius: 8
    color: UlkColors.track

    Row {
        id: row
        anchors.fill: parent
        anchors.margins: 3
        Repeater {
            model: bar.labels
            delegate: T.TabButton {
                id: segment
                required property string modelData
                required property int index
                objectName: "segment" + index
                width: row.width / Math.max(bar.labels.length, 1)
                height: row.height
                focusPolicy: Qt.StrongFocus
                autoExclusive: false
                checked: bar.currentIndex === index
                text: modelData
                Accessible.name: modelData
                Accessible.selected: bar.currentIndex === index
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                background: Rectangle {
                    radius: 6
                    color: bar.currentIndex === segment.index ? UlkColors.surface : "transparent"
                    border.width: segment.visualFocus ? 2 : 0
                    border.color: UlkColors.primaryColor
                }
                contentItem: Label {
                    text: segment.modelData
                    color: UlkColors.text
                    font.pixelSize: Math.round(15 * TextScale.factor)
                    // Four segments in a narrow window: the label shrinks before it is cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                onClicked: {
                    // The button's own toggle undid the binding: the bar says which one is chosen.
                    checked = Qt.binding(() => bar.currentIndex === segment.index)
                    if (bar.currentIndex === index)
                        return
                    bar.currentIndex = index
                    bar.selected(index)
                }
            }
        }
    }
}
