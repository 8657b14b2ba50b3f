import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora

// A message with one outlined "OK" that closes it; a tap outside does nothing.
Dialog {
    id: dialog
    objectName: "alertDialog"

    property string message
    /// Run after "OK" closed the dialog; may be left unset.
    property var doneAction: null

    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? Math.min(parent.width * 0.86, 520) : 320
    modal: true
    Overlay.modal: Rectangle { color: UlkColors.scrim }
    focus: true
    closePolicy: Popup.NoAutoClose

    onOpened: okButton.forceActiveFocus()

    contentItem: Label {
        objectName: "alertMessage"
        text: dialog.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(16 * TextScale.factor)
        color: UlkColors.text
    }

    footer: Item {
        implicitHeight: Math.round(64 * TextScale.boxFactor)
        Button {
            id: okButton
            objectName: "alertOk"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("txt_ok")
            flat: true
            Accessible.name: text
            background: Rectangle {
                implicitWidth: 88
                implicitHeight: Math.round(40 * TextScale.boxFactor)
                radius: 4
                color: okButton.activeFocus ? UlkColors.buttonFocusBackground : "transparent"
                border.width: 1
                border.color: UlkColors.primarySwatch
                // The only answer always has the keyboard: its ring says so.
                FocusRing { shown: okButton.activeFocus }
            }
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            // The message's only answer: Escape gives it too.
            Keys.onEscapePressed: clicked()
            onClicked: {
                dialog.close()
                const action = dialog.doneAction
                if (typeof action === "function")
                    action()
            }
        }
    }
}
