pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The pager of the test screen: one page per question, made only when it comes into
// view, moved by the screen (never swiped).
ListView {
    id: pager
    objectName: "questionsPager"

    property ExamRun run

    orientation: ListView.Horizontal
    interactive: false
    clip: true
    focus: false
    keyNavigationEnabled: false
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: 0
    preferredHighlightEnd: width
    highlightMoveDuration: 0
    model: run ? run.questions : null
    currentIndex: run ? run.currentIndex : -1
    onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Beginning)
    onWidthChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Beginning)

    /// How far Up and Down scroll the question on screen.
    readonly property real scrollStep: 48

    function scrollBy(dy) {
        const page = currentItem as QuestionPage
        if (page)
            page.scrollBy(dy)
    }
    function scrollToEdge(bottom) {
        const page = currentItem as QuestionPage
        if (page)
            page.scrollToEdge(bottom)
    }
    function revealAnswer() {
        const page = currentItem as QuestionPage
        if (page)
            page.revealAnswer()
    }

    delegate: QuestionPage {
        required property int index
        objectName: "questionPage" + index
        // The neighbour the view makes at its edge stays out of sight and out of the Tab chain.
        visible: ListView.isCurrentItem
        width: pager.width
        height: pager.height
        run: pager.run
        position: index
    }
}
