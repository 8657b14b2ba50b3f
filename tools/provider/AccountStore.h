#pragma once

#include "app/DateTime.h"
#include "app/Result.h"

#include <QString>

#include <optional>

struct sqlite3;

/// @brief The provider's accounts in one SQLite file; passwords only as salted hashes.
class AccountStore
{
public:
    /// @brief One account as the API shows it.
    struct Account
    {
        QString email;
        QString name;
        DateTime createtime;
        DateTime lastLogin;
        qint64 total_exmas = 0;
    };

    AccountStore() = default;
    ~AccountStore();
    AccountStore(const AccountStore &) = delete;
    AccountStore &operator=(const AccountStore &) = delete;

    /// @brief Opens (and creates when needed) the database file.
    Status open(const QString &path);

    /// @brief Whether an account with this address exists (letter case ignored).
    bool exists(const QString &email);
    /// @brief Creates an account; fails when the address is taken.
    Result<Account> add(const QString &email, const QString &name, const QString &password);
    /// @brief The account when the password matches, else nothing.
    std::optional<Account> verify(const QString &email, const QString &password);
    /// @brief Replaces the password of an existing account.
    Status setPassword(const QString &email, const QString &password);
    /// @brief Replaces the name of an existing account.
    Status setName(const QString &email, const QString &name);
    /// @brief Records a sign-in time.
    void touchLogin(const QString &email, const DateTime &when);
    /// @brief Deletes an account; fails when there is none.
    Status remove(const QString &email);

private:
    std::optional<Account> read(const QString &email, QByteArray *salt, int *iterations, QByteArray *hash);
    sqlite3 *m_db = nullptr;
};
