pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// The import chooser: a panel at the bottom of the window, 98 % wide, with one
// 44-pixel row per entry and a separate "Cancel". A tap outside closes it.
// By keyboard: the first entry has the focus when it opens, arrows or Tab move
// (through "Cancel"), Return or Space choose, Escape closes.
Popup {
    id: sheet
    objectName: "bottomSheet"

    /// The entries, each an object with its `text`.
    property var entries: []
    /// An entry was chosen.
    signal select(var entry)

    width: parent ? parent.width * 0.98 : 300
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 8 : 0
    padding: 0
    modal: true
    Overlay.modal: Rectangle { color: UlkColors.scrim }
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: Item {}

    /// Where the keyboard was when the chooser opened.
    property Item returnFocusTo: null

    onAboutToShow: returnFocusTo = parent ? parent.Window.activeFocusItem : null
    onOpened: choices.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
    // Closed without a choice (Escape, "Cancel", a tap outside): the keyboard goes back
    // where it was, showing its ring, rather than to wherever the window puts it.
    onClosed: {
        const item = returnFocusTo
        returnFocusTo = null
        // Later: the window first gives the keyboard back its own way.
        if (item)
            Qt.callLater(() => Common.giveFocusBack(item))
    }

    /// Closes the chooser leaving the keyboard alone: a choice or a new screen takes it.
    function dismiss() {
        returnFocusTo = null
        close()
    }

    /// Moves the keyboard from row `index` (the entries, then "Cancel") by `step`, round the ends.
    function moveFocus(index, step) {
        const rows = choices.count + 1
        const next = (index + step + rows) % rows
        if (next === choices.count)
            cancel.forceActiveFocus(Qt.TabFocusReason)
        else
            choices.itemAt(next).forceActiveFocus(Qt.TabFocusReason)
    }

    contentItem: ColumnLayout {
        spacing: 10

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: column.implicitHeight
            radius: 10
            color: UlkColors.surface
            Column {
                id: column
                width: parent.width
                Repeater {
                    id: choices
                    model: sheet.entries
                    delegate: ItemDelegate {
                        id: entry
                        required property var modelData
                        required property int index
                        objectName: "bottomSheetEntry" + index
                        width: column.width
                        height: Math.round(44 * TextScale.boxFactor)
                        text: modelData.text
                        Accessible.name: text
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Keys.onUpPressed: sheet.moveFocus(index, -1)
                        Keys.onDownPressed: sheet.moveFocus(index, 1)
                        Keys.onTabPressed: sheet.moveFocus(index, 1)
                        Keys.onBacktabPressed: sheet.moveFocus(index, -1)
                        FocusRing { shown: entry.visualFocus; ringColor: UlkColors.chooserAccent }
                        contentItem: Label {
                            text: entry.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Math.round(16 * TextScale.factor)
                            color: UlkColors.chooserAccent
                        }
                        onClicked: {
                            sheet.returnFocusTo = null
                            sheet.select(modelData)
                        }
                    }
                }
            }
        }

        ItemDelegate {
            id: cancel
            objectName: "bottomSheetCancel"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(44 * TextScale.boxFactor)
            text: qsTrId("Cancel")
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onUpPressed: sheet.moveFocus(choices.count, -1)
            Keys.onDownPressed: sheet.moveFocus(choices.count, 1)
            Keys.onTabPressed: sheet.moveFocus(choices.count, 1)
            Keys.onBacktabPressed: sheet.moveFocus(choices.count, -1)
            background: Rectangle {
                radius: 10
                color: cancel.down ? UlkColors.pressedBackground : UlkColors.surface
                border.width: cancel.visualFocus ? 2 : 0
                border.color: UlkColors.chooserAccent
            }
            contentItem: Label {
                text: cancel.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Math.round(16 * TextScale.factor)
                font.weight: Font.Medium
                color: UlkColors.chooserAccent
            }
            onClicked: sheet.close()
        }
    }
}
