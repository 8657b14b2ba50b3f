#pragma once

#include "ui/shell/BasePage.h"

#include <QTimer>

/// @brief The splash screen: after a short gate it goes home (valid sign-in) or to sign-in.
class IndexpageState : public BasePage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int gateDelay READ gateDelay WRITE setGateDelay NOTIFY gateDelayChanged)

public:
    explicit IndexpageState(QObject *parent = nullptr);

    int gateDelay() const { return m_gateDelay; }
    void setGateDelay(int ms);

    /// @brief Schedules the sign-in gate after gateDelay milliseconds.
    Q_INVOKABLE void readCache();
    /// @brief Applies the sign-in validity rule and replaces the splash.
    Q_INVOKABLE void runGate();

Q_SIGNALS:
    void gateDelayChanged();

private:
    int m_gateDelay = 2000;
    QTimer m_timer;
};
