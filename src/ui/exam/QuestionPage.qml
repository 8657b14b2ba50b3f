pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// One page of the pager: the header (position, eye, bookmark), then the question, its
// options and its answer, by the presenters of its type.
Item {
    id: slot

    required property ExamRun run
    required property int position

    // The keyboard's way through a question taller than the window.
    function clampY(y) {
        return Math.max(scroller.originY, Math.min(y, scroller.originY + scroller.contentHeight - scroller.height))
    }
    function scrollTo(y) {
        revealPending = false
        scroller.contentY = clampY(y)
    }
    function scrollBy(dy) {
        scrollTo(scroller.contentY + dy)
    }
    function scrollToEdge(bottom) {
        scrollTo(bottom ? scroller.originY + scroller.contentHeight : scroller.originY)
    }
    /// The answer and its explanation in view: all of it when it fits, else its top. Placed again
    /// while the shown answer is still being laid out (the content grows after the reveal).
    property bool revealPending: false
    function revealAnswer() {
        revealPending = true
        placeAnswer()
    }
    function placeAnswer() {
        if (!revealPending || !pageModel.answersShown)
            return
        const top = answerArea.mapToItem(scroller.contentItem, 0, 0).y
        const bottom = top + answerArea.height + 16
        scroller.contentY = clampY(Math.min(top, Math.max(scroller.contentY, bottom - scroller.height)))
    }

    QuestionPageModel {
        id: pageModel
        run: slot.run
        position: slot.position
    }

    // Header: where we are, the eye and the bookmark.
    Rectangle {
        id: head
        width: parent.width
        height: Math.round(52 * TextScale.boxFactor)
        color: UlkColors.headerBackground
        RowLayout {
            x: Math.max(12, (parent.width - content.width) / 2)
            width: Math.min(parent.width - 24, content.width)
            height: parent.height
            Label {
                objectName: "questionHeader"
                Layout.fillWidth: true
                text: pageModel.headerText
                font.bold: true
                font.pixelSize: Math.round(17 * TextScale.factor)
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "eyeButton"
                Accessible.name: qsTrId("keys_reveal")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("keys_reveal") + " (Ctrl+R)"
                contentItem: ExamIcon { role: pageModel.answersShown ? "eyeOpen" : "eyeClosed" }
                onClicked: slot.run.toggleAnswer()
                FocusRing { shown: parent.visualFocus }
            }
            ToolButton {
                objectName: "markButton"
                // A review shows the stored mark but does not change it.
                enabled: slot.run.inProgress
                Accessible.name: qsTrId("keys_mark")
                // Checkable, so assistive tools say whether the question is marked (Qt's
                // controls put their own state over Accessible.checked); the mark is the run's.
                checkable: true
                checked: pageModel.marked
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("keys_mark") + " (Ctrl+M)"
                contentItem: ExamIcon {
                    role: pageModel.marked ? "bookmarked" : "bookmark"
                    color: pageModel.marked ? UlkColors.marked : UlkColors.textSecondary
                }
                onClicked: {
                    slot.run.toggleMark(slot.position)
                    checked = Qt.binding(() => pageModel.marked)
                }
                FocusRing { shown: parent.visualFocus }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "questionScroll"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: content.height + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        onContentHeightChanged: slot.placeAnswer()
        onMovementStarted: slot.revealPending = false

        ColumnLayout {
            id: content
            // Readable at every size: the text wraps, and a wide window does not stretch it.
            x: (scroller.width - width) / 2
            width: Math.min(scroller.width - 24, 960)
            spacing: 0

            Item { Layout.preferredHeight: 20 }

            // The question pageModel by type: drag-and-drop and hot-area questions draw their
            // markup around an interactive picture, every other type its markup only.
            // (Loaders by file: Qt 6.4 refuses to let a Loader make a bound inline component.)
            Loader {
                objectName: "questionPresenter"
                Layout.fillWidth: true
                Component.onCompleted: {
                    switch (pageModel.kind) {
                    case QuestionPageModel.DragDrop:
                        setSource("DraggableWidget.qml", { run: slot.run, position: slot.position })
                        break
                    case QuestionPageModel.HotArea:
                        setSource("HotAreaWidget.qml", { run: slot.run, position: slot.position })
                        break
                    default:
                        setSource("QuestionRichTextLocalWidget.qml", { pageModel: pageModel })
                    }
                }
            }

            // The options: single and multiple choice; other types leave a small space.
            Loader {
                objectName: "optionsPresenter"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Component.onCompleted: {
                    if (pageModel.kind === QuestionPageModel.Single)
                        setSource("SingleOptionsWidget.qml", { pageModel: pageModel })
                    else if (pageModel.kind === QuestionPageModel.Multiple)
                        setSource("MultipleOptionsWidget.qml", { pageModel: pageModel })
                }
            }

            Item { Layout.preferredHeight: pageModel.answersShown ? 5 : 20 }

            // The answer: the comparison box of choice questions, the file's answer text otherwise.
            Loader {
                id: answerArea
                objectName: "answerPresenter"
                onHeightChanged: slot.placeAnswer()
                onYChanged: slot.placeAnswer()
                Layout.fillWidth: true
                Component.onCompleted: {
                    setSource(pageModel.hasOptions ? "SelectAnswerWidget.qml" : "AnswerRichTextLocalWidget.qml",
                              { pageModel: pageModel })
                }
            }
        }
    }
}
