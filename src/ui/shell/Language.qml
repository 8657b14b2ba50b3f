pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Six languages in their own scripts; a choice loads its table and goes home.
Page {
    id: page
    objectName: "language"
    Accessible.name: qsTrId("txt_memberCenter")

    // Not "state": inside a delegate that name is the delegate's own state property.
    LanguageState {
        id: languageState
        objectName: "languageState"
    }

    StackView.onDeactivated: drawer.close()
    StackView.onActivated: choices.itemAt(0).forceActiveFocus(Qt.TabFocusReason)

    header: TitleBar {
        title: qsTrId("txt_memberCenter")
        leftIcon: "menu"
        leftName: "languageMenu"
        leftLabel: qsTrId("language")
        rightIcon: "home"
        rightName: "languageHome"
        rightLabel: qsTrId("exams_list")
        onLeftClicked: drawer.open()
        onRightClicked: languageState.pushHomepage()
    }

    MyDrawer {
        id: drawer
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: 16
            width: scroll.availableWidth - 32
            spacing: 8

            Item { Layout.preferredHeight: 20 }

            Repeater {
                id: choices
                model: languageState.labels
                delegate: Button {
                    id: choice
                    required property string modelData
                    required property int index
                    readonly property bool inForce: index === languageState.current
                    objectName: "languageChoice" + index
                    Layout.fillWidth: true
                    flat: true
                    text: modelData
                    Accessible.name: text
                    Accessible.description: inForce ? qsTrId("language_in_force") : ""
                    font.pixelSize: Math.round(16 * TextScale.factor)
                    font.bold: inForce
                    font.capitalization: Font.MixedCase
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onUpPressed: choice.nextItemInFocusChain(false).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onDownPressed: choice.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                    background: Rectangle {
                        implicitHeight: Math.round(44 * TextScale.boxFactor)
                        color: choice.down ? UlkColors.pressedBackground : (choice.visualFocus ? UlkColors.focusBackground : "transparent")
                        border.width: choice.visualFocus ? 2 : 1
                        border.color: choice.visualFocus ? UlkColors.primarySwatch : UlkColors.outlineSubtle
                    }
                    onClicked: languageState.choose(index)

                    Icon {
                        objectName: "languageInForce" + choice.index
                        visible: choice.inForce
                        name: "check"
                        color: UlkColors.primarySwatch
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }
}
