import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// What a page leaves out of a long text, and "Show more", which lays out the next part.
RowLayout {
    id: cut

    /// The notice; the row is hidden while it is empty.
    required property string notice
    /// Prefix of the object names ("question", "answer", "picture").
    property string name: "markup"

    signal showMore()

    visible: notice.length > 0
    spacing: 12

    Label {
        objectName: cut.name + "CutNotice"
        Layout.fillWidth: true
        text: cut.notice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(15 * TextScale.factor)
        color: UlkColors.noticeText
    }
    OutlineButton {
        objectName: cut.name + "ShowMore"
        text: qsTrId("markup_show_more")
        Accessible.name: text
        onClicked: cut.showMore()
    }
}
