import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// A field of the account forms: an icon, the label above, the hint inside, the error
// text under it. Its input is named <objectName>Input and its error <objectName>Error.
ColumnLayout {
    id: field

    property string label
    property string hint
    /// The icon in front of the field (a name of the icon set).
    property string icon
    property string error
    property bool password: false
    property int inputMethodHints: Qt.ImhNone
    property int errorLines: 1
    property alias text: input.text
    property alias input: input

    /// The user changed the text (not a change made by the program).
    signal edited(string text)
    /// Enter was pressed in this field.
    signal submitted()

    spacing: 2

    Label {
        text: field.label
        leftPadding: 34
        font.pixelSize: 13
        color: input.activeFocus ? UlkColors.primarySwatch : "#616161"
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Icon {
            name: field.icon
            size: 22
            color: input.activeFocus ? UlkColors.primarySwatch : "#757575"
            Layout.preferredWidth: 26
        }
        TextField {
            id: input
            objectName: field.objectName + "Input"
            Layout.fillWidth: true
            placeholderText: field.hint
            echoMode: field.password ? TextInput.Password : TextInput.Normal
            inputMethodHints: field.inputMethodHints | (field.password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhNone)
            selectByMouse: true
            Accessible.name: field.label
            onTextEdited: field.edited(text)
            onAccepted: field.submitted()
        }
    }

    Label {
        objectName: field.objectName + "Error"
        Layout.fillWidth: true
        visible: field.error.length > 0
        text: field.error
        color: Material.color(Material.Red)
        font.pixelSize: 12
        wrapMode: Text.Wrap
        maximumLineCount: field.errorLines
        elide: Text.ElideRight
    }
}
