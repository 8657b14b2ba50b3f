#pragma once

#include <QByteArray>
#include <QString>

/// @brief Names that come from exam files or addresses and end up in paths or URLs.
///
/// A unique code, a picture name or the last segment of a download address picks
/// a folder, a file or an address; it must never reach outside the folder it
/// belongs to, whatever the file or server says.
class SafeName
{
public:
    /// @brief Whether the name may be used as one path segment: not empty, no "/" or "\", no "..", no NUL.
    static bool isSafe(const QString &name);
    /// @brief The name percent-encoded as one URL path segment.
    static QByteArray urlSegment(const QString &name);
};
