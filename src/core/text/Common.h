#pragma once

#include "app/Result.h"

#include <QLocale>
#include <QString>

/// @brief Input checks, option letters, time and date texts.
class Common
{
public:
    /// @brief Whether the text is an e-mail address (word characters with single "-", "+", "." separators,
    /// "@", a domain with at least one dot). False for an empty text.
    static bool CkEmail(const QString &text);
    /// @brief Whether the text is 8 to 16 ASCII letters and digits with at least one of each.
    static bool CkPwd(const QString &text);
    /// @brief Whether the text holds something shaped like an address (a loose check, see the .cpp).
    static bool CkURL(const QString &text);

    /// @brief The capital letter at a position, "A" for 0 to "Z" for 25; an error outside that range.
    static Result<QString> getAlphabetBySort(int position);
    /// @brief Seconds as hours, minutes and seconds, "hh:mm:ss" (hours may have more digits).
    static QString ConstructTime(qint64 seconds);
    /// @brief Milliseconds since the epoch as local time, "Mar 05 , 2023   09:07".
    static QString formatDatetimeEn(qint64 msecsSinceEpoch);
    /// @brief The locale of the language in force (S::currentCode), for dates and numbers.
    static QLocale localeInForce();
    /// @brief Milliseconds since the epoch as local date and time, in the short form of the
    /// language in force ("2026/12/17 21:07"); in English as formatDatetimeEn.
    static QString formatDatetimeLocal(qint64 msecsSinceEpoch);

    /// @brief A number written with at least two digits ("07", "12", "123", "0-1").
    static QString _formatTime(qint64 value);
    /// @brief The English short name of a month, 1 to 12 ("-" for anything else).
    static QString _formatEnMonth(int month);
};
