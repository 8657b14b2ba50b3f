pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The question navigator: the attempt's questions with their answers so far and whether
// each is answered, filtered to all, those from the current one on, the marked ones or the
// unanswered ones (in a review: all, wrong, unanswered, marked, with counts); a row opens
// its question.
Popup {
    id: navigator
    objectName: "examListSelect"

    required property QuestionFilterModel model
    property string title
    /// The row of the question on screen in the full list (its position in the attempt).
    property int currentRow: 0
    /// A row of the (filtered) list was chosen.
    signal chosen(int row)

    parent: Overlay.overlay
    x: parent ? parent.width - width : 0
    y: 0
    width: parent ? parent.width * 0.86 : 360
    height: parent ? parent.height : 640
    modal: true
    Overlay.modal: Rectangle { color: UlkColors.scrim }
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    /// The segments in force (a review has its own, with counts): maps of filter and label.
    property var segmentList: []

    onAboutToShow: {
        segmentList = model.segments()
        model.filter = QuestionFilterModel.All
        segments.currentIndex = 0
    }
    onOpened: {
        list.currentIndex = currentRow
        list.positionViewAtIndex(currentRow, ListView.Center)
        list.forceActiveFocus()
    }

    background: Rectangle {
        radius: 4
        color: UlkColors.surface
        // A tap on the card that is not a row or a button closes it.
        TapHandler { onTapped: navigator.close() }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Math.round(64 * TextScale.boxFactor)
            color: UlkColors.primarySwatch
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 12
                ToolButton {
                    objectName: "navigatorClose"
                    Accessible.name: qsTrId("Cancel")
                    contentItem: ExamIcon { role: "back"; color: UlkColors.onSwatch }
                    onClicked: navigator.close()
                    FocusRing { shown: parent.visualFocus; ringColor: UlkColors.onSwatch }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("all_questions")
                        color: UlkColors.onSwatch
                        font.pixelSize: Math.round(14 * TextScale.factor)
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "navigatorTitle"
                        Layout.fillWidth: true
                        text: navigator.title
                        textFormat: Text.PlainText
                        color: UlkColors.onSwatch
                        font.pixelSize: Math.round(17 * TextScale.factor)
                        font.bold: true
                        elide: Text.ElideRight
                    }
                }
            }
        }

        SegmentBar {
            id: segments
            Layout.fillWidth: true
            Layout.margins: 10
            labels: navigator.segmentList.map(s => s.label)
            onSelected: index => navigator.model.filter = navigator.segmentList[index].filter
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 0
            Label {
                Layout.preferredWidth: 80
                text: qsTrId("no")
                font.bold: true
                font.pixelSize: Math.round(14 * TextScale.factor)
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("answer")
                font.bold: true
                font.pixelSize: Math.round(14 * TextScale.factor)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 6
            implicitHeight: 1
            color: UlkColors.primarySwatch
        }

        ListView {
            id: list
            objectName: "navigatorList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: navigator.model
            reuseItems: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("all_questions")

            Keys.onReturnPressed: if (currentIndex >= 0) navigator.pick(currentIndex)
            Keys.onEnterPressed: if (currentIndex >= 0) navigator.pick(currentIndex)

            delegate: ItemDelegate {
                id: rowItem
                required property int index
                required property string number
                required property string answerText
                required property bool current
                required property bool answered
                objectName: "navigatorRow" + index
                width: ListView.view.width
                height: Math.round(40 * TextScale.boxFactor)
                padding: 0
                focusPolicy: Qt.NoFocus
                Accessible.name: number + " " + answerText + ", " + (answered ? qsTrId("answered") : qsTrId("unanswered"))
                // The row the keys act on carries the ring; the question on screen stays grey.
                readonly property bool keyCurrent: ListView.isCurrentItem && ListView.view !== null && ListView.view.activeFocus
                background: Rectangle {
                    color: rowItem.current ? UlkColors.currentRow : "transparent"
                    FocusRing { shown: rowItem.keyCurrent }
                }
                contentItem: RowLayout {
                    spacing: 0
                    Label {
                        Layout.leftMargin: 16
                        Layout.preferredWidth: 80
                        text: rowItem.number
                        font.pixelSize: Math.round(15 * TextScale.factor)
                    }
                    // Answered or not, for every type (a picture question's answer text stays "-").
                    ExamIcon {
                        objectName: "answeredMark"
                        Layout.rightMargin: 8
                        role: rowItem.answered ? "answered" : "unanswered"
                        size: 18
                        color: rowItem.answered ? UlkColors.primarySwatch : UlkColors.textDisabled
                    }
                    Label {
                        Layout.fillWidth: true
                        text: rowItem.answerText
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(15 * TextScale.factor)
                        elide: Text.ElideRight
                    }
                    ExamIcon {
                        Layout.rightMargin: 12
                        role: "arrow"
                        color: UlkColors.textDisabled
                    }
                }
                onClicked: navigator.pick(index)
            }
        }
    }

    function pick(row) {
        close()
        chosen(row)
    }
}
