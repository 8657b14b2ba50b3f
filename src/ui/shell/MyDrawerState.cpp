#include "ui/shell/MyDrawerState.h"

#include "app/Global.h"

MyDrawerState::MyDrawerState(QObject *parent) : BasePage(parent) {}

QString MyDrawerState::headerText() const
{
    return Global::user.name.isEmpty() ? Global::user.email : Global::user.name;
}

QStringList MyDrawerState::entryPages()
{
    return {QStringLiteral("MainPage"),          QStringLiteral("ExamHistoryPage"), QStringLiteral("ImportPage"),
            QStringLiteral("DownloadfilesPage"), QStringLiteral("Language"),        QStringLiteral("MemberCenter")};
}

void MyDrawerState::openEntry(int index)
{
    const QStringList pages = entryPages();
    if (index < 0 || index >= pages.size())
        return;
    if (index == 0)
        pushPage(pages.at(0), QVariantMap{{QStringLiteral("initialTab"), 0}});
    else
        pushPage(pages.at(index));
}
