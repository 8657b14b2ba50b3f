import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The answer box of a choice question, while answers are shown: the user's answer,
// the correct answer(s) and the explanation.
Item {
    id: widget
    objectName: "selectAnswer"

    required property QuestionPageModel pageModel

    implicitHeight: pageModel.answersShown ? box.implicitHeight : 0
    visible: pageModel.answersShown

    Rectangle {
        id: box
        objectName: "answerBox"
        width: parent.width
        implicitHeight: column.implicitHeight + 24
        radius: 8
        color: UlkColors.AnswerAreaBackground

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Label {
                    text: qsTrId("your_answer")
                    font.pixelSize: Math.round(16 * TextScale.factor)
                    height: yourAnswer.height
                    verticalAlignment: Text.AlignVCenter
                }
                Label {
                    id: yourAnswer
                    objectName: "yourAnswer"
                    text: widget.pageModel.yourAnswer
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(20 * TextScale.factor)
                    font.bold: true
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Label {
                    text: qsTrId("Correct_answers")
                    font.pixelSize: Math.round(16 * TextScale.factor)
                    height: correctAnswers.height
                    verticalAlignment: Text.AlignVCenter
                }
                Label {
                    id: correctAnswers
                    objectName: "correctAnswers"
                    text: widget.pageModel.correctAnswer
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(20 * TextScale.factor)
                    font.bold: true
                }
            }
            Label {
                objectName: "explanation"
                Layout.fillWidth: true
                visible: text.length > 0
                text: widget.pageModel.explanation
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(15 * TextScale.factor)
            }
        }
    }
}
