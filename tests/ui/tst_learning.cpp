// Learning from the attempts through the real controls: the due count on an exam's row and
// in its menu, "Practise due questions" with the answers after each question or at the end,
// the progress screen's figures, chart and table, and a missed question practised from it.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "LibraryFixture.h"
#include "QmlGuard.h"
#include "QuickItems.h"
#include "session/InitExam.h"
#include "store/ExamSetting.h"
#include "text/Common.h"
#include "text/S.h"
#include "ui/common/UlkColors.h"
#include "ui/library/ScoreListModel.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Toast.h"

#include <QJsonDocument>
#include <QPolygonF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

using namespace LibraryFixture;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        g_warnings.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

QList<QuestionOutcome> outcomes(std::initializer_list<std::pair<const char *, QuestionResult>> list)
{
    QList<QuestionOutcome> out;
    for (const auto &[key, result] : list)
        out.append({QString::fromLatin1(key), result});
    return out;
}

/// A finished attempt of `code` stored with its learning records, as a finished test stores it.
void finishAttempt(const QString &code, qint64 when, qint64 count, qint64 incorrect, qint64 seconds,
                   const QList<QuestionOutcome> &taught)
{
    ExamHistory h;
    h.exam_uniquecode = code;
    h.exam_code = QStringLiteral("GEN-100");
    h.exam_count = count;
    h.incorrect_count = incorrect;
    h.incomplete_count = 0;
    h.not_finish = 0;
    h.elapsed_sec = seconds;
    h.exam_test_datetime = when;
    h.exam_test_uniquecode = InitExam::attemptCode(code, when);
    h.exam_setting_str = QStringLiteral("{\"isRandom\":false,\"rangeIndexStart\":1,\"rangeIndexEnd\":6,\"isShowanswer\":false}");
    h.full_exam_str = QStringLiteral("");
    QVERIFY(await(DbHelper::instance().saveFinishedAttempt(h, taught)).ok());
}

QList<ExamHistory> finished()
{
    return await(DbHelper::instance().queryDoneExamsHistory()).value();
}

// 17 Dec 2026 and the two days before.
constexpr qint64 kDay = 86400000;
constexpr qint64 kT3 = 1797465600000;
constexpr qint64 kT2 = kT3 - kDay;
constexpr qint64 kT1 = kT3 - 2 * kDay;

} // namespace

class TstLearning : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *stackView() const { return findItem(m_window->contentItem(), QStringLiteral("stack")); }
    QQuickItem *page() const { return stackView()->property("currentItem").value<QQuickItem *>(); }
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *top = page();
        QQuickItem *item = top ? findItem(top, name) : nullptr;
        return item ? item : findItem(m_window->contentItem(), name);
    }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    bool onScreen(const QString &name)
    {
        const auto there = [&] {
            return page() && page()->objectName() == name && !stackView()->property("busy").toBool();
        };
        if (!QTest::qWaitFor(there, 5000))
            qWarning("not on %s but on %s", qPrintable(name), qPrintable(page() ? page()->objectName() : QString()));
        return there();
    }
    bool popupOpen(const QString &name) const { return shownPopup(m_window, name) != nullptr; }
    void clickNamed(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = find(name)) && item->isVisible() && item->isEnabled());
        clickItem(item);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(m_window, Qt::Key(k), mods); }
    QObject *run() const { return page()->property("run").value<QObject *>(); }
    QQuickItem *onPage(const QString &name) const
    {
        const int at = run()->property("currentIndex").toInt();
        return findItem(findItem(page(), QStringLiteral("questionPage%1").arg(at)), name);
    }
    bool selected(const QString &label) const
    {
        QQuickItem *row = onPage(QStringLiteral("option") + label);
        return row && row->property("selected").toBool();
    }
    bool answerShown() const
    {
        QQuickItem *box = onPage(QStringLiteral("answerBox"));
        return box && box->isVisible();
    }
    QString rowSubtitle(int row) const
    {
        QQuickItem *item = find(QStringLiteral("examRow%1").arg(row));
        return item ? item->property("subtitle").toString() : QString();
    }

    void openHome()
    {
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QTRY_VERIFY(find(QStringLiteral("examRowMenu0")));
    }
    void openRowMenu(int row)
    {
        clickNamed(QStringLiteral("examRowMenu%1").arg(row));
        QTRY_VERIFY(popupOpen(QStringLiteral("examRowMenuPopup")));
    }
    /// Escape, and the menu gone from the window (its closing finished).
    void closeMenu()
    {
        key(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("menuQuickStart")));
    }
    /// From the home screen: the row's menu, "Practise due questions", the mode, "Start".
    void practiseDue(bool afterEach)
    {
        openRowMenu(0);
        clickNamed(QStringLiteral("menuPractiseDue"));
        QTRY_VERIFY(popupOpen(QStringLiteral("practiseDueDialog")));
        clickNamed(afterEach ? QStringLiteral("practiseAfterEach") : QStringLiteral("practiseAtEnd"));
        clickNamed(QStringLiteral("practiseStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
    }
    void openProgress()
    {
        openHome();
        openRowMenu(0);
        clickNamed(QStringLiteral("menuProgress"));
        QVERIFY(onScreen(QStringLiteral("progressPage")));
        QObject *state = page()->findChild<QObject *>(QStringLiteral("progressState"));
        QVERIFY(state);
        QTRY_VERIFY(state->property("ready").toBool());
    }

    /// Three finished attempts of exam PRG: 50 %, 90 %, 70 % in 300 s over 30 questions; question 1
    /// always wrong, 5 wrong once then right, 2 right twice.
    void progressFixture()
    {
        addRealExam(QStringLiteral("PRG"), 6);
        finishAttempt(QStringLiteral("PRG"), kT1, 10, 5, 100,
                      outcomes({{"id:1", QuestionResult::Wrong}, {"id:5", QuestionResult::Unanswered}, {"id:2", QuestionResult::Right}}));
        finishAttempt(QStringLiteral("PRG"), kT2, 10, 1, 50, outcomes({{"id:1", QuestionResult::Wrong}, {"id:2", QuestionResult::Right}}));
        finishAttempt(QStringLiteral("PRG"), kT3, 10, 3, 150, outcomes({{"id:1", QuestionResult::Wrong}, {"id:5", QuestionResult::Right}}));
    }

    void expectNoWarnings() { QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n')))); }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        g_previous = qInstallMessageHandler(capture);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        S::load(QStringLiteral("en"));
        Toast::instance()->reset();
        if (QLatin1String(QTest::currentTestFunction()) == QLatin1String("chartPaths"))
            return; // a model alone, no window
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, QSize(800, 700));
        QVERIFY(m_window);
        g_warnings.clear();
    }
    void cleanup()
    {
        QmlGuard::verifyClean();
        m_engine.reset();
        m_window = nullptr;
        DbHelper::resetForTests();
        delete m_profile;
        m_profile = nullptr;
    }

    // The row and its menu say how many are due; an exam with none offers no practice. A finished
    // attempt elsewhere (another window, a test) updates the count on the row in view.
    void dueCountOnTheRow()
    {
        addRealExam(QStringLiteral("NONE"), 6);
        addRealExam(QStringLiteral("DUE"), 6); // the newest: row 0
        finishAttempt(QStringLiteral("DUE"), kT1, 3, 2, 30,
                      outcomes({{"id:1", QuestionResult::Wrong}, {"id:5", QuestionResult::Unanswered}, {"id:2", QuestionResult::Right}}));
        openHome();
        QTRY_COMPARE(rowSubtitle(0), QStringLiteral("Questions: 6  ·  2 due"));
        QCOMPARE(rowSubtitle(1), QStringLiteral("Questions: 6"));

        openRowMenu(0);
        QQuickItem *entry = find(QStringLiteral("menuPractiseDue"));
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(entry->property("text").toString(), QStringLiteral("Practise due questions  ·  2 due"));
        closeMenu();
        openRowMenu(1);
        entry = find(QStringLiteral("menuPractiseDue"));
        QVERIFY(entry && !entry->isVisible());
        closeMenu();

        finishAttempt(QStringLiteral("DUE"), kT2, 1, 0, 10, outcomes({{"id:1", QuestionResult::Right}}));
        QTRY_COMPARE(rowSubtitle(0), QStringLiteral("Questions: 6  ·  1 due"));
        finishAttempt(QStringLiteral("DUE"), kT3, 1, 0, 10, outcomes({{"id:5", QuestionResult::Right}}));
        QTRY_COMPARE(rowSubtitle(0), QStringLiteral("Questions: 6"));
        expectNoWarnings();
    }

    // Questions 1 and 5 (single choice, A right) are due. After each question: "Next" on an answer
    // shows it and locks it, the next press moves on, and "Submit" shows the last one first. At
    // the end: "Next" moves on at once, nothing shown. Either way the attempt is stored as a
    // practice, scored, and teaches the records: question 1 right is no longer due.
    void practiseDue_data()
    {
        QTest::addColumn<bool>("afterEach");
        QTest::newRow("after each question") << true;
        QTest::newRow("at the end") << false;
    }
    void practiseDue()
    {
        QFETCH(bool, afterEach);
        addRealExam(QStringLiteral("PRD"), 6);
        finishAttempt(QStringLiteral("PRD"), kT1, 6, 2, 60,
                      outcomes({{"id:1", QuestionResult::Wrong}, {"id:5", QuestionResult::Wrong}, {"id:2", QuestionResult::Right}}));
        openHome();
        QTRY_COMPARE(rowSubtitle(0), QStringLiteral("Questions: 6  ·  2 due"));
        practiseDue(afterEach);
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 2"));
        QTRY_VERIFY(onPage(QStringLiteral("optionA")));

        key(Qt::Key_A);
        QTRY_VERIFY(selected(QStringLiteral("A")));
        QVERIFY(!answerShown());
        clickNamed(QStringLiteral("NextBtn"));
        if (afterEach) {
            QTRY_VERIFY(answerShown());
            QCOMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 2"));
            key(Qt::Key_B); // locked once shown
            QTest::qWait(50);
            QVERIFY(selected(QStringLiteral("A")) && !selected(QStringLiteral("B")));
            clickNamed(QStringLiteral("NextBtn"));
        }
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("2 / 2"));
        QTRY_VERIFY(onPage(QStringLiteral("optionB")));
        QVERIFY(!answerShown());
        key(Qt::Key_B);
        QTRY_VERIFY(selected(QStringLiteral("B")));
        QCOMPARE(text(QStringLiteral("NextBtn")), QStringLiteral("Submit"));
        clickNamed(QStringLiteral("NextBtn"));
        if (afterEach) {
            QTRY_VERIFY(answerShown());
            QCOMPARE(page()->objectName(), QStringLiteral("testMainPage"));
            clickNamed(QStringLiteral("NextBtn"));
        }
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QCOMPARE(text(QStringLiteral("reportScore")), QStringLiteral("50.0%"));

        QTRY_COMPARE(finished().size(), 2);
        const ExamHistory practice = finished().first();
        QCOMPARE(practice.kind(), ExamHistory::AttemptKind::PracticeDue);
        QCOMPARE(practice.exam_count, 2);
        const auto setting = ExamSetting::fromMap(QJsonDocument::fromJson(practice.exam_setting_str.toUtf8()).toVariant().toMap());
        QVERIFY(setting.ok());
        QCOMPARE(setting.value().isShowanswerAfterEach, afterEach);

        openHome();
        QTRY_COMPARE(rowSubtitle(0), QStringLiteral("Questions: 6  ·  1 due"));
        expectNoWarnings();
    }

    // The figures, the most missed questions and the boxes against the fixture; the chart's points
    // by pointer and keys, and the table toggle showing the same attempts by name.
    void progressScreen()
    {
        progressFixture();
        openProgress();
        QCOMPARE(text(QStringLiteral("figureValue_attempts")), QStringLiteral("3"));
        QCOMPARE(text(QStringLiteral("figureValue_best")), QStringLiteral("90 %"));
        QCOMPARE(text(QStringLiteral("figureValue_last")), QStringLiteral("70 %"));
        QCOMPARE(text(QStringLiteral("figureValue_average")), QStringLiteral("70 %"));
        QCOMPARE(text(QStringLiteral("figureValue_passes")), QStringLiteral("1"));
        QCOMPARE(text(QStringLiteral("figureValue_timePerQuestion")), QStringLiteral("00:00:10"));

        // Named by number first, then by the start of their text once the exam is read.
        const auto missed = [this](int row) { return accessibleName(find(QStringLiteral("missedRow%1").arg(row))); };
        QTRY_VERIFY2(missed(0).startsWith(QStringLiteral("Question 1: Question 1: Ein Router leitet Pakete")), qPrintable(missed(0)));
        QVERIFY2(missed(0).endsWith(QStringLiteral("…, Missed 3 of 3 times")), qPrintable(missed(0)));
        QTRY_VERIFY2(missed(1).startsWith(QStringLiteral("Question 5: Question 5: ")), qPrintable(missed(1)));
        QVERIFY(missed(1).endsWith(QStringLiteral(", Missed 1 of 2 times")));
        QVERIFY(!find(QStringLiteral("missedRow2")));
        const QStringList boxes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        for (int b = 1; b <= 5; ++b)
            QCOMPARE(text(QStringLiteral("boxCount%1").arg(b)), boxes.at(b - 1));

        // The chart: one named point per attempt, oldest first; the pass line at 80 %.
        QQuickItem *chart = find(QStringLiteral("scoreChart"));
        QVERIFY(chart && chart->isVisible());
        const QString third = Common::formatDatetimeEn(kT3) + QStringLiteral(": 70 %");
        QCOMPARE(accessibleName(find(QStringLiteral("scorePoint0"))), Common::formatDatetimeEn(kT1) + QStringLiteral(": 50 %"));
        QCOMPARE(accessibleName(find(QStringLiteral("scorePoint2"))), third);
        QQuickItem *plot = find(QStringLiteral("scoreChartPlot"));
        QCOMPARE(find(QStringLiteral("scorePoint1"))->y() + 4, plot->height() * 0.1);
        QCOMPARE(text(QStringLiteral("scoreChartPassLabel")), QStringLiteral("Pass line 80 %"));
        // The pointer over the middle attempt shows its value.
        const QPointF middle = plot->mapToScene(QPointF(plot->width() / 2, plot->height() / 2));
        QTest::mouseMove(m_window, middle.toPoint());
        QTRY_COMPARE(text(QStringLiteral("scoreChartValueText")), Common::formatDatetimeEn(kT2) + QStringLiteral(": 90 %"));
        // Tab reaches the chart on the last attempt; Left and Home walk it, and say where they are.
        clickNamed(QStringLiteral("progressTableToggle"));
        clickNamed(QStringLiteral("progressTableToggle")); // back to the chart, the focus on the toggle
        QTRY_VERIFY(chart->isVisible());
        chart->setProperty("current", -1);
        key(Qt::Key_Tab);
        QTRY_VERIFY(chart->hasActiveFocus());
        QCOMPARE(accessibleName(chart), third);
        key(Qt::Key_Left);
        QCOMPARE(accessibleName(chart), Common::formatDatetimeEn(kT2) + QStringLiteral(": 90 %"));
        key(Qt::Key_Home);
        QCOMPARE(text(QStringLiteral("scoreChartValueText")), Common::formatDatetimeEn(kT1) + QStringLiteral(": 50 %"));

        // The table: the same attempts, each row named as its point.
        clickNamed(QStringLiteral("progressTableToggle"));
        QTRY_VERIFY(find(QStringLiteral("scoreTable"))->isVisible());
        QVERIFY(!chart->isVisible());
        QCOMPARE(text(QStringLiteral("progressTableToggle")), QStringLiteral("Show as chart"));
        QTRY_VERIFY(find(QStringLiteral("scoreRow2")));
        QCOMPARE(accessibleName(find(QStringLiteral("scoreRow2"))), third);
        QCOMPARE(text(QStringLiteral("scoreRowValue1")), QStringLiteral("90 %"));
        clickNamed(QStringLiteral("progressTableToggle"));
        QTRY_VERIFY(chart->isVisible());
        expectNoWarnings();
    }

    // An exam never finished: the figures say so, no chart, nothing missed.
    void progressOfANewExam()
    {
        addRealExam(QStringLiteral("NEW"), 6);
        openProgress();
        QCOMPARE(text(QStringLiteral("figureValue_attempts")), QStringLiteral("0"));
        QCOMPARE(text(QStringLiteral("figureValue_best")), QStringLiteral("–"));
        QVERIFY(find(QStringLiteral("progressEmpty"))->isVisible());
        QVERIFY(!find(QStringLiteral("scoreChart"))->isVisible());
        QVERIFY(find(QStringLiteral("progressNoneMissed"))->isVisible());
        expectNoWarnings();
    }

    // A row of the most missed questions (by mouse, and by keys) starts a practice of that question alone.
    void missedQuestionStartsAPractice_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }
    void missedQuestionStartsAPractice()
    {
        QFETCH(bool, byKeys);
        progressFixture();
        openProgress();
        if (byKeys) {
            QQuickItem *row = find(QStringLiteral("missedRow1"));
            QVERIFY(row);
            row->forceActiveFocus(Qt::TabFocusReason);
            key(Qt::Key_Return);
        } else {
            clickNamed(QStringLiteral("missedRow1"));
        }
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 1"));
        QTRY_VERIFY(onPage(QStringLiteral("questionHeader")));
        key(Qt::Key_A);
        QTRY_VERIFY(selected(QStringLiteral("A")));
        clickNamed(QStringLiteral("NextBtn"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QTRY_COMPARE(finished().size(), 4);
        QCOMPARE(finished().first().kind(), ExamHistory::AttemptKind::PracticeOne);
        QCOMPARE(finished().first().exam_count, 1);
        expectNoWarnings();
    }

    // The chart's line: every attempt while each has a few pixels of its own; past that, one point
    // per column (its mean) and a band from each column's lowest to highest score.
    void chartPaths()
    {
        ScoreListModel few;
        few.setScores({{kT1, 50}, {kT2, 100}, {kT3, 0}});
        const QPolygonF line = few.linePath(300, 200).value<QPolygonF>();
        QCOMPARE(line, QPolygonF({QPointF(0, 100), QPointF(150, 0), QPointF(300, 200)}));
        QVERIFY(few.bandPath(300, 200).value<QPolygonF>().isEmpty());

        QList<ExamProgress::Score> scores;
        for (int i = 0; i < 10000; ++i)
            scores.append({kT1 + i, double((i * 37) % 101)});
        ScoreListModel many;
        many.setScores(scores);
        const QPolygonF mean = many.linePath(400, 200).value<QPolygonF>();
        const QPolygonF band = many.bandPath(400, 200).value<QPolygonF>();
        QCOMPARE(mean.size(), 100);
        QCOMPARE(band.size(), 2 * mean.size() + 1);
        QCOMPARE(band.first(), band.last());
        for (qsizetype c = 0; c < mean.size(); ++c) {
            const QPointF high = band[c], low = band[band.size() - 2 - c];
            QCOMPARE(high.x(), mean[c].x());
            QVERIFY(high.y() <= mean[c].y() && mean[c].y() <= low.y());
            QVERIFY(c == 0 || mean[c].x() > mean[c - 1].x());
        }
        QVERIFY(mean.first().x() >= 0 && mean.last().x() <= 400);
    }

    // With VELMORA_SCREENSHOTS set: the progress screen (chart and table) and a practice after each
    // question, in English and Japanese.
    void screenshots()
    {
        const QString out = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        progressFixture();
        for (int i = 0; i < 12; ++i)
            finishAttempt(QStringLiteral("PRG"), kT3 + (i + 1) * kDay, 10, (i * 7) % 6, 120, {});
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("jp")}) {
            m_engine.reset();
            S::load(lang);
            m_engine = std::make_unique<QQmlApplicationEngine>();
            m_window = showAppWindow(*m_engine, QSize(800, 700));
            QVERIFY(m_window);
            openProgress();
            QQuickItem *chart = find(QStringLiteral("scoreChart"));
            chart->forceActiveFocus(Qt::TabFocusReason);
            key(Qt::Key_Left);
            QVERIFY(saveScreenshot(m_window, out, QStringLiteral("progress-chart-") + lang));
            clickNamed(QStringLiteral("progressTableToggle"));
            QVERIFY(saveScreenshot(m_window, out, QStringLiteral("progress-table-") + lang));
            openHome();
            openRowMenu(0);
            QVERIFY(saveScreenshot(m_window, out, QStringLiteral("menu-") + lang));
            clickNamed(QStringLiteral("menuPractiseDue"));
            QTRY_VERIFY(popupOpen(QStringLiteral("practiseDueDialog")));
            QVERIFY(saveScreenshot(m_window, out, QStringLiteral("practise-dialog-") + lang));
            clickNamed(QStringLiteral("practiseStart"));
            QVERIFY(onScreen(QStringLiteral("testMainPage")));
            QTRY_VERIFY(onPage(QStringLiteral("optionB")));
            key(Qt::Key_B);
            clickNamed(QStringLiteral("NextBtn"));
            QTRY_VERIFY(answerShown());
            QVERIFY(saveScreenshot(m_window, out, QStringLiteral("practice-after-each-") + lang));
            RouteUtils::instance()->pushHomepage();
        }
        S::load(QStringLiteral("en"));
        // A long history: the band of each few pixels' range behind their mean.
        addRealExam(QStringLiteral("LONG"), 6);
        for (int i = 0; i < 400; ++i)
            finishAttempt(QStringLiteral("LONG"), kT1 + i * 3600000, 20, (i * 7 + i / 50) % 9, 300, {});
        m_engine.reset();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, QSize(800, 700));
        QVERIFY(m_window);
        openProgress();
        QVERIFY(saveScreenshot(m_window, out, QStringLiteral("progress-long-en")));
        UlkColors::instance()->setColors(UlkColors::dark());
        QVERIFY(saveScreenshot(m_window, out, QStringLiteral("progress-long-dark-en")));
        UlkColors::instance()->setColors(UlkColors::light());
    }
};

QTEST_MAIN(TstLearning)
#include "tst_learning.moc"
