/*
 * Converts the exam model (Exam, Questions, ChoicesItems, ImagesItems and Coordinate) to and from
 * JSON. Reading parses with a simdjson DOM parser kept per thread, then walks each object key by
 * key with small typed readers. A reader throws ReadError on the first wrong type, and parseWith
 * turns that, or a simdjson exception, into a failed Result. Unknown keys are ignored, absent keys
 * leave the field as constructed, and a few keys are required. Writing goes through JsonWriter:
 * each type's write emits its keys in a fixed order, and lists reuse the element type's write.
 */
#include "exam/Exam.h"
#include "app/JsonWriter.h"

#include <simdjson.h>

#include <atomic>
#include <string_view>

using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

namespace {

// Reading fails as a whole on the first value of a wrong type. The error text
// names the key so that a bad file can be diagnosed.
struct ReadError
{
    // Holds the finished message that parseWith returns as the failure text.
    QString message;
};

// This throws instead of returning, so a reader at any depth can abort the whole parse. For
// example, fail("ID", "an integer") gives the message "ID" is not an integer.
[[noreturn]] void fail(std::string_view key, const char *expected)
{
    throw ReadError{QStringLiteral("\"%1\" is not %2")
                        .arg(QString::fromUtf8(key.data(), qsizetype(key.size())),
                             QLatin1String(expected))};
}

inline QString toQString(std::string_view v)
{
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

QString readText(element v, std::string_view key)
{
    // A JSON null gives a null QString, which callers can tell apart from an empty string.
    switch (v.type()) {
    case element_type::NULL_VALUE:
        return {};
    case element_type::STRING: {
        QString s = toQString(std::string_view(v));
        if (s.isNull())
            s = QString(QLatin1String("")); // present but empty stays present
        return s;
    }
    default:
        fail(key, "a text");
    }
}

// Only values simdjson types as signed 64-bit integers are accepted, so a fraction, or a number
// above the signed 64-bit range, fails.
std::optional<qint64> readInteger(element v, std::string_view key)
{
    switch (v.type()) {
    case element_type::NULL_VALUE:
        return std::nullopt;
    case element_type::INT64:
        return int64_t(v);
    default:
        fail(key, "an integer");
    }
}

std::optional<bool> readBool(element v, std::string_view key)
{
    switch (v.type()) {
    case element_type::NULL_VALUE:
        return std::nullopt;
    case element_type::BOOL:
        return bool(v);
    default:
        fail(key, "a boolean");
    }
}

// Unlike the other readers, this one refuses null. It widens both integer kinds to double, so
// integers above 2^53 lose precision.
double readRequiredReal(element v, std::string_view key)
{
    switch (v.type()) {
    case element_type::INT64:
        return double(int64_t(v));
    case element_type::UINT64:
        return double(uint64_t(v));
    case element_type::DOUBLE:
        return double(v);
    default:
        fail(key, "a number");
    }
}

object asObject(element v, std::string_view what)
{
    if (v.type() != element_type::OBJECT)
        fail(what, "an object");
    return object(v);
}

// A JSON null gives nullopt. Every item must be an object, which readOne then reads.
template<typename T, typename ReadOne>
std::optional<QList<T>> readList(element v, std::string_view key, ReadOne readOne)
{
    if (v.type() == element_type::NULL_VALUE)
        return std::nullopt;
    if (v.type() != element_type::ARRAY)
        fail(key, "a list");
    simdjson::dom::array array(v);
    QList<T> list;
    list.reserve(qsizetype(array.size()));
    for (element item : array)
        list.append(readOne(asObject(item, key)));
    return list;
}

Coordinate readCoordinate(object o)
{
    Coordinate c;
    // These flags record which of the four scale keys were seen, because those keys are required.
    // A key that repeats is read again, and the later value wins.
    bool scale[4] = {false, false, false, false};
    for (auto field : o) {
        const std::string_view k = field.key;
        const element v = field.value;
        if (k == "Label") c.label = readText(v, k);
        else if (k == "PlaceX") c.placeX = readInteger(v, k);
        else if (k == "PlaceY") c.placeY = readInteger(v, k);
        else if (k == "SizeWidth") c.sizeWidth = readInteger(v, k);
        else if (k == "SizeHeight") c.sizeHeight = readInteger(v, k);
        else if (k == "ScalePlaceX") { c.scalePlaceX = readRequiredReal(v, k); scale[0] = true; }
        else if (k == "ScalePlaceY") { c.scalePlaceY = readRequiredReal(v, k); scale[1] = true; }
        else if (k == "ScaleSizeWidth") { c.scaleSizeWidth = readRequiredReal(v, k); scale[2] = true; }
        else if (k == "ScaleSizeHeight") { c.scaleSizeHeight = readRequiredReal(v, k); scale[3] = true; }
        else if (k == "imgFileName") c.imgFileName = readText(v, k);
        else if (k == "clicked") c.clicked = readBool(v, k).value_or(false);
        else if (k == "targetId") c.targetId = readText(v, k);
        else if (k == "receiveLabel") c.receiveLabel = readText(v, k);
        else if (k == "id") c.id = readText(v, k);
    }
    // When several scale keys are missing, the first missing one in this order is reported.
    static const char *const names[4] = {"ScalePlaceX", "ScalePlaceY", "ScaleSizeWidth", "ScaleSizeHeight"};
    for (int i = 0; i < 4; ++i) {
        if (!scale[i])
            fail(names[i], "present");
    }
    return c;
}

// No key is required here, so an empty object gives a default ImagesItems.
ImagesItems readImage(object o)
{
    ImagesItems img;
    for (auto field : o) {
        const std::string_view k = field.key;
        const element v = field.value;
        if (k == "Category") img.category = readInteger(v, k);
        else if (k == "Picture") img.picture = readText(v, k);
        else if (k == "PictureName") img.pictureName = readText(v, k);
        else if (k == "Height") img.height = readInteger(v, k);
        else if (k == "Width") img.width = readInteger(v, k);
        else if (k == "SelectedCoordinates") img.selectedCoordinates = readList<Coordinate>(v, k, readCoordinate);
        else if (k == "PlacedCoordinates") img.placedCoordinates = readList<Coordinate>(v, k, readCoordinate);
    }
    return img;
}

ChoicesItems readChoice(object o)
{
    ChoicesItems c;
    // This is true only when showLabel was given as a real string.
    bool hasShowLabel = false;
    for (auto field : o) {
        const std::string_view k = field.key;
        const element v = field.value;
        if (k == "ChoiceLabel") c.choiceLabel = readText(v, k);
        else if (k == "ChoiceText") c.choiceText = readText(v, k);
        else if (k == "IsCorrect") c.isCorrect = readBool(v, k).value_or(false);
        else if (k == "showLabel") {
            // An absent label is written as false; reading it back must not
            // make the stored attempt unreadable, so false counts as absent.
            if (v.type() == element_type::BOOL && !bool(v)) {
                c.showLabel = QString();
                hasShowLabel = false;
            } else {
                c.showLabel = readText(v, k);
                // A JSON null reads as a null text, so hasShowLabel stays false.
                hasShowLabel = !c.showLabel.isNull();
            }
        } else if (k == "isChecked") c.isChecked = readBool(v, k).value_or(false);
        else if (k == "userSelect") readBool(v, k); // type-checked, then dropped
    }
    // For example, {"ChoiceLabel":"B","showLabel":false} ends with showLabel "B".
    if (!hasShowLabel)
        c.showLabel = c.choiceLabel;
    return c;
}

Questions readQuestion(object o)
{
    Questions q;
    for (auto field : o) {
        const std::string_view k = field.key;
        const element v = field.value;
        if (k == "ID") q.iD = readInteger(v, k);
        else if (k == "Ask") q.ask = readText(v, k);
        else if (k == "Explanation") q.explanation = readText(v, k);
        else if (k == "QuestionType") q.questionType = readInteger(v, k);
        else if (k == "ChoicesItems") q.choicesItems = readList<ChoicesItems>(v, k, readChoice);
        else if (k == "ImagesItems") q.imagesItems = readList<ImagesItems>(v, k, readImage);
        else if (k == "Memo") q.memo = readText(v, k);
        else if (k == "AnswerContent") q.answerContent = readText(v, k);
        else if (k == "AskHtml") q.askHtml = readText(v, k);
        else if (k == "AnswerContentHtml") q.answerContentHtml = readText(v, k);
        else if (k == "questionAnswer") q.questionAnswer = readText(v, k);
        else if (k == "uniqueCode") q.uniqueCode = readText(v, k);
        else if (k == "isLocked") q.isLocked = readBool(v, k).value_or(false);
        else if (k == "marked") q.marked = readBool(v, k).value_or(false);
        else if (k == "selectedOption") {
            // Null clears the option; any other value must be a choice object.
            if (v.type() == element_type::NULL_VALUE)
                q.selectedOption.reset();
            else
                q.selectedOption = readChoice(asObject(v, k));
        } else if (k == "selectedOptions") {
            // selectedOptions is not optional, so a JSON null becomes an empty list.
            q.selectedOptions = readList<ChoicesItems>(v, k, readChoice).value_or(QList<ChoicesItems>());
        }
    }
    return q;
}

Exam readExam(object o)
{
    Exam e;
    bool hasImgs = false;
    for (auto field : o) {
        const std::string_view k = field.key;
        const element v = field.value;
        if (k == "ExamTitle") e.examTitle = readText(v, k);
        else if (k == "ExamCode") e.examCode = readText(v, k);
        else if (k == "ExamVersion") e.examVersion = readText(v, k);
        else if (k == "Certification") {
            // Only null is accepted, and Exam::write always writes null here.
            if (v.type() != element_type::NULL_VALUE)
                fail(k, "null");
        } else if (k == "Questions") e.questions = readList<Questions>(v, k, readQuestion);
        else if (k == "UniqueCode") e.uniqueCode = readText(v, k);
        else if (k == "CreateTime") e.createTime = readText(v, k);
        else if (k == "ExamStatus") e.examStatus = readBool(v, k);
        else if (k == "ExamImgs") {
            // ExamImgs is required and must be an array whose items are all strings.
            if (v.type() != element_type::ARRAY)
                fail(k, "a list of texts");
            QStringList names;
            simdjson::dom::array array(v);
            names.reserve(qsizetype(array.size()));
            for (element item : array) {
                if (item.type() != element_type::STRING)
                    fail(k, "a list of texts");
                names.append(toQString(std::string_view(item)));
            }
            e.examImgs = std::move(names);
            hasImgs = true;
        }
    }
    if (!hasImgs)
        fail("ExamImgs", "present");
    return e;
}

simdjson::dom::parser &threadParser()
{
    // Because the parser is thread_local, parses on different threads never share it, and each
    // thread reuses its parser's buffers from one document to the next.
    thread_local simdjson::dom::parser parser;
    return parser;
}

template<typename T, typename ReadOne>
Result<T> parseWith(const char *data, size_t size, bool padded, ReadOne readOne)
{
    element root;
    auto &parser = threadParser();
    // The third argument is realloc_if_needed. For unpadded input, simdjson copies the text into
    // its own padded buffer; padded input is parsed where it lies.
    const auto err = parser.parse(data, size, !padded).get(root);
    if (err)
        return Result<T>::failure(QStringLiteral("not JSON: %1").arg(QLatin1String(simdjson::error_message(err))));
    try {
        // The root must be an object; any other root fails with "the document" named as the key.
        return readOne(asObject(root, "the document"));
    } catch (const ReadError &e) {
        return Result<T>::failure(e.message);
    } catch (const simdjson::simdjson_error &e) {
        return Result<T>::failure(QString::fromUtf8(e.what()));
    }
}

template<typename T, typename ReadOne>
Result<T> parseText(QByteArrayView json, ReadOne readOne)
{
    return parseWith<T>(json.data(), size_t(json.size()), false, readOne);
}

template<typename T>
QByteArray writeOne(const T &value)
{
    JsonWriter w;
    value.write(w);
    return w.text();
}

template<typename T>
void writeList(JsonWriter &w, const QList<T> &list)
{
    w.startArray();
    for (const T &item : list)
        item.write(w);
    w.endArray();
}

} // namespace

// --- Coordinate

Result<Coordinate> Coordinate::fromJson(QByteArrayView json) { return parseText<Coordinate>(json, readCoordinate); }
QByteArray Coordinate::toJson() const { return writeOne(*this); }

void Coordinate::write(JsonWriter &w) const
{
    // The key names match the ones the readers look for, so what is written here reads back
    // through fromJson.
    w.startObject();
    w.key("Label"); w.string(label);
    w.key("PlaceX"); w.integer(placeX);
    w.key("PlaceY"); w.integer(placeY);
    w.key("SizeWidth"); w.integer(sizeWidth);
    w.key("SizeHeight"); w.integer(sizeHeight);
    w.key("ScalePlaceX"); w.real(scalePlaceX);
    w.key("ScalePlaceY"); w.real(scalePlaceY);
    w.key("ScaleSizeWidth"); w.real(scaleSizeWidth);
    w.key("ScaleSizeHeight"); w.real(scaleSizeHeight);
    w.key("imgFileName"); w.string(imgFileName);
    w.key("clicked"); w.boolean(clicked);
    w.key("targetId"); w.string(targetId);
    w.key("receiveLabel"); w.string(receiveLabel);
    w.key("id"); w.string(id);
    w.endObject();
}

// --- ImagesItems

Result<ImagesItems> ImagesItems::fromJson(QByteArrayView json) { return parseText<ImagesItems>(json, readImage); }
QByteArray ImagesItems::toJson() const { return writeOne(*this); }

void ImagesItems::write(JsonWriter &w) const
{
    w.startObject();
    w.key("Category"); w.integer(category);
    w.key("Picture"); w.string(picture);
    w.key("PictureName"); w.string(pictureName);
    w.key("Height"); w.integer(height);
    w.key("Width"); w.integer(width);
    // The lists are written only when present; when absent the key is left out, and the reader
    // then leaves the field as constructed.
    if (selectedCoordinates) { w.key("SelectedCoordinates"); writeList(w, *selectedCoordinates); }
    if (placedCoordinates) { w.key("PlacedCoordinates"); writeList(w, *placedCoordinates); }
    w.endObject();
}

// --- ChoicesItems

Result<ChoicesItems> ChoicesItems::fromJson(QByteArrayView json) { return parseText<ChoicesItems>(json, readChoice); }
QByteArray ChoicesItems::toJson() const { return writeOne(*this); }

void ChoicesItems::write(JsonWriter &w) const
{
    w.startObject();
    w.key("ChoiceLabel"); w.string(choiceLabel);
    w.key("ChoiceText"); w.string(choiceText);
    w.key("IsCorrect"); w.boolean(isCorrect);
    // A null showLabel is written as false. On reading, false counts as absent, so the label comes
    // back as choiceLabel.
    w.key("showLabel");
    if (showLabel.isNull())
        w.boolean(false);
    else
        w.string(showLabel);
    w.endObject();
}

// --- Questions

Result<Questions> Questions::fromJson(QByteArrayView json) { return parseText<Questions>(json, readQuestion); }
QByteArray Questions::toJson() const { return writeOne(*this); }

void Questions::write(JsonWriter &w) const
{
    w.startObject();
    w.key("ID"); w.integer(iD);
    w.key("Ask"); w.string(ask);
    w.key("Explanation"); w.string(explanation);
    w.key("QuestionType"); w.integer(questionType);
    if (choicesItems) { w.key("ChoicesItems"); writeList(w, *choicesItems); }
    if (imagesItems) { w.key("ImagesItems"); writeList(w, *imagesItems); }
    w.key("Memo"); w.string(memo);
    w.key("AnswerContent"); w.string(answerContent);
    w.key("AskHtml"); w.string(askHtml);
    w.key("AnswerContentHtml"); w.string(answerContentHtml);
    w.key("questionAnswer"); w.string(questionAnswer);
    w.key("uniqueCode"); w.string(uniqueCode);
    w.key("isLocked"); w.boolean(isLocked);
    w.key("marked"); w.boolean(marked);
    // selectedOption is left out when unset, while selectedOptions is always written, even when
    // empty.
    if (selectedOption) { w.key("selectedOption"); selectedOption->write(w); }
    w.key("selectedOptions"); writeList(w, selectedOptions);
    w.endObject();
}

// Builds the display text of the chosen answers. For example, a MultipleChoice question with
// labels "A" and "C" gives "A C ", with a trailing space. A missing questionType counts as -1 and
// gives "-".
QString Questions::answer() const
{
    const qint64 type = questionType.value_or(-1);
    if (type == SingleChoice) {
        if (!selectedOption || selectedOption->showLabel.isNull())
            return QStringLiteral("-");
        return selectedOption->showLabel;
    }
    if (type == MultipleChoice) {
        if (selectedOptions.isEmpty())
            return QStringLiteral("-");
        QString text;
        for (const ChoicesItems &c : selectedOptions)
            text += c.showLabel + QLatin1Char(' ');
        return text;
    }
    return QStringLiteral("-");
}

// --- Exam

Result<Exam> Exam::fromJson(QByteArrayView json) { return parseText<Exam>(json, readExam); }

Result<Exam> Exam::fromPaddedJson(const char *data, size_t size)
{
    // The caller's buffer must carry at least simdjson's padding after size, because this path
    // parses in place without copying.
    static_assert(jsonPadding() >= simdjson::SIMDJSON_PADDING);
    return parseWith<Exam>(data, size, true, readExam);
}

// Only the calling thread's parser is affected. For example, with keepUpTo at 1 MiB, a parser that
// grew to 8 MiB is replaced by a fresh one that holds no buffers.
void Exam::releaseParseBuffers(size_t keepUpTo)
{
    auto &parser = threadParser();
    if (parser.capacity() > keepUpTo)
        parser = simdjson::dom::parser();
}

QByteArray Exam::toJson() const
{
    // Reserve what the last exam needed per question, so a big exam is written
    // into one buffer instead of being copied at every growth.
    static std::atomic<size_t> bytesPerQuestion{2048};
    const size_t count = size_t(questionCount());
    JsonWriter w;
    // For example, 100 questions at 2048 bytes each reserve 100 * 2048 * 9 / 8 + 4096 = 234496
    // bytes.
    w.reserve(count * bytesPerQuestion.load(std::memory_order_relaxed) * 9 / 8 + 4096);
    write(w);
    QByteArray text = w.text();
    if (count > 0)
        bytesPerQuestion.store(size_t(text.size()) / count + 1, std::memory_order_relaxed);
    return text;
}

void Exam::write(JsonWriter &w) const
{
    w.startObject();
    w.key("ExamTitle"); w.string(examTitle);
    w.key("ExamCode"); w.string(examCode);
    w.key("ExamVersion"); w.string(examVersion);
    // Certification is always written as null, because readExam accepts nothing else for it.
    w.key("Certification"); w.null();
    if (questions) { w.key("Questions"); writeList(w, *questions); }
    w.key("UniqueCode"); w.string(uniqueCode);
    w.key("CreateTime"); w.string(createTime);
    w.key("ExamStatus"); w.boolean(examStatus);
    w.key("ExamImgs");
    if (examImgs) {
        w.startArray();
        for (const QString &name : *examImgs)
            w.string(name);
        w.endArray();
    } else {
        // When examImgs is absent the key is still written, with null.
        w.null();
    }
    w.endObject();
}
