pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora

// "Warning:" with "Cancel" and "Delete". Only "Delete" runs confirmAction; a tap
// outside or Escape closes it with no result.
Dialog {
    id: dialog
    objectName: "deleteConfirmDialog"

    property string content
    /// Run after "Delete" closed the dialog.
    property var confirmAction: null

    title: qsTrId("warning")
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? Math.min(parent.width * 0.86, 480) : 320
    modal: true
    Overlay.modal: Rectangle { color: UlkColors.scrim }
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    // The keyboard starts on "Delete", and shows it.
    onOpened: deleteButton.forceActiveFocus(Qt.TabFocusReason)

    contentItem: Label {
        objectName: "deleteConfirmText"
        text: dialog.content
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(16 * TextScale.factor)
    }

    footer: DialogButtonBox {
        Button {
            id: cancelButton
            objectName: "deleteConfirmCancel"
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
            id: deleteButton
            objectName: "deleteConfirmDelete"
            text: qsTrId("delete")
            font.capitalization: Font.MixedCase
            flat: true
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                dialog.close()
                const action = dialog.confirmAction
                if (typeof action === "function")
                    action()
            }
            FocusRing { shown: deleteButton.visualFocus }
        }
    }
}
