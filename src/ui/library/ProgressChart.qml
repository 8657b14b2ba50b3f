pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Velmora

// The scores of an exam's finished attempts over time, oldest at the left, with the pass line.
// The pointer or the keyboard (Left, Right, Home, End) picks an attempt: its value shows at
// the point and is what a screen reader hears of the chart.
Item {
    id: chart
    objectName: "scoreChart"

    required property ScoreListModel model
    property real passMark: 80
    property string passLineText
    /// The attempt picked by the pointer or the keyboard, -1 for none.
    property int current: -1

    readonly property int count: model.count
    readonly property real leftRoom: Math.round(48 * TextScale.factor)
    readonly property real bottomRoom: Math.round(26 * TextScale.factor)
    /// Point markers (and their names for screen readers) while they fit; the table has them all.
    readonly property bool marked: count > 0 && count <= 60

    function xAt(index) { return count > 1 ? plot.width * index / (count - 1) : plot.width / 2 }
    function yAt(score) { return plot.height * (1 - Math.max(0, Math.min(100, score)) / 100) }
    function pick(index) { current = count > 0 ? Math.max(0, Math.min(count - 1, index)) : -1 }

    implicitHeight: Math.round(240 * TextScale.factor)
    activeFocusOnTab: true
    Accessible.role: Accessible.Chart
    Accessible.name: current >= 0 ? model.description(current) : qsTrId("progress_scores")
    Accessible.description: passLineText

    onActiveFocusChanged: if (activeFocus && current < 0) pick(count - 1)
    onCountChanged: if (current >= count) current = count - 1

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Left: pick(current - 1); break
        case Qt.Key_Right: pick(current + 1); break
        case Qt.Key_Home: pick(0); break
        case Qt.Key_End: pick(count - 1); break
        default: return
        }
        event.accepted = true
    }

    FocusRing { shown: chart.activeFocus }

    Item {
        id: plot
        objectName: "scoreChartPlot"
        x: chart.leftRoom
        y: Math.round(28 * TextScale.factor)
        width: Math.max(1, chart.width - chart.leftRoom - 16)
        height: Math.max(1, chart.height - chart.bottomRoom - y - 4)

        // The value axis: a line and a label every 20 %.
        Repeater {
            model: [0, 20, 40, 60, 80, 100]
            delegate: Item {
                id: tick
                required property int modelData
                width: plot.width
                y: chart.yAt(modelData)
                Rectangle {
                    width: parent.width
                    height: 1
                    color: tick.modelData === 0 ? UlkColors.outline : UlkColors.divider
                }
                Label {
                    x: -width - 6
                    y: -height / 2
                    text: tick.modelData + " %"
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(12 * TextScale.factor)
                    color: UlkColors.textSecondary
                }
            }
        }
        Rectangle {
            width: 1
            height: plot.height
            color: UlkColors.outline
        }

        // The pass line, dashed, named at its right end.
        Shape {
            objectName: "scoreChartPassLine"
            anchors.fill: parent
            ShapePath {
                strokeColor: UlkColors.chartPassLine
                strokeWidth: 1.5
                strokeStyle: ShapePath.DashLine
                fillColor: "transparent"
                startX: 0
                startY: chart.yAt(chart.passMark)
                PathLine { x: plot.width; y: chart.yAt(chart.passMark) }
            }
        }
        // Named above the plot (where no score is drawn), with a piece of the dashed line.
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.top
            anchors.bottomMargin: 4
            spacing: 6
            Shape {
                width: 24
                height: passLabel.height
                ShapePath {
                    strokeColor: UlkColors.chartPassLine
                    strokeWidth: 1.5
                    strokeStyle: ShapePath.DashLine
                    fillColor: "transparent"
                    startX: 0
                    startY: passLabel.height / 2
                    PathLine { x: 24; y: passLabel.height / 2 }
                }
            }
            Label {
                id: passLabel
                objectName: "scoreChartPassLabel"
                text: chart.passLineText
                textFormat: Text.PlainText
                font.pixelSize: Math.round(12 * TextScale.factor)
                color: UlkColors.chartPassLine
            }
        }

        // The scores: a long history shows the range of each few pixels' attempts behind their mean.
        Shape {
            objectName: "scoreChartBand"
            anchors.fill: parent
            visible: chart.count > 1
            ShapePath {
                strokeColor: "transparent"
                fillColor: UlkColors.chartBand
                PathPolyline {
                    path: chart.count >= 0 ? chart.model.bandPath(plot.width, plot.height) : []
                }
            }
        }
        Shape {
            objectName: "scoreChartLine"
            anchors.fill: parent
            visible: chart.count > 0
            ShapePath {
                strokeColor: UlkColors.chartLine
                strokeWidth: 2
                fillColor: "transparent"
                joinStyle: ShapePath.BevelJoin
                PathPolyline {
                    path: chart.count >= 0 ? chart.model.linePath(plot.width, plot.height) : []
                }
            }
        }
        Repeater {
            model: chart.marked ? chart.model : 0
            delegate: Rectangle {
                id: dot
                required property int index
                required property double score
                required property string description
                objectName: "scorePoint" + index
                x: chart.xAt(index) - width / 2
                y: chart.yAt(score) - height / 2
                width: 8
                height: 8
                radius: 4
                color: score >= chart.passMark ? UlkColors.scorePass : UlkColors.scoreFail
                Accessible.role: Accessible.StaticText
                Accessible.name: description
            }
        }

        // The attempt picked: a ring at its point and its value beside it.
        Rectangle {
            id: pickedRing
            visible: chart.current >= 0
            x: chart.xAt(chart.current) - width / 2
            y: chart.yAt(chart.model.score(chart.current)) - height / 2
            width: 14
            height: 14
            radius: 7
            color: "transparent"
            border.width: 2
            border.color: UlkColors.focusRing
        }
        Rectangle {
            objectName: "scoreChartValue"
            visible: chart.current >= 0
            readonly property real wanted: pickedRing.x + pickedRing.width + 6
            x: wanted + width > plot.width ? pickedRing.x - width - 6 : wanted
            y: Math.max(0, Math.min(plot.height - height, pickedRing.y - height))
            width: valueText.implicitWidth + 12
            height: valueText.implicitHeight + 8
            radius: 4
            color: UlkColors.tipBackground
            border.color: UlkColors.tipBorder
            Label {
                id: valueText
                objectName: "scoreChartValueText"
                anchors.centerIn: parent
                text: chart.current >= 0 ? chart.model.description(chart.current) : ""
                textFormat: Text.PlainText
                font.pixelSize: Math.round(13 * TextScale.factor)
                color: UlkColors.text
            }
        }

        MouseArea {
            objectName: "scoreChartArea"
            anchors.fill: parent
            hoverEnabled: true
            Accessible.ignored: true
            onPositionChanged: mouse => chart.pick(Math.round(mouse.x / plot.width * (chart.count - 1)))
            onPressed: mouse => {
                chart.forceActiveFocus()
                chart.pick(Math.round(mouse.x / plot.width * (chart.count - 1)))
            }
            onExited: if (!chart.activeFocus) chart.current = -1
        }
    }

    // The time axis: the first and the last attempt's dates.
    Label {
        objectName: "scoreChartFirstDate"
        x: plot.x
        y: plot.y + plot.height + 6
        text: chart.count > 0 ? chart.model.dateText(0) : ""
        textFormat: Text.PlainText
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: UlkColors.textSecondary
    }
    Label {
        objectName: "scoreChartLastDate"
        x: plot.x + plot.width - width
        y: plot.y + plot.height + 6
        visible: chart.count > 1
        text: chart.count > 1 ? chart.model.dateText(chart.count - 1) : ""
        textFormat: Text.PlainText
        font.pixelSize: Math.round(12 * TextScale.factor)
        color: UlkColors.textSecondary
    }
}
