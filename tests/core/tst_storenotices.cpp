// What a database write tells the lists: which table changed, for which exam, and only
// once the write is done and only when it changed rows.
#include "TestWait.h"
#include "app/Global.h"
#include "store/DbHelper.h"
#include "store/StoreNotices.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

ExamList row(const QString &code)
{
    ExamList e;
    e.exam_uniquecode = code;
    e.exam_code = QStringLiteral("C-") + code;
    e.full_exam = QStringLiteral("QUJD");
    return e;
}

ExamHistory attempt(const QString &code)
{
    ExamHistory h;
    h.exam_uniquecode = code;
    h.exam_code = QStringLiteral("C-") + code;
    h.not_finish = 1;
    h.full_exam_str = QStringLiteral("QUJD");
    h.exam_setting_str = QStringLiteral("{}");
    return h;
}

} // namespace

class TstStoreNotices : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    QStringList m_heard; ///< "exams" or "attempts:<code>", in the order they arrived here
    int m_attemptsSeenByHand = -1;

    // The notices that reach this (the UI) thread once the write has completed.
    QStringList heardAfter(const std::function<void()> &write)
    {
        m_heard.clear();
        write();
        // A notice is queued to this thread; anything sent arrives within a few turns of the loop.
        QTest::qWait(100);
        return m_heard;
    }

private Q_SLOTS:
    void init()
    {
        m_profile = new QTemporaryDir;
        DbHelper::resetForTests();
        Global::reset();
        Global::configure(DeploymentSettings(), m_profile->path());
        connect(StoreNotices::instance(), &StoreNotices::examsChanged, this, [this]() { m_heard << QStringLiteral("exams"); });
        connect(StoreNotices::instance(), &StoreNotices::attemptsChanged, this, [this](const QString &code) {
            m_heard << QStringLiteral("attempts:") + code;
            // The write is complete when the notice arrives: a read issued now sees it.
            m_attemptsSeenByHand = int(await(DbHelper::instance().queryAllExamsHistory())->size());
        });
        connect(StoreNotices::instance(), &StoreNotices::learningChanged, this,
                [this](const QString &code) { m_heard << QStringLiteral("learning:") + code; });
    }
    void cleanup()
    {
        StoreNotices::instance()->disconnect(this);
        DbHelper::resetForTests();
        delete m_profile;
    }

    void libraryWrites()
    {
        DbHelper &db = DbHelper::instance();
        QCOMPARE(heardAfter([&] { await(db.insertExam(row(QStringLiteral("A")))); }), QStringList{QStringLiteral("exams")});
        // The same unique code again inserts nothing, and says nothing.
        QCOMPARE(heardAfter([&] { await(db.insertExam(row(QStringLiteral("A")))); }), QStringList());
        QCOMPARE(heardAfter([&] { await(db.deleteExam(QStringLiteral("NONE"))); }), QStringList());
        QCOMPARE(heardAfter([&] { await(db.deleteExam(QStringLiteral("A"))); }), QStringList{QStringLiteral("exams")});
        QCOMPARE(heardAfter([&] { await(db.queryAllExams()); }), QStringList());
    }

    void attemptWrites()
    {
        DbHelper &db = DbHelper::instance();
        ExamHistory a = attempt(QStringLiteral("A"));
        const QStringList aChanged{QStringLiteral("attempts:A")};
        QCOMPARE(heardAfter([&] { a.id = await(db.insertExamHistory(a)).value(); }), aChanged);
        QCOMPARE(m_attemptsSeenByHand, 1);
        a.not_finish = 0;
        QCOMPARE(heardAfter([&] { await(db.insertExamHistory(a)); }), aChanged); // an update by id
        QCOMPARE(heardAfter([&] { await(db.updateExamHistory(a)); }), aChanged);
        const ExamHistory b = attempt(QStringLiteral("B"));
        QCOMPARE(heardAfter([&] { await(db.insertExamHistory(b)); }), QStringList{QStringLiteral("attempts:B")});

        // Deleting by id names the exam of the row that went.
        QCOMPARE(heardAfter([&] { await(db.deleteExamHistoryById(*a.id)); }), aChanged);
        QCOMPARE(m_attemptsSeenByHand, 1);
        QCOMPARE(heardAfter([&] { await(db.deleteExamHistoryById(*a.id)); }), QStringList());
        QCOMPARE(heardAfter([&] { await(db.deleteExamHistory(QStringLiteral("A"))); }), QStringList());
        QCOMPARE(heardAfter([&] { await(db.deleteExamHistory(QStringLiteral("B"))); }), QStringList{QStringLiteral("attempts:B")});
        QCOMPARE(m_attemptsSeenByHand, 0);
    }

    // A finished save says that the attempts and the learning records of its exam changed; a
    // paused one, or one refused, says only what it wrote; a removal names what went.
    void learningWrites()
    {
        DbHelper &db = DbHelper::instance();
        const QList<QuestionOutcome> outcomes{{QStringLiteral("id:1"), QuestionResult::Wrong}};
        ExamHistory a = attempt(QStringLiteral("A"));
        QCOMPARE(heardAfter([&] { a.id = await(db.saveFinishedAttempt(a, outcomes)).value(); }),
                 QStringList{QStringLiteral("attempts:A")}); // paused: no records
        const ExamHistory asRead = a;
        a.not_finish = 0;
        QCOMPARE(heardAfter([&] { await(db.saveFinishedAttempt(a, outcomes, asRead)); }),
                 (QStringList{QStringLiteral("learning:A"), QStringLiteral("attempts:A")}));
        QCOMPARE(heardAfter([&] { await(db.saveFinishedAttempt(a, outcomes, asRead)); }), QStringList()); // refused
        QCOMPARE(heardAfter([&] { await(db.saveFinishedAttempt(attempt(QStringLiteral("B")), {})); }),
                 QStringList{QStringLiteral("attempts:B")});

        QCOMPARE(heardAfter([&] { await(db.insertExam(row(QStringLiteral("A")))); }), QStringList{QStringLiteral("exams")});
        QCOMPARE(heardAfter([&] { await(db.removeExam(QStringLiteral("A"), false)); }),
                 (QStringList{QStringLiteral("learning:A"), QStringLiteral("exams")}));
        QCOMPARE(heardAfter([&] { await(db.dueCounts()); await(db.examProgress(QStringLiteral("A"), nullptr)); }),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TstStoreNotices)
#include "tst_storenotices.moc"
