pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The confirmation card. A transparent layer covers the window; the card sits in
// its middle. Which actions close it is decided by BaseDialogState.
Popup {
    id: dialog
    objectName: "baseDialog"

    property string title
    property string content
    property bool dismissible: true
    /// Run by "Comfirm" before the card closes; may be left unset.
    property var confirmAction: null

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    onOpened: layer.forceActiveFocus()

    BaseDialogState {
        id: state
        objectName: "baseDialogState"
        title: dialog.title
        content: dialog.content
        dismissible: dialog.dismissible
        onConfirmRequested: {
            const action = dialog.confirmAction
            if (typeof action === "function")
                action()
        }
        onDismissRequested: dialog.close()
    }

    contentItem: Item {
        id: layer
        objectName: "baseDialogLayer"
        focus: true
        // Escape answers as "Cancel" does; the platform's back key follows the dismissible rule.
        Keys.onEscapePressed: event => { state._clickCancel(); event.accepted = true }
        Keys.onBackPressed: event => { state.backRequested(); event.accepted = true }

        MouseArea {
            objectName: "baseDialogBarrier"
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: state.tapElsewhere()
        }

        Rectangle {
            id: card
            objectName: "baseDialogCard"
            anchors.centerIn: parent
            width: parent.width * 0.86
            height: Math.max(186, Math.ceil(cardColumn.implicitHeight) + 20)
            radius: 2
            color: UlkColors.surface

            MouseArea {
                objectName: "baseDialogCardArea"
                anchors.fill: parent
                Accessible.ignored: true
                onClicked: state.tapElsewhere()
            }

            ColumnLayout {
                id: cardColumn
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 16
                anchors.bottomMargin: 4
                spacing: 6

                Label {
                    objectName: "baseDialogTitle"
                    Layout.fillWidth: true
                    text: state.shownTitle
                    textFormat: Text.PlainText
                    color: UlkColors.text
                    font.pixelSize: Math.round(24 * TextScale.factor)
                    font.weight: Font.Light
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "baseDialogContent"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: state.shownContent
                    textFormat: Text.PlainText
                    color: UlkColors.text
                    font.pixelSize: Math.round(18 * TextScale.factor)
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Row {
                    Layout.leftMargin: -12
                    spacing: 8
                    Button {
                        id: cancelButton
                        objectName: "baseDialogCancel"
                        flat: true
                        text: qsTrId("Cancel")
                        font.pixelSize: Math.round(18 * TextScale.factor)
                        font.capitalization: Font.MixedCase
                        Accessible.name: text
                        contentItem: Label {
                            text: cancelButton.text
                            font: cancelButton.font
                            color: UlkColors.text
                        }
                        onClicked: state._clickCancel()
                    }
                    Button {
                        id: confirmButton
                        objectName: "baseDialogConfirm"
                        flat: true
                        text: qsTrId("comfirm")
                        font.pixelSize: Math.round(18 * TextScale.factor)
                        font.capitalization: Font.MixedCase
                        Accessible.name: text
                        contentItem: Label {
                            text: confirmButton.text
                            font: confirmButton.font
                            color: UlkColors.confirmText
                        }
                        onClicked: state._clickConfirm()
                    }
                }
            }
        }
    }
}
