/*
 * Converts the user profile between JSON and User. fromJsonText parses the bytes and hands the
 * object to fromJson. fromJson is lenient with text fields but requires both dates, and it fails
 * with the first error it meets. toJson writes every key back, and writes absent optional values
 * as the text "null".
 */
#include "app/User.h"
#include "app/JsonWriter.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {

Result<QString> readText(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    // A missing or null key yields a null QString. For "email" this leaves login null, so the user
    // reads as not signed in.
    if (v.isUndefined() || v.isNull())
        return QString();
    if (!v.isString())
        return Result<QString>::failure(QStringLiteral("\"%1\" is not a text").arg(key));
    QString s = v.toString();
    // Makes any null result a non-null empty string, so a present but empty "email" still counts
    // as signed in.
    if (s.isNull())
        s = QStringLiteral("");
    return s;
}

Result<DateTime> readDate(const QJsonObject &json, const QString &key)
{
    const QJsonValue v = json.value(key);
    // Unlike text fields, a date is required: a missing key, a null or any non-text value fails.
    if (!v.isString())
        return Result<DateTime>::failure(QStringLiteral("\"%1\" is missing or not a text").arg(key));
    const auto date = DateTime::fromText(v.toString());
    if (!date)
        return Result<DateTime>::failure(QStringLiteral("\"%1\" is not a date-time").arg(key));
    return *date;
}

} // namespace

Result<User> User::fromJson(const QJsonObject &json)
{
    User u;
    const auto name = readText(json, QStringLiteral("name"));
    const auto email = readText(json, QStringLiteral("email"));
    const auto token = readText(json, QStringLiteral("token"));
    // The failure reports the first bad key, checked in the order name, email, token.
    for (const auto *r : {&name, &email, &token}) {
        if (!*r)
            return Result<User>::failure(r->error());
    }
    u.name = name.value();
    u.email = email.value();
    // login always copies email; no "login" key is read, even though toJson writes one.
    u.login = email.value();
    u.token = token.value();

    const auto created = readDate(json, QStringLiteral("createtime"));
    if (!created)
        return Result<User>::failure(created.error());
    u.createtime = created.value();

    const QJsonValue total = json.value(QStringLiteral("total_exmas"));
    // A missing or null count is zero. A text that is not a whole number after trimming, such as
    // "12a", leaves the count absent. toJson then writes it as "null", and that reads back as
    // absent again.
    if (total.isUndefined() || total.isNull()) {
        u.total_exmas = 0;
    } else if (!total.isString()) {
        return Result<User>::failure(QStringLiteral("\"total_exmas\" is not a text"));
    } else {
        bool ok = false;
        const qint64 n = total.toString().trimmed().toLongLong(&ok);
        if (ok)
            u.total_exmas = n;
    }

    const auto last = readDate(json, QStringLiteral("lastLogin"));
    if (!last)
        return Result<User>::failure(last.error());
    u.lastLogin = last.value();
    return u;
}

Result<User> User::fromJsonText(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // A parse error comes before the object check, so empty input fails here with the parser's own
    // message.
    if (error.error != QJsonParseError::NoError)
        return Result<User>::failure(QStringLiteral("not JSON: %1").arg(error.errorString()));
    if (!doc.isObject())
        return Result<User>::failure(QStringLiteral("not a JSON object"));
    return fromJson(doc.object());
}

QByteArray User::toJson() const
{
    const auto dateText = [](const std::optional<DateTime> &d) {
        // Absent dates and counts are written as the text "null", not as a JSON null.
        return d ? d->toText() : QStringLiteral("null");
    };
    JsonWriter w;
    w.startObject();
    w.key("name"); w.string(name);
    w.key("email"); w.string(email);
    w.key("login"); w.string(login);
    w.key("token"); w.string(token);
    w.key("createtime"); w.string(dateText(createtime));
    w.key("total_exmas"); w.string(total_exmas ? QString::number(*total_exmas) : QStringLiteral("null"));
    w.key("lastLogin"); w.string(dateText(lastLogin));
    w.endObject();
    return w.text();
}
