#pragma once

#include "app/Result.h"

#include <QString>

/// @brief The token that stands for a password in the account requests.
class AccountToken
{
public:
    /// @brief AES of the text's UTF-8 bytes under the token key (`AccessToken`), as Base64 text;
    /// an error when the token key is not 16, 24 or 32 bytes.
    static Result<QString> EncodeToken(const QString &text);
};
