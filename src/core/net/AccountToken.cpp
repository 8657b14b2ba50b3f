#include "net/AccountToken.h"

#include "app/Global.h"
#include "exam/EncryptUtils.h"

Result<QString> AccountToken::EncodeToken(const QString &text)
{
    // Its own key, given explicitly: the exam key is never switched for a token, and a
    // token key of the wrong length is refused rather than replaced by another key.
    const QByteArray key = Global::AccessToken().toUtf8();
    if (!EncryptUtils::isValidKey(key))
        return Result<QString>::failure(QStringLiteral("token key not configured"));
    auto token = EncryptUtils::encrypt(key, text.toUtf8());
    if (!token)
        return Result<QString>::failure(token.error(), token.code());
    return QString::fromLatin1(token.value());
}
