#pragma once

#include <QString>

/// @brief The outcome of an account request that answers with text.
///
/// `ok` says whether the operation did what was asked (for a password change: the
/// server answered with a 2xx status; for a deletion: the server confirmed it).
/// `message` holds the server's text when an answer arrived, else a translated
/// explanation fit to be shown (never a stack trace).
class ApiOutcome
{
public:
    bool ok = false;
    int status = 0;      ///< HTTP status, 0 when no answer arrived
    bool answered = false; ///< an HTTP answer with a 2xx status arrived
    QString message;

    /// @brief A request that never got a 2xx answer, with the reason to show.
    static ApiOutcome failure(QString reason, int status = 0)
    {
        ApiOutcome o;
        o.status = status;
        o.message = std::move(reason);
        return o;
    }
};
