#pragma once

#include "app/Result.h"
#include "bank/BankConversion.h"
#include "exam/Exam.h"
#include "store/ExamList.h"

#include <QFuture>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

/// @brief Brings one exam file into the library: decode, copy into the data
/// directory, library row, then the pictures in the background.
///
/// The file is decoded and every name it carries is checked before anything is
/// written, so a file that is not an exam leaves no copy, row or folder behind.
/// Files and rows move together: the copy is written under a temporary name in
/// the data directory's `.incoming` folder and gets its final name only after its
/// row is committed; `sweepLeftovers` at the next start finishes or removes what
/// an interrupted import left there. A copy never replaces another file: it takes
/// the first free name of "<name>", "<stem>-<UniqueCode><ext>", "<stem>-<UniqueCode>-2<ext>" ...
class ExamImporter
{
public:
    /// @brief Why an import failed (the code of the failed Result).
    enum Error {
        ReadFailed = 1,   ///< the file cannot be read
        BadContainer,     ///< not Base64 of whole cipher blocks
        DecryptFailed,    ///< the key does not open it (or it is damaged)
        NotAnExam,        ///< the plaintext is not the JSON of an exam
        UnsafeName,       ///< a unique code or picture name cannot name a file
        NoKey,            ///< the exam key is not configured
        WriteFailed,      ///< the copy could not be written into the data directory
        StoreFailed,      ///< the library row could not be written (the error text is the database's)
        TooLarge,         ///< the file is over kMaxExamBytes
        AlreadyInLibrary, ///< an exam with this unique code is in the library
        DiskFull,         ///< no space left for the copy
        StoreBusy,        ///< another program holds the library database
        StoreReadOnly,    ///< the library database cannot be written
        StoreDamaged,     ///< the library database is damaged
    };

    /// @brief The largest exam file taken, from disk or by download: 64 MB. A 5,000-question
    /// exam is about 17 MB, so this leaves room for exams several times larger than any seen.
    static constexpr qint64 kMaxExamBytes = 64 * 1024 * 1024;
    /// @brief The folder of the data directory holding copies and downloads not yet in the library.
    static inline const QString kIncomingFolder = QStringLiteral(".incoming");

    /// @brief What to import.
    struct Request
    {
        QString sourcePath;       ///< the file to read
        QString targetName;       ///< its name in the data directory; empty: "<UniqueCode>.ulk"
        bool removeSource = false; ///< a temporary download: removed once read, whatever the outcome
        bool fetchImages = true;  ///< queue the exam's pictures (benchmarks measure the import alone)
        /// A question bank already converted: its exam is encoded with the key and imported like a
        /// file, and its pictures are written into the exam's image folder (nothing is fetched).
        /// `sourcePath` is then only the name the bank came from.
        std::shared_ptr<const BankConversion> bank = nullptr;
    };

    /// @brief What an import did.
    struct Outcome
    {
        ExamList row;         ///< the row as built (with its full_exam)
        qint64 id = 0;        ///< the new row's id
        QString filePath;     ///< the copy in the data directory
        QString imagePath;    ///< the exam's own image folder
        QStringList images;   ///< the picture names of the exam
        QString pendingPath;  ///< the copy under its temporary name, until the row is committed
        /// A bank's pictures under a temporary name ("<copy name>.pictures/<UniqueCode>" in the
        /// incoming folder), moved into the image folder once the copy has its final name.
        QString pendingPictures;
        bool alreadyInLibrary = false; ///< prepare found the unique code in the library (nothing written)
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

    /// @brief The checks of an import on a file's bytes, without writing anything: the
    /// size limit, the decoding, and every name the exam carries (for tools).
    static Result<Exam> check(const QByteArray &key, const QByteArray &bytes);

    /// @brief At start, after the database opened: a temporary copy whose row was committed
    /// gets its final name; every other leftover of an interrupted import or download is removed.
    /// Runs on a worker thread; the future holds the number of files finished or removed.
    static QFuture<int> sweepLeftovers();
    /// @brief The synchronous form, given the `exam_filename` of every library row.
    static int sweepLeftoversNow(const QString &dataDir, const QStringList &rowFiles,
                                 const QString &imageDir = QString());
    /// @brief Moves a bank's pictures from their temporary folder into the exam's image folder
    /// (replacing pictures of the same names), then removes the temporary folder.
    static bool movePictures(const QString &pendingPictures, const QString &imagePath);

    /// @brief Queues the pictures of an imported exam on ImageFetcher.
    static void downloadImages(const QString &uniqueCode, const QStringList &names, const QString &imagePath);
    /// @brief One picture: Global::ExamImgsURL + code + "/" + name + ".jpg", both names percent-encoded.
    static void _downloadImg(const QString &uniqueCode, const QString &name, const QString &imagePath);
    /// @brief The address of one picture.
    static QUrl imageUrl(const QString &baseUrl, const QString &uniqueCode, const QString &name);
};
