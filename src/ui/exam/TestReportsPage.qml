pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// The score report of the attempt just saved. The texts come from TestReportsPageState.
Page {
    id: page
    objectName: "testReportsPage"
    Accessible.name: qsTrId("Score_Report")

    TestReportsPageState {
        id: state
        objectName: "testReportsState"
        onMessage: text => Common.showDialogs(page, "AlertDialog", { message: text })
    }

    StackView.onActivated: detailsButton.forceActiveFocus()

    header: TitleBar {
        title: qsTrId("Score_Report")
        rightIcon: "home"
        rightName: "reportHome"
        rightLabel: qsTrId("home")
        onRightClicked: state.home()
    }

    component ReportRow: RowLayout {
        id: reportRow
        property string label
        property string value
        property string valueName
        Layout.fillWidth: true
        // Both on the first line: a label that wraps in a long language keeps its value beside it.
        Label {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: reportRow.label
            textFormat: Text.PlainText
            font.pixelSize: Math.round(16 * TextScale.factor)
            color: UlkColors.textSecondary
            wrapMode: Text.Wrap
        }
        Label {
            objectName: reportRow.valueName
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            text: reportRow.value
            textFormat: Text.PlainText
            font.pixelSize: Math.round(16 * TextScale.factor)
            font.bold: true
            horizontalAlignment: Text.AlignRight
        }
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: (scroll.availableWidth - width) / 2
            width: Math.min(scroll.availableWidth - 32, 560)
            spacing: 16

            Item { Layout.preferredHeight: 4 }

            Label {
                objectName: "reportHeading"
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: state.heading
                textFormat: Text.PlainText
                color: UlkColors.primarySwatch
                font.pixelSize: Math.round(20 * TextScale.factor)
                font.bold: true
                wrapMode: Text.Wrap
            }

            Image {
                objectName: "reportPicture"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 150
                Layout.preferredHeight: implicitWidth > 0 ? 150 * implicitHeight / implicitWidth : 150
                source: state.picture
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Graphic
                Accessible.name: state.resultText
            }

            // The time limit ran out: the attempt was submitted at zero.
            Rectangle {
                objectName: "reportNoteBox"
                Layout.fillWidth: true
                visible: state.note.length > 0
                implicitHeight: reportNote.implicitHeight + 16
                radius: 4
                color: UlkColors.noticeBackground
                Label {
                    id: reportNote
                    objectName: "reportNote"
                    anchors.fill: parent
                    anchors.margins: 8
                    text: state.note
                    textFormat: Text.PlainText
                    color: UlkColors.noticeText
                    font.pixelSize: Math.round(16 * TextScale.factor)
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }

            ReportRow {
                label: qsTrId("Your_Score")
                value: state.scoreText
                valueName: "reportScore"
            }

            // The score bar: green for a pass, red otherwise, on a light grey track.
            Rectangle {
                objectName: "reportBar"
                Layout.fillWidth: true
                implicitHeight: 10
                radius: 5
                color: UlkColors.track
                Accessible.role: Accessible.ProgressBar
                Accessible.name: qsTrId("Your_Score")
                Rectangle {
                    objectName: "reportBarFill"
                    width: parent.width * state.progress
                    height: parent.height
                    radius: 5
                    color: state.passed ? UlkColors.scorePass : UlkColors.scoreFail
                }
            }

            ReportRow {
                label: qsTrId("Correct_answers")
                value: state.correctText
                valueName: "reportCorrect"
            }
            ReportRow {
                label: qsTrId("Mode")
                value: state.modeText
                valueName: "reportMode"
            }
            ReportRow {
                label: qsTrId("Date")
                value: state.dateText
                valueName: "reportDate"
            }
            ReportRow {
                label: qsTrId("Takes")
                value: state.takesText
                valueName: "reportTakes"
            }

            Item { Layout.preferredHeight: 16 }
        }
    }

    footer: Rectangle {
        implicitHeight: Math.round(56 * TextScale.boxFactor)
        color: UlkColors.primarySwatch
        RowLayout {
            anchors.fill: parent
            spacing: 0
            component BarButton: Button {
                id: barButton
                Layout.fillWidth: true
                Layout.fillHeight: true
                flat: true
                font.capitalization: Font.MixedCase
                font.pixelSize: Math.round(16 * TextScale.factor)
                Material.foreground: UlkColors.onSwatch
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                background: Rectangle {
                    color: barButton.down ? Qt.darker(UlkColors.primarySwatch, 1.2) : "transparent"
                    FocusRing {
                        anchors.margins: 4
                        shown: barButton.visualFocus
                        ringColor: UlkColors.onSwatch
                    }
                }
            }
            BarButton {
                id: detailsButton
                objectName: "reportDetails"
                text: qsTrId("Exam_Details")
                onClicked: state.details()
            }
            BarButton {
                objectName: "reportRetake"
                text: qsTrId("Retake_Exam")
                enabled: !state.busy
                onClicked: state.retake()
            }
        }
    }
}
