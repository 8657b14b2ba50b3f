pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// A picture question's markup with its interactive area in place of the image line that
// names the picture; a question without such a picture shows its markup and a notice.
ColumnLayout {
    id: frame

    required property PictureQuestionModel pictureModel
    /// The interactive area, drawn over the picture at the scaled size.
    default property alias area: board.data

    spacing: 6

    Repeater {
        model: frame.pictureModel.linesBefore
        delegate: MarkupLine {
            required property var modelData
            Layout.fillWidth: true
            entry: modelData
        }
    }

    Item {
        id: board
        objectName: "pictureBoard"
        visible: frame.pictureModel.answerable
        Layout.preferredWidth: frame.pictureModel.drawnWidth
        Layout.preferredHeight: frame.pictureModel.answerable ? frame.pictureModel.drawnHeight : 0

        Image {
            objectName: "pictureBackground"
            width: frame.pictureModel.drawnWidth
            height: frame.pictureModel.drawnHeight
            visible: !frame.pictureModel.pictureMissing
            source: visible ? frame.pictureModel.pictureSource : ""
            // Decoded at a bounded size whatever the file holds; drawn scaled to the question.
            sourceSize: frame.pictureModel.pictureDecodeSize
            asynchronous: true
            fillMode: Image.Stretch
            Accessible.role: Accessible.Graphic
            Accessible.name: frame.pictureModel.pictureName
        }
        // The picture is not there: its place stays, so the rectangles can still be used.
        MissingPicture {
            objectName: "pictureMissing"
            visible: frame.pictureModel.pictureMissing
            width: frame.pictureModel.drawnWidth
            height: frame.pictureModel.drawnHeight
            text: frame.pictureModel.pictureName
        }
    }

    Repeater {
        model: frame.pictureModel.linesAfter
        delegate: MarkupLine {
            required property var modelData
            Layout.fillWidth: true
            entry: modelData
        }
    }

    MarkupCut {
        Layout.fillWidth: true
        name: "picture"
        notice: frame.pictureModel.textCut
        onShowMore: frame.pictureModel.showMore()
    }

    Label {
        objectName: "pictureNotice"
        visible: !frame.pictureModel.answerable
        Layout.fillWidth: true
        Layout.topMargin: 8
        padding: 12
        text: qsTrId("picture_unanswerable")
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(15 * TextScale.factor)
        color: UlkColors.noticeText
        background: Rectangle { color: UlkColors.noticeBackground; radius: 6 }
    }
}
