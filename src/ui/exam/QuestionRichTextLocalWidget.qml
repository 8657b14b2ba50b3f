pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The question as question markup: text lines and pictures, in order.
ColumnLayout {
    id: widget
    objectName: "questionRichText"

    required property var lines

    spacing: 6

    Repeater {
        model: widget.lines
        delegate: MarkupLine {
            required property var modelData
            Layout.fillWidth: true
            entry: modelData
        }
    }
}
