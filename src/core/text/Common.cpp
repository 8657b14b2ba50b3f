#include "text/Common.h"

#include "text/S.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

bool search(const QString &text, const QRegularExpression &re)
{
    if (text.isEmpty())
        return false;
    return re.match(text).hasMatch();
}

} // namespace

bool Common::CkEmail(const QString &text)
{
    // Without Unicode properties \w is ASCII letters, digits and underscore only.
    // \z, not $: "$" also matches before a final line break, so "a@b.cn\n" would pass.
    static const QRegularExpression re(
        QStringLiteral(R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*\z)"));
    return search(text, re);
}

bool Common::CkPwd(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"(^(?![0-9]+\z)(?![A-Za-z]+\z)[0-9A-Za-z]{8,16}\z)"));
    return search(text, re);
}

bool Common::CkURL(const QString &text)
{
    // Kept as the download screen has always checked addresses: the class holds
    // "w", the range "/" to "?" (digits, ":", ";", "<", "=", ">", "?"), "=", "%"
    // and ".", and the dot between the runs is any character. So any text with
    // "://" passes, and a bare host name of letters with one dot does not.
    static const QRegularExpression re(QStringLiteral(R"((?:(?:https?|ftp)://)?[w/-?=%.]+.[w/-?=%.]+)"));
    return search(text, re);
}

Result<QString> Common::getAlphabetBySort(int position)
{
    if (position < 0 || position > 25)
        return Result<QString>::failure(QStringLiteral("option position %1 is outside 0 to 25").arg(position));
    return QString(QChar(u'A' + position));
}

QString Common::_formatTime(qint64 value)
{
    if (value > 9)
        return QString::number(value);
    return QLatin1Char('0') + QString::number(value);
}

QString Common::ConstructTime(qint64 seconds)
{
    // Rounded down and a modulo that is never negative, so -1 reads "0-1:59:59".
    const auto floorDiv = [](qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    const auto mod = [](qint64 a, qint64 b) { return ((a % b) + b) % b; };
    const qint64 hours = floorDiv(seconds, 3600);
    const qint64 minutes = mod(seconds, 3600) / 60;
    const qint64 secs = mod(seconds, 60);
    return _formatTime(hours) + QLatin1Char(':') + _formatTime(minutes) + QLatin1Char(':') + _formatTime(secs);
}

QString Common::_formatEnMonth(int month)
{
    static const QStringList months =
        QStringLiteral("-,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec").split(QLatin1Char(','));
    if (month < 1 || month > 12)
        return months.first();
    return months.at(month);
}

QString Common::formatDatetimeEn(qint64 msecsSinceEpoch)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
    const QDate date = local.date();
    const QTime time = local.time();
    const auto pad2 = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return _formatEnMonth(date.month()) + QLatin1Char(' ') + pad2(date.day()) + QStringLiteral(" , ")
        + QString::number(date.year()) + QStringLiteral("   ") + pad2(time.hour()) + QLatin1Char(':')
        + pad2(time.minute());
}

QLocale Common::localeInForce()
{
    // The tables' codes are not all locale names: "jp" and "kr" name Japanese and Korean.
    const QString code = S::currentCode();
    const QString table = S::resolveTable(code).value_or(QStringLiteral("en"));
    if (table == QLatin1String("jp"))
        return QLocale(QLocale::Japanese, QLocale::Japan);
    if (table == QLatin1String("kr"))
        return QLocale(QLocale::Korean, QLocale::SouthKorea);
    if (table == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (table == QLatin1String("de"))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale(table); // zh_CN, zh_HK, zh_TW
}

QString Common::formatDatetimeLocal(qint64 msecsSinceEpoch)
{
    // English keeps the form the report itself uses, so one attempt reads alike everywhere.
    if (S::resolveTable(S::currentCode()).value_or(QStringLiteral("en")) == QLatin1String("en"))
        return formatDatetimeEn(msecsSinceEpoch);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
    return localeInForce().toString(local, QLocale::ShortFormat);
}
