import QtQuick
import Velmora

// One icon of the embedded icon font, named by its meaning: Icon { name: "delete" }.
// Drawn at one size (24 unless told) in the font's one weight; `color` tints it.
Item {
    id: icon

    /// The icon's name in the font ("menu", "history", "file_download" ...; see Icons).
    property string name
    property real size: 24
    property alias color: glyph.color

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Text {
        id: glyph
        anchors.centerIn: parent
        text: Icons.glyph(icon.name)
        font.family: Icons.family
        font.pixelSize: icon.size
        color: UlkColors.textSecondary
    }
}
