#pragma once

#include "app/Result.h"
#include "store/ExamList.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

/// @brief Brings one exam file into the library: decode, copy into the data
/// directory, library row, then the pictures in the background.
///
/// The file is decoded and every name it carries is checked before anything is
/// written, so a file that is not an exam leaves no copy, row or folder behind.
class ExamImporter
{
public:
    /// @brief Why an import failed (the code of the failed Result).
    enum Error {
        ReadFailed = 1, ///< the file cannot be read
        BadContainer,   ///< not Base64 of whole cipher blocks
        DecryptFailed,  ///< the key does not open it (or it is damaged)
        NotAnExam,      ///< the plaintext is not the JSON of an exam
        UnsafeName,     ///< a unique code or picture name cannot name a file
        NoKey,          ///< the exam key is not configured
        WriteFailed,    ///< the copy could not be written into the data directory
        StoreFailed,    ///< the library row could not be written
    };

    /// @brief What to import.
    struct Request
    {
        QString sourcePath;       ///< the file to read
        QString targetName;       ///< its name in the data directory; empty: "<UniqueCode>.ulk"
        bool removeSource = false; ///< a temporary download: removed once read, whatever the outcome
        bool fetchImages = true;  ///< queue the exam's pictures (benchmarks measure the import alone)
    };

    /// @brief What an import did.
    struct Outcome
    {
        ExamList row;         ///< the row as built (with its full_exam)
        qint64 id = 0;        ///< the new row's id; 0 when the exam was already in the library
        QString filePath;     ///< the copy in the data directory
        QString imagePath;    ///< the exam's own image folder
        QStringList images;   ///< the picture names of the exam
        bool replacedFile = false; ///< the copy replaced a file of the same name
    };

    using Done = std::function<void(const Result<Outcome> &)>;

    /// @brief Runs the whole import; `done` is called on the UI thread unless `receiver` is gone by then,
    /// always from the event loop (never inside run() itself, even for a file that fails at once).
    ///
    /// Once started the import completes even when the receiver goes away, so a
    /// copy never stays without its row. The insertion is waited for, so the exam
    /// is listed as soon as `done` runs; pictures are queued on ImageFetcher.
    static void run(const Request &request, QObject *receiver, Done done);

    /// @brief The synchronous first half (read, decode, check, copy, image folder), for workers and benchmarks.
    static Result<Outcome> prepare(const Request &request, const QByteArray &key, const QString &dataDir,
                                   const QString &imageDir);

    /// @brief The translated message for a failed import.
    static QString message(int code, const QString &detail = QString());

    /// @brief Queues the pictures of an imported exam on ImageFetcher.
    static void downloadImages(const QString &uniqueCode, const QStringList &names, const QString &imagePath);
    /// @brief One picture: Global::ExamImgsURL + code + "/" + name + ".jpg", both names percent-encoded.
    static void _downloadImg(const QString &uniqueCode, const QString &name, const QString &imagePath);
    /// @brief The address of one picture.
    static QUrl imageUrl(const QString &baseUrl, const QString &uniqueCode, const QString &name);
};
