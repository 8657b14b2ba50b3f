#pragma once

#include "app/Result.h"
#include "app/User.h"
#include "net/ApiOutcome.h"

#include <QFuture>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

/// @brief The client of the account API: one operation per endpoint, one request per call.
///
/// Every operation answers later on the thread that called it (the UI thread),
/// through the returned future; none of them throws or blocks. Query values are
/// percent-encoded, and no password, token or address is written to the console.
class UrlUtils
{
public:
    /// @brief Why a request gave no usable answer (the code of a failed Result).
    enum Failure {
        NotConfigured = 1, ///< no usable base address or token key
        Unreachable,       ///< no HTTP answer at all (refused, DNS, TLS, ...)
        BadStatus,         ///< an answer outside 200 to 299
        BadAnswer,         ///< a 2xx answer that is not what the endpoint returns
        TooLarge,          ///< the answer is over the size limit (announced or counted)
        Stalled,           ///< nothing arrived for the stall limit
        TimedOut,          ///< the whole answer did not arrive within the deadline
        Canceled,          ///< the screen that asked went away
    };

    /// @brief Bounds of every answer: an account answer is a few hundred bytes.
    struct Limits
    {
        qint64 maxBytes = 4 * 1024 * 1024; ///< the largest body taken
        int stallMs = 30000;               ///< nothing received this long ends the request
        int deadlineMs = 60000;            ///< the whole answer must have arrived by then
    };
    /// @brief The limits new clients take (tests shorten them).
    static Limits defaultLimits();
    static void setDefaultLimits(const Limits &limits);

    static inline const QString login_path = QStringLiteral("/login");
    static inline const QString modifypwd_path = QStringLiteral("/modifypwd");
    static inline const QString register_path = QStringLiteral("/register");
    static inline const QString hasuser_path = QStringLiteral("/hasuser");
    static inline const QString resetpwd_path = QStringLiteral("/resetpwd");
    static inline const QString deleteaccount_path = QStringLiteral("/deleteaccount");

    /// @brief A client for the given base address (the deployment's by default).
    explicit UrlUtils(QString baseUrl = QString());
    /// @brief A client whose requests end (Canceled) when `context` is destroyed, so a screen
    /// that is left takes its transfer with it.
    explicit UrlUtils(QObject *context, QString baseUrl = QString());

    /// @brief Signs in. A user without `login` (answer lacking "email") is a failed sign-in as well.
    QFuture<Result<User>> login(const QString &email, const QString &password) const;
    /// @brief Creates an account; the server receives the plain token of the password.
    QFuture<Result<User>> Register(const QString &email, const QString &password, const QString &name) const;
    /// @brief Whether the address has an account: false only for an answer "false" (any case) or a failure.
    QFuture<bool> CkExistEmail(const QString &email) const;
    /// @brief Asks for a new password to be mailed; the e-mail is trimmed.
    QFuture<ApiOutcome> ResetPwd(const QString &email) const;
    /// @brief Changes the password; on status 200 the in-memory Global::user.token is replaced.
    /// `ok` means a 2xx answer; its text ("true" for a changed password) is in `message`.
    QFuture<ApiOutcome> ModifyPwd(const QString &email, const QString &newPassword) const;
    /// @brief Deletes the account; `ok` only for status 200 with the text "true".
    QFuture<ApiOutcome> Deleteaccount(const QString &email, const QString &password) const;

    /// @brief Base64 of the password's UTF-8 bytes, exactly as typed.
    static QString plainToken(const QString &password);
    /// @brief The request address: base, path and the percent-encoded query, joined as text.
    static std::optional<QUrl> requestUrl(const QString &base, const QString &path,
                                          const QList<QPair<QString, QString>> &query);
    /// @brief The translated text of a failure code (with the status for BadStatus).
    static QString failureText(Failure failure, int status = 0, const Limits &limits = defaultLimits());
    /// @brief Whether a failure means that no complete answer came (the server never said no).
    static bool noAnswer(int failure) { return failure != 0 && failure != BadStatus && failure != BadAnswer; }

    /// @brief What came back from one request.
    struct Answer
    {
        int failure = 0;      ///< 0, or a Failure
        Limits limits;        ///< the limits the request ran under, for the failure text
        int status = 0;
        QByteArray body;
        bool json = false;    ///< the content type is JSON
        QString text() const; ///< the body's text form (a decoded JSON value as text)
        bool isJsonBool() const;
        bool ok() const { return failure == 0; }
    };

private:
    template<typename T>
    QFuture<T> post(const QString &path, const QList<QPair<QString, QString>> &query,
                    std::function<T(const Answer &)> interpret) const;

    QString m_base;
    QPointer<QObject> m_context;
    Limits m_limits = defaultLimits();
};
