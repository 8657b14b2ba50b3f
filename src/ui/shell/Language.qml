pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Six languages in their own scripts; a choice loads its table and goes home.
Page {
    id: page
    objectName: "language"

    // Not "state": inside a delegate that name is the delegate's own state property.
    LanguageState {
        id: languageState
        objectName: "languageState"
    }

    StackView.onDeactivated: drawer.close()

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
                model: languageState.labels
                delegate: Button {
                    id: choice
                    required property string modelData
                    required property int index
                    objectName: "languageChoice" + index
                    Layout.fillWidth: true
                    flat: true
                    text: modelData
                    Accessible.name: text
                    font.pixelSize: 16
                    font.capitalization: Font.MixedCase
                    Keys.onReturnPressed: clicked()
                    background: Rectangle {
                        implicitHeight: 44
                        color: choice.down ? "#EEEEEE" : "transparent"
                        border.width: 1
                        border.color: "#BDBDBD"
                    }
                    onClicked: languageState.choose(index)
                }
            }
        }
    }
}
