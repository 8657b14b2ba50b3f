#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

#include <array>
#include <optional>

/// @brief Every screen of the application. Navigation takes these; the table below
/// gives each its name (what RouteUtils keeps on its stack) and its QML file.
enum class Screen {
    Indexpage,
    Loginpage,
    RegisterPage,
    RegisterComfirmPage,
    ResetPwdPage,
    MemberCenter,
    ChangePWdStep1,
    ChangePWdStep2,
    DeleteAccountpage,
    MainPage,
    ExamHistoryPage,
    ImportPage,
    ImportLocalPage,
    DownloadfilesPage,
    Language,
    TestReadyPage,
    TestMainPage,
    TestReportsPage,
    ProgressPage,
};

/// @brief The one table of screens: a new screen is one line here and its QML file.
namespace Screens {

struct Entry
{
    Screen screen;
    const char *name; ///< the screen's name on the navigation stack
    const char *qml;  ///< its file, relative to the module (qrc:/Velmora/)
};

inline constexpr std::array kTable{
    Entry{Screen::Indexpage, "Indexpage", "shell/Indexpage.qml"},
    Entry{Screen::Loginpage, "Loginpage", "account/Loginpage.qml"},
    Entry{Screen::RegisterPage, "RegisterPage", "account/RegisterPage.qml"},
    Entry{Screen::RegisterComfirmPage, "RegisterComfirmPage", "account/RegisterComfirmPage.qml"},
    Entry{Screen::ResetPwdPage, "ResetPwdPage", "account/ResetPwdPage.qml"},
    Entry{Screen::MemberCenter, "MemberCenter", "account/MemberCenter.qml"},
    Entry{Screen::ChangePWdStep1, "ChangePWdStep1", "account/ChangePWdStep1.qml"},
    Entry{Screen::ChangePWdStep2, "ChangePWdStep2", "account/ChangePWdStep2.qml"},
    Entry{Screen::DeleteAccountpage, "DeleteAccountpage", "account/DeleteAccountpage.qml"},
    Entry{Screen::MainPage, "MainPage", "library/MainPage.qml"},
    Entry{Screen::ExamHistoryPage, "ExamHistoryPage", "library/ExamHistoryPage.qml"},
    Entry{Screen::ImportPage, "ImportPage", "library/ImportPage.qml"},
    Entry{Screen::ImportLocalPage, "ImportLocalPage", "library/ImportLocalPage.qml"},
    Entry{Screen::DownloadfilesPage, "DownloadfilesPage", "library/DownloadfilesPage.qml"},
    Entry{Screen::Language, "Language", "shell/Language.qml"},
    Entry{Screen::TestReadyPage, "TestReadyPage", "exam/TestReadyPage.qml"},
    Entry{Screen::TestMainPage, "TestMainPage", "exam/TestMainPage.qml"},
    Entry{Screen::TestReportsPage, "TestReportsPage", "exam/TestReportsPage.qml"},
    Entry{Screen::ProgressPage, "ProgressPage", "library/ProgressPage.qml"},
};

// Entry i is the screen of value i, so a lookup by screen is an index.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (std::size_t(kTable[i].screen) != i)
            return false;
    }
    return true;
}
static_assert(inEnumOrder() && std::size_t(Screen::ProgressPage) + 1 == kTable.size(),
              "one entry per screen, in the order of the enum");

/// @brief The screen's name ("MainPage").
QString name(Screen screen);
/// @brief The screen of a name, if there is one.
std::optional<Screen> byName(QStringView name);
/// @brief Where the screen's QML lives.
QUrl url(Screen screen);
/// @brief The application window that holds the screens.
QUrl windowUrl();

} // namespace Screens
