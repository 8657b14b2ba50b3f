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
    /// The most lines an error takes; in a narrow window a long one wraps rather than being cut.
    property int errorLines: 3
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
        font.pixelSize: Math.round(13 * TextScale.factor)
        color: input.activeFocus ? UlkColors.primarySwatch : UlkColors.textSecondary
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Icon {
            name: field.icon
            size: 22
            color: input.activeFocus ? UlkColors.primarySwatch : UlkColors.textHint
            Layout.preferredWidth: 26
        }
        // A TextInput dressed as a field, not a TextField: Qt's TextField hides its
        // accessible name from screen readers while it hides its characters, and a
        // password field must still say what it asks for.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(44, Math.ceil(hintLabel.implicitHeight) + 12)
            TextInput {
                id: input
                objectName: field.objectName + "Input"
                anchors.fill: parent
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.pixelSize: Math.round(16 * TextScale.factor)
                color: UlkColors.text
                selectionColor: UlkColors.primarySwatch
                selectedTextColor: UlkColors.onSwatch
                echoMode: field.password ? TextInput.Password : TextInput.Normal
                inputMethodHints: field.inputMethodHints | (field.password ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhNone)
                selectByMouse: true
                activeFocusOnTab: true
                Accessible.name: field.label
                Accessible.description: field.hint
                onTextEdited: field.edited(text)
                onAccepted: field.submitted()
            }
            Label {
                id: hintLabel
                anchors.fill: input
                verticalAlignment: Text.AlignVCenter
                visible: input.text.length === 0 && input.preeditText.length === 0
                text: field.hint
                font: input.font
                color: UlkColors.textDisabled
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: input.activeFocus ? 2 : 1
                color: input.activeFocus ? UlkColors.primarySwatch : UlkColors.outline
            }
        }
    }

    Label {
        objectName: field.objectName + "Error"
        Layout.fillWidth: true
        visible: field.error.length > 0
        text: field.error
        color: UlkColors.errorText
        font.pixelSize: Math.round(12 * TextScale.factor)
        wrapMode: Text.Wrap
        maximumLineCount: field.errorLines
        elide: Text.ElideRight
    }
}
