/*
 * Holds the home screen's state: tab labels and import-chooser entries built once, an optional
 * one-exam filter (uniquecode, examCode) that sets the title and enables back, and the sign-in
 * check. Construction resets the attempt flow and defers readCache to the event loop; chooseImport
 * and openImport push the import screens.
 */
#include "ui/library/MainPageState.h"

#include "app/Logging.h"
#include "app/SignInRule.h"
#include "session/AttemptFlow.h"
#include "text/S.h"
#include "ui/shell/RouteUtils.h"

#include <QTimer>

MainPageState::MainPageState(QObject *parent)
    : BasePage(parent),
      m_tabLabels{S::exams(), S::paused(), S::history()},
      m_importEntries{
          QVariantMap{{QStringLiteral("source"), DownloadWithUrl}, {QStringLiteral("text"), S::download_with_url()}},
          QVariantMap{{QStringLiteral("source"), GetFromLocal}, {QStringLiteral("text"), S::get_from_local()}}}
{
    // Any exam run left over is forgotten each time a home screen is made.
    AttemptFlow::app().reset();
    // After the screen has been placed on the stack: a replacement by the sign-in
    // screen must not run inside the move that is showing this one.
    QTimer::singleShot(0, this, &MainPageState::readCache);
}

void MainPageState::readCache()
{
    // On a failed check the screen leaves for sign-in and signedInChecked is not emitted.
    if (!SignInRule::admit()) {
        RouteUtils::instance()->leaveForSignIn();
        return;
    }
    Q_EMIT signedInChecked();
}

void MainPageState::chooseImport(ImportSource source)
{
    switch (source) {
    case DownloadWithUrl:
        qCInfo(lcUi).noquote() << S::download_with_url();
        pushPage(Screen::ImportPage);
        break;
    case GetFromLocal:
        qCInfo(lcUi).noquote() << S::get_from_local();
        pushPage(Screen::ImportLocalPage);
        break;
    }
}

void MainPageState::openImport()
{
    pushPage(Screen::ImportPage);
}

void MainPageState::setUniquecode(const QString &uniquecode)
{
    // An equal value emits nothing, so two-way bindings do not loop.
    if (uniquecode == m_uniquecode)
        return;
    m_uniquecode = uniquecode;
    Q_EMIT filterChanged();
}

void MainPageState::setExamCode(const QString &examCode)
{
    if (examCode == m_examCode)
        return;
    m_examCode = examCode;
    Q_EMIT filterChanged();
}

QString MainPageState::title() const
{
    if (!filtered())
        return S::appTitle();
    // A row without a code still names its exam.
    return m_examCode.trimmed().isEmpty() ? m_uniquecode : m_examCode;
}

void MainPageState::back()
{
    // Unfiltered, back does nothing.
    if (filtered())
        popPage();
}
