#pragma once

#include "exam/Exam.h"

#include <QByteArray>
#include <QList>
#include <QString>

/// @brief One picture of a converted bank, stored as `fileName` in the exam's image folder.
struct BankPicture
{
    QString name; ///< without extension; a safe file name
    QString fileName; ///< with its extension: ".jpg", ".png" or ".gif", as the bytes are
    QByteArray bytes; ///< the file's bytes
    bool isJpeg() const { return fileName.endsWith(QLatin1String(".jpg")); }
};

/// @brief One question that was skipped, or converted only approximately.
struct BankNote
{
    /// @brief Why; the words for the user are chosen above (BankMessages).
    enum Reason {
        KindNotSupported = 1, ///< detail: the kind's name in the file
        NoCorrectAnswer, ///< nothing in the question is marked correct
        ShapeApproximated, ///< detail: the shape taken as its bounding rectangle
        PictureMissing, ///< detail: the picture's name in the file
        Incomplete, ///< no text, no options or no targets
    };
    int number = 0; ///< the question's position in the bank, from 1
    Reason reason = KindNotSupported;
    QString detail; ///< plain text from the file (bounded)
    bool skipped = false; ///< the question is not in the exam
};

/// @brief Why a whole bank was refused.
struct BankFailure
{
    enum Code {
        None = 0,
        Malformed, ///< the file does not parse: file and line name where
        UnknownFormat, ///< none of the readers knows the file
        TooLarge, ///< a bound was reached (detail says which)
        UnsafeEntry, ///< a package entry with ".." or an absolute path
        BadArchive, ///< the package is not a readable ZIP, or has no manifest
        Refused, ///< a DTD or entity declaration, which no reader loads
    };
    Code code = None;
    QString file; ///< the file or package entry
    qint64 line = 0; ///< 1-based; 0 when no line applies
    QString detail;
    /// @brief One line in English, for logs and the command-line tool.
    QString text() const;
};

/// @brief What one reader makes of a bank: the exam, its pictures and the report.
struct BankConversion
{
    BankFailure failure;
    QString format; ///< "Moodle XML", "GIFT", "Aiken", "QTI 2.1", ...
    Exam exam;
    QList<BankPicture> pictures;
    QList<BankNote> notes; ///< in question order
    int converted = 0;
    int skipped = 0;

    bool ok() const { return failure.code == BankFailure::None; }
    static BankConversion failed(const BankFailure &failure)
    {
        BankConversion c;
        c.failure = failure;
        return c;
    }
    static BankConversion failed(BankFailure::Code code, const QString &file, qint64 line, const QString &detail)
    {
        return failed(BankFailure {code, file, line, detail});
    }
};
