pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The import chooser: a panel at the bottom of the window, 98 % wide, with one
// 44-pixel row per entry and a separate "Cancel". A tap outside closes it.
// It is not closed when an entry is chosen (the screen it opens covers it).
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
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    background: Item {}

    contentItem: ColumnLayout {
        spacing: 10

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: column.implicitHeight
            radius: 10
            color: "white"
            Column {
                id: column
                width: parent.width
                Repeater {
                    model: sheet.entries
                    delegate: ItemDelegate {
                        id: entry
                        required property var modelData
                        required property int index
                        objectName: "bottomSheetEntry" + index
                        width: column.width
                        height: 44
                        text: modelData.text
                        Accessible.name: text
                        contentItem: Label {
                            text: entry.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 16
                            color: "#1976D2"
                        }
                        onClicked: sheet.select(modelData)
                    }
                }
            }
        }

        ItemDelegate {
            id: cancel
            objectName: "bottomSheetCancel"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            text: qsTrId("Cancel")
            Accessible.name: text
            background: Rectangle { radius: 10; color: cancel.down ? "#EEEEEE" : "white" }
            contentItem: Label {
                text: cancel.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16
                font.weight: Font.Medium
                color: "#1976D2"
            }
            onClicked: sheet.close()
        }
    }
}
