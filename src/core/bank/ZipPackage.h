#pragma once

#include "app/Result.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

/// @brief A content package read from memory with libzip, every entry bounded.
///
/// Nothing is unpacked to disk. Entry names are checked when the package opens: one with
/// "..", a backslash, or an absolute or drive path refuses the whole package. Reads count
/// the bytes actually inflated (the sizes the archive declares are not trusted) against
/// the entry's own bound and the package's total. Archives inside the package are never
/// opened.
class ZipPackage
{
public:
    /// @brief The most entries a package may have.
    static constexpr qint64 kMaxEntries = 10'000;
    /// @brief The most bytes inflated from one package in all.
    static constexpr qint64 kMaxTotalBytes = 256 * 1024 * 1024;

    enum Error {
        NotAZip = 1, ///< libzip cannot open it
        UnsafeEntry, ///< an entry's name climbs out or is absolute (the error text is the name)
        TooManyEntries,
        TooLarge, ///< an entry or the total went over its bound
        NoSuchEntry,
        Unreadable, ///< encrypted, or damaged while inflating
    };

    ZipPackage();
    ~ZipPackage();
    ZipPackage(ZipPackage &&) noexcept;
    ZipPackage &operator=(ZipPackage &&) noexcept;

    /// @brief Opens the package in `bytes` (which must outlive it).
    static Result<ZipPackage> open(const QByteArray &bytes);
    /// @brief Whether the bytes start like a ZIP file.
    static bool looksLikeZip(const QByteArray &bytes);
    /// @brief Whether a name is one the package may hold.
    static bool isSafeEntryName(const QString &name);

    /// @brief The entries' names, as stored.
    QStringList names() const;
    bool contains(const QString &name) const;
    /// @brief Inflates one entry, at most `maxBytes` of it.
    Result<QByteArray> read(const QString &name, qint64 maxBytes);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
