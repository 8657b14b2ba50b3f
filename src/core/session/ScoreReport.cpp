/*
 * Builds the score report from one saved attempt row. Each text is derived from a record field,
 * and a missing optional field counts as zero. The time-ran-out note is read back from the exam
 * setting stored with the attempt.
 */
#include "session/ScoreReport.h"
#include "app/Ulk_Messages.h"
#include "session/PassRule.h"
#include "store/ExamSetting.h"
#include "text/Common.h"
#include "text/S.h"

#include <QLocale>

ScoreReport::ScoreReport(const ExamHistory &record, qint64 seconds)
{
    score = record.score();
    passed = PassRule::passes(score);
    picture = QLatin1String(passed ? Ulk_Messages::passed : Ulk_Messages::failed);
    // The score is a percentage, so 85 fills 0.85 of the bar; anything above 100 or below 0 is
    // clamped to a full or empty bar.
    progress = std::clamp(score / 100.0, 0.0, 1.0);
    heading = S::ExamCode_Test(record.exam_code);
    scoreText = formatScore(score);
    const qint64 count = record.exam_count.value_or(0);
    // The right answers are the question count minus the incorrect ones: 50 questions with 17
    // incorrect gives "33/50".
    correctText = QStringLiteral("%1/%2").arg(count - record.incorrect_count.value_or(0)).arg(count);
    modeText = record.test_mode.value_or(0) != 0 ? S::Entire_Exam() : S::Partial_Exam();
    dateText = Common::formatDatetimeEn(record.exam_test_datetime.value_or(0));
    takesText = Common::ConstructTime(seconds);
    // Stored with the attempt, so a report built later from its row says it as well.
    const Result<ExamSetting> setting = ExamSetting::fromMap(record.examSetting());
    timeRanOut = setting && setting.value().timeRanOut;
    note = timeRanOut ? S::time_ran_out() : QString();
}

QString ScoreReport::formatScore(double score)
{
    QString text = QString::number(score, 'g', QLocale::FloatingPointShortest);
    // The shortest form of 85 is "85", which becomes "85.0%". 85.5 stays "85.5%". A form with an
    // exponent gets no ".0".
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text + QLatin1Char('%');
}
