/*
 * Converts moments between microseconds since the epoch and text, and provides the application's
 * clock. fromText accepts "/Date(ms)/" or an ISO 8601 form, and records whether a zone was given
 * as the utc flag. toText writes the moment back out, adding the sub-millisecond digits and a "Z"
 * for UTC. Clock::now calls a replaceable function and falls back to the system clock when that
 * function is empty.
 */
#include "app/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <chrono>

DateTime DateTime::now()
{
    using namespace std::chrono;
    return {duration_cast<microseconds>(system_clock::now().time_since_epoch()).count(), false};
}

std::optional<DateTime> DateTime::fromText(const QString &text)
{
    // "/Date(1700000000000)/" as some account servers send it: milliseconds since the epoch.
    static const QRegularExpression msForm(QStringLiteral("^/Date\\((-?\\d{1,16})\\)/$"));
    // The captured milliseconds are scaled to microseconds, and the value counts as UTC.
    if (const auto m = msForm.match(text); m.hasMatch())
        return DateTime{m.captured(1).toLongLong() * 1000, true};

    static const QRegularExpression iso(QStringLiteral(
        "^([+-]?\\d{4,6})-(\\d\\d)-(\\d\\d)"
        "(?:[T ](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"
        "\\s*(Z|z|[+-]\\d\\d(?::?\\d\\d)?)?)?$"));
    const auto m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    qint64 micro = 0;
    if (!m.captured(7).isEmpty()) {
        // The fraction is cut or padded to 7 digits, which are tenths of a microsecond, and then
        // rounded. For example, ".1234567" gives (1234567 + 5) / 10 = 123457 µs, and ".5" becomes
        // "5000000", which gives 500000 µs.
        QString digits = m.captured(7).left(7);
        while (digits.size() < 7)
            digits += QLatin1Char('0');
        micro = (digits.toLongLong() + 5) / 10; // rounded to the microsecond
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    const QString zone = m.captured(8);
    DateTime result;
    // With no zone the wall-clock time is read as local time and keeps utc false.
    if (zone.isEmpty()) {
        const QDateTime local(date, time, Qt::LocalTime);
        result.usecs = local.toMSecsSinceEpoch() * 1000 + micro;
        result.utc = false;
    } else {
        const QDateTime inUtc(date, time, QTimeZone::utc());
        qint64 offset = 0;
        // An offset is removed from the UTC reading. For example, "+05:30" becomes "+0530", which
        // gives 19800 s, so 12:00+05:30 is stored as 06:30 UTC. A bare "+05" has only 3
        // characters, so its minutes are 0.
        if (zone != QLatin1String("Z") && zone != QLatin1String("z")) {
            const QString digits = QString(zone).remove(QLatin1Char(':'));
            const int sign = digits.startsWith(QLatin1Char('-')) ? -1 : 1;
            const int oh = digits.mid(1, 2).toInt();
            const int om = digits.size() >= 5 ? digits.mid(3, 2).toInt() : 0;
            offset = sign * (oh * 3600 + om * 60);
        }
        result.usecs = (inUtc.toMSecsSinceEpoch() - offset * 1000) * 1000 + micro;
        result.utc = true;
    }
    return result;
}

QString DateTime::toText() const
{
    const qint64 ms = toMSecsSinceEpoch();
    // toMSecsSinceEpoch rounds down, so micro stays between 0 and 999 even before the epoch. For
    // example, usecs -1 gives ms -1 and micro 999.
    const qint64 micro = usecs - ms * 1000;
    const QDateTime dt = utc ? QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()) : QDateTime::fromMSecsSinceEpoch(ms);
    QString text = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // The microseconds are padded to three digits, so 7 is written as "007" after the
    // milliseconds.
    if (micro != 0)
        text += QStringLiteral("%1").arg(micro, 3, 10, QLatin1Char('0'));
    if (utc)
        text += QLatin1Char('Z');
    return text;
}

namespace {
std::function<DateTime()> &nowFunction()
{
    static std::function<DateTime()> fn;
    return fn;
}
} // namespace

DateTime Clock::now()
{
    const auto &fn = nowFunction();
    // An empty function, which is the state at start or after setNowFunction({}), means the system
    // clock is used.
    return fn ? fn() : DateTime::now();
}

void Clock::setNowFunction(std::function<DateTime()> fn)
{
    nowFunction() = std::move(fn);
}
