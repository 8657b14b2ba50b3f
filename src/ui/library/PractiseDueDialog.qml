pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// "Practise due questions": how many are due, and when the answers show ("After each question"
// or "At the end"). Only "Start" runs startAction(afterEach); Escape or a tap outside closes it.
Dialog {
    id: dialog
    objectName: "practiseDueDialog"

    /// "N due", said above the choice.
    property string dueText
    /// Run after "Start" closed the dialog, with whether the answers show after each question.
    property var startAction: null

    title: qsTrId("practise_due_questions")
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? Math.min(parent.width * 0.86, 480) : 320
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    onOpened: afterEach.forceActiveFocus(Qt.TabFocusReason)

    component Choice: RadioButton {
        id: choice
        Layout.fillWidth: true
        font.pixelSize: Math.round(16 * TextScale.factor)
        Accessible.name: text
        Keys.onReturnPressed: startButton.clicked()
        Keys.onEnterPressed: startButton.clicked()
        FocusRing { shown: choice.visualFocus }
    }

    contentItem: ColumnLayout {
        spacing: 8
        Label {
            objectName: "practiseDueCount"
            Layout.fillWidth: true
            text: dialog.dueText
            textFormat: Text.PlainText
            font.pixelSize: Math.round(16 * TextScale.factor)
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: qsTrId("practise_when_answers")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(16 * TextScale.factor)
            color: UlkColors.textSecondary
        }
        Choice {
            id: afterEach
            objectName: "practiseAfterEach"
            text: qsTrId("practise_after_each")
            checked: true
        }
        Choice {
            id: atEnd
            objectName: "practiseAtEnd"
            text: qsTrId("practise_at_end")
        }
    }

    footer: DialogButtonBox {
        Button {
            id: cancelButton
            objectName: "practiseCancel"
            text: qsTrId("Cancel")
            font.capitalization: Font.MixedCase
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: dialog.close()
            FocusRing { shown: cancelButton.visualFocus }
        }
        Button {
            id: startButton
            objectName: "practiseStart"
            text: qsTrId("Start")
            font.capitalization: Font.MixedCase
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                const shownAfterEach = afterEach.checked
                dialog.close()
                const action = dialog.startAction
                if (typeof action === "function")
                    action(shownAfterEach)
            }
            FocusRing { shown: startButton.visualFocus }
        }
    }
}
