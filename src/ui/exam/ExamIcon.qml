import QtQuick
import Velmora

// Every icon of the exam screens by its role there, drawn from the embedded icon font.
Icon {
    /// One of: back, forward, list, play, home, eyeOpen, eyeClosed, bookmarked, bookmark,
    /// radioOn, radioOff, checkOn, checkOff, arrow, brokenImage, answered, unanswered.
    property string role
    readonly property var names: ({
        back: "arrow_back",
        forward: "arrow_forward",
        list: "list",
        play: "play_arrow",
        home: "home",
        eyeOpen: "visibility",
        eyeClosed: "visibility_off",
        bookmarked: "bookmark",
        bookmark: "bookmark_border",
        radioOn: "radio_button_checked",
        radioOff: "radio_button_unchecked",
        checkOn: "check_box",
        checkOff: "check_box_outline_blank",
        arrow: "chevron_right",
        brokenImage: "broken_image",
        answered: "check_circle",
        unanswered: "radio_button_unchecked"
    })
    name: names[role] ?? ""
    size: 22
}
