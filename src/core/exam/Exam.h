#pragma once

#include "app/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class JsonWriter;

// The exam content tree. One file holds the five record classes because they
// are read and written together and share their conversion rules. A field
// that may be absent is a null QString or an empty std::optional.

/// @brief One labelled rectangle on a question image.
class Coordinate
{
public:
    QString label;
    std::optional<qint64> placeX;
    std::optional<qint64> placeY;
    std::optional<qint64> sizeWidth;
    std::optional<qint64> sizeHeight;
    double scalePlaceX = 0;
    double scalePlaceY = 0;
    double scaleSizeWidth = 0;
    double scaleSizeHeight = 0;
    QString imgFileName;
    bool clicked = false;
    QString targetId;
    QString receiveLabel;
    QString id;

    /// @brief Reads a rectangle from its JSON text.
    static Result<Coordinate> fromJson(QByteArrayView json);
    /// @brief Compact JSON text, keys in the file order.
    QByteArray toJson() const;
    void write(JsonWriter &w) const;
};

/// @brief One image of a question, with its rectangles.
class ImagesItems
{
public:
    std::optional<qint64> category;
    QString picture;
    QString pictureName;
    std::optional<qint64> height;
    std::optional<qint64> width;
    std::optional<QList<Coordinate>> selectedCoordinates;
    std::optional<QList<Coordinate>> placedCoordinates;

    static Result<ImagesItems> fromJson(QByteArrayView json);
    QByteArray toJson() const;
    void write(JsonWriter &w) const;
};

/// @brief One answer option of a choice question.
class ChoicesItems
{
public:
    QString choiceLabel;
    QString choiceText;
    bool isCorrect = false;
    QString showLabel;
    bool isChecked = false; ///< presenter state; read, never written

    static Result<ChoicesItems> fromJson(QByteArrayView json);
    QByteArray toJson() const;
    void write(JsonWriter &w) const;
};

/// @brief Question type codes.
enum QuestionType : qint64 {
    SingleChoice = 0,
    MultipleChoice = 1,
    DragAndDrop = 2,
    HotArea = 3,
};

/// @brief One question, carrying the attempt state of the user's answers.
class Questions
{
public:
    std::optional<qint64> iD;
    QString ask;
    QString explanation;
    std::optional<qint64> questionType;
    std::optional<QList<ChoicesItems>> choicesItems;
    std::optional<QList<ImagesItems>> imagesItems;
    QString memo;
    QString answerContent;
    QString askHtml;
    QString answerContentHtml;
    QString questionAnswer;
    QString uniqueCode;
    bool isLocked = false;
    bool marked = false;
    std::optional<ChoicesItems> selectedOption;
    QList<ChoicesItems> selectedOptions;

    /// @brief The user's answer as a short text for review lists ("A C ", or "-").
    QString answer() const;

    static Result<Questions> fromJson(QByteArrayView json);
    QByteArray toJson() const;
    void write(JsonWriter &w) const;
};

/// @brief One exam: its identity and its questions.
class Exam
{
public:
    QString examTitle;
    QString examCode;
    QString examVersion;
    std::optional<QList<Questions>> questions;
    QString uniqueCode;
    QString createTime;
    std::optional<bool> examStatus;
    std::optional<QStringList> examImgs;

    /// @brief Number of questions (0 when the list is absent).
    qsizetype questionCount() const { return questions ? questions->size() : 0; }

    /// @brief Reads an exam from its UTF-8 JSON text; a type error anywhere fails the whole read.
    static Result<Exam> fromJson(QByteArrayView json);
    /// @brief As fromJson, for a buffer that has at least jsonPadding() readable bytes after its end.
    static Result<Exam> fromPaddedJson(const char *data, size_t size);
    static constexpr size_t jsonPadding() { return 64; }
    /// @brief Frees the calling thread's parse buffers when they were grown for a document
    /// bigger than `keepUpTo` bytes (they are otherwise kept for the next document).
    static void releaseParseBuffers(size_t keepUpTo);

    /// @brief Compact UTF-8 JSON text, keys in the file order.
    QByteArray toJson() const;
    void write(JsonWriter &w) const;
};
