#include "ui/common/UlkColors.h"

#include <QCoreApplication>
#include <QJSEngine>

UlkColors::UlkColors(QObject *parent) : QObject(parent), m_set(light()) {}

UlkColors::Set UlkColors::light()
{
    Set s;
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
    s.textHint = QColor::fromRgba(0xFF757575);
    s.textDisabled = QColor::fromRgba(0xFF9E9E9E);
    s.outline = QColor::fromRgba(0xFF9E9E9E);
    s.outlineSubtle = QColor::fromRgba(0xFFBDBDBD);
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
    s.drawerHeader = QColor::fromRgba(0xFF9E9E9E);
    s.avatarBackground = QColor::fromRgba(0xFFE0E0E0);
    s.marked = QColor::fromRgba(0xFFF9A825);
    s.picked = QColor::fromRgba(0xFFF9A825);
    s.pickedText = QColor::fromRgba(0xFF6D4C41);
    s.noticeText = QColor::fromRgba(0xFF5D4037);
    s.noticeBackground = QColor::fromRgba(0xFFFFF3E0);
    s.tipBackground = QColor::fromRgba(0xFFFFF8E1);
    s.tipBorder = QColor::fromRgba(0xFFFFB300);
    s.placeholderBackground = QColor::fromRgba(0xFFF5F5F5);
    s.placeholderBorder = QColor::fromRgba(0xFFBDBDBD);
    s.placeholderIcon = QColor::fromRgba(0xFF9E9E9E);
    s.placeholderText = QColor::fromRgba(0xFF757575);
    s.danger = QColor::fromRgba(0xFFF44336);
    s.dangerPressed = QColor::fromRgba(0xFFD32F2F);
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
    s.chartLine = QColor::fromRgba(0xFF1976D2);
    s.chartBand = QColor::fromRgba(0x401976D2);
    s.chartPassLine = QColor::fromRgba(0xFF2E7D32);
    return s;
}

UlkColors *UlkColors::instance()
{
    static UlkColors *palette = new UlkColors(QCoreApplication::instance());
    return palette;
}

UlkColors *UlkColors::create(QQmlEngine *, QJSEngine *)
{
    UlkColors *palette = instance();
    // Every engine (the window's, each test's) shares the process's palette; none may delete it.
    QJSEngine::setObjectOwnership(palette, QJSEngine::CppOwnership);
    return palette;
}

void UlkColors::setColors(const Set &set)
{
    m_set = set;
    Q_EMIT paletteChanged();
}

QString UlkColors::argbName(const QColor &color)
{
    return color.name(QColor::HexArgb);
}
