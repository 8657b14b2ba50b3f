import QtQuick
import QtQuick.Templates as T
import Velmora

// One option of a single-choice question, on a rounded background whose colour the rules give.
// A radio button underneath, so assistive tools read it as one (Qt's controls put their own
// role over Accessible.role). A tap (or Space, or Return through the screen) chooses it; what
// is chosen is the question's, never the button's own toggling.
T.RadioButton {
    id: row

    required property string label
    required property string optionText
    required property bool selected
    required property color rowColor

    focusPolicy: Qt.StrongFocus
    autoExclusive: false
    checked: selected
    padding: 12
    text: label + ". " + optionText
    Accessible.name: text

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    // The button's own toggle undid the binding: the question says again what is chosen.
    onClicked: checked = Qt.binding(() => row.selected)

    background: Rectangle {
        radius: 8
        color: row.rowColor
        border.width: row.visualFocus ? 2 : 0
        border.color: UlkColors.primaryColor
    }
    contentItem: OptionFace {
        multiple: false
        selected: row.selected
        label: row.label
        optionText: row.optionText
    }
}
