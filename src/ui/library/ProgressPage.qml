pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// The progress of one exam: its figures, the scores over time (a chart, or a table), the
// questions missed most often (a row practises that question) and the questions in each box.
// Everything comes from ProgressPageState, read off the UI thread.
Page {
    id: page
    objectName: "progressPage"
    Accessible.name: state.title
    property string uniquecode: ""
    property string examCode: ""

    ProgressPageState {
        id: state
        objectName: "progressState"
        uniquecode: page.uniquecode
        examCode: page.examCode
        onPracticeFailed: message => Common.showDialogs(page, "AlertDialog", { title: qsTrId("warning"), message: message })
    }

    StackView.onActivated: toggle.forceActiveFocus()
    Keys.onEscapePressed: state.popPage()
    Keys.onReturnPressed: event => { event.accepted = Common.pressFocused(page) }
    Keys.onEnterPressed: event => { event.accepted = Common.pressFocused(page) }

    header: TitleBar {
        title: state.title
        leftIcon: "arrow_back"
        leftName: "progressBack"
        leftLabel: qsTrId("back")
        onLeftClicked: state.popPage()
    }

    component Heading: Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(17 * TextScale.factor)
        font.bold: true
        color: UlkColors.primarySwatch
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    LoadingWidget {
        objectName: "progressLoading"
        anchors.centerIn: parent
        visible: state.loading && !state.ready
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        visible: state.ready

        ColumnLayout {
            x: (scroll.availableWidth - width) / 2
            width: Math.min(scroll.availableWidth - 32, 720)
            spacing: 10

            Item { Layout.preferredHeight: 4 }

            Label {
                objectName: "progressError"
                Layout.fillWidth: true
                visible: state.error.length > 0
                text: state.error
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: UlkColors.errorText
                font.pixelSize: Math.round(15 * TextScale.factor)
            }

            // The figures: a grid of label and value, as many columns as fit.
            GridLayout {
                objectName: "progressFigures"
                Layout.fillWidth: true
                columns: Math.max(1, Math.min(3, Math.floor(width / Math.round(200 * TextScale.factor))))
                columnSpacing: 10
                rowSpacing: 10
                Repeater {
                    model: state.figures
                    delegate: Rectangle {
                        id: figure
                        required property var modelData
                        objectName: "figure_" + modelData.name
                        Layout.fillWidth: true
                        implicitHeight: figureColumn.implicitHeight + 16
                        radius: 6
                        color: UlkColors.AnswerAreaBackground
                        border.color: UlkColors.outlineSubtle
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.label + ": " + modelData.value
                        Column {
                            id: figureColumn
                            anchors.centerIn: parent
                            width: parent.width - 16
                            Label {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: figure.modelData.label
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: Math.round(13 * TextScale.factor)
                                color: UlkColors.textSecondary
                            }
                            Label {
                                objectName: "figureValue_" + figure.modelData.name
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: figure.modelData.value
                                textFormat: Text.PlainText
                                font.pixelSize: Math.round(20 * TextScale.factor)
                                font.bold: true
                                color: UlkColors.text
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Heading { text: qsTrId("progress_scores") }
                Button {
                    id: toggle
                    objectName: "progressTableToggle"
                    flat: true
                    font.capitalization: Font.MixedCase
                    font.pixelSize: Math.round(14 * TextScale.factor)
                    text: state.tableShown ? qsTrId("progress_show_chart") : qsTrId("progress_show_table")
                    Accessible.name: text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: state.tableShown = !state.tableShown
                    FocusRing { shown: toggle.visualFocus }
                }
            }

            Label {
                objectName: "progressEmpty"
                Layout.fillWidth: true
                visible: state.attempts === 0
                text: qsTrId("progress_empty")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: UlkColors.textHint
                font.pixelSize: Math.round(15 * TextScale.factor)
            }

            ProgressChart {
                objectName: "scoreChart"
                Layout.fillWidth: true
                visible: !state.tableShown && state.attempts > 0
                model: state.scores
                passMark: state.passMark
                passLineText: state.passLineText
            }

            // The same scores as a table: newest last, as in the chart.
            RowLayout {
                objectName: "scoreTableHeader"
                Layout.preferredWidth: table.width
                visible: table.visible
                Label {
                    Layout.preferredWidth: table.width * 0.12
                    text: "#"
                    font.bold: true
                    font.pixelSize: Math.round(14 * TextScale.factor)
                    color: UlkColors.textSecondary
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("Date")
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: Math.round(14 * TextScale.factor)
                    color: UlkColors.textSecondary
                }
                Label {
                    Layout.preferredWidth: table.width * 0.2
                    horizontalAlignment: Text.AlignRight
                    text: qsTrId("progress_score")
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: Math.round(14 * TextScale.factor)
                    color: UlkColors.textSecondary
                }
            }
            ListView {
                id: table
                objectName: "scoreTable"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, Math.round(320 * TextScale.factor))
                visible: state.tableShown && state.attempts > 0
                clip: true
                model: state.tableShown ? state.scores : null
                activeFocusOnTab: true
                keyNavigationEnabled: true
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.Table
                Accessible.name: qsTrId("progress_scores")
                onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = count - 1
                FocusRing { shown: table.activeFocus && table.currentIndex < 0 }
                delegate: Rectangle {
                    id: tableRow
                    required property int index
                    required property string dateText
                    required property string scoreText
                    required property bool passed
                    required property string description
                    objectName: "scoreRow" + index
                    width: table.width
                    implicitHeight: rowLayout.implicitHeight + 8
                    color: ListView.isCurrentItem && table.activeFocus ? UlkColors.currentRow : "transparent"
                    Accessible.role: Accessible.Row
                    Accessible.name: description
                    RowLayout {
                        id: rowLayout
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        Label {
                            Layout.preferredWidth: table.width * 0.12
                            text: tableRow.index + 1
                            font.pixelSize: Math.round(14 * TextScale.factor)
                            color: UlkColors.text
                        }
                        Label {
                            Layout.fillWidth: true
                            text: tableRow.dateText
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(14 * TextScale.factor)
                            color: UlkColors.text
                        }
                        Label {
                            objectName: "scoreRowValue" + tableRow.index
                            Layout.preferredWidth: table.width * 0.2
                            horizontalAlignment: Text.AlignRight
                            text: tableRow.scoreText
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(14 * TextScale.factor)
                            font.bold: true
                            color: tableRow.passed ? UlkColors.scorePass : UlkColors.scoreFail
                        }
                    }
                }
            }

            Heading { text: qsTrId("progress_most_missed") }
            Label {
                objectName: "progressNoneMissed"
                Layout.fillWidth: true
                visible: state.mostMissed.length === 0
                text: qsTrId("progress_none_missed")
                textFormat: Text.PlainText
                color: UlkColors.textHint
                font.pixelSize: Math.round(15 * TextScale.factor)
            }
            Repeater {
                model: state.mostMissed
                delegate: ItemDelegate {
                    id: missedRow
                    required property int index
                    required property var modelData
                    objectName: "missedRow" + index
                    Layout.fillWidth: true
                    Accessible.name: modelData.label + ", " + modelData.missed
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: state.practiseMissed(index)
                    contentItem: RowLayout {
                        Icon {
                            name: "play_circle"
                            size: Math.round(20 * TextScale.factor)
                            color: UlkColors.primarySwatch
                        }
                        Label {
                            Layout.fillWidth: true
                            text: missedRow.modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Math.round(15 * TextScale.factor)
                            color: UlkColors.text
                        }
                        Label {
                            text: missedRow.modelData.missed
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(14 * TextScale.factor)
                            color: UlkColors.scoreFail
                        }
                    }
                    FocusRing { shown: missedRow.visualFocus }
                }
            }

            Heading { text: qsTrId("progress_boxes") }
            Repeater {
                model: state.boxes
                delegate: RowLayout {
                    id: boxRow
                    required property var modelData
                    objectName: "boxRow" + modelData.box
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.description
                    Label {
                        Layout.preferredWidth: Math.round(80 * TextScale.factor)
                        text: boxRow.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round(14 * TextScale.factor)
                        color: UlkColors.textSecondary
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 12
                        radius: 6
                        color: UlkColors.track
                        Rectangle {
                            width: parent.width * boxRow.modelData.share
                            height: parent.height
                            radius: 6
                            color: UlkColors.primarySwatch
                        }
                    }
                    Label {
                        objectName: "boxCount" + boxRow.modelData.box
                        Layout.preferredWidth: Math.round(48 * TextScale.factor)
                        horizontalAlignment: Text.AlignRight
                        text: boxRow.modelData.count
                        font.pixelSize: Math.round(14 * TextScale.factor)
                        font.bold: true
                        color: UlkColors.text
                    }
                }
            }

            Item { Layout.preferredHeight: 16 }
        }
    }
}
