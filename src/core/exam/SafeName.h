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
    /// @brief The longest unique code or picture name, in UTF-8 bytes: file systems
    /// allow 255 for a name, and these get an extension or a file name added.
    static constexpr qsizetype kMaxBytes = 120;
    /// @brief The longest file name any file system here takes, in UTF-8 bytes.
    static constexpr qsizetype kMaxFileNameBytes = 255;

    /// @brief Whether the name may be used as one path segment: not empty, not ".",
    /// no "/" or "\", no "..", no NUL, at most `maxBytes` of UTF-8.
    static bool isSafe(const QString &name, qsizetype maxBytes = kMaxBytes);
    /// @brief The name percent-encoded as one URL path segment.
    static QByteArray urlSegment(const QString &name);
};
