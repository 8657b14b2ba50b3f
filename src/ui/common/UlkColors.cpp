/*
 * Holds the single palette object that QML and C++ both read colours from, with two built-in sets
 * of values. The instance starts with the light set. setColors swaps the whole Set and emits
 * paletteChanged, the notify signal of every property, so every binding re-reads at once. light()
 * and dark() build a fresh Set on each call, dark() by overriding a copy of light(). create()
 * hands QML the same object that instance() gives C++ code.
 */
#include "ui/common/UlkColors.h"

#include <QCoreApplication>
#include <QJSEngine>

// Starting from light() makes every role a valid colour before any theme choice is loaded.
UlkColors::UlkColors(QObject *parent) : QObject(parent), m_set(light()) {}

UlkColors::Set UlkColors::light()
{
    Set s;
    // fromRgba takes 0xAARRGGBB: the top byte is alpha, so entries starting 0xFF are opaque. Here
    // only targetEmpty, toastBackground, scrim and chartBand are translucent.
    s.primaryColor = QColor::fromRgba(0xFF068B0D);
    s.primarySwatch = QColor::fromRgba(0xFF4CAF50);
    s.secondSwatch = QColor::fromRgba(0xFF81C784);
    s.SelectOptionBackground = QColor::fromRgba(0xFFEEEEEE);
    s.SelectOptionSelected = QColor::fromRgba(0xFFE0E0E0);
    s.SelectOptionIsCorrect = QColor::fromRgba(0xFFA5D6A7);
    s.SelectOptionIsWrong = QColor::fromRgba(0xFFEF9A9A);
    s.AnswerAreaBackground = QColor::fromRgba(0xFFBBDEFB);
    s.text = QColor::fromRgba(0xFF212121);
    s.textSecondary = QColor::fromRgba(0xFF616161);
    s.textHint = QColor::fromRgba(0xFF6E6E6E);
    s.textDisabled = QColor::fromRgba(0xFF707070);
    s.outline = QColor::fromRgba(0xFF8A8A8A);
    s.outlineSubtle = QColor::fromRgba(0xFF8F8F8F);
    s.iconDisabled = QColor::fromRgba(0xFFBDBDBD);
    s.focusRing = QColor::fromRgba(0xFF1B5E20);
    s.pressedBackground = QColor::fromRgba(0xFFEEEEEE);
    s.focusBackground = QColor::fromRgba(0xFFF1F8E9);
    s.buttonFocusBackground = QColor::fromRgba(0xFFE8F5E9);
    s.swipeBackground = QColor::fromRgba(0xFFEEEEEE);
    s.divider = QColor::fromRgba(0xFFE0E0E0);
    s.currentRow = QColor::fromRgba(0xFFE0E0E0);
    s.track = QColor::fromRgba(0xFFE0E0E0);
    s.headerBackground = QColor::fromRgba(0xFFFAFAFA);
    s.drawerHeader = QColor::fromRgba(0xFF616161);
    s.avatarBackground = QColor::fromRgba(0xFFE0E0E0);
    s.marked = QColor::fromRgba(0xFFC77800);
    s.picked = QColor::fromRgba(0xFFC77800);
    s.pickedText = QColor::fromRgba(0xFF6D4C41);
    s.noticeText = QColor::fromRgba(0xFF5D4037);
    s.noticeBackground = QColor::fromRgba(0xFFFFF3E0);
    s.tipBackground = QColor::fromRgba(0xFFFFF8E1);
    s.tipBorder = QColor::fromRgba(0xFFB27B00);
    s.placeholderBackground = QColor::fromRgba(0xFFF5F5F5);
    s.placeholderBorder = QColor::fromRgba(0xFF8A8A8A);
    s.placeholderIcon = QColor::fromRgba(0xFF8A8A8A);
    s.placeholderText = QColor::fromRgba(0xFF616161);
    s.danger = QColor::fromRgba(0xFFC62828);
    s.dangerPressed = QColor::fromRgba(0xFFB71C1C);
    s.errorText = QColor::fromRgba(0xFFC62828);
    s.confirmText = QColor::fromRgba(0xFFE9570E);
    s.chooserAccent = QColor::fromRgba(0xFF1976D2);
    s.targetEmpty = QColor::fromRgba(0x7F1E90FF);
    s.targetFilled = QColor::fromRgba(0xFFA5D6A7);
    s.targetRight = QColor::fromRgba(0xFF90CAF9);
    s.targetWrong = QColor::fromRgba(0xFFEF9A9A);
    s.labelBackground = QColor::fromRgba(0xFFFFFFFF);
    s.areaAnswer = QColor::fromRgba(0xFF2196F3);
    s.areaIdle = QColor::fromRgba(0xFFE0E0E0);
    s.areaClicked = QColor::fromRgba(0xFF4CAF50);
    s.areaRight = QColor::fromRgba(0xFF2196F3);
    s.areaWrong = QColor::fromRgba(0xFFF44336);
    s.scorePass = QColor::fromRgba(0xFF4CAF50);
    s.scoreFail = QColor::fromRgba(0xFFF44336);
    s.background = QColor::fromRgba(0xFFFAFAFA);
    s.surface = QColor::fromRgba(0xFFFFFFFF);
    s.appBar = QColor::fromRgba(0xFF068B0D);
    s.onPrimary = QColor::fromRgba(0xFFFFFFFF);
    s.tabLabel = QColor::fromRgba(0xFF000000);
    s.onSwatch = QColor::fromRgba(0xFFFFFFFF);
    s.toastBackground = QColor::fromRgba(0x32000000); // black at alpha 50, as the toast is documented
    s.toastText = QColor::fromRgba(0xFFFFFFFF);
    s.tooltipBackground = QColor::fromRgba(0xFF323232);
    s.tooltipText = QColor::fromRgba(0xFFFFFFFF);
    // An alpha of 0x80 veils the screen at about half strength; the dark set raises it to 0xB3.
    s.scrim = QColor::fromRgba(0x80000000);
    s.chartLine = QColor::fromRgba(0xFF1976D2);
    // The same hue as chartLine at alpha 0x40, so the band reads as a faint shade of the line.
    s.chartBand = QColor::fromRgba(0x401976D2);
    s.chartPassLine = QColor::fromRgba(0xFF2E7D32);
    return s;
}

// Only the roles assigned below change. targetEmpty, targetFilled, targetRight, targetWrong,
// labelBackground and the five area roles keep their light values.
UlkColors::Set UlkColors::dark()
{
    // Starts from the light set so that the roles drawn over pictures stay as they are.
    Set s = light();
    s.primaryColor = QColor::fromRgba(0xFF81C784);
    s.primarySwatch = QColor::fromRgba(0xFF81C784);
    s.secondSwatch = QColor::fromRgba(0xFF81C784);
    s.SelectOptionBackground = QColor::fromRgba(0xFF2C2C2C);
    s.SelectOptionSelected = QColor::fromRgba(0xFF3A4A3B);
    s.SelectOptionIsCorrect = QColor::fromRgba(0xFF1E4D2B);
    s.SelectOptionIsWrong = QColor::fromRgba(0xFF5C2326);
    s.AnswerAreaBackground = QColor::fromRgba(0xFF1A3A5A);
    s.text = QColor::fromRgba(0xFFEDEDED);
    s.textSecondary = QColor::fromRgba(0xFFC8C8C8);
    s.textHint = QColor::fromRgba(0xFFBDBDBD);
    s.textDisabled = QColor::fromRgba(0xFFB0B0B0);
    s.outline = QColor::fromRgba(0xFF9A9A9A);
    s.outlineSubtle = QColor::fromRgba(0xFF929292);
    s.iconDisabled = QColor::fromRgba(0xFF5A5A5A);
    s.focusRing = QColor::fromRgba(0xFFA5D6A7);
    s.pressedBackground = QColor::fromRgba(0xFF555555);
    s.focusBackground = QColor::fromRgba(0xFF2F4A31);
    s.buttonFocusBackground = QColor::fromRgba(0xFF2F4A31);
    s.swipeBackground = QColor::fromRgba(0xFF2A2A2A);
    s.divider = QColor::fromRgba(0xFF3A3A3A);
    s.currentRow = QColor::fromRgba(0xFF555555);
    s.track = QColor::fromRgba(0xFF3A3A3A);
    s.headerBackground = QColor::fromRgba(0xFF1A1A1A);
    s.drawerHeader = QColor::fromRgba(0xFF2C2C2C);
    s.avatarBackground = QColor::fromRgba(0xFF424242);
    s.marked = QColor::fromRgba(0xFFFFB74D);
    s.picked = QColor::fromRgba(0xFFFFB74D);
    s.pickedText = QColor::fromRgba(0xFFFFCC80);
    s.noticeText = QColor::fromRgba(0xFFFFCC80);
    s.noticeBackground = QColor::fromRgba(0xFF3E2C14);
    s.tipBackground = QColor::fromRgba(0xFF332B1A);
    s.tipBorder = QColor::fromRgba(0xFFC9A227);
    s.placeholderBackground = QColor::fromRgba(0xFF2A2A2A);
    s.placeholderBorder = QColor::fromRgba(0xFF8A8A8A);
    s.placeholderIcon = QColor::fromRgba(0xFF9E9E9E);
    s.placeholderText = QColor::fromRgba(0xFFBDBDBD);
    s.danger = QColor::fromRgba(0xFFC62828);
    s.dangerPressed = QColor::fromRgba(0xFFB71C1C);
    s.errorText = QColor::fromRgba(0xFFEF9A9A);
    s.confirmText = QColor::fromRgba(0xFFFFAB91);
    s.chooserAccent = QColor::fromRgba(0xFF90CAF9);
    s.scorePass = QColor::fromRgba(0xFF81C784);
    s.scoreFail = QColor::fromRgba(0xFFEF9A9A);
    s.background = QColor::fromRgba(0xFF303030);
    s.surface = QColor::fromRgba(0xFF424242);
    s.appBar = QColor::fromRgba(0xFF1B5E20);
    s.onPrimary = QColor::fromRgba(0xFFFFFFFF);
    s.tabLabel = QColor::fromRgba(0xFFFFFFFF);
    s.onSwatch = QColor::fromRgba(0xFF0B1F0C);
    // In the dark set the toast becomes an opaque light grey with dark words, the reverse of the
    // light set's translucent black with white words.
    s.toastBackground = QColor::fromRgba(0xFFE0E0E0);
    s.toastText = QColor::fromRgba(0xFF212121);
    s.tooltipBackground = QColor::fromRgba(0xFFE0E0E0);
    s.tooltipText = QColor::fromRgba(0xFF212121);
    s.scrim = QColor::fromRgba(0xB3000000);
    s.chartLine = QColor::fromRgba(0xFF90CAF9);
    // As in the light set, the band is chartLine's hue at alpha 0x40.
    s.chartBand = QColor::fromRgba(0x4090CAF9);
    s.chartPassLine = QColor::fromRgba(0xFF81C784);
    return s;
}

UlkColors *UlkColors::instance()
{
    // Created on the first call and parented to the application object, which deletes it on exit;
    // a first call made before the application exists leaves it without a parent.
    static UlkColors *palette = new UlkColors(QCoreApplication::instance());
    return palette;
}

UlkColors *UlkColors::create(QQmlEngine *, QJSEngine *)
{
    // CppOwnership keeps a JS engine's garbage collector from deleting the object, since every
    // engine receives this same pointer.
    UlkColors *palette = instance();
    // Every engine (the window's, each test's) shares the process's palette; none may delete it.
    QJSEngine::setObjectOwnership(palette, QJSEngine::CppOwnership);
    return palette;
}

void UlkColors::setColors(const Set &set)
{
    // Emitted on every call, even with identical values; ThemeChoice::apply calls this only when
    // its outcome flips.
    m_set = set;
    Q_EMIT paletteChanged();
}

QString UlkColors::argbName(const QColor &color)
{
    // For example, fromRgba(0x7F1E90FF) gives "#7f1e90ff": alpha first, lowercase hex, always nine
    // characters.
    return color.name(QColor::HexArgb);
}
