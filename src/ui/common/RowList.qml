pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// A list of rows read from the database: a small spinner while the first read
// runs, then the rows (recycled while scrolling). An empty list says what would
// appear there (emptyText).
// Keys: Up/Down, PageUp/PageDown and Home/End move the current row, Return or
// Enter activates it, Delete asks for its removal.
ListView {
    id: list

    /// Whether the model is reading.
    property bool loading: false
    /// Whether the model has completed a read.
    property bool ready: false
    /// What an empty list says, once it is known to be empty.
    property string emptyText
    /// Why the list could not be read; shown in place of emptyText.
    property string errorText
    /// The height of every row.
    property real rowHeight: Math.round(70 * TextScale.boxFactor)
    /// Empty space after the last row, so that a button floating over the list's
    /// end never covers a row.
    property real endRoom: 0

    signal removeRequested(int index)
    /// Return or Enter on the current row.
    signal activated(int index)

    /// Makes `index` (kept inside the list) the current row and scrolls it into view; the
    /// last row shows the room after it too.
    function moveTo(index) {
        if (count === 0)
            return
        currentIndex = Math.max(0, Math.min(count - 1, index))
        positionViewAtIndex(currentIndex, ListView.Contain)
        if (currentIndex === count - 1)
            contentY = Math.max(originY - topMargin, originY + contentHeight + bottomMargin - height)
    }
    /// The rows that fit in the view at once (at least one).
    readonly property int rowsPerPage: Math.max(1, Math.floor(height / rowHeight))

    clip: true
    reuseItems: true
    focus: true
    currentIndex: -1
    // The keys are handled below, the same way for every list.
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 700
    ScrollBar.vertical: ScrollBar {}
    bottomMargin: endRoom

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Up: moveTo(currentIndex < 0 ? 0 : currentIndex - 1); break
        case Qt.Key_Down: moveTo(currentIndex + 1); break
        case Qt.Key_PageUp: moveTo(currentIndex - rowsPerPage); break
        case Qt.Key_PageDown: moveTo(currentIndex + rowsPerPage); break
        case Qt.Key_Home: moveTo(0); break
        case Qt.Key_End: moveTo(count - 1); break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (currentIndex < 0)
                return
            activated(currentIndex)
            break
        case Qt.Key_Delete:
            if (currentIndex < 0)
                return
            removeRequested(currentIndex)
            break
        default:
            return
        }
        event.accepted = true
    }

    // Keys that leave the list for another control and come back (Tab round the screen)
    // land on the list and its current row, where the ring shows, rather than on the row
    // control they left from, which the list as a focus scope would hand back without one.
    // A menu or dialog over the list gives the keyboard back to that control.
    onActiveFocusChanged: {
        const now = Window.activeFocusItem
        if (activeFocus || !now)
            return
        for (let item = now; item; item = item.parent) {
            if (item === Overlay.overlay)
                return
        }
        list.dropInnerFocus(contentItem)
    }
    /// Clears the focus that the controls in the rows under `item` keep inside the list.
    function dropInnerFocus(item) {
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].focus)
                children[i].focus = false
            dropInnerFocus(children[i])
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

    Column {
        objectName: "listEmpty"
        parent: list
        anchors.centerIn: parent
        width: Math.min(list.width - 48, 360)
        spacing: 12
        visible: list.ready && !list.loading && list.count === 0 && (list.emptyText.length > 0 || list.errorText.length > 0)
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: list.errorText.length > 0 ? "error_outline" : "inbox"
            size: 48
            color: UlkColors.textDisabled
        }
        Label {
            objectName: "listEmptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: list.errorText.length > 0 ? list.errorText : list.emptyText
            textFormat: Text.PlainText
            color: list.errorText.length > 0 ? UlkColors.errorText : UlkColors.textSecondary
            font.pixelSize: Math.round(15 * TextScale.factor)
        }
    }

    // The keys are on the list but on no row yet (or there is none): the list shows them.
    FocusRing {
        parent: list
        z: 1
        shown: list.Window.activeFocusItem === list && (list.currentIndex < 0 || list.count === 0)
    }

    BusyIndicator {
        objectName: "listLoading"
        parent: list
        anchors.centerIn: parent
        width: 24 + 32
        height: 24 + 32
        padding: 16
        running: list.loading && list.count === 0
        visible: running
    }
}
