import QtQuick
import Velmora

// The "History" tab: finished attempts, of one exam when uniquecode is set.
AttemptList {
    id: widget
    objectName: "examHistoryWidget"
    property string uniquecode
    emptyText: qsTrId("empty_history")
    controller: ExamHistoryWidgetState {
        objectName: "examHistoryState"
        uniquecode: widget.uniquecode
    }
}
