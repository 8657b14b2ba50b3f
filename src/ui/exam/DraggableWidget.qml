pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// A drag-and-drop question: labels dragged (or picked and placed, by click or keyboard)
// onto targets of the picture, taken up from there again, and "Reset". In review nothing
// moves. The rules live in DragDropBoard, the drawing state in DraggableWidgetModel.
ColumnLayout {
    id: widget
    objectName: "draggableWidget"

    required property ExamRun run
    required property int position

    spacing: 10

    DraggableWidgetModel {
        id: dnd
        objectName: "draggableState"
        run: widget.run
        position: widget.position
        availableWidth: widget.width
    }

    PictureQuestionFrame {
        Layout.fillWidth: true
        pictureModel: dnd

        Item {
            id: board
            width: dnd.drawnWidth
            height: dnd.drawnHeight

            Repeater {
                model: dnd
                delegate: Rectangle {
                    id: piece

                    required property int itemId
                    required property bool isLabel
                    required property real itemX
                    required property real itemY
                    required property real itemWidth
                    required property real itemHeight
                    required property color itemColor
                    required property string imageSource
                    required property string itemText
                    required property bool isDrag
                    required property bool dragged
                    required property bool picked
                    required property string accessibleName
                    // The label a press takes up: this label, or the one on this target.
                    required property int heldLabel

                    // At home a label shows its picture; away (dragged or placed) an empty white slot.
                    readonly property string shownImage: isLabel ? (isDrag ? "" : imageSource) : (isDrag ? imageSource : "")
                    readonly property string shownText: isLabel ? (isDrag ? "" : itemText) : (isDrag ? itemText : "")

                    objectName: (isLabel ? "dragLabel" : "dragTarget") + itemId
                    x: itemX
                    y: itemY
                    width: itemWidth
                    height: itemHeight
                    color: isLabel ? (isDrag ? UlkColors.labelBackground : "transparent") : itemColor
                    activeFocusOnTab: dnd.editable

                    Accessible.role: Accessible.Button
                    Accessible.name: accessibleName
                    Accessible.description: isLabel ? "" : itemText
                    Accessible.checkable: isLabel
                    Accessible.checked: picked
                    Accessible.onPressAction: dnd.activate(itemId)
                    // Return comes here as Space through the screen; Ctrl+Return stays the screen's.
                    Keys.onSpacePressed: dnd.activate(itemId)
                    // Escape drops a pick; with nothing picked it stays the screen's key.
                    Keys.onEscapePressed: event => { event.accepted = dnd.clearPick() }

                    Image {
                        id: picture
                        anchors.fill: parent
                        // A target keeps a frame of its colour around the label it holds.
                        anchors.margins: piece.isLabel ? 0 : 1 + Math.round(3 * dnd.factor)
                        source: piece.shownImage
                        // A label's picture is decoded at the size it is drawn, never at the file's.
                        sourceSize.width: Math.min(Math.ceil(piece.width), 1024)
                        sourceSize.height: Math.min(Math.ceil(piece.height), 1024)
                        fillMode: Image.Stretch
                        asynchronous: true
                    }
                    // While answers are shown the verdict tints the label on the target as well.
                    Rectangle {
                        anchors.fill: picture
                        visible: !piece.isLabel && piece.isDrag && dnd.answersShown
                        color: piece.itemColor
                        opacity: 0.55
                    }
                    // The text stands in for a label picture that is not there.
                    Label {
                        anchors.centerIn: parent
                        width: parent.width - 4
                        visible: piece.shownText !== "" && picture.status !== Image.Ready
                        text: piece.shownText
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.pixelSize: Math.max(9, Math.min(15, piece.height * 0.4))
                    }

                    // Picked or focused: a ring outside the item, so its picture keeps its size.
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -3
                        visible: piece.picked || piece.activeFocus
                        color: "transparent"
                        radius: 2
                        border.width: 3
                        border.color: piece.picked ? UlkColors.picked : UlkColors.primaryColor
                    }

                    MouseArea {
                        id: mouse
                        property bool moved: false
                        property int carried: -1
                        anchors.fill: parent
                        enabled: dnd.editable
                        cursorShape: piece.heldLabel >= 0 || dnd.pickedId >= 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                        preventStealing: true
                        drag.target: piece.heldLabel >= 0 ? proxy : null
                        drag.threshold: 4
                        onPressed: {
                            moved = false
                            carried = piece.heldLabel
                            if (carried < 0)
                                return
                            proxy.x = piece.x
                            proxy.y = piece.y
                            proxy.width = piece.width
                            proxy.height = piece.height
                            proxy.source = piece.imageSource
                            proxy.text = piece.itemText
                        }
                        drag.onActiveChanged: {
                            if (!drag.active || carried < 0)
                                return
                            moved = true
                            proxy.visible = dnd.startDrag(carried)
                        }
                        onReleased: mouse => {
                            if (!moved)
                                return
                            proxy.visible = false
                            const at = mapToItem(board, mouse.x, mouse.y)
                            dnd.release(carried, at.x, at.y)
                        }
                        onCanceled: {
                            if (moved)
                                dnd.cancelDrag(carried)
                            moved = false
                            proxy.visible = false
                        }
                        onClicked: {
                            if (moved)
                                return
                            piece.forceActiveFocus()
                            dnd.activate(piece.itemId)
                        }
                    }
                }
            }

            // The label under the pointer while it is dragged.
            Rectangle {
                id: proxy
                objectName: "dragProxy"
                property alias source: proxyImage.source
                property alias text: proxyText.text
                visible: false
                z: 10
                color: UlkColors.labelBackground
                opacity: 0.9
                border.color: UlkColors.primaryColor
                Image {
                    id: proxyImage
                    anchors.fill: parent
                    sourceSize.width: Math.min(Math.ceil(proxy.width), 1024)
                    sourceSize.height: Math.min(Math.ceil(proxy.height), 1024)
                    fillMode: Image.Stretch
                }
                Label {
                    id: proxyText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    visible: proxyImage.status !== Image.Ready
                }
            }
        }
    }

    RowLayout {
        visible: dnd.answerable
        Layout.fillWidth: true
        spacing: 12
        OutlineButton {
            objectName: "dragReset"
            text: qsTrId("reset")
            enabled: dnd.editable
            Layout.preferredWidth: 140
            onClicked: dnd.resetDrag()
        }
        Label {
            objectName: "dragPicked"
            Layout.fillWidth: true
            text: dnd.pickedText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: UlkColors.pickedText
        }
    }
}
