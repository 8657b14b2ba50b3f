#pragma once

#include <QString>

#include <functional>
#include <optional>

/// @brief A moment to the microsecond, in local time or UTC, with the profile's text form
/// ("2023-03-05 09:07:00.123" plus microsecond digits when not zero, "Z" for UTC).
class DateTime
{
public:
    qint64 usecs = 0; ///< microseconds since the Unix epoch
    bool utc = false; ///< written in UTC with a "Z" rather than in local time

    static DateTime now();
    static DateTime fromMSecsSinceEpoch(qint64 ms, bool utc = false) { return {ms * 1000, utc}; }

    /// @brief Reads an ISO 8601 date-time ("T" or blank, 0 to 6+ fraction digits, "Z" or
    /// "+hh:mm" zone), a date alone, or "/Date(ms)/".
    static std::optional<DateTime> fromText(const QString &text);
    /// @brief The profile's text form.
    QString toText() const;

    qint64 toMSecsSinceEpoch() const { return usecs >= 0 ? usecs / 1000 : -((-usecs + 999) / 1000); }
    DateTime addSecs(qint64 s) const { return {usecs + s * 1000000, utc}; }
    friend bool operator==(const DateTime &a, const DateTime &b) { return a.usecs == b.usecs && a.utc == b.utc; }
};

/// @brief The clock of the application; tests replace it to move time without sleeping.
namespace Clock {
DateTime now();
void setNowFunction(std::function<DateTime()> fn); ///< an empty function restores the system clock
}
