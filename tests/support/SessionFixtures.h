#pragma once

// Small exams and attempts built by hand for the session's tests, so that each case shows
// its point: choice, drag-and-drop and hot-area questions, an attempt started or resumed as
// the screens do, a clock that moves only when the test moves it, and a profile of its own.

#include "ExamFixtures.h"
#include "RawSql.h"
#include "TestWait.h"
#include "app/DeploymentSettings.h"
#include "app/Global.h"
#include "session/ChoiceRules.h"
#include "session/ExamRun.h"
#include "session/InitExam.h"
#include "session/UlkSetting.h"
#include "store/DbHelper.h"
#include "text/S.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace SessionFixtures {

// ---- small questions, built by hand so that each case shows its point

inline ChoicesItems option(const QString &label, bool correct)
{
    ChoicesItems c;
    c.choiceLabel = label;
    c.showLabel = label;
    c.choiceText = QStringLiteral("text of ") + label;
    c.isCorrect = correct;
    return c;
}

/// A choice question whose correct options are the letters of `correct`, out of A..D.
inline Questions choiceQuestion(qint64 type, const QString &correct, qint64 id = 1)
{
    Questions q;
    q.iD = id;
    q.questionType = type;
    QList<ChoicesItems> list;
    for (const QChar l : QStringLiteral("ABCD"))
        list << option(QString(l), correct.contains(l));
    q.choicesItems = list;
    return q;
}

/// Picks the options named by `picks`, in that order, as taps would.
inline Questions picked(Questions q, const QString &picks)
{
    for (const QChar l : picks)
        ChoiceRules::choose(q, ChoiceRules::indexOfLabel(q, QString(l)));
    return q;
}

inline Coordinate area(qint64 y, const QString &label = QString(), const QString &id = QString())
{
    Coordinate c;
    c.placeX = 10;
    c.placeY = y;
    c.sizeWidth = 50;
    c.sizeHeight = 20;
    c.label = label;
    c.id = id;
    return c;
}

inline ImagesItems picture(qint64 category, QList<Coordinate> selected, QList<Coordinate> placed)
{
    ImagesItems i;
    i.category = category;
    i.pictureName = QStringLiteral("p.jpg");
    i.width = 640;
    i.height = 480;
    i.selectedCoordinates = selected;
    i.placedCoordinates = placed;
    return i;
}

/// Drag and drop: targets "A" and "B" receive `first` and `second`; a target without id receives junk.
inline Questions dragQuestion(const QString &first, const QString &second)
{
    Questions q;
    q.questionType = DragAndDrop;
    QList<Coordinate> targets{area(10, QStringLiteral("A"), QStringLiteral("0")),
                              area(40, QStringLiteral("B"), QStringLiteral("2")), area(70, QStringLiteral("C"))};
    targets[0].receiveLabel = first;
    targets[1].receiveLabel = second;
    targets[2].receiveLabel = QStringLiteral("junk");
    q.imagesItems = QList<ImagesItems>{picture(2, {}, targets)};
    return q;
}

/// Hot area: clickable areas at y 10, 40, 70, 100; the correct ones at 10 and 70.
inline Questions hotQuestion(const QList<qint64> &clicked)
{
    Questions q;
    q.questionType = HotArea;
    QList<Coordinate> areas;
    for (qint64 y : {10, 40, 70, 100}) {
        areas << area(y);
        areas.last().clicked = clicked.contains(y);
    }
    q.imagesItems = QList<ImagesItems>{picture(2, areas, {area(10), area(70)})};
    return q;
}

inline Exam examOf(QList<Questions> questions, const QString &code = QStringLiteral("EX-1"))
{
    Exam e;
    e.examCode = QStringLiteral("200-301");
    e.examTitle = QStringLiteral("Title");
    e.examVersion = QStringLiteral("1.0");
    e.uniqueCode = code;
    e.examImgs = QStringList();
    e.questions = questions;
    return e;
}

/// `n` single-choice questions numbered from 1, B correct.
inline Exam singleChoiceExam(int n, const QString &code = QStringLiteral("EX-1"))
{
    QList<Questions> qs;
    for (int i = 0; i < n; ++i)
        qs << choiceQuestion(SingleChoice, QStringLiteral("B"), i + 1);
    return examOf(qs, code);
}

inline void runSql(const QString &sql)
{
    const QString error = execRawSql(Global::databasePath(), sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

/// A monotonic clock that moves only when the test moves it.
struct FakeClock
{
    qint64 ms = 1000000;
    ExamRun::TimeSource source()
    {
        return [this] { return ms; };
    }
};

inline Status saved(QFuture<Status> f)
{
    auto r = awaitPumped(f);
    return r ? *r : Status::failure(QStringLiteral("the save never finished"));
}

/// A new attempt on `exam` (its pictures in `imagePath`), started as the ready screen's "Start" does.
inline void startNew(InitExam &attempt, const Exam &exam, qint64 libraryLength = -1, const QString &imagePath = {})
{
    ExamList row;
    row.exam_code = exam.examCode;
    row.exam_uniquecode = exam.uniqueCode;
    row.exam_length = libraryLength < 0 ? exam.questionCount() : libraryLength;
    row.exam_imagepath = imagePath;
    row.full_exam = QStringLiteral("");
    attempt.init();
    attempt.readyWithList(row);
    ExamSetting setting;
    setting.rangeIndexStart = 1;
    setting.rangeIndexEnd = exam.questionCount();
    attempt.start(exam, setting);
}

/// A new attempt on `exam` with a time limit, started as "Start" does with the limit switched on.
inline void startLimited(InitExam &attempt, const Exam &exam, qint64 limitSec)
{
    startNew(attempt, exam);
    ExamSetting setting = attempt.examSetting;
    setting.timeLimitSec = limitSec;
    attempt.start(exam, setting);
}

inline ExamHistory storedAttempt(qint64 id)
{
    auto rows = await(DbHelper::instance().queryAllExamsHistory());
    for (const ExamHistory &h : rows.value())
        if (h.id == id)
            return h;
    return {};
}

/// Opens a stored attempt as the paused and history lists do.
inline void resume(InitExam &attempt, const ExamHistory &stored)
{
    attempt.init();
    attempt.readyWithHistory(stored);
    auto exam = await(attempt.examHistory.full_exam());
    QVERIFY2(exam, qPrintable(exam.error()));
    attempt.continueStart(exam.value(), ExamSetting::fromMap(attempt.examHistory.examSetting()).value());
}

/// A profile of its own for each test, with the test key, an empty library and answers hidden.
struct Profile
{
    std::unique_ptr<QTemporaryDir> dir;

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        DeploymentSettings s;
        s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
        Global::configure(s, dir->path());
        DbHelper::resetForTests();
        UlkSetting::AnswerIsShowAnswer = false;
    }

    void cleanup()
    {
        DbHelper::resetForTests();
        DbHelper::setBusyTimeout(5000);
    }
};

/// @brief The base of the session's test classes: English texts, and a profile of its own
/// for every test function.
class SessionTest : public QObject
{
    Q_OBJECT

protected:
    Profile m_profile;

private Q_SLOTS:
    void initTestCase() { S::load(QStringLiteral("en")); }
    void init() { m_profile.init(); }
    void cleanup() { m_profile.cleanup(); }
};

} // namespace SessionFixtures
