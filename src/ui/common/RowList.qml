pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A list of rows read from the database: a small spinner while the first read
// runs, then the rows (recycled while scrolling). An empty list shows nothing.
// The Delete key asks for the removal of the current row.
ListView {
    id: list

    /// Whether the model is reading.
    property bool loading: false
    /// The height of every row.
    property real rowHeight: 70
    /// Empty space after the last row, so that a button floating over the list's
    /// end never covers a row.
    property real endRoom: 0

    signal removeRequested(int index)

    clip: true
    reuseItems: true
    focus: true
    currentIndex: -1
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 700
    ScrollBar.vertical: ScrollBar {}
    bottomMargin: endRoom

    Keys.onDeletePressed: event => {
        if (currentIndex >= 0) {
            removeRequested(currentIndex)
            event.accepted = true
        }
    }

    // One notch of a mouse wheel moves three rows (the view's own wheel would fling it
    // many rows further); a touchpad moves by its own pixels.
    WheelHandler {
        target: null
        onWheel: event => {
            const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 3 * list.rowHeight
            const top = list.originY - list.topMargin
            const bottom = Math.max(top, list.originY + list.contentHeight + list.bottomMargin - list.height)
            list.contentY = Math.max(top, Math.min(bottom, list.contentY - step))
            event.accepted = true
        }
    }

    BusyIndicator {
        objectName: "listLoading"
        anchors.centerIn: parent
        width: 24 + 32
        height: 24 + 32
        padding: 16
        running: list.loading && list.count === 0
        visible: running
    }
}
