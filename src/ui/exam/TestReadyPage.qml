pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// The ready screen: what the exam is and the choices of the attempt, then "Start".
// The rules live in TestReadyPageState.
Page {
    id: page
    objectName: "testReadyPage"
    Accessible.name: state.title

    TestReadyPageState {
        id: state
        objectName: "testReadyState"
        onFailed: message => Common.showDialogs(page, "AlertDialog", {
            message: message,
            doneAction: function() { state.leave() }
        })
        onLoaded: startButton.forceActiveFocus()
    }

    // Escape takes the way back of the title bar.
    Keys.onEscapePressed: state.popPage()
    // Return on a focused control does what Space does there ("Start" takes it itself).
    Keys.onReturnPressed: event => { event.accepted = Common.pressFocused(page) }
    Keys.onEnterPressed: event => { event.accepted = Common.pressFocused(page) }

    header: TitleBar {
        title: state.title
        leftIcon: "arrow_back"
        leftName: "readyBack"
        leftLabel: qsTrId("Cancel")
        onLeftClicked: state.popPage()
    }

    LoadingWidget {
        objectName: "readyLoading"
        anchors.fill: parent
        visible: state.loading
    }

    ScrollView {
        id: scroll
        objectName: "readyForm"
        anchors.fill: parent
        visible: !state.loading
        contentWidth: availableWidth

        ColumnLayout {
            x: (scroll.availableWidth - width) / 2
            width: Math.min(scroll.availableWidth - 32, 680)
            spacing: 14

            Item { Layout.preferredHeight: 6 }

            // The title block.
            Label {
                objectName: "readyHeading"
                Layout.fillWidth: true
                text: qsTrId("Exam") + state.examCode
                textFormat: Text.PlainText
                color: UlkColors.primarySwatch
                font.bold: true
                font.pixelSize: 22
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "readyExamTitle"
                Layout.fillWidth: true
                visible: state.examTitle.length > 0
                text: state.examTitle
                textFormat: Text.PlainText
                color: UlkColors.textHint
                font.pixelSize: 16
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "readyVersion"
                Layout.fillWidth: true
                text: state.versionText
                textFormat: Text.PlainText
                font.pixelSize: 16
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "readyQuestions"
                Layout.fillWidth: true
                text: state.questionsText
                font.pixelSize: 16
            }

            Rectangle {
                objectName: "readyNotice"
                Layout.fillWidth: true
                implicitHeight: tips.implicitHeight + 24
                radius: 4
                color: UlkColors.tipBackground
                border.color: UlkColors.tipBorder
                border.width: 1
                Label {
                    id: tips
                    anchors.fill: parent
                    anchors.margins: 12
                    text: qsTrId("test_tips")
                    wrapMode: Text.Wrap
                    font.pixelSize: 15
                    color: UlkColors.noticeText
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTrId("Show_Answer")
                    font.bold: true
                    font.pixelSize: 16
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                Switch {
                    objectName: "readyShowAnswer"
                    checked: state.showAnswer
                    Accessible.name: qsTrId("Show_Answer")
                    onToggled: state.showAnswer = checked
                    FocusRing { shown: parent.visualFocus }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTrId("Questions_Range")
                    font.bold: true
                    font.pixelSize: 16
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "readyRangeText"
                    text: state.rangeText
                    font.pixelSize: 16
                }
                Button {
                    objectName: "readyRangeSetting"
                    text: qsTrId("Setting")
                    flat: true
                    font.capitalization: Font.MixedCase
                    Material.foreground: UlkColors.primaryColor
                    Accessible.name: qsTrId("Questions_Range")
                    enabled: state.questionCount > 0
                    onClicked: rangeDialog.open()
                    FocusRing { shown: parent.visualFocus }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTrId("Random")
                    font.bold: true
                    font.pixelSize: 16
                    Layout.fillWidth: true
                }
                Switch {
                    objectName: "readyRandom"
                    checked: state.isRandom
                    Accessible.name: qsTrId("Random")
                    onToggled: state.isRandom = checked
                    FocusRing { shown: parent.visualFocus }
                }
            }

            // The optional time limit: a switch, then the minutes (the suggestion at first).
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTrId("time_limit")
                    font.bold: true
                    font.pixelSize: Math.round(16 * TextScale.factor)
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                Switch {
                    objectName: "readyTimeLimit"
                    checked: state.timeLimitOn
                    Accessible.name: qsTrId("time_limit")
                    onToggled: state.timeLimitOn = checked
                    FocusRing { shown: parent.visualFocus }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: state.timeLimitOn
                spacing: 12
                Label {
                    objectName: "readyTimeSuggestion"
                    Layout.fillWidth: true
                    text: state.suggestionText
                    color: UlkColors.textSecondary
                    font.pixelSize: Math.round(14 * TextScale.factor)
                    wrapMode: Text.Wrap
                }
                SpinBox {
                    id: minutes
                    objectName: "readyTimeMinutes"
                    from: 1
                    to: state.maxMinutes
                    value: state.timeLimitMinutes
                    editable: true
                    font.pixelSize: Math.round(16 * TextScale.factor)
                    Accessible.name: qsTrId("time_limit_minutes")
                    onValueModified: state.timeLimitMinutes = value
                    FocusRing { shown: minutes.activeFocus }
                }
                Label {
                    text: qsTrId("time_limit_minutes")
                    font.pixelSize: Math.round(16 * TextScale.factor)
                }
            }

            PrimaryButton {
                id: startButton
                objectName: "readyStart"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTrId("Start")
                Accessible.name: text
                enabled: state.canStart
                onClicked: state.start()
            }

            Item { Layout.preferredHeight: 16 }
        }
    }

    // The range: two thumbs from 1 to the number of questions.
    Dialog {
        id: rangeDialog
        objectName: "rangeDialog"
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: Math.min(parent.width - 32, 480)
        modal: true
        title: qsTrId("Questions_Range")
        onAboutToShow: {
            slider.first.value = state.rangeStart
            slider.second.value = state.rangeEnd
        }
        onOpened: slider.first.handle.forceActiveFocus()

        contentItem: ColumnLayout {
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "rangeFirstValue"
                    text: Math.round(slider.first.value)
                    font.pixelSize: 18
                    font.bold: true
                }
                Item { Layout.fillWidth: true }
                Label {
                    objectName: "rangeSecondValue"
                    text: Math.round(slider.second.value)
                    font.pixelSize: 18
                    font.bold: true
                }
            }
            RangeSlider {
                id: slider
                objectName: "rangeSlider"
                Layout.fillWidth: true
                from: 1
                to: Math.max(state.questionCount, 1)
                // As many divisions as there are questions.
                stepSize: state.questionCount > 0 ? (to - from) / state.questionCount : 0
                snapMode: RangeSlider.SnapAlways
                Accessible.name: qsTrId("Questions_Range")
            }
        }

        footer: Item {
            implicitHeight: 56
            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: 8
                spacing: 8
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "rangeCancel"
                    text: qsTrId("Cancel")
                    flat: true
                    font.capitalization: Font.MixedCase
                    Accessible.name: text
                    onClicked: rangeDialog.reject()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    FocusRing { shown: parent.visualFocus }
                }
                Button {
                    objectName: "rangeAccept"
                    text: qsTrId("Accept")
                    flat: true
                    font.capitalization: Font.MixedCase
                    Material.foreground: UlkColors.primaryColor
                    Accessible.name: text
                    onClicked: rangeDialog.accept()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    FocusRing { shown: parent.visualFocus }
                }
            }
        }
        onAccepted: state.setRange(slider.first.value, slider.second.value)
    }
}
