pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// A picture question's markup with its interactive area in place of the image line that
// names the picture; a question without such a picture shows its markup and a notice.
ColumnLayout {
    id: frame

    required property PictureQuestionState pictureState
    /// The interactive area, drawn over the picture at the scaled size.
    default property alias area: board.data

    spacing: 6

    Repeater {
        model: frame.pictureState.linesBefore
        delegate: MarkupLine {
            required property var modelData
            Layout.fillWidth: true
            entry: modelData
        }
    }

    Item {
        id: board
        objectName: "pictureBoard"
        visible: frame.pictureState.answerable
        Layout.preferredWidth: frame.pictureState.drawnWidth
        Layout.preferredHeight: visible ? frame.pictureState.drawnHeight : 0

        Image {
            objectName: "pictureBackground"
            width: frame.pictureState.drawnWidth
            height: frame.pictureState.drawnHeight
            visible: !frame.pictureState.pictureMissing
            source: visible ? frame.pictureState.pictureSource : ""
            // Decoded at a bounded size whatever the file holds; drawn scaled to the question.
            sourceSize: frame.pictureState.pictureDecodeSize
            asynchronous: true
            fillMode: Image.Stretch
            Accessible.role: Accessible.Graphic
            Accessible.name: frame.pictureState.pictureName
        }
        // The picture is not there: its place stays, so the rectangles can still be used.
        Rectangle {
            objectName: "pictureMissing"
            visible: frame.pictureState.pictureMissing
            width: frame.pictureState.drawnWidth
            height: frame.pictureState.drawnHeight
            color: "#F5F5F5"
            border.color: "#BDBDBD"
            Row {
                anchors.centerIn: parent
                spacing: 8
                ExamIcon { role: "brokenImage"; color: "#9E9E9E" }
                Label {
                    text: frame.pictureState.pictureName
                    textFormat: Text.PlainText
                    color: "#757575"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Repeater {
        model: frame.pictureState.linesAfter
        delegate: MarkupLine {
            required property var modelData
            Layout.fillWidth: true
            entry: modelData
        }
    }

    MarkupCut {
        Layout.fillWidth: true
        name: "picture"
        notice: frame.pictureState.textCut
        onShowMore: frame.pictureState.showMore()
    }

    Label {
        objectName: "pictureNotice"
        visible: !frame.pictureState.answerable
        Layout.fillWidth: true
        Layout.topMargin: 8
        padding: 12
        text: qsTrId("picture_unanswerable")
        wrapMode: Text.Wrap
        font.pixelSize: 15
        color: "#5D4037"
        background: Rectangle { color: "#FFF3E0"; radius: 6 }
    }
}
