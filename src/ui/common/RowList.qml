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

    signal removeRequested(int index)

    clip: true
    reuseItems: true
    focus: true
    currentIndex: -1
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 700
    ScrollBar.vertical: ScrollBar {}

    Keys.onDeletePressed: event => {
        if (currentIndex >= 0) {
            removeRequested(currentIndex)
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
