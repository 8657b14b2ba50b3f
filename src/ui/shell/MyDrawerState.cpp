/*
 * One table of entries drives the whole menu. entries turns each one into a map for the view,
 * entryPages lists their screen names, and openEntry looks up the entry whose screen name matches
 * the string the view passes back.
 */
#include "ui/shell/MyDrawerState.h"

#include "app/Global.h"

#include <array>

namespace {

struct DrawerEntry
{
    Screen screen;
    const char *key;
    const char *icon; // a name of the icon set (Icons)
    const char *objectName;
};

// Menu order is the order of this array, and each screen appears once, so openEntry's first match
// is the only one.
constexpr std::array kEntries{
    DrawerEntry{Screen::MainPage, "exams_list", "list", "drawerExamsList"},
    DrawerEntry{Screen::ExamHistoryPage, "test_history", "history", "drawerTestHistory"},
    DrawerEntry{Screen::ImportPage, "import_exam_file", "file_download", "drawerImport"},
    DrawerEntry{Screen::DownloadfilesPage, "delete_ulk_files", "delete", "drawerDeleteFiles"},
    DrawerEntry{Screen::Language, "language", "language", "drawerLanguage"},
    DrawerEntry{Screen::MemberCenter, "txt_memberCenter", "manage_accounts", "drawerMemberCenter"},
};

} // namespace

MyDrawerState::MyDrawerState(QObject *parent) : BasePage(parent) {}

QString MyDrawerState::headerText() const
{
    return Global::user.name.isEmpty() ? Global::user.email : Global::user.name;
}

QVariantList MyDrawerState::entries()
{
    QVariantList out;
    for (const DrawerEntry &e : kEntries) {
        // Screens go to the view as names rather than enum values, and openEntry compares against
        // these same strings.
        out.append(QVariantMap{{QStringLiteral("screen"), Screens::name(e.screen)},
                               {QStringLiteral("key"), QString::fromLatin1(e.key)},
                               {QStringLiteral("icon"), QString::fromLatin1(e.icon)},
                               {QStringLiteral("objectName"), QString::fromLatin1(e.objectName)}});
    }
    return out;
}

QStringList MyDrawerState::entryPages()
{
    QStringList out;
    for (const DrawerEntry &e : kEntries)
        out.append(Screens::name(e.screen));
    return out;
}

void MyDrawerState::openEntry(const QString &screen)
{
    for (const DrawerEntry &e : kEntries) {
        if (Screens::name(e.screen) != screen)
            continue;
        // The home screen opens on its first tab, index 0; every other entry opens with no
        // properties.
        if (e.screen == Screen::MainPage)
            pushPage(e.screen, QVariantMap{{QStringLiteral("initialTab"), 0}});
        else
            pushPage(e.screen);
        // Stops at the first match; a name that matches no entry leaves the loop and nothing
        // opens.
        return;
    }
}
