#pragma once

#include "app/Result.h"
#include "session/AttemptResults.h"

#include <QFuture>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

class ExamHistory;
class QTextDocument;

/// @brief The score report of a finished attempt as a PDF document: the exam, the date, the
/// score and the result, the time taken, the results question by question and, when there is
/// one, the chart of the exam's scores.
///
/// The document is built with QTextCursor from plain texts, so nothing from the exam file is
/// read as markup. Building and writing run on any thread.
class ReportPdf
{
public:
    /// @brief What the document shows, its words already in the language in force.
    struct Content
    {
        QString title;     ///< the exam's title
        QString code;      ///< the exam's code
        QString dateText;
        QString scoreText;
        QString resultText; ///< "Passed" or "Failed"
        bool passed = false;
        QString modeText;
        QString takesText;
        QString note;       ///< a line under the result (the time ran out), or empty
        QList<ResultRow> rows;
        QImage chart;       ///< the scores over time, or null
    };

    /// @brief The content of a finished attempt: its record (as saved) and its judged questions.
    static Content contentOf(const ExamHistory &record, const QList<Questions> &questions);

    /// @brief The printed part of an A4 page (within its margins), in the document's units.
    static QSizeF pageSize();
    /// @brief The document, to be laid out on pages of pageSize.
    static std::unique_ptr<QTextDocument> document(const Content &content);
    /// @brief The document as PDF bytes.
    static QByteArray render(const Content &content);
    /// @brief Renders and writes the file whole (or not at all), off the calling thread.
    static QFuture<Status> save(Content content, const QString &path);

    /// @brief The file name offered for a report: the exam code and the attempt's date.
    static QString suggestedName(const ExamHistory &record);
};
