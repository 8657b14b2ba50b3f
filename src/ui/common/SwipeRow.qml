pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// One list row, 70 pixels high: a white box with a leading icon, two text lines
// and an optional trailing control. Swiping either way uncovers "Delete".
SwipeDelegate {
    id: row

    /// The leading icon (a name of the icon set).
    property string iconName
    property string title
    property string badgeLabel
    property color badgeTint: UlkColors.text
    property string subtitle
    property color subtitleColor: UlkColors.textHint
    property int subtitleSize: 14
    property bool selected: false
    /// The row the keyboard is on: the current row, while the keys go to its list or to
    /// the row itself (not to a control inside it, which shows its own ring).
    readonly property bool keyCurrent: ListView.isCurrentItem && ListView.view !== null
                                       && (Window.activeFocusItem === ListView.view || Window.activeFocusItem === row)
    /// The controls at the right end (may be left empty).
    default property alias trailing: trailingSlot.data

    signal deleteRequested()

    width: ListView.view ? ListView.view.width : implicitWidth
    height: Math.max(70, Math.ceil(rowContent.implicitHeight) + 16)
    padding: 0
    topPadding: 0
    bottomPadding: 0
    Accessible.name: title + " " + badgeLabel

    background: Rectangle { color: UlkColors.swipeBackground }

    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            color: row.selected ? UlkColors.focusBackground : UlkColors.surface

            FocusRing { shown: row.keyCurrent || row.visualFocus }

            RowLayout {
                id: rowContent
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                spacing: 16

                Icon {
                    name: row.iconName
                    Layout.preferredWidth: 24
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2
                    RowLayout {
                        spacing: 10
                        Layout.fillWidth: true
                        Label {
                            objectName: "rowTitle"
                            text: row.title
                            textFormat: Text.PlainText
                            font.pixelSize: Math.round(16 * TextScale.factor)
                            font.weight: Font.Medium
                            color: UlkColors.text
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            // Takes its natural width, and gives way first when the row is narrow.
                            // Rounded up: the layout snaps widths down to whole pixels, which
                            // would cut a code that fits ("LNX-1…").
                            Layout.fillWidth: true
                            Layout.preferredWidth: Math.ceil(implicitWidth)
                            Layout.maximumWidth: Math.ceil(implicitWidth)
                        }
                        Label {
                            objectName: "rowBadge"
                            visible: text.length > 0
                            text: row.badgeLabel
                            textFormat: Text.PlainText
                            color: row.badgeTint
                            font.pixelSize: Math.round(14 * TextScale.factor)
                        }
                    }
                    Label {
                        objectName: "rowSubtitle"
                        text: row.subtitle
                        textFormat: Text.PlainText
                        color: row.subtitleColor
                        font.pixelSize: Math.round(row.subtitleSize * TextScale.factor)
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }

                Row {
                    id: trailingSlot
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }
    }

    // The action uncovered by a swipe: half the row, on the side the row moved away from.
    // SwipeDelegate takes the presses itself, so the action answers through its attached
    // clicked signal.
    component DeleteAction: Rectangle {
        id: action
        required property bool atRight
        objectName: atRight ? "rowDeleteActionRight" : "rowDeleteActionLeft"
        x: atRight ? row.width - width : 0
        width: row.width / 2
        height: row.height
        color: SwipeDelegate.pressed ? UlkColors.dangerPressed : UlkColors.danger
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("delete")
        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon { name: "delete"; color: UlkColors.onPrimary; anchors.verticalCenter: parent.verticalCenter }
            Label { text: qsTrId("delete"); color: UlkColors.onPrimary; font.pixelSize: Math.round(16 * TextScale.factor) }
        }
        SwipeDelegate.onClicked: {
            row.swipe.close()
            row.deleteRequested()
        }
    }
    swipe.left: DeleteAction { atRight: false }
    swipe.right: DeleteAction { atRight: true }

    // A recycled row starts closed.
    ListView.onPooled: swipe.close()
}
