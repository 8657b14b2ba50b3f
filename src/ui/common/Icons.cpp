/*
 * Maps the icon names the screens use to code points of the Material icon font embedded in the
 * resources, and gives QML the font's family and the character for a name. The names live in a
 * fixed constexpr table. family() registers the font on its first call and caches its family.
 * glyphOf and glyph scan the table, and glyph also warns in QML about a name it does not know.
 */
#include "ui/common/Icons.h"

#include <QFontDatabase>
#include <QQmlInfo>

#include <array>
#include <utility>

namespace {

// The code points of the Material icon font (its codepoints list), for the icons in use.
constexpr std::array kIcons{
    std::pair{"account_circle", 0xe853},
    std::pair{"add", 0xe145},
    std::pair{"arrow_back", 0xe5c4},
    std::pair{"arrow_forward", 0xe5c8},
    std::pair{"badge", 0xea67},
    std::pair{"bookmark", 0xe866},
    std::pair{"bookmark_border", 0xe867},
    std::pair{"broken_image", 0xe3ad},
    std::pair{"check", 0xe5ca},
    std::pair{"check_box", 0xe834},
    std::pair{"check_box_outline_blank", 0xe835},
    std::pair{"check_circle", 0xe86c},
    std::pair{"chevron_right", 0xe5cc},
    std::pair{"close", 0xe5cd},
    std::pair{"content_paste", 0xe14f},
    std::pair{"delete", 0xe872},
    std::pair{"description", 0xe873},
    std::pair{"email", 0xe0be},
    std::pair{"error_outline", 0xe001},
    std::pair{"file_download", 0xe2c4},
    std::pair{"history", 0xe889},
    std::pair{"home", 0xe88a},
    std::pair{"inbox", 0xe156},
    std::pair{"language", 0xe894},
    std::pair{"link", 0xe157},
    std::pair{"list", 0xe896},
    std::pair{"lock", 0xe897},
    std::pair{"login", 0xea77},
    std::pair{"manage_accounts", 0xf02e},
    std::pair{"menu", 0xe5d2},
    std::pair{"more_vert", 0xe5d4},
    std::pair{"pause", 0xe034},
    std::pair{"person", 0xe7fd},
    std::pair{"play_arrow", 0xe037},
    std::pair{"play_circle", 0xe1c4},
    std::pair{"radio_button_checked", 0xe837},
    std::pair{"radio_button_unchecked", 0xe836},
    std::pair{"visibility", 0xe8f4},
    std::pair{"visibility_off", 0xe8f5},
};

} // namespace

QString Icons::family()
{
    // The lambda runs once per process. If the font cannot be loaded, the id has no families and
    // the empty name is kept for good, with no retry.
    static const QString name = []() {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/Velmora/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return name;
}

QString Icons::glyphOf(const QString &name)
{
    // A linear, case-sensitive scan of the table: "Delete" is unknown, while "delete" gives the
    // one-character text U+E872, as every code point fits in 16 bits.
    for (const auto &[key, code] : kIcons) {
        if (name == QLatin1String(key))
            return QString(QChar(char16_t(code)));
    }
    return {};
}

QStringList Icons::names()
{
    QStringList out;
    // The names come out in the table's order.
    for (const auto &icon : kIcons)
        out << QLatin1String(icon.first);
    return out;
}

QString Icons::glyph(const QString &name) const
{
    const QString g = glyphOf(name);
    // An empty name stays quiet: it gives an empty text with no warning.
    if (g.isEmpty() && !name.isEmpty())
        qmlWarning(this) << "unknown icon " << name;
    return g;
}
