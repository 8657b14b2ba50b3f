pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// A hot-area question: areas of the picture clicked on and off (a click, or Tab and Space);
// while answers are shown, the correct areas lie below them. In review they do not change.
// Rules in HotAreaRules, the drawing state in HotAreaWidgetModel.
ColumnLayout {
    id: widget
    objectName: "hotAreaWidget"

    required property ExamRun run
    required property int position

    spacing: 10

    HotAreaWidgetModel {
        id: hot
        objectName: "hotAreaState"
        run: widget.run
        position: widget.position
        availableWidth: widget.width
    }

    PictureQuestionFrame {
        Layout.fillWidth: true
        pictureModel: hot

        Item {
            width: hot.drawnWidth
            height: hot.drawnHeight

            Repeater {
                model: hot
                delegate: Item {
                    id: area

                    required property int index
                    required property real itemX
                    required property real itemY
                    required property real itemWidth
                    required property real itemHeight
                    required property color itemColor
                    required property bool clicked
                    required property bool isAnswer
                    required property bool shown
                    required property string accessibleName

                    objectName: isAnswer ? "hotAnswer" + index : "hotArea" + (index - hot.answerCount)
                    x: itemX
                    y: itemY
                    width: itemWidth
                    height: itemHeight
                    visible: shown
                    activeFocusOnTab: !isAnswer && hot.editable

                    Accessible.role: Accessible.CheckBox
                    Accessible.name: accessibleName
                    Accessible.checkable: true
                    Accessible.checked: clicked
                    Accessible.ignored: isAnswer
                    Accessible.onToggleAction: hot.flip(index)
                    Accessible.onPressAction: hot.flip(index)
                    Keys.onSpacePressed: hot.flip(index)

                    Rectangle {
                        anchors.fill: parent
                        color: area.itemColor
                        opacity: pointer.containsMouse ? 0.45 : 0.3
                    }
                    // Under the pointer: outlined, so the area shows before it is clicked.
                    Rectangle {
                        objectName: "hotAreaHover"
                        anchors.fill: parent
                        visible: pointer.containsMouse
                        color: "transparent"
                        border.width: 2
                        border.color: UlkColors.primaryColor
                    }
                    // A clicked area is outlined too: its tint alone is faint on a coloured picture.
                    Rectangle {
                        anchors.fill: parent
                        visible: area.clicked
                        color: "transparent"
                        border.width: 2
                        border.color: area.itemColor
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: area.clicked ? -3 : 0
                        visible: area.activeFocus
                        color: "transparent"
                        border.width: 2
                        border.color: UlkColors.primaryColor
                    }
                    MouseArea {
                        id: pointer
                        anchors.fill: parent
                        enabled: !area.isAnswer && hot.editable
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            area.forceActiveFocus()
                            hot.flip(area.index)
                        }
                    }
                }
            }
        }
    }
}
