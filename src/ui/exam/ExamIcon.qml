import QtQuick
import QtQuick.Controls

// Every icon of the exam screens, by name: the one place to swap the glyphs for an icon font.
Label {
    id: icon

    /// One of: back, forward, list, play, home, eyeOpen, eyeClosed, bookmarked, bookmark,
    /// radioOn, radioOff, checkOn, checkOff, arrow, brokenImage.
    property string name
    property int size: 22

    readonly property var glyphs: ({
        back: "\u2190",
        forward: "\u2192",
        list: "\u2630",
        play: "\u25B6",
        home: "\u2302",
        eyeOpen: "\u25C9",
        eyeClosed: "\u25CE",
        bookmarked: "\u2605",
        bookmark: "\u2606",
        radioOn: "\u25C9",
        radioOff: "\u25CB",
        checkOn: "\u2611",
        checkOff: "\u2610",
        arrow: "\u203A",
        brokenImage: "\u26A0"
    })

    text: glyphs[name] ?? ""
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
