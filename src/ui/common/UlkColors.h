#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// @brief The one palette: every colour the interface draws, named by what it is for.
///
/// QML binds to the properties of the singleton `UlkColors`; the view-models in C++ read the
/// same instance. The values are one set (`Set`): another set put in with `setColors`
/// changes every binding at once (paletteChanged), which is what a second theme needs.
/// The core knows no colours: it returns states, and these roles draw them.
class UlkColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY paletteChanged)
    Q_PROPERTY(QColor primarySwatch READ primarySwatch NOTIFY paletteChanged)
    Q_PROPERTY(QColor secondSwatch READ secondSwatch NOTIFY paletteChanged)
    Q_PROPERTY(QColor SelectOptionBackground READ SelectOptionBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor SelectOptionSelected READ SelectOptionSelected NOTIFY paletteChanged)
    Q_PROPERTY(QColor SelectOptionIsCorrect READ SelectOptionIsCorrect NOTIFY paletteChanged)
    Q_PROPERTY(QColor SelectOptionIsWrong READ SelectOptionIsWrong NOTIFY paletteChanged)
    Q_PROPERTY(QColor AnswerAreaBackground READ AnswerAreaBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor text READ text NOTIFY paletteChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY paletteChanged)
    Q_PROPERTY(QColor textHint READ textHint NOTIFY paletteChanged)
    Q_PROPERTY(QColor textDisabled READ textDisabled NOTIFY paletteChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY paletteChanged)
    Q_PROPERTY(QColor outlineSubtle READ outlineSubtle NOTIFY paletteChanged)
    Q_PROPERTY(QColor iconDisabled READ iconDisabled NOTIFY paletteChanged)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY paletteChanged)
    Q_PROPERTY(QColor pressedBackground READ pressedBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor focusBackground READ focusBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor buttonFocusBackground READ buttonFocusBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor swipeBackground READ swipeBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY paletteChanged)
    Q_PROPERTY(QColor currentRow READ currentRow NOTIFY paletteChanged)
    Q_PROPERTY(QColor track READ track NOTIFY paletteChanged)
    Q_PROPERTY(QColor headerBackground READ headerBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor drawerHeader READ drawerHeader NOTIFY paletteChanged)
    Q_PROPERTY(QColor avatarBackground READ avatarBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor marked READ marked NOTIFY paletteChanged)
    Q_PROPERTY(QColor picked READ picked NOTIFY paletteChanged)
    Q_PROPERTY(QColor pickedText READ pickedText NOTIFY paletteChanged)
    Q_PROPERTY(QColor noticeText READ noticeText NOTIFY paletteChanged)
    Q_PROPERTY(QColor noticeBackground READ noticeBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor tipBackground READ tipBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor tipBorder READ tipBorder NOTIFY paletteChanged)
    Q_PROPERTY(QColor placeholderBackground READ placeholderBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor placeholderBorder READ placeholderBorder NOTIFY paletteChanged)
    Q_PROPERTY(QColor placeholderIcon READ placeholderIcon NOTIFY paletteChanged)
    Q_PROPERTY(QColor placeholderText READ placeholderText NOTIFY paletteChanged)
    Q_PROPERTY(QColor danger READ danger NOTIFY paletteChanged)
    Q_PROPERTY(QColor dangerPressed READ dangerPressed NOTIFY paletteChanged)
    Q_PROPERTY(QColor errorText READ errorText NOTIFY paletteChanged)
    Q_PROPERTY(QColor confirmText READ confirmText NOTIFY paletteChanged)
    Q_PROPERTY(QColor chooserAccent READ chooserAccent NOTIFY paletteChanged)
    Q_PROPERTY(QColor targetEmpty READ targetEmpty NOTIFY paletteChanged)
    Q_PROPERTY(QColor targetFilled READ targetFilled NOTIFY paletteChanged)
    Q_PROPERTY(QColor targetRight READ targetRight NOTIFY paletteChanged)
    Q_PROPERTY(QColor targetWrong READ targetWrong NOTIFY paletteChanged)
    Q_PROPERTY(QColor labelBackground READ labelBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor areaAnswer READ areaAnswer NOTIFY paletteChanged)
    Q_PROPERTY(QColor areaIdle READ areaIdle NOTIFY paletteChanged)
    Q_PROPERTY(QColor areaClicked READ areaClicked NOTIFY paletteChanged)
    Q_PROPERTY(QColor areaRight READ areaRight NOTIFY paletteChanged)
    Q_PROPERTY(QColor areaWrong READ areaWrong NOTIFY paletteChanged)
    Q_PROPERTY(QColor scorePass READ scorePass NOTIFY paletteChanged)
    Q_PROPERTY(QColor scoreFail READ scoreFail NOTIFY paletteChanged)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY paletteChanged)
    Q_PROPERTY(QColor appBar READ appBar NOTIFY paletteChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY paletteChanged)
    Q_PROPERTY(QColor tabLabel READ tabLabel NOTIFY paletteChanged)
    Q_PROPERTY(QColor onSwatch READ onSwatch NOTIFY paletteChanged)
    Q_PROPERTY(QColor toastBackground READ toastBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor toastText READ toastText NOTIFY paletteChanged)
    Q_PROPERTY(QColor tooltipBackground READ tooltipBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor tooltipText READ tooltipText NOTIFY paletteChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY paletteChanged)
    Q_PROPERTY(QColor chartLine READ chartLine NOTIFY paletteChanged)
    Q_PROPERTY(QColor chartBand READ chartBand NOTIFY paletteChanged)
    Q_PROPERTY(QColor chartPassLine READ chartPassLine NOTIFY paletteChanged)

public:
    /// @brief One set of values for every role.
    struct Set
    {
        QColor primaryColor; ///< the theme's primary colour: the app bars, focused controls
        QColor primarySwatch; ///< the accent: the add button, the navigator's header, answered marks, the splash title
        QColor secondSwatch; ///< the home tabs' indicator
        QColor SelectOptionBackground; ///< an answer option not selected
        QColor SelectOptionSelected; ///< a selected answer option
        QColor SelectOptionIsCorrect; ///< an option shown as correct
        QColor SelectOptionIsWrong; ///< a selected option shown as wrong
        QColor AnswerAreaBackground; ///< the box that shows the correct answer
        QColor text; ///< text typed into a field
        QColor textSecondary; ///< labels beside values, icons, the empty list's words
        QColor textHint; ///< subtitles, captions and titles under headings
        QColor textDisabled; ///< hints in empty fields, inactive marks and arrows
        QColor outline; ///< the border of an outlined button, a field's underline
        QColor outlineSubtle; ///< a quieter border (choices, the import button)
        QColor iconDisabled; ///< an icon button that is disabled
        QColor focusRing; ///< the keyboard's ring and a focused control's border
        QColor pressedBackground; ///< a control while pressed
        QColor focusBackground; ///< a control with the keyboard, a selected row
        QColor buttonFocusBackground; ///< a dialog's button with the keyboard
        QColor swipeBackground; ///< what a row shows behind it while swiped
        QColor divider; ///< a line between areas
        QColor currentRow; ///< the navigator's row of the question on screen
        QColor track; ///< the unfilled part of a bar, the segment bar's ground
        QColor headerBackground; ///< the question page's header
        QColor drawerHeader; ///< the menu's header
        QColor avatarBackground; ///< the round place of the user's picture in the menu
        QColor marked; ///< a bookmarked question's mark
        QColor picked; ///< the ring of a picked label
        QColor pickedText; ///< the words about a picked label
        QColor noticeText; ///< the words of a notice (text left out, a question that cannot be answered, the tips)
        QColor noticeBackground; ///< the ground of a question's notice
        QColor tipBackground; ///< the ground of the ready screen's tips
        QColor tipBorder; ///< the border of the ready screen's tips
        QColor placeholderBackground; ///< the place of a picture that is not there
        QColor placeholderBorder; ///< its border
        QColor placeholderIcon; ///< its icon
        QColor placeholderText; ///< its name
        QColor danger; ///< the ground of a destructive action
        QColor dangerPressed; ///< the same while pressed
        QColor errorText; ///< words that say something failed
        QColor confirmText; ///< a confirmation dialog's confirming button
        QColor chooserAccent; ///< the import chooser's entries
        QColor targetEmpty; ///< a drag-and-drop target with nothing on it
        QColor targetFilled; ///< a target holding a label
        QColor targetRight; ///< a target holding its own label, answers shown
        QColor targetWrong; ///< a target holding another label, answers shown
        QColor labelBackground; ///< a drag-and-drop label
        QColor areaAnswer; ///< a correct hot area, answers shown
        QColor areaIdle; ///< a hot area not clicked
        QColor areaClicked; ///< a clicked hot area
        QColor areaRight; ///< a clicked hot area that is correct, answers shown
        QColor areaWrong; ///< a clicked hot area that is wrong, answers shown
        QColor scorePass; ///< a score that passes (the report's bar, the history list)
        QColor scoreFail; ///< a score that fails
        QColor background; ///< the ground of every screen
        QColor surface; ///< cards, dialogs, sheets, list rows and menus above the ground
        QColor appBar; ///< the ground of the app bars and the home tabs
        QColor onPrimary; ///< words and icons on the app bars and the menu's header
        QColor tabLabel; ///< the home tabs' labels, on `appBar`
        QColor onSwatch; ///< words and icons on `primarySwatch` (the add button, primary buttons, the navigator's header, the report's bar)
        QColor toastBackground; ///< the ground of the toast
        QColor toastText; ///< the toast's words
        QColor tooltipBackground; ///< the ground of a tooltip
        QColor tooltipText; ///< a tooltip's words
        QColor scrim; ///< the veil over the screen behind a modal dialog or the menu
        QColor chartLine;     ///< the scores' line of the progress chart
        QColor chartBand;     ///< behind it, the range of the scores of a long history (translucent)
        QColor chartPassLine; ///< the chart's pass line and its label
    };

    /// @brief The light set, the one in use from the start (Material palette, darkened where
    /// words or controls on it would be too faint to read).
    static Set light();
    /// @brief The dark set: the same roles for a dark ground. Roles drawn over a question's
    /// picture (targets, hot areas, labels) keep their light values: pictures are never recoloured.
    static Set dark();

    /// @brief The palette of the process (the same object QML sees).
    static UlkColors *instance();
    /// @brief What the QML engine calls for the singleton: the process's palette, kept by C++.
    static UlkColors *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    const Set &colors() const { return m_set; }
    /// @brief Puts in another set of values; every binding follows.
    void setColors(const Set &set);

    /// @brief A colour as the view-models hand it to QML: "#aarrggbb".
    static QString argbName(const QColor &color);

    QColor primaryColor() const { return m_set.primaryColor; }
    QColor primarySwatch() const { return m_set.primarySwatch; }
    QColor secondSwatch() const { return m_set.secondSwatch; }
    QColor SelectOptionBackground() const { return m_set.SelectOptionBackground; }
    QColor SelectOptionSelected() const { return m_set.SelectOptionSelected; }
    QColor SelectOptionIsCorrect() const { return m_set.SelectOptionIsCorrect; }
    QColor SelectOptionIsWrong() const { return m_set.SelectOptionIsWrong; }
    QColor AnswerAreaBackground() const { return m_set.AnswerAreaBackground; }
    QColor text() const { return m_set.text; }
    QColor textSecondary() const { return m_set.textSecondary; }
    QColor textHint() const { return m_set.textHint; }
    QColor textDisabled() const { return m_set.textDisabled; }
    QColor outline() const { return m_set.outline; }
    QColor outlineSubtle() const { return m_set.outlineSubtle; }
    QColor iconDisabled() const { return m_set.iconDisabled; }
    QColor focusRing() const { return m_set.focusRing; }
    QColor pressedBackground() const { return m_set.pressedBackground; }
    QColor focusBackground() const { return m_set.focusBackground; }
    QColor buttonFocusBackground() const { return m_set.buttonFocusBackground; }
    QColor swipeBackground() const { return m_set.swipeBackground; }
    QColor divider() const { return m_set.divider; }
    QColor currentRow() const { return m_set.currentRow; }
    QColor track() const { return m_set.track; }
    QColor headerBackground() const { return m_set.headerBackground; }
    QColor drawerHeader() const { return m_set.drawerHeader; }
    QColor avatarBackground() const { return m_set.avatarBackground; }
    QColor marked() const { return m_set.marked; }
    QColor picked() const { return m_set.picked; }
    QColor pickedText() const { return m_set.pickedText; }
    QColor noticeText() const { return m_set.noticeText; }
    QColor noticeBackground() const { return m_set.noticeBackground; }
    QColor tipBackground() const { return m_set.tipBackground; }
    QColor tipBorder() const { return m_set.tipBorder; }
    QColor placeholderBackground() const { return m_set.placeholderBackground; }
    QColor placeholderBorder() const { return m_set.placeholderBorder; }
    QColor placeholderIcon() const { return m_set.placeholderIcon; }
    QColor placeholderText() const { return m_set.placeholderText; }
    QColor danger() const { return m_set.danger; }
    QColor dangerPressed() const { return m_set.dangerPressed; }
    QColor errorText() const { return m_set.errorText; }
    QColor confirmText() const { return m_set.confirmText; }
    QColor chooserAccent() const { return m_set.chooserAccent; }
    QColor targetEmpty() const { return m_set.targetEmpty; }
    QColor targetFilled() const { return m_set.targetFilled; }
    QColor targetRight() const { return m_set.targetRight; }
    QColor targetWrong() const { return m_set.targetWrong; }
    QColor labelBackground() const { return m_set.labelBackground; }
    QColor areaAnswer() const { return m_set.areaAnswer; }
    QColor areaIdle() const { return m_set.areaIdle; }
    QColor areaClicked() const { return m_set.areaClicked; }
    QColor areaRight() const { return m_set.areaRight; }
    QColor areaWrong() const { return m_set.areaWrong; }
    QColor scorePass() const { return m_set.scorePass; }
    QColor scoreFail() const { return m_set.scoreFail; }
    QColor background() const { return m_set.background; }
    QColor surface() const { return m_set.surface; }
    QColor appBar() const { return m_set.appBar; }
    QColor onPrimary() const { return m_set.onPrimary; }
    QColor tabLabel() const { return m_set.tabLabel; }
    QColor onSwatch() const { return m_set.onSwatch; }
    QColor toastBackground() const { return m_set.toastBackground; }
    QColor toastText() const { return m_set.toastText; }
    QColor tooltipBackground() const { return m_set.tooltipBackground; }
    QColor tooltipText() const { return m_set.tooltipText; }
    QColor scrim() const { return m_set.scrim; }
    QColor chartLine() const { return m_set.chartLine; }
    QColor chartBand() const { return m_set.chartBand; }
    QColor chartPassLine() const { return m_set.chartPassLine; }

Q_SIGNALS:
    void paletteChanged();

private:
    explicit UlkColors(QObject *parent = nullptr);

    Set m_set;
};
