// Content from exam files shown in the real window: names are plain text, markup opens
// pictures only from the exam's own image folder, and nothing the files name is fetched.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "LibraryFixture.h"
#include "PictureFixtures.h"
#include "ProcStatus.h"
#include "QmlGuard.h"
#include "QuickItems.h"
#include "RawHttpServer.h"
#include "exam/QuestionMarkup.h"
#include "text/S.h"
#include "ui/shell/ContentGuard.h"
#include "ui/shell/RouteUtils.h"

#include <QImage>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace LibraryFixture;

namespace {

QStringList g_refusals;
QtMessageHandler g_previous = nullptr;
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("refused to open")))
        g_refusals.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

/// A named pipe that tells whether anybody opened it: a reader blocks in open() until a
/// writer comes, so a thread keeps trying to be that writer and notes when it could.
class FifoTrap
{
public:
    explicit FifoTrap(const QString &path) : m_path(path.toLocal8Bit())
    {
        ::mkfifo(m_path.constData(), 0600);
        m_thread = std::thread([this] {
            while (!m_stop) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_opened = true;
                    ::close(fd); // the reader sees an empty file and goes on
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~FifoTrap()
    {
        m_stop = true;
        m_thread.join();
    }
    bool opened() const { return m_opened; }
    QString url() const { return QUrl::fromLocalFile(QString::fromLocal8Bit(m_path)).toString(); }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};

} // namespace

class TstOutsideContent : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_profile = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *find(const QString &name) const { return findItem(m_window, name); }
    bool onScreen(const QString &name)
    {
        return QTest::qWaitFor([&] { return settledPage(m_window) == name; }, 5000);
    }
    void clickNamed(const QString &name)
    {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = find(name)) && item->isVisible());
        clickItem(item);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(m_window, Qt::Key(k), mods); }
    /// Pictures load asynchronously: give a request the time to leave.
    static void settle() { QTest::qWait(250); }

    /// The library row of `exam`, its image folder made.
    static ExamList addExamRow(const Exam &exam)
    {
        ExamList row;
        row.exam_uniquecode = exam.uniqueCode;
        row.exam_code = exam.examCode;
        row.exam_title = exam.examTitle;
        row.exam_version = exam.examVersion;
        row.exam_filename = QDir(Global::dataDirectory()).filePath(exam.uniqueCode + QStringLiteral(".ulk"));
        row.exam_imagepath = QDir(Global::imageDirectory()).filePath(exam.uniqueCode);
        row.full_exam = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
        row.exam_length = exam.questionCount();
        QDir().mkpath(row.exam_imagepath);
        row.id = await(DbHelper::instance().insertExam(row)).value();
        return row;
    }

    /// The window on the test screen of the only exam of the library, at its first question.
    void openTest()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, QSize(900, 700));
        QVERIFY(m_window);
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        clickNamed(QStringLiteral("examRowMenu0"));
        clickNamed(QStringLiteral("menuQuickStart"));
        QVERIFY(onScreen(QStringLiteral("testReadyPage")));
        QTRY_VERIFY(find(QStringLiteral("readyStart"))->isEnabled());
        clickNamed(QStringLiteral("readyStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
    }

    /// Text question `id` with this markup.
    static Questions textQuestion(qint64 id, const QString &markup)
    {
        Questions q;
        q.iD = id;
        q.questionType = 9;
        q.askHtml = markup;
        return q;
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(capture);
        S::load(QStringLiteral("en"));
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }
    void init()
    {
        m_profile = new QTemporaryDir;
        useProfile(m_profile->path());
        g_refusals.clear();
    }
    void cleanup()
    {
        m_engine.reset();
        m_window = nullptr;
        DbHelper::resetForTests();
        delete m_profile;
        m_profile = nullptr;
        QmlGuard::verifyClean();
    }

    // An exam whose code, title, version, option labels, drag labels and markup carry pictures
    // on a counting server and file: paths, walked through the library, the ready screen, every
    // kind of question, the navigator, the report and the history: nothing is requested or
    // opened, and the engine's guard never had anything to refuse.
    void namesAndMarkupFetchNothing()
    {
        int requests = 0;
        RawHttpServer server([&](const QByteArray &, const QByteArray &) {
            ++requests;
            // The endless body that once grew the program until it was killed.
            return RawHttpServer::Answer{RawHttpServer::head(-1, "image/png"), -1, true, -1, false};
        });
        FifoTrap trap(m_profile->filePath(QStringLiteral("trap")));
        const auto bait = [&](const char *what) -> QString {
            return QStringLiteral("<img src=\"%1%2.png\"><img src=\"%3\"><b>%2</b>")
                .arg(server.base(), QLatin1String(what), trap.url());
        };
        const auto imageLine = [](const QString &name) -> QString {
            return QStringLiteral("<img src=\"[HTTPPATH]") + name + QStringLiteral("\" />");
        };

        Questions single;
        single.iD = 1;
        single.questionType = 0;
        single.askHtml = bait("ask") + QStringLiteral("<br/>") + imageLine(bait("line")) + QStringLiteral("<br/>")
                         + imageLine(server.base() + QStringLiteral("direct.png")) + QStringLiteral("<br/>")
                         + imageLine(trap.url()) + QStringLiteral("<br/>") + imageLine(QStringLiteral("gone") + bait("gone"));
        single.explanation = bait("explanation");
        QList<ChoicesItems> choices;
        for (const char *label : {"A", "B"}) {
            ChoicesItems c;
            c.choiceLabel = c.showLabel = bait(label);
            c.choiceText = bait("text");
            c.isCorrect = label[0] == 'A';
            choices << c;
        }
        single.choicesItems = choices;

        Coordinate drag = PictureFixtures::rect(10, 10, 80, 30, bait("drag"));
        drag.imgFileName = server.base() + QStringLiteral("dragpicture");
        Questions dnd = PictureFixtures::pictureQuestion(2, 2, bait("dnd"), QStringLiteral("board.jpg"), 400, 200,
                                                         PictureFixtures::labelsTwice({drag}),
                                                         {PictureFixtures::rect(200, 10, 80, 30, bait("target"))});
        Questions text;
        text.iD = 3;
        text.questionType = 9;
        text.askHtml = bait("other");
        text.answerContentHtml = bait("answer") + QStringLiteral("<br/>") + imageLine(bait("answerline"));

        Exam exam = PictureFixtures::pictureExam({single, dnd, text});
        exam.examCode = bait("code");
        exam.examTitle = bait("title");
        exam.examVersion = bait("version");
        exam.uniqueCode = QStringLiteral("BAIT");
        const ExamList row = addExamRow(exam);
        for (bool paused : {true, false}) {
            ExamHistory h;
            h.exam_uniquecode = exam.uniqueCode;
            h.exam_code = exam.examCode;
            h.exam_count = 3;
            h.not_finish = paused ? 1 : 0;
            h.exam_test_datetime = 1700000000000;
            h.exam_setting_str = QStringLiteral("{\"isRandom\":false,\"rangeIndexStart\":0,\"rangeIndexEnd\":0,\"isShowanswer\":false}");
            h.full_exam_str = row.full_exam;
            QVERIFY(await(DbHelper::instance().insertExamHistory(h)).ok());
        }

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_window = showAppWindow(*m_engine, QSize(900, 700));
        QVERIFY(m_window);

        // The library's three tabs, and the row menu's tooltip, which names the exam.
        RouteUtils::instance()->pushHomepage();
        QVERIFY(onScreen(QStringLiteral("mainpage")));
        QTRY_VERIFY(find(QStringLiteral("examRowMenu0")));
        QTRY_COMPARE(find(QStringLiteral("examRow0"))->property("title").toString(), exam.examCode);
        QQuickItem *menu = find(QStringLiteral("examRowMenu0"));
        QTest::mouseMove(m_window, menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2)).toPoint());
        QTest::qWait(700);
        for (const char *tab : {"mainTab1", "mainTab2", "mainTab0"}) {
            clickNamed(QLatin1String(tab));
            settle();
        }

        // The ready screen, then every question with its answer shown; a label picked.
        clickNamed(QStringLiteral("examRowMenu0"));
        clickNamed(QStringLiteral("menuQuickStart"));
        QVERIFY(onScreen(QStringLiteral("testReadyPage")));
        settle();
        QTRY_VERIFY(find(QStringLiteral("readyStart"))->isEnabled());
        clickNamed(QStringLiteral("readyStart"));
        QVERIFY(onScreen(QStringLiteral("testMainPage")));
        settle();
        key(Qt::Key_A);
        key(Qt::Key_R, Qt::ControlModifier);
        settle();
        key(Qt::Key_Right);
        QTRY_VERIFY(find(QStringLiteral("dragLabel0")));
        clickNamed(QStringLiteral("dragLabel0"));
        key(Qt::Key_R, Qt::ControlModifier);
        settle();
        key(Qt::Key_Right);
        key(Qt::Key_R, Qt::ControlModifier);
        settle();
        key(Qt::Key_L, Qt::ControlModifier);
        settle();
        clickNamed(QStringLiteral("navigatorRow2"));

        // The report, and the test history.
        QTRY_COMPARE(find(QStringLiteral("NextBtn"))->property("text").toString(), QStringLiteral("Submit"));
        clickNamed(QStringLiteral("NextBtn"));
        // Unanswered questions may ask first; the report is shown either way once it is there.
        (void)onScreen(QStringLiteral("testReportsPage"));
        settle();
        RouteUtils::instance()->pushPage(QStringLiteral("ExamHistoryPage"));
        QVERIFY(onScreen(QStringLiteral("examhistorypage")));
        settle();

        QCOMPARE(requests, 0);
        QVERIFY(server.targets.isEmpty());
        QVERIFY(!trap.opened());
        QVERIFY2(g_refusals.isEmpty(), qPrintable(g_refusals.join(QLatin1Char('\n'))));
    }

    // A question of thousands of lines is laid out a step at a time: the page says how much
    // is left, and "Show more" lays out the next step.
    void longTextIsLaidOutInSteps()
    {
        Exam exam = PictureFixtures::pictureExam({textQuestion(1, QStringLiteral("a short line<br/>").repeated(3000))});
        exam.uniqueCode = QStringLiteral("LONG");
        addExamRow(exam);
        const qint64 before = procStatusKb("VmRSS:");
        openTest();
        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = find(QStringLiteral("questionRichText"))));
        const auto lineItems = [&] {
            int n = 0;
            for (QQuickItem *child : text->childItems())
                n += QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("MarkupLine"));
            return n;
        };
        QTRY_COMPARE(lineItems(), int(QuestionMarkup::kLineStep));
        QTRY_VERIFY(find(QStringLiteral("questionCutNotice"))->isVisible());
        const QString notice = find(QStringLiteral("questionCutNotice"))->property("text").toString();
        QVERIFY2(notice.startsWith(QLocale().toString(QStringLiteral("a short line<br/>").size() * (3000 - QuestionMarkup::kLineStep))),
                 qPrintable(notice));
        // "Show more" lies below the lines: scroll down to it as a person would.
        QQuickItem *scroll = nullptr;
        QTRY_VERIFY((scroll = find(QStringLiteral("questionScroll"))));
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        clickNamed(QStringLiteral("questionShowMore"));
        QTRY_COMPARE(lineItems(), int(2 * QuestionMarkup::kLineStep));
        const qint64 grown = procStatusKb("VmRSS:") - before;
        QVERIFY2(grown < 300 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(grown)));
    }

    // Big pictures are decoded at the limits, not at their size, and a page decodes a bounded
    // number of pixels: the pictures past it say so in their place.
    void bigPicturesAreDecodedSmall()
    {
        Exam exam = PictureFixtures::pictureExam({});
        exam.uniqueCode = QStringLiteral("HUGE");
        QString markup = QStringLiteral("Eight pictures of 4000 × 4000");
        for (int i = 0; i < 8; ++i)
            markup += QStringLiteral("<br/><img src=\"[HTTPPATH]p%1.png\" />").arg(i);
        exam.questions = QList<Questions>{textQuestion(1, markup)};
        const ExamList row = addExamRow(exam);
        {
            QImage big(4000, 4000, QImage::Format_RGB32);
            big.fill(Qt::darkCyan);
            QVERIFY(big.save(QDir(row.exam_imagepath).filePath(QStringLiteral("p0.png"))));
        }
        for (int i = 1; i < 8; ++i)
            QVERIFY(QFile::copy(QDir(row.exam_imagepath).filePath(QStringLiteral("p0.png")),
                                QDir(row.exam_imagepath).filePath(QStringLiteral("p%1.png").arg(i))));
        const qint64 before = procStatusKb("VmRSS:");
        openTest();
        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = find(QStringLiteral("questionRichText"))));
        QList<QQuickItem *> shown;
        int cut = 0;
        const auto collect = [&] {
            shown.clear();
            cut = 0;
            const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (item->objectName() == QLatin1String("markupImage") && item->isVisible())
                    shown << item;
                if (item->objectName() == QLatin1String("markupCutImage") && item->isVisible())
                    ++cut;
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(text);
            return std::all_of(shown.cbegin(), shown.cend(), [](QQuickItem *i) { return i->property("status").toInt() == 1; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(collect(), 20000);
        QVERIFY(!shown.isEmpty());
        QVERIFY(cut > 0);
        QCOMPARE(shown.size() + cut, 8);
        for (QQuickItem *image : shown)
            QVERIFY(image->implicitWidth() <= QuestionMarkup::kPictureWidth);
        const qint64 grown = procStatusKb("VmRSS:") - before;
        QVERIFY2(grown < 300 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(grown)));
    }

    // The engine's guard: whatever a view might one day write, it opens no network address.
    void guardRefusesEveryNetworkAddress()
    {
        int requests = 0;
        RawHttpServer server([&](const QByteArray &, const QByteArray &) {
            ++requests;
            return RawHttpServer::Answer{RawHttpServer::response(200, "x", true, "image/png")};
        });
        QQmlEngine engine;
        ContentGuard::install(engine);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral(R"(
            import QtQuick
            Item {
                property string base
                Text { textFormat: Text.RichText; text: '<img src="' + base + 'rich.png">' }
                Image { objectName: "plain"; source: base + "image.png" }
                Image { objectName: "secure"; source: base.replace("http:", "https:") + "image.png" }
                Image { objectName: "local"; source: "qrc:/Velmora/images/logo.png" }
            }
        )").toUtf8(), QUrl(QStringLiteral("qrc:/guard.qml")));
        std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("base"), server.base()}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        QTest::qWait(500);
        QCOMPARE(requests, 0);
        QCOMPARE(root->findChild<QObject *>(QStringLiteral("local"))->property("status").toInt(), 1); // Image.Ready
        QVERIFY(!g_refusals.isEmpty());
        QmlGuard::take();
    }
};

VELMORA_UI_TEST_MAIN(TstOutsideContent)
#include "tst_outside_content.moc"
