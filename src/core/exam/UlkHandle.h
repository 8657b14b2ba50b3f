#pragma once

#include "app/Result.h"
#include "exam/Exam.h"

#include <QFuture>
#include <QString>

/// @brief The exam-file codec: container text (Base64 of AES-ECB of the exam's JSON) to JSON or an Exam, and back.
///
/// Each asynchronous operation takes the key in force when it is called (callers run
/// EncryptUtils::initAes just before) and does its work on a worker thread. The
/// program's own flows use the explicit-key functions instead.
class UlkHandle
{
public:
    /// @brief Why a decode failed, beyond the cipher errors of EncryptUtils::Error.
    enum Error {
        NotJson = 100, ///< the decrypted text is not JSON
        NotExam,       ///< the JSON does not fit the exam model
    };

    /// @brief Container text to JSON text.
    static QFuture<Result<QString>> decodeULK(const QString &container);
    /// @brief JSON text to container text.
    static QFuture<Result<QString>> encodeULK(const QString &json);
    /// @brief Container text to an Exam.
    static QFuture<Result<Exam>> jsonDecodeULK(const QByteArray &container);
    static QFuture<Result<Exam>> jsonDecodeULK(const QString &container);
    /// @brief An Exam to container text.
    static QFuture<Result<QString>> jsonEncodeULK(const Exam &exam);

    // The same work, synchronously, with an explicit key (for workers, tools and benchmarks).
    static Result<QByteArray> decodeToJson(const QByteArray &key, QByteArrayView container);
    static Result<Exam> decodeExam(const QByteArray &key, QByteArrayView container);
    /// @brief As decodeExam, for a container nobody else holds: its bytes are freed as soon as
    /// they are decrypted, so a big exam's text and its tree are not in memory together, and the
    /// thread keeps no more decode scratch afterwards than a small exam needs.
    static Result<Exam> decodeExam(const QByteArray &key, QByteArray &&container);
    static Result<QByteArray> encodeExam(const QByteArray &key, const Exam &exam);

private:
    static Result<Exam> decodeExamReleasing(const QByteArray &key, QByteArrayView container, QByteArray *source);
};
