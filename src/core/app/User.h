#pragma once

#include "app/DateTime.h"
#include "app/Result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

/// @brief The signed-in user's profile. `login` present means signed in.
class User
{
public:
    QString name;
    QString email;
    QString login;
    QString token;
    std::optional<DateTime> createtime;
    std::optional<qint64> total_exmas;
    std::optional<DateTime> lastLogin;

    bool isSignedIn() const { return !login.isNull(); }

    /// @brief Reads a profile or an account answer; "login" is taken from "email".
    static Result<User> fromJson(const QJsonObject &json);
    /// @brief Parses JSON text and reads it with fromJson.
    static Result<User> fromJsonText(const QByteArray &text);
    /// @brief Compact JSON text with the keys in profile order.
    QByteArray toJson() const;
};
