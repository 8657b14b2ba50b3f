#pragma once

#include "ui/shell/BasePage.h"

#include <QTimer>

/// @brief The splash screen: after a short gate it goes home (valid sign-in) or to sign-in.
///
/// Meanwhile the library does its start-up work (LibraryStart: the database opened or
/// recovered, backed up, interrupted imports finished). What the user must know about it
/// (a damaged database moved aside, a read-only one) is shown on the splash, and the
/// gate waits until the user has closed it.
class IndexpageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int gateDelay READ gateDelay WRITE setGateDelay NOTIFY gateDelayChanged)

public:
    explicit IndexpageState(QObject *parent = nullptr);

    int gateDelay() const { return m_gateDelay; }
    void setGateDelay(int ms);

    /// @brief How long one of the gate's milliseconds lasts (1: a real millisecond). Tests run
    /// the gate's two seconds faster with a smaller scale; every splash made afterwards keeps it.
    static void setTimeScale(double scale);

    /// @brief Starts the library's start-up work (once the window's first frame is up, see
    /// FirstFrame) and schedules the sign-in gate after gateDelay milliseconds.
    Q_INVOKABLE void readCache();
    /// @brief Applies the sign-in validity rule and replaces the splash, once the library is ready
    /// and its notice (if any) was closed.
    Q_INVOKABLE void runGate();
    /// @brief The user closed the library's notice.
    Q_INVOKABLE void noticeClosed();

Q_SIGNALS:
    void gateDelayChanged();
    /// @brief Something about the library the user must read before going on.
    void libraryNotice(const QString &title, const QString &message);

private:
    void openLibrary();
    void leaveWhenReady();

    int m_gateDelay = 2000;
    QTimer m_timer;
    bool m_started = false;    ///< the library's start-up work was started
    bool m_libraryReady = false;
    bool m_noticeOpen = false;
    bool m_gateDue = false;
};
