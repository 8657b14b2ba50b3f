pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// A line of the score report: its label at the left, its value at the right.
RowLayout {
    id: reportRow
    property string label
    property string value
    property string valueName
    Layout.fillWidth: true
    // Both on the first line: a label that wraps in a long language keeps its value beside it.
    Label {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        text: reportRow.label
        textFormat: Text.PlainText
        font.pixelSize: Math.round(16 * TextScale.factor)
        color: UlkColors.textSecondary
        wrapMode: Text.Wrap
    }
    Label {
        objectName: reportRow.valueName
        Layout.alignment: Qt.AlignTop | Qt.AlignRight
        text: reportRow.value
        textFormat: Text.PlainText
        font.pixelSize: Math.round(16 * TextScale.factor)
        font.bold: true
        horizontalAlignment: Text.AlignRight
    }
}
