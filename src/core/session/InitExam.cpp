#include "session/InitExam.h"
#include "app/WhenDone.h"
#include "app/DateTime.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "exam/EncryptUtils.h"
#include "exam/UlkHandle.h"
#include "session/UlkSetting.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

namespace {

qint64 nowMs()
{
    return Clock::now().toMSecsSinceEpoch();
}

std::unique_ptr<InitExam> s_initExam;

} // namespace

// Global holds the one exam run by a forward declaration only; the run is made here, where it is known.
InitExam &Global::initExam()
{
    if (!s_initExam)
        s_initExam = std::make_unique<InitExam>();
    return *s_initExam;
}

InitExam::InitExam(QObject *parent) : QObject(parent) {}

QString InitExam::attemptCode(const QString &uniqueCode, qint64 examTestDatetime)
{
    const QByteArray text = (uniqueCode + QLatin1Char('-') + QString::number(examTestDatetime)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

void InitExam::init()
{
    m_spareText = QString();
    isStarted = false;
    isReady = false;
    examHistory = ExamHistory();
    imagePath = QString();
    testTitle = QString();
    currentQuestion = 0;
    examSetting = ExamSetting();
    exam = Exam();
    inProgress = true;
    // Answers shown throughout belong to one run; a run opened later from a list
    // must not inherit them.
    UlkSetting::AnswerIsShowAnswer = false;
}

void InitExam::ready(const std::optional<ExamList> &exam_list, const std::optional<ExamHistory> &exam_history)
{
    if (exam_list) {
            examList = *exam_list;
        examHistory = ExamHistory();
        examHistory.full_exam_str = exam_list->full_exam;
        // A row listed without its text lends the way to fetch it.
        if (exam_list->full_exam.isNull())
            examHistory.full_exam_ref = exam_list->full_exam_ref;
        examHistory.exam_filename = exam_list->exam_filename;
        examHistory.exam_imagepath = exam_list->exam_imagepath;
        testTitle = exam_list->exam_code + QStringLiteral(" Test");
        imagePath = exam_list->exam_imagepath;
        inProgress = true;
    }
    if (exam_history) {
            examHistory = *exam_history;
        const bool paused = exam_history->not_finish.value_or(1) != 0;
        inProgress = paused;
        testTitle = exam_history->exam_code + QStringLiteral(" Test");
        imagePath = exam_history->exam_imagepath;
        isStarted = false;
        currentQuestion = 0;
        if (paused) {
            // Kept inside the attempt's questions even for a record whose counts disagree.
            const qint64 count = exam_history->exam_count.value_or(0);
            const qint64 at = count - exam_history->incomplete_count.value_or(0);
            currentQuestion = std::clamp<qint64>(at, 0, std::max<qint64>(count - 1, 0));
        }
        examSetting = ExamSetting();
        exam = Exam();
    }
    isReady = true;
}

void InitExam::start(const Exam &exam_, const ExamSetting &setting)
{
    const qint64 count = exam_.questionCount();
    examHistory.exam_test_datetime = nowMs();
    examSetting = setting;
    exam = exam_;
    isStarted = true;
    currentQuestion = 0;
    examHistory.elapsed_sec = 0;
    examHistory.exam_count = count;
    // The record gets the attempt's text from its first save, which encodes the exam anyway:
    // encoding it here as well would hold a big exam in memory twice, for nothing.
    // The stored setting keeps the attempt's mode: answers shown throughout come back on resume.
    ExamSetting stored = setting;
    stored.isShowanswer = setting.isShowanswer || UlkSetting::AnswerIsShowAnswer;
    examHistory.exam_setting_str = QString::fromUtf8(stored.toJson());
    examHistory.test_mode = (examList.exam_length && count == *examList.exam_length) ? 1 : 0;
    examHistory.test_range = QStringLiteral("%1-%2").arg(setting.rangeIndexStart).arg(setting.rangeIndexEnd);
}

QFuture<Result<QString>> InitExam::encodeAttempt()
{
    const QByteArray key = Global::AesKey().toUtf8();
    auto encoded = QtConcurrent::run([key, exam = exam, buffer = std::exchange(m_spareText, QString())]() mutable
                                     -> Result<QString> {
        EncryptUtils::PoolJobScope scope;
        auto bytes = UlkHandle::encodeExam(key, exam);
        if (!bytes)
            return Result<QString>::failure(bytes.error(), bytes.code());
        if (!buffer.isDetached())
            buffer = QString(); // still in use elsewhere: never write into it
        // The container is Base64, so widening its bytes is its whole conversion.
        buffer.resize(bytes.value().size());
        QStringDecoder latin1(QStringDecoder::Latin1);
        const QChar *end = latin1.appendToBuffer(buffer.data(), bytes.value());
        buffer.truncate(end - buffer.constData());
        return buffer;
    });
    return whenDone(encoded, this, [](Result<QString> text) {
        if (!text)
            qCWarning(lcSession).noquote() << "Could not encode the attempt:" << text.error();
        return text;
    });
}

void InitExam::keepAttemptText(const QString &text)
{
    m_spareText = std::exchange(examHistory.full_exam_str, text);
    examHistory.full_exam_ref.reset();
}

void InitExam::continueStart(const Exam &exam_, const ExamSetting &setting)
{
    examSetting = setting;
    exam = exam_;
    isStarted = true;
    // A paused attempt started with answers shown throughout goes on that way.
    if (inProgress && setting.isShowanswer)
        UlkSetting::AnswerIsShowAnswer = true;
}

void InitExam::becomeNewAttempt()
{
    examHistory.id.reset();
    examHistory.exam_test_datetime = nowMs();
}

void InitExam::setExamhistory(const Exam &exam_)
{
    examHistory.exam_uniquecode = exam_.uniqueCode;
    examHistory.exam_test_uniquecode = attemptCode(exam_.uniqueCode, examHistory.exam_test_datetime.value_or(0));
    examHistory.exam_code = exam_.examCode;
    examHistory.exam_version = exam_.examVersion;
    examHistory.exam_title = exam_.examTitle;
    examHistory.passing_score = 0;
    examHistory.candidate_score = 0;
    examHistory.not_finish = 1;
    examHistory.full_exam_is_saved = 0;
    examHistory.full_exam_answer = QString(QLatin1String(""));
    examHistory.marked_count = 0;
    examHistory.exam_count = exam_.questionCount();
    examHistory.exam_import_date = nowMs();
}
