import QtQuick
import Velmora

// The "Paused" tab: suspended attempts, of one exam when uniquecode is set.
AttemptList {
    id: widget
    objectName: "examPausedWidget"
    property string uniquecode
    emptyText: qsTrId("empty_paused")
    controller: ExamPausedWidgetState {
        objectName: "examPausedState"
        uniquecode: widget.uniquecode
    }
}
