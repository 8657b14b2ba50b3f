/*
 * Turns Screen values into names and qrc URLs under one module root. name and url index kTable
 * directly, which the header's static_assert makes valid, while byName scans the table for an
 * exact, case-sensitive match.
 */
#include "ui/shell/Screens.h"

namespace {

const QString moduleRoot = QStringLiteral("qrc:/Velmora/");

} // namespace

QString Screens::name(Screen screen)
{
    return QString::fromLatin1(kTable[std::size_t(screen)].name);
}

std::optional<Screen> Screens::byName(QStringView name)
{
    for (const Entry &e : kTable) {
        if (name == QLatin1String(e.name))
            return e.screen;
    }
    return std::nullopt;
}

QUrl Screens::url(Screen screen)
{
    return QUrl(moduleRoot + QLatin1String(kTable[std::size_t(screen)].qml));
}

QUrl Screens::windowUrl()
{
    return QUrl(moduleRoot + QStringLiteral("shell/Main.qml"));
}
