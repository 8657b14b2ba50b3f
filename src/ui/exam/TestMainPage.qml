pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// The test screen: the clock, "End", the navigator, the pager and the bottom bar.
// The rules live in TestMainPageState and its ExamRun.
Page {
    id: page
    objectName: "testMainPage"
    Accessible.name: page.run.title
    focus: true

    readonly property ExamRun run: state.run

    /// The window asks before closing: a running attempt is suspended first.
    function allowClose() {
        return state.allowClose()
    }

    TestMainPageState {
        id: state
        objectName: "testMainState"
        onInterruptRequested: interrupted.open()
        onCloseReady: page.Window.window.close()
        // Nothing stays open over a test whose time is up.
        onTimeRanOut: {
            navigator.close()
            interrupted.close()
            confirmation.close()
            keyMap.close()
        }
        onConfirmRequested: (what, message, action) => {
            confirmation.what = what
            confirmation.message = message
            confirmation.action = action
            confirmation.open()
        }
    }

    Connections {
        target: page.run
        function onAnswerRevealed(position) {
            if (position === page.run.currentIndex)
                questions.revealAnswer()
        }
        function onSaveFailed(message) {
            Common.showDialogs(page, "AlertDialog", {
                message: message,
                doneAction: function() { page.forceActiveFocus() }
            })
        }
    }

    StackView.onActivated: forceActiveFocus()

    Keys.onPressed: event => {
        const action = state.pressKey(event.key, event.modifiers, event.text)
        if (action === TestMainPageState.NoKey)
            return
        event.accepted = true
        if (action === TestMainPageState.NavigatorKey)
            navigator.open()
        else if (action === TestMainPageState.HelpKey)
            keyMap.open()
        else if (action === TestMainPageState.PressKey)
            Common.pressFocused(page)
        else if (action === TestMainPageState.RevealKey && page.run.answersShown)
            questions.revealAnswer()
        else if (action === TestMainPageState.ScrollUpKey)
            questions.scrollBy(-questions.scrollStep)
        else if (action === TestMainPageState.ScrollDownKey)
            questions.scrollBy(questions.scrollStep)
        else if (action === TestMainPageState.ScrollTopKey)
            questions.scrollToEdge(false)
        else if (action === TestMainPageState.ScrollBottomKey)
            questions.scrollToEdge(true)
    }

    header: ToolBar {
        implicitHeight: Math.round(48 * TextScale.boxFactor)
        Material.foreground: UlkColors.onPrimary
        RowLayout {
            anchors.fill: parent
            spacing: 0
            ToolButton {
                objectName: "testEnd"
                text: qsTrId("End")
                font.capitalization: Font.MixedCase
                font.pixelSize: Math.round(16 * TextScale.factor)
                Accessible.name: text
                onClicked: state.end()
                FocusRing { shown: parent.visualFocus; ringColor: UlkColors.onPrimary }
            }
            Label {
                objectName: "testClock"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.run.clockText
                color: UlkColors.onPrimary
                font.pixelSize: Math.round(20 * TextScale.factor)
                // A countdown is told in minutes: a name that changed every second would be
                // read out every second. The notices below are what is announced.
                Accessible.name: page.run.timeLimited ? page.run.clockSpoken : text
            }
            ToolButton {
                objectName: "testNavigatorButton"
                Accessible.name: qsTrId("all_questions")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("all_questions") + " (Ctrl+L)"
                contentItem: ExamIcon { role: "list"; color: UlkColors.onPrimary }
                onClicked: navigator.open()
                FocusRing { shown: parent.visualFocus; ringColor: UlkColors.onPrimary }
            }
        }
    }

    QuestionsWidget {
        id: questions
        objectName: "questionsWidget"
        anchors.fill: parent
        run: page.run
    }

    // "5 minutes left", "1 minute left": shown for a while at those two moments. An alert that
    // appears is read out once by screen readers; its text changes only at those moments.
    Rectangle {
        objectName: "timeNotice"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 8
        width: Math.min(parent.width - 32, noticeText.implicitWidth + 32)
        height: noticeText.implicitHeight + 16
        z: 2
        radius: 4
        visible: page.run.noticeText.length > 0
        color: UlkColors.noticeBackground
        border.color: UlkColors.tipBorder
        border.width: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: page.run.noticeText
        Label {
            id: noticeText
            objectName: "timeNoticeText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.parent.width - 64)
            text: page.run.noticeText
            textFormat: Text.PlainText
            color: UlkColors.noticeText
            font.pixelSize: Math.round(16 * TextScale.factor)
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }

    footer: Rectangle {
        implicitHeight: Math.round(60 * TextScale.boxFactor)
        color: UlkColors.background
        Rectangle {
            width: parent.width
            height: 1
            color: UlkColors.divider
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 4

            // BackBtn: nothing on the first question.
            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Button {
                    id: backBtn
                    objectName: "BackBtn"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    visible: page.run.canGoBack
                    flat: true
                    font.capitalization: Font.MixedCase
                    text: qsTrId("Previous")
                    Accessible.name: text
                    contentItem: Row {
                        spacing: 6
                        ExamIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            role: "back"
                            size: 18
                            color: backLabel.color
                        }
                        Label {
                            id: backLabel
                            anchors.verticalCenter: parent.verticalCenter
                            text: backBtn.text
                            font: backBtn.font
                        }
                    }
                    onClicked: page.run.previous()
                    FocusRing { shown: parent.visualFocus }
                }
            }
            // Pross
            Label {
                objectName: "Pross"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Text.AlignHCenter
                text: page.run.progressText
                font.pixelSize: Math.round(16 * TextScale.factor)
            }
            // NextBtn: "Next", or at the last question "Submit" (a review: "Exit").
            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Button {
                    id: nextBtn
                    objectName: "NextBtn"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    readonly property bool last: !page.run.canGoForward
                    flat: !last
                    highlighted: last
                    font.capitalization: Font.MixedCase
                    Material.accent: UlkColors.primarySwatch
                    text: last ? page.run.lastButtonText : qsTrId("Next")
                    Accessible.name: text
                    // Centred in the button, also when the raised "Submit" or "Exit" is wider than its text.
                    contentItem: Item {
                        implicitWidth: nextContent.implicitWidth
                        implicitHeight: nextContent.implicitHeight
                        Row {
                            id: nextContent
                            objectName: "nextContent"
                            anchors.centerIn: parent
                            spacing: 6
                            Label {
                                id: nextLabel
                                anchors.verticalCenter: parent.verticalCenter
                                text: nextBtn.text
                                font: nextBtn.font
                                color: nextBtn.last ? UlkColors.onSwatch : Material.foreground
                            }
                            ExamIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !nextBtn.last
                                role: "forward"
                                size: 18
                                color: nextLabel.color
                            }
                        }
                    }
                    enabled: !page.run.saving && page.run.count > 0
                    onClicked: last ? state.lastAction() : page.run.next()
                    FocusRing { shown: parent.visualFocus }
                }
            }
        }
    }

    ExamListSelect {
        id: navigator
        model: state.navigator
        title: page.run.title
        currentRow: page.run.currentIndex
        onChosen: row => state.openFromNavigator(row)
        onAboutToHide: page.forceActiveFocus()
    }

    // "End" on an attempt that is not finished.
    Dialog {
        id: interrupted
        objectName: "interruptedDialog"
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: Math.min(parent.width - 48, 360)
        modal: true
        Overlay.modal: Rectangle { color: UlkColors.scrim }
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onOpened: suspendButton.forceActiveFocus(Qt.TabFocusReason)
        onAboutToHide: page.forceActiveFocus()

        component Choice: Button {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            flat: true
            font.capitalization: Font.MixedCase
            font.pixelSize: Math.round(16 * TextScale.factor)
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }

        contentItem: ColumnLayout {
            spacing: 2
            Choice {
                id: suspendButton
                objectName: "suspendExam"
                text: qsTrId("suspend_exam")
                onClicked: {
                    interrupted.close()
                    state.suspendExam()
                }
            }
            Choice {
                objectName: "cancleExam"
                text: qsTrId("cancle_exam")
                onClicked: {
                    interrupted.close()
                    state.cancelExam()
                }
            }
            Choice {
                objectName: "endExam"
                text: qsTrId("end_exam")
                onClicked: {
                    interrupted.close()
                    state.endExam()
                }
            }
            Choice {
                objectName: "interruptedCancel"
                text: qsTrId("Cancel")
                onClicked: interrupted.close()
            }
        }
    }

    // Asked before work is thrown away: "Submit" with questions left, "Cancle Exam" with answers
    // given, a save refused because another window saved or removed this test.
    Dialog {
        id: confirmation
        objectName: "confirmDialog"
        property int what: TestMainPageState.ConfirmSubmit
        property string message
        property string action
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: Math.min(parent.width - 24, 440) // room for three buttons in German at 420 px
        modal: true
        Overlay.modal: Rectangle { color: UlkColors.scrim }
        title: qsTrId("warning")
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onOpened: confirmAccept.forceActiveFocus(Qt.TabFocusReason)
        onAboutToHide: page.forceActiveFocus()

        contentItem: Label {
            objectName: "confirmMessage"
            text: confirmation.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(16 * TextScale.factor)
        }

        footer: DialogButtonBox {
            Button {
                objectName: "confirmCancel"
                text: qsTrId("Cancel")
                flat: true
                font.capitalization: Font.MixedCase
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: confirmation.close()
                FocusRing { shown: parent.visualFocus }
            }
            // Only after a refused save: the answers on screen go, and so does the test.
            Button {
                objectName: "confirmDiscard"
                visible: confirmation.what === TestMainPageState.ConfirmNewAttempt
                text: qsTrId("discard")
                flat: true
                font.capitalization: Font.MixedCase
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: {
                    confirmation.close()
                    state.discardRefused()
                }
                FocusRing { shown: parent.visualFocus }
            }
            Button {
                id: confirmAccept
                objectName: "confirmAccept"
                text: confirmation.action
                flat: true
                font.capitalization: Font.MixedCase
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: {
                    confirmation.close()
                    state.confirm(confirmation.what)
                }
                FocusRing { shown: parent.visualFocus }
            }
        }
    }

    // F1: the keys of this screen.
    Dialog {
        id: keyMap
        objectName: "keyMapDialog"
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: Math.min(parent.width - 32, 480)
        modal: true
        Overlay.modal: Rectangle { color: UlkColors.scrim }
        title: qsTrId("keys_title")
        standardButtons: Dialog.Ok
        focus: true
        onAboutToHide: page.forceActiveFocus()
        // The keys' column is as wide as its widest entry, so no entry runs into its action.
        property real keysWidth: 0

        contentItem: ColumnLayout {
            spacing: 6
            // Return closes the list as its "OK" does.
            focus: true
            Keys.onReturnPressed: keyMap.accept()
            Keys.onEnterPressed: keyMap.accept()
            Repeater {
                model: state.keyMap
                delegate: RowLayout {
                    id: keyRow
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 16
                    Label {
                        Layout.preferredWidth: keyMap.keysWidth
                        text: keyRow.modelData.keys
                        font.bold: true
                        Component.onCompleted: keyMap.keysWidth = Math.max(keyMap.keysWidth, implicitWidth)
                    }
                    Label {
                        Layout.fillWidth: true
                        text: keyRow.modelData.action
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    // A save in progress: nothing can be touched until the database has answered.
    Popup {
        objectName: "savingOverlay"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        Overlay.modal: Rectangle { color: UlkColors.scrim }
        closePolicy: Popup.NoAutoClose
        visible: page.run.saving
        background: Item {}
        BusyIndicator {
            running: true
            Material.accent: UlkColors.primarySwatch
        }
    }
}
