pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The answer text of the exam file, while answers are shown: "Answer:" in a box, then
// the answer's markup and the explanation.
ColumnLayout {
    id: widget
    objectName: "answerRichText"

    required property QuestionPageModel pageModel

    visible: pageModel.answersShown
    spacing: 6

    Repeater {
        model: widget.pageModel.answersShown ? widget.pageModel.answerLines : []
        delegate: Item {
            id: answerLine
            required property var modelData
            required property int index
            Layout.fillWidth: true
            implicitHeight: index === 0 ? box.implicitHeight : line.implicitHeight

            // The first line, "Answer:", is a box of its own.
            Rectangle {
                id: box
                visible: answerLine.index === 0
                width: parent.width
                implicitHeight: boxText.implicitHeight + 20
                radius: 8
                color: UlkColors.AnswerAreaBackground
                Label {
                    id: boxText
                    x: 12
                    y: 10
                    width: parent.width - 24
                    text: answerLine.index === 0 ? answerLine.modelData.text : ""
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: Math.round(16 * TextScale.factor)
                    wrapMode: Text.Wrap
                }
            }
            MarkupLine {
                id: line
                visible: answerLine.index > 0
                width: parent.width
                entry: answerLine.modelData
            }
        }
    }

    MarkupCut {
        Layout.fillWidth: true
        name: "answer"
        notice: widget.pageModel.answersShown ? widget.pageModel.answerCut : ""
        onShowMore: widget.pageModel.showMoreAnswer()
    }
}
