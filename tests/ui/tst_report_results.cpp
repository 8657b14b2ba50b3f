// The score report of a finished attempt, through its controls: opened from the history, its
// results list and filters with their counts, a row opening the review at its question and the
// review's navigator filtering alike, the retakes of a part, the history rows' dates, and
// "Save as PDF" writing a file that pdftotext reads back.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "ExamFixtures.h"
#include "LibraryFixture.h"
#include "QmlGuard.h"
#include "QuickItems.h"
#include "SessionFixtures.h"
#include "exam/UlkHandle.h"
#include "session/InitExam.h"
#include "text/Common.h"
#include "text/S.h"
#include "ui/exam/ReportPdf.h"
#include "ui/shell/RouteUtils.h"
#include "ui/shell/Toast.h"

#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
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

constexpr qint64 kStarted = 1700000000000;
const QString kOrigin = QStringLiteral("origin-attempt-code");

/// A finished attempt of the generated exam `code` (six questions: single A, multiple B C, drag and
/// drop, hot area, single A, multiple B C), answered as `picks` says ("A", "B", "", "", "B", "BC" by
/// default: right, wrong, unanswered, unanswered, wrong, right), marked where `marks` has an "m".
ExamHistory finishedAttempt(const QString &code, const QStringList &picks, const QString &marks)
{
    addRealExam(code, 6);
    Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(6, code.toLatin1())).value();
    QList<Questions> &qs = *exam.questions;
    for (int i = 0; i < qs.size(); ++i) {
        qs[i] = SessionFixtures::picked(qs[i], picks.value(i));
        qs[i].marked = i < marks.size() && marks.at(i) == QLatin1Char('m');
    }
    ExamHistory h;
    h.exam_uniquecode = code;
    h.exam_code = exam.examCode;
    h.exam_title = exam.examTitle;
    h.exam_count = 6;
    h.incorrect_count = qint64(AttemptResults(qs).count(AttemptResults::Wrong) + AttemptResults(qs).count(AttemptResults::Unanswered));
    h.incomplete_count = 0;
    h.not_finish = 0;
    h.elapsed_sec = 95;
    h.exam_test_datetime = kStarted;
    h.exam_test_uniquecode = kOrigin;
    h.exam_setting_str = QStringLiteral("{\"isRandom\":false,\"rangeIndexStart\":1,\"rangeIndexEnd\":6,\"isShowanswer\":false}");
    h.full_exam_str = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
    h.id = await(DbHelper::instance().insertExamHistory(h)).value();
    return h;
}

const QStringList kPicks{QStringLiteral("A"), QStringLiteral("B"), QString(), QString(), QStringLiteral("B"), QStringLiteral("BC")};

} // namespace

class TstReportResults : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QByteArray m_home;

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
        QDeadlineTimer deadline(5000);
        while (!there() && !deadline.hasExpired())
            QTest::qWait(20);
        if (!there())
            qWarning("not on %s but on %s", qPrintable(name), qPrintable(page() ? page()->objectName() : QString()));
        return there();
    }
    bool popupOpen(const QString &name) const
    {
        QObject *popup = m_window->findChild<QObject *>(name);
        return popup && popup->property("opened").toBool();
    }
    void clickNamed(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = find(name)) && item->isVisible() && item->isEnabled());
        clickItem(item);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(m_window, Qt::Key(k), mods); }
    int listCount(const QString &name) const
    {
        QQuickItem *list = find(name);
        return list ? list->property("count").toInt() : -1;
    }
    /// The history tab of the home screen, its first attempt opened: the report.
    void openReportFromHistory()
    {
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 2);
        // The list read and the tab slid fully into view before its row is pressed.
        QTRY_VERIFY(listCount(QStringLiteral("examHistoryWidgetList")) > 0);
        QTRY_VERIFY([&] {
            QQuickItem *open = find(QStringLiteral("examHistoryWidgetReport0"));
            const QPointF at = open ? open->mapToScene(QPointF(open->width(), open->height())) : QPointF(1e9, 0);
            return at.x() <= m_window->width();
        }());
        clickNamed(QStringLiteral("examHistoryWidgetReport0"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QTRY_COMPARE(listCount(QStringLiteral("resultsList")), 6);
    }
    /// Scrolls the report until its results list is in view, as the wheel would.
    void showResults()
    {
        QMetaObject::invokeMethod(find(QStringLiteral("resultsList")), "showWhole");
        QTest::qWait(50);
    }
    void expectNoWarnings() { QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n')))); }
    void reopenWindow(const QString &language)
    {
        m_engine.reset();
        S::load(language);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, QSize(800, 900));
        QVERIFY(m_window);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_home = qgetenv("HOME");
        g_previous = qInstallMessageHandler(capture);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
        qputenv("HOME", m_home);
    }

    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        // The documents folder the report is offered in, inside the test's profile.
        qputenv("HOME", m_profile->path().toLocal8Bit());
        Toast::instance()->reset();
        reopenWindow(QStringLiteral("en"));
        g_warnings.clear();
    }
    void cleanup()
    {
        QmlGuard::verifyClean();
        m_engine.reset();
        m_window = nullptr;
        DbHelper::resetForTests();
        S::load(QStringLiteral("en"));
        delete m_profile;
        m_profile = nullptr;
    }

    // The list and its chips, a row opening the review at its question, and the review's
    // navigator offering the same filters with the same counts.
    void resultsListFiltersAndReview()
    {
        finishedAttempt(QStringLiteral("RES"), kPicks, QStringLiteral("-m---m"));
        openReportFromHistory();
        QCOMPARE(text(QStringLiteral("reportCorrect")), QStringLiteral("2/6"));
        QCOMPARE(text(QStringLiteral("resultsFilter0")), QStringLiteral("All (6)"));
        QCOMPARE(text(QStringLiteral("resultsFilter1")), QStringLiteral("Wrong (2)"));
        QCOMPARE(text(QStringLiteral("resultsFilter2")), QStringLiteral("Unanswered (2)"));
        QCOMPARE(text(QStringLiteral("resultsFilter3")), QStringLiteral("Marked (2)"));
        const QString symbols = [&] {
            QString s;
            for (int i = 0; i < 6; ++i)
                s += findItem(find(QStringLiteral("resultRow%1").arg(i)), QStringLiteral("resultSymbol"))->property("text").toString();
            return s;
        }();
        QCOMPARE(symbols, QStringLiteral("✓✗——✗✓"));
        QCOMPARE(accessibleName(find(QStringLiteral("resultRow1"))), QStringLiteral("Question 2: Wrong, Marked"));

        // Each chip keeps its rows; "Marked" keeps questions 2 and 6.
        const QList<std::pair<int, int>> chips{{1, 2}, {2, 2}, {3, 2}, {0, 6}, {3, 2}};
        for (const auto &[chip, rows] : chips) {
            clickNamed(QStringLiteral("resultsFilter%1").arg(chip));
            QTRY_COMPARE(listCount(QStringLiteral("resultsList")), rows);
        }
        QVERIFY(findItem(find(QStringLiteral("resultRow1")), QStringLiteral("resultMarked"))->isVisible());

        // The second marked row is question 6: the review opens there.
        showResults();
        clickNamed(QStringLiteral("resultRow1"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("6 / 6"));
        QCOMPARE(Global::initExam().inProgress, false);

        key(Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(popupOpen(QStringLiteral("examListSelect")));
        QCOMPARE(text(QStringLiteral("segment1")), QStringLiteral("Wrong (2)"));
        QCOMPARE(text(QStringLiteral("segment3")), QStringLiteral("Marked (2)"));
        for (const int segment : {2, 3, 1}) { // unanswered, marked, wrong: two each
            clickNamed(QStringLiteral("segment%1").arg(segment));
            QTRY_COMPARE(listCount(QStringLiteral("navigatorList")), 2);
        }
        clickNamed(QStringLiteral("navigatorRow1")); // the second wrong one: question 5
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("5 / 6"));
        QTRY_VERIFY(!m_window->findChild<QObject *>(QStringLiteral("examListSelect"))->property("visible").toBool());

        // Back on the report, by keys: the list's row 0 of "All", then Down and Return.
        key(Qt::Key_Right);
        QTRY_COMPARE(text(QStringLiteral("NextBtn")), S::exit());
        clickNamed(QStringLiteral("NextBtn"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        find(QStringLiteral("resultsList"))->forceActiveFocus(Qt::TabFocusReason);
        clickNamed(QStringLiteral("resultsFilter0"));
        find(QStringLiteral("resultsList"))->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("3 / 6"));
        expectNoWarnings();
    }

    // A 5,000-question attempt: every question is in the list, but only the rows in sight are made.
    void bigAttemptDrawsOnlyRowsInSight()
    {
        addRealExam(QStringLiteral("BIG"), 5000);
        addAttempt(QStringLiteral("BIG"), false, 5000, 5000, 0, true);
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 2);
        QTRY_VERIFY(listCount(QStringLiteral("examHistoryWidgetList")) > 0);
        QTRY_VERIFY([&] {
            QQuickItem *open = find(QStringLiteral("examHistoryWidgetReport0"));
            return open && open->mapToScene(QPointF(open->width(), 0)).x() <= m_window->width();
        }());
        clickNamed(QStringLiteral("examHistoryWidgetReport0"));
        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->objectName() == QLatin1String("testReportsPage"), 20000);
        QTRY_COMPARE(listCount(QStringLiteral("resultsList")), 5000);
        QCOMPARE(text(QStringLiteral("resultsFilter2")), QStringLiteral("Unanswered (5000)"));
        showResults();
        int made = 0;
        const auto *content = find(QStringLiteral("resultsList"))->property("contentItem").value<QQuickItem *>();
        for (const QQuickItem *item : content->childItems())
            made += item->objectName().startsWith(QLatin1String("resultRow")) ? 1 : 0;
        QVERIFY2(made > 0 && made < 100, qPrintable(QString::number(made)));
        expectNoWarnings();
    }

    // Each retake starts an attempt of just its questions, in order or shuffled; it is stored
    // with its kind and origin when handed in, and listed like any attempt.
    void retakes_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("shuffled");
        QTest::addColumn<QStringList>("numbers"); // the question numbers taken, in order when not shuffled
        QTest::addColumn<qint64>("kind");
        QTest::newRow("wrong") << 0 << false << QStringList{QStringLiteral("2"), QStringLiteral("5")}
                               << qint64(ExamHistory::AttemptKind::RetakeWrong);
        QTest::newRow("wrong and unanswered, shuffled")
            << 1 << true << QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}
            << qint64(ExamHistory::AttemptKind::RetakeWrongAndUnanswered);
        QTest::newRow("marked") << 2 << false << QStringList{QStringLiteral("2"), QStringLiteral("6")}
                                << qint64(ExamHistory::AttemptKind::RetakeMarked);
    }
    void retakes()
    {
        QFETCH(int, part);
        QFETCH(bool, shuffled);
        QFETCH(QStringList, numbers);
        QFETCH(qint64, kind);
        finishedAttempt(QStringLiteral("RTK"), kPicks, QStringLiteral("-m---m"));
        openReportFromHistory();
        if (shuffled)
            clickNamed(QStringLiteral("reportShuffle"));
        clickNamed(QStringLiteral("reportPart%1").arg(part));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        const InitExam &attempt = Global::initExam();
        QStringList taken;
        for (const Questions &q : std::as_const(*attempt.exam.questions))
            taken << QString::number(q.iD.value_or(-1));
        if (shuffled)
            taken.sort();
        QCOMPARE(taken, numbers);
        QCOMPARE(attempt.examSetting.isRandom, shuffled);
        QVERIFY(attempt.inProgress);

        // Handed in unanswered: a finished attempt of its own, with its kind and origin.
        for (int i = 1; i < numbers.size(); ++i)
            key(Qt::Key_Right);
        clickNamed(QStringLiteral("NextBtn"));
        QTRY_VERIFY(popupOpen(QStringLiteral("confirmDialog")));
        clickNamed(QStringLiteral("confirmAccept"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QTRY_COMPARE(listCount(QStringLiteral("resultsList")), int(numbers.size()));
        const QList<ExamHistory> done = await(DbHelper::instance().queryDoneExamsHistory(QStringLiteral("RTK"))).value();
        QCOMPARE(done.size(), 2);
        QCOMPARE(done.first().attempt_kind.value_or(-1), kind);
        QCOMPARE(done.first().origin_test_uniquecode, kOrigin);
        QCOMPARE(done.first().exam_count.value_or(0), qint64(numbers.size()));
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 2);
        QTRY_COMPARE(listCount(QStringLiteral("examHistoryWidgetList")), 2);
        expectNoWarnings();
    }

    // The exam has left the library since: the retake says so and the report stays.
    void retakeOfARemovedExam()
    {
        finishedAttempt(QStringLiteral("GONE"), kPicks, QString());
        openReportFromHistory();
        QCOMPARE(await(DbHelper::instance().deleteExam(QStringLiteral("GONE"))).value(), 1);
        clickNamed(QStringLiteral("reportPart0"));
        QQuickItem *message = nullptr;
        QTRY_VERIFY((message = find(QStringLiteral("alertMessage"))) && message->isVisible());
        QCOMPARE(message->property("text").toString(), S::retake_exam_gone());
        QCOMPARE(RouteUtils::instance()->current(), QStringLiteral("TestReportsPage"));
        expectNoWarnings();
    }

    // The library's exam no longer holds the marked questions: the retake says so, and the
    // report's attempt is still the one "Exam Details" reviews.
    void retakeOfQuestionsNoLongerThere()
    {
        finishedAttempt(QStringLiteral("CHG"), kPicks, QStringLiteral("----mm"));
        openReportFromHistory();
        QCOMPARE(await(DbHelper::instance().deleteExam(QStringLiteral("CHG"))).value(), 1);
        addRealExam(QStringLiteral("CHG"), 2); // questions 1 and 2 only
        clickNamed(QStringLiteral("reportPart2"));
        QQuickItem *message = nullptr;
        QTRY_VERIFY((message = find(QStringLiteral("alertMessage"))) && message->isVisible());
        QCOMPARE(message->property("text").toString(), S::retake_none());
        QTRY_COMPARE(Global::initExam().exam.questionCount(), 6);
        clickNamed(QStringLiteral("alertOk"));
        QTRY_VERIFY([&] {
            QObject *alert = m_window->findChild<QObject *>(QStringLiteral("alertDialog"));
            return !alert || !alert->property("visible").toBool();
        }());
        clickNamed(QStringLiteral("reportDetails"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        QTRY_COMPARE(text(QStringLiteral("Pross")), QStringLiteral("1 / 6"));
        expectNoWarnings();
    }

    // Only the parts that hold questions are offered: here the unanswered picture questions.
    void onlyPartsWithQuestions()
    {
        finishedAttempt(QStringLiteral("ALL"), {QStringLiteral("A"), QStringLiteral("BC"), QString(), QString(),
                                                QStringLiteral("A"), QStringLiteral("BC")},
                        QString());
        openReportFromHistory();
        QVERIFY(!find(QStringLiteral("reportPart0")));
        QVERIFY(find(QStringLiteral("reportPart1")) && find(QStringLiteral("reportPart1"))->isVisible());
        QVERIFY(!find(QStringLiteral("reportPart2")));
        QCOMPARE(text(QStringLiteral("reportPart1")), QStringLiteral("Retake wrong and unanswered (2)"));
        expectNoWarnings();
    }
    // An attempt all right and unmarked offers no retake, and says why.
    void nothingAtAllToRetake()
    {
        addRealExam(QStringLiteral("RIGHT"), 2);
        Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(2, "RIGHT")).value();
        (*exam.questions)[0] = SessionFixtures::picked(exam.questions->at(0), QStringLiteral("A"));
        (*exam.questions)[1] = SessionFixtures::picked(exam.questions->at(1), QStringLiteral("BC"));
        ExamHistory h = addAttempt(QStringLiteral("RIGHT"), false, 2, 0, 0, false);
        h.full_exam_str = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
        QCOMPARE(await(DbHelper::instance().updateExamHistory(h)).value(), 1);
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 2);
        clickNamed(QStringLiteral("examHistoryWidgetReport0"));
        QVERIFY(onScreen(QStringLiteral("testReportsPage")));
        QTRY_VERIFY(find(QStringLiteral("reportRetakeNone"))->isVisible());
        for (int part = 0; part < 3; ++part)
            QVERIFY(!find(QStringLiteral("reportPart%1").arg(part)));
        QVERIFY(!find(QStringLiteral("reportShuffle"))->isVisible());
        expectNoWarnings();
    }

    // Every history row says when its attempt began, in the form of the language in force.
    void historyDates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en") << QStringLiteral("en") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("jp") << QStringLiteral("jp") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("de") << QStringLiteral("de") << QLocale(QLocale::German, QLocale::Germany);
    }
    void historyDates()
    {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        addAttempt(QStringLiteral("D1"), false, 20, 3);
        reopenWindow(language);
        // English in the report's own form; the others in their language's short form.
        const QString when = language == QLatin1String("en")
                                 ? Common::formatDatetimeEn(kStarted)
                                 : locale.toString(QDateTime::fromMSecsSinceEpoch(kStarted), QLocale::ShortFormat);
        QVERIFY(when.contains(QLatin1String("2023")) || when.contains(QLatin1String("23")));
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 2);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("examHistoryWidgetRow0"))));
        const QString subtitle = findItem(row, QStringLiteral("rowSubtitle"))->property("text").toString();
        QVERIFY2(subtitle.startsWith(S::questions_exam_count(QStringLiteral("20"))) && subtitle.endsWith(when),
                 qPrintable(subtitle));
        RouteUtils::instance()->pushPage(QStringLiteral("ExamHistoryPage"));
        QVERIFY(onScreen(QStringLiteral("examhistorypage")));
        QTRY_VERIFY((row = find(QStringLiteral("examHistoryPageRow0"))));
        QCOMPARE(findItem(row, QStringLiteral("rowSubtitle"))->property("text").toString(), when);
        expectNoWarnings();
    }

    // "Save as PDF": the dialog offers the documents folder and the suggested name; the file
    // written reads back; a folder that cannot be written says so and leaves no file.
    void saveAsPdf()
    {
        const ExamHistory h = finishedAttempt(QStringLiteral("PDF"), kPicks, QStringLiteral("-m---m"));
        openReportFromHistory();
        clickNamed(QStringLiteral("reportSavePdf"));
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("reportPdfDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("currentFolder").toUrl(),
                 QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
        QCOMPARE(QFileInfo(dialog->property("selectedFile").toUrl().toLocalFile()).fileName(),
                 ReportPdf::suggestedName(h));

        // "Save" as offered: the documents folder is made when it is not there yet.
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(ReportPdf::suggestedName(h));
        QVERIFY(path.startsWith(m_profile->path()));
        QMetaObject::invokeMethod(dialog, "accept");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QTRY_COMPARE(Toast::instance()->property("message").toString(), S::pdf_saved(QDir::toNativeSeparators(path)));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(20000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString read = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(read.contains(h.exam_code) && read.contains(QStringLiteral("33.33%")) && read.contains(S::result_wrong()),
                 qPrintable(read.left(400)));
        QVERIFY(!find(QStringLiteral("alertMessage")) || !find(QStringLiteral("alertMessage"))->isVisible());

        // A documents "folder" that is a file cannot take it: an error, and no file written.
        const QString folder = QFileInfo(path).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        clickNamed(QStringLiteral("reportSavePdf"));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QMetaObject::invokeMethod(dialog, "accept");
        QQuickItem *message = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((message = find(QStringLiteral("alertMessage"))) && message->isVisible(), 10000);
        QCOMPARE(message->property("text").toString(), S::pdf_save_failed(QDir::toNativeSeparators(path)));
        QVERIFY(!QFileInfo::exists(path));
        expectNoWarnings();
    }

    // The report with its list, for looking at (set VELMORA_SCREENSHOTS to a folder).
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("set VELMORA_SCREENSHOTS to a folder to take the screenshots");
        for (const qint64 incorrect : {6, 3, 1})
            addAttempt(QStringLiteral("SHT"), false, 10, incorrect);
        const ExamHistory h = finishedAttempt(QStringLiteral("SHT"), kPicks, QStringLiteral("-m---m"));
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("jp")}) {
            reopenWindow(language);
            openReportFromHistory();
            QQuickItem *scroll = find(QStringLiteral("reportScroll"));
            QVERIFY(saveScreenshot(m_window, dir, QStringLiteral("report-%1-top").arg(language), 300));
            QQuickItem *flick = scroll->property("contentItem").value<QQuickItem *>();
            flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
            clickNamed(QStringLiteral("resultsFilter1"));
            QVERIFY(saveScreenshot(m_window, dir, QStringLiteral("report-%1-list").arg(language), 300));
            // The PDF as offered, kept beside the screenshots.
            clickNamed(QStringLiteral("reportSavePdf"));
            QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("reportPdfDialog"));
            QTRY_VERIFY(dialog->property("visible").toBool());
            QMetaObject::invokeMethod(dialog, "accept");
            const QString pdf = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                    .filePath(ReportPdf::suggestedName(h));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf), 10000);
            QFile::remove(QDir(dir).filePath(QStringLiteral("report-%1.pdf").arg(language)));
            QVERIFY(QFile::copy(pdf, QDir(dir).filePath(QStringLiteral("report-%1.pdf").arg(language))));
            QVERIFY(QFile::remove(pdf));
            RouteUtils::instance()->pushHomepage();
            QVERIFY(onScreen(QStringLiteral("mainpage")));
            find(QStringLiteral("mainSwipe"))->setProperty("currentIndex", 2);
            QTRY_VERIFY(find(QStringLiteral("examHistoryWidgetRow0")));
            QVERIFY(saveScreenshot(m_window, dir, QStringLiteral("history-%1").arg(language), 300));
            // A narrow window: the retakes and the chips wrap.
            m_window->resize(QSize(420, 700));
            openReportFromHistory();
            flick = find(QStringLiteral("reportScroll"))->property("contentItem").value<QQuickItem *>();
            flick->setProperty("contentY", 330);
            QVERIFY(saveScreenshot(m_window, dir, QStringLiteral("report-%1-narrow").arg(language), 300));
        }
    }
};

VELMORA_UI_TEST_MAIN(TstReportResults)
#include "tst_report_results.moc"
