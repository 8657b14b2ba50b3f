#pragma once

#include "ui/shell/BasePage.h"

#include <QString>

/// @brief The base of the account screens: their dialogs and the form error texts.
///
/// The screens ask their view to show a message (one "OK" button) or a confirmation
/// card through these signals; the view answers through the screen's own slots.
class AccountPage : public BasePage
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit AccountPage(QObject *parent = nullptr);

    /// @brief An error text under a field: 17 blanks, then the message.
    static QString fieldError(const QString &message);
    /// @brief The sign-in length rule: at least 6 characters once trimmed.
    static bool longEnough(const QString &password);

Q_SIGNALS:
    /// @brief Show a message with one "OK" button that only closes it (no tap outside).
    void alertRequested(const QString &title, const QString &message);
    /// @brief Show the confirmation card; "Comfirm" calls the screen's confirm slot.
    void confirmRequested(const QString &title, const QString &message, bool dismissible);
};
