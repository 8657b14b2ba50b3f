#pragma once

#include "bank/BankBuilder.h"

#include <QByteArray>
#include <QString>

/// @brief The readers of the bank formats. Each fills the builder with the questions it
/// converts and notes the others; a failure of the whole file comes back (code None: read).
namespace BankReaders {

/// @brief Moodle XML: multichoice, truefalse, ddimageortext, ddmarker; pictures from base64 `<file>`.
BankFailure readMoodleXml(const QByteArray &bytes, const QString &file, BankBuilder &builder, BankPictures &pictures);
/// @brief GIFT: multiple choice, multiple response, true/false; the other kinds are skipped.
BankFailure readGift(const QByteArray &bytes, const QString &file, BankBuilder &builder);
/// @brief Aiken: single choice.
BankFailure readAiken(const QByteArray &bytes, const QString &file, BankBuilder &builder);

/// @brief Where a QTI item finds its pictures: a package's entries, or nothing for a lone item.
class QtiFiles
{
public:
    virtual ~QtiFiles() = default;
    /// @brief The bytes of the file at `path` (already resolved inside the package), or empty.
    virtual QByteArray picture(const QString &path) = 0;
};

/// @brief One QTI 2.1, 2.2 or 3.0 assessment item. `base` is the item's folder in its package.
/// `version` gets "2.1", "2.2" or "3.0" as the item's namespace says; `title` its title.
BankFailure readQtiItem(const QByteArray &bytes, const QString &file, const QString &base, QtiFiles *files,
                        BankBuilder &builder, BankPictures &pictures, QString *version, QString *title);

/// @brief A path named by a package file, resolved against its folder; empty when it is an
/// address, absolute, or climbs out of the package.
QString resolveInPackage(const QString &base, const QString &href);

} // namespace BankReaders
