#pragma once

#include "bank/BankConversion.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/// @brief Turns a question bank of another format into an exam: Moodle XML, GIFT, Aiken, and
/// IMS QTI 2.1, 2.2 and 3.0 items and content packages. The one converter of the program:
/// the import from disk and `ulk convert` both call it.
///
/// Runs on any thread (it paints label pictures, so a QGuiApplication must exist). Nothing is
/// written anywhere: the caller gets the exam, its pictures and the report.
class BankConverter
{
public:
    /// @brief The largest bank file or package taken (the same bound as an exam file).
    static constexpr qint64 kMaxBankBytes = 64 * 1024 * 1024;
    /// @brief The largest XML document inside a package.
    static constexpr qint64 kMaxEntryBytes = 16 * 1024 * 1024;

    /// @brief Whether a file name is one of the bank formats (by its extension), as opposed to `.ulk`.
    static bool isBankFile(const QString &fileName);
    /// @brief The extensions the file dialog offers for banks, as "*.xml" patterns.
    static QStringList filePatterns();

    /// @brief Converts the bytes of a bank; `fileName` gives the title (and, for text files, the format).
    static BankConversion convert(const QByteArray &bytes, const QString &fileName);
    /// @brief Reads the file (bounded) and converts it.
    static BankConversion convertFile(const QString &path);
    /// @brief The unique code of a bank: derived from its bytes, so the same bank has the same code.
    static QString uniqueCodeFor(const QByteArray &bytes);
};
