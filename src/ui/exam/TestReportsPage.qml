pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora

// The score report of a finished attempt: the one just saved, or one opened from a history
// list (then with a back arrow). The texts come from TestReportsPageState.
Page {
    id: page
    objectName: "testReportsPage"
    Accessible.name: qsTrId("Score_Report")

    /// Opened from a list of attempts: the back arrow returns there.
    property bool fromHistory: false
    /// "Save as PDF", which takes the keyboard back when its dialog closes.
    property Item pdfButton: null
    function focusPdfButton() { if (pdfButton) pdfButton.forceActiveFocus() }

    TestReportsPageState {
        id: report
        objectName: "testReportsState"
        onMessage: text => Common.showDialogs(page, "AlertDialog", { message: text })
        onPdfSaved: page.focusPdfButton()
    }

    StackView.onActivated: detailsButton.forceActiveFocus()

    header: TitleBar {
        title: qsTrId("Score_Report")
        leftIcon: page.fromHistory ? "arrow_back" : ""
        leftName: "reportBack"
        leftLabel: qsTrId("back")
        onLeftClicked: report.back()
        rightIcon: "home"
        rightName: "reportHome"
        rightLabel: qsTrId("home")
        onRightClicked: report.home()
    }

    // Saving the report: offered in the documents folder under the suggested name.
    FileDialog {
        id: pdfDialog
        objectName: "reportPdfDialog"
        title: qsTrId("save_as_pdf")
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTrId("save_file")
        currentFolder: report.pdfFolder
        selectedFile: report.pdfFile
        defaultSuffix: "pdf"
        nameFilters: ["PDF (*.pdf)"]
        onAccepted: report.savePdf(selectedFile)
        onRejected: page.focusPdfButton()
    }

    // The summary, the retakes and the filters scroll above the results; the results are a
    // list of their own as high as the view, so an attempt of thousands of questions draws
    // only the rows in sight.
    ScrollView {
        id: scroll
        objectName: "reportScroll"
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            id: summary
            x: (scroll.availableWidth - width) / 2
            width: Math.min(scroll.availableWidth - 32, 560)
            spacing: 16

            Item { Layout.preferredHeight: 4 }

            Label {
                objectName: "reportHeading"
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: report.heading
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
                source: report.picture
                fillMode: Image.PreserveAspectFit
                Accessible.role: Accessible.Graphic
                Accessible.name: report.resultText
            }

            // The time limit ran out: the attempt was submitted at zero.
            Rectangle {
                objectName: "reportNoteBox"
                Layout.fillWidth: true
                visible: report.note.length > 0
                implicitHeight: reportNote.implicitHeight + 16
                radius: 4
                color: UlkColors.noticeBackground
                Label {
                    id: reportNote
                    objectName: "reportNote"
                    anchors.fill: parent
                    anchors.margins: 8
                    text: report.note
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
                value: report.scoreText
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
                    width: parent.width * report.progress
                    height: parent.height
                    radius: 5
                    color: report.passed ? UlkColors.scorePass : UlkColors.scoreFail
                }
            }

            ReportRow {
                label: qsTrId("Correct_answers")
                value: report.correctText
                valueName: "reportCorrect"
            }
            ReportRow {
                label: qsTrId("Mode")
                value: report.modeText
                valueName: "reportMode"
            }
            ReportRow {
                label: qsTrId("Date")
                value: report.dateText
                valueName: "reportDate"
            }
            ReportRow {
                label: qsTrId("Takes")
                value: report.takesText
                valueName: "reportTakes"
            }

            OutlineButton {
                id: savePdfButton
                objectName: "reportSavePdf"
                Layout.alignment: Qt.AlignHCenter
                text: qsTrId("save_as_pdf")
                enabled: !report.saving
                onClicked: {
                    report.preparePdfFolder() // the dialog lists the folder it opens in
                    pdfDialog.open()
                }
                Component.onCompleted: page.pdfButton = savePdfButton
                FocusRing { shown: savePdfButton.visualFocus }
            }

            // Retakes of a part: only the parts that hold questions.
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTrId("retake_heading")
                font.pixelSize: Math.round(17 * TextScale.factor)
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "reportRetakeNone"
                Layout.fillWidth: true
                visible: report.parts.length === 0
                text: qsTrId("retake_none")
                color: UlkColors.textSecondary
                font.pixelSize: Math.round(15 * TextScale.factor)
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                visible: report.parts.length > 0
                spacing: 8
                Repeater {
                    model: report.parts
                    delegate: OutlineButton {
                        id: partButton
                        required property var modelData
                        objectName: "reportPart" + modelData.kind
                        text: modelData.label
                        enabled: !report.busy
                        onClicked: report.retakePart(modelData.kind, shuffle.checked)
                        FocusRing { shown: partButton.visualFocus }
                    }
                }
            }
            CheckBox {
                id: shuffle
                objectName: "reportShuffle"
                visible: report.parts.length > 0
                text: qsTrId("retake_shuffled")
                font.pixelSize: Math.round(15 * TextScale.factor)
                Accessible.name: text
                Keys.onReturnPressed: toggle()
                Keys.onEnterPressed: toggle()
                FocusRing { shown: shuffle.visualFocus }
            }

            // The results: filter chips with their counts, then a row per question.
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTrId("results_heading")
                font.pixelSize: Math.round(17 * TextScale.factor)
                font.bold: true
            }
            Flow {
                objectName: "resultsFilters"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: report.results.filters
                    delegate: Button {
                        id: chip
                        required property var modelData
                        objectName: "resultsFilter" + modelData.filter
                        text: modelData.label
                        checkable: true
                        checked: report.results.filter === modelData.filter
                        font.capitalization: Font.MixedCase
                        font.pixelSize: Math.round(14 * TextScale.factor)
                        font.bold: checked
                        leftPadding: 14
                        rightPadding: 14
                        contentItem: Label {
                            text: chip.text
                            font: chip.font
                            color: UlkColors.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            implicitHeight: Math.round(36 * TextScale.factor)
                            radius: height / 2
                            color: chip.checked ? UlkColors.currentRow : (chip.down ? UlkColors.pressedBackground : "transparent")
                            border.width: chip.checked ? 2 : 1
                            border.color: chip.checked ? UlkColors.primarySwatch : UlkColors.outline
                        }
                        Accessible.name: text
                        Accessible.role: Accessible.RadioButton
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: {
                            report.results.filter = modelData.filter
                            results.currentIndex = -1
                        }
                        FocusRing { shown: chip.visualFocus }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.preferredWidth: 80
                    text: qsTrId("no")
                    font.bold: true
                    font.pixelSize: Math.round(14 * TextScale.factor)
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("your_answer")
                    font.bold: true
                    font.pixelSize: Math.round(14 * TextScale.factor)
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: UlkColors.primarySwatch
            }

            ListView {
                id: results
                objectName: "resultsList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, scroll.availableHeight)
                model: report.results
                clip: true
                reuseItems: true
                keyNavigationEnabled: true
                activeFocusOnTab: true
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: -1
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("results_heading")

                onActiveFocusChanged: if (activeFocus) { if (currentIndex < 0 && count > 0) currentIndex = 0; showWhole() }
                // The list with the keyboard is brought whole into the report's view.
                function showWhole() { scroll.contentItem.contentY = Math.max(0, Math.min(results.y, summary.height - scroll.availableHeight)) }
                Keys.onReturnPressed: if (currentIndex >= 0) report.openQuestion(currentIndex)
                Keys.onEnterPressed: if (currentIndex >= 0) report.openQuestion(currentIndex)

                delegate: ItemDelegate {
                    id: resultRow
                    required property int index
                    required property string number
                    required property int outcome
                    required property string symbol
                    required property string outcomeText
                    required property bool marked
                    required property string given
                    required property string description
                    objectName: "resultRow" + index
                    width: ListView.view.width
                    height: Math.round(40 * TextScale.factor)
                    padding: 0
                    focusPolicy: Qt.NoFocus
                    Accessible.name: description
                    readonly property bool keyCurrent: ListView.isCurrentItem && results.activeFocus
                    background: Rectangle {
                        color: resultRow.down ? UlkColors.pressedBackground : "transparent"
                        FocusRing { shown: resultRow.keyCurrent }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: UlkColors.divider
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Label {
                            Layout.leftMargin: 8
                            Layout.preferredWidth: 64
                            text: resultRow.number.length > 0 ? resultRow.number : String(resultRow.index + 1)
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(15 * TextScale.factor)
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "resultSymbol"
                            Layout.preferredWidth: Math.round(24 * TextScale.factor)
                            horizontalAlignment: Text.AlignHCenter
                            text: resultRow.symbol
                            font.pixelSize: Math.round(18 * TextScale.factor)
                            font.bold: true
                            color: resultRow.outcome === 0 ? UlkColors.scorePass
                                 : resultRow.outcome === 1 ? UlkColors.scoreFail : UlkColors.textHint
                        }
                        Label {
                            Layout.fillWidth: true
                            text: resultRow.outcomeText + "  " + resultRow.given
                            textFormat: Text.PlainText
                            color: UlkColors.textSecondary
                            font.pixelSize: Math.round(14 * TextScale.factor)
                            elide: Text.ElideRight
                        }
                        ExamIcon {
                            objectName: "resultMarked"
                            Layout.rightMargin: 8
                            visible: resultRow.marked
                            role: "bookmarked"
                            size: Math.round(18 * TextScale.factor)
                            color: UlkColors.marked
                        }
                        ExamIcon {
                            Layout.rightMargin: 8
                            role: "arrow"
                            color: UlkColors.textDisabled
                        }
                    }
                    onClicked: {
                        results.currentIndex = index
                        report.openQuestion(index)
                    }
                }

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
                onClicked: report.details()
            }
            BarButton {
                objectName: "reportRetake"
                text: qsTrId("Retake_Exam")
                enabled: !report.busy
                onClicked: report.retake()
            }
        }
    }
}
