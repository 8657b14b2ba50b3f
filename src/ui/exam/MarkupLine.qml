import QtQuick
import QtQuick.Controls
import Velmora

// One line of question markup: plain text (never interpreted), or a picture from the
// exam's own folder, decoded at most at the size MarkupLayout allows and shown at that
// size or scaled down to the width there is.
Item {
    id: line

    /// {image, text, source, missing, cut, note, decodeWidth, decodeHeight} as MarkupLines makes it.
    required property var entry
    property int fontSize: 16

    readonly property bool isImage: entry.image === true
    // Not there, or left out because the page's pictures are large enough already.
    readonly property bool placeholder: isImage && (entry.missing === true || entry.cut === true)
    // A name that would leave the exam's folder has no source and draws nothing.
    readonly property bool drawn: !isImage || entry.source !== "" || placeholder

    implicitHeight: !drawn ? 0
                  : !isImage ? text.implicitHeight
                  : placeholder ? broken.implicitHeight
                  : picture.height
    visible: drawn

    Label {
        id: text
        visible: !line.isImage
        width: parent.width
        text: line.isImage ? "" : line.entry.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(line.fontSize * TextScale.factor)
    }

    Image {
        id: picture
        objectName: "markupImage"
        visible: line.isImage && !line.placeholder
        source: visible ? line.entry.source : ""
        sourceSize.width: visible ? line.entry.decodeWidth : 0
        sourceSize.height: visible ? line.entry.decodeHeight : 0
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        width: Math.min(implicitWidth, parent.width)
        height: implicitWidth > 0 ? implicitHeight * width / implicitWidth : 0
        Accessible.role: Accessible.Graphic
        Accessible.name: line.entry.text
    }

    // A picture that is not there.
    MissingPicture {
        id: broken
        objectName: line.entry.cut === true ? "markupCutImage" : "markupMissingImage"
        visible: line.placeholder
        implicitHeight: 64
        width: Math.min(parent.width, line.entry.cut === true ? 480 : 240)
        height: implicitHeight
        text: line.placeholder ? (line.entry.cut === true ? line.entry.note : line.entry.text) : ""
    }
}
