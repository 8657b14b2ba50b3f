#include "app/DeploymentSettings.h"
#include "app/FirstFrame.h"
#include "app/Global.h"
#include "app/Logging.h"
#include "store/DbHelper.h"
#include "text/S.h"
#include "ui/common/TextScale.h"
#include "ui/common/ThemeChoice.h"
#include "ui/shell/ContentGuard.h"
#include "ui/shell/Screens.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <ctime>

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The name of the desktop file and of the icon in the icon theme.
const QString desktopId = QStringLiteral("org.velmora.Velmora");

const QString settingsOption = QStringLiteral("settings");

/// The most memory the process has held resident so far, in kB.
long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
const QString profileOption = QStringLiteral("profile");

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Velmora, the exam simulator for certification practice.\n\n"
                       "Deployment settings are read from the first of:\n")
        + DeploymentSettings::lookupOrderText(QCoreApplication::applicationDirPath()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({settingsOption, QStringLiteral("Deployment settings file (see the order above)."),
                      QStringLiteral("FILE")});
    parser.addOption({profileOption,
                      QStringLiteral("Keep all user data (preferences, database, exam files) under DIR (else $VELMORA_PROFILE)."),
                      QStringLiteral("DIR")});
}

bool asksOnlyForText(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// --help and --version print and exit before any window-system connection, so
// they work on a plain terminal (QGuiApplication aborts without a display).
[[noreturn]] void answerOnTheTerminal(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    const QStringList args = QCoreApplication::arguments();
    if (parser.parse(args))
        parser.process(args);
    // Qt's own options (-platform ...) are unknown here; still answer what was asked.
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    parser.showHelp(0);
}

// Without a display Qt aborts with advice to reinstall; say what is missing instead.
bool lacksADisplay(int argc, char *argv[])
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    }
    return true;
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return false;
#endif
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // Big exams are decoded and encoded on worker threads; a few shared malloc
    // arenas keep those buffers reused instead of faulted in afresh per thread.
    mallopt(M_ARENA_MAX, 2);
#endif
    Logging::install();
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    if (asksOnlyForText(argc, argv))
        answerOnTheTerminal(argc, argv);
    if (lacksADisplay(argc, argv)) {
        std::fputs("velmora: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set);"
                   " velmora --help lists the options\n", stderr);
        return 1;
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(desktopId);
    // Start-up work that the first frame does not show waits for it (the first run's flag,
    // the library's opening).
    FirstFrame::hold();

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);
    // The font database (fontconfig's configuration and caches, two fifths of what the engine's
    // loader does before the first frame) is read on a worker while the engine starts. The
    // controls' style asks for the default font's family as it is imported, and then waits
    // for this reading instead of doing it on the loader's thread. (After the options: a wrong
    // one ends the program at once, which must not find the worker holding the database.)
    QThreadPool::globalInstance()->start([]() { QFontDatabase::families(); });

    const DeploymentSettings settings = DeploymentSettings::find(parser.value(settingsOption),
                                                                 QCoreApplication::applicationDirPath());
    if (!settings.problem.isEmpty())
        qCWarning(lcApp).noquote() << settings.problem;
    QString profile = parser.value(profileOption);
    if (profile.isEmpty())
        profile = qEnvironmentVariable("VELMORA_PROFILE");

    Global::configure(settings, profile);
    Global::init();
    TextScale::instance()->load();
    ThemeChoice::instance()->load();
    // VELMORA_LANG=<code> (developers only) starts in a language table of choice, e.g. "jp".
    if (const QString language = qEnvironmentVariable("VELMORA_LANG"); !language.isEmpty())
        S::load(language);
    else
        S::initFromSystem();

    QQuickStyle::setStyle(QStringLiteral("Material"));
    // A plain engine: QQmlApplicationEngine would add a file selector, which every URL the
    // engine resolves is run through, and look for translation files beside Main.qml; the
    // program uses neither (its words come from S).
    QQmlEngine engine;
    ContentGuard::install(engine);
    // The module is found by its qmldir's copy in qrc:/qt-project.org/imports, where Qt 6.4
    // looks by itself (src/ui/CMakeLists.txt): a further import path would be searched first
    // for every module each file imports.
    S::setRetranslateHook([&engine]() { engine.retranslate(); });
    QQmlComponent rootComponent(&engine, Screens::windowUrl());
    // The window is made after the engine, so it goes before it at the end.
    std::unique_ptr<QObject> root(rootComponent.create());
    if (!root) {
        for (const QQmlError &error : rootComponent.errors())
            qCCritical(lcUi).noquote() << error.toString();
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    // The icon's seven pictures are decoded once the first frame is up, so that the window
    // shows sooner; the window manager takes the icon when it comes. A window that is not
    // shown within a second (on a hidden desktop, say) lets the waiting work go on anyway, and
    // one shown but not drawn within five.
    if (window)
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            []() {
                FirstFrame::release();
                QTimer::singleShot(0, []() { QGuiApplication::setWindowIcon(applicationIcon()); });
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        QGuiApplication::setWindowIcon(applicationIcon());
    QTimer::singleShot(1000, &app, [window]() {
        if (!window || !window->isExposed())
            FirstFrame::release();
    });
    QTimer::singleShot(5000, &app, []() { FirstFrame::release(); });
    // VELMORA_EXIT_AT_FIRST_FRAME=1 (the start-up benchmark) ends the program once its window
    // has drawn its first frame, saying how much memory it took at most and when that was
    // (CLOCK_MONOTONIC, so that the caller can tell the time from its own start of the process).
    // =2 ends it on the turn after, once the work that waited for the frame has begun (the
    // library being made from its template, on a first start).
    const int exitAtFirstFrame = qEnvironmentVariableIntValue("VELMORA_EXIT_AT_FIRST_FRAME");
    if ((exitAtFirstFrame == 1 || exitAtFirstFrame == 2) && window)
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [exitAtFirstFrame]() {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame peak-kb=%lld at-ns=%lld\n", static_cast<long long>(peakResidentKb()),
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                if (exitAtFirstFrame == 1)
                    QCoreApplication::exit(0);
                else
                    QTimer::singleShot(0, []() { QCoreApplication::exit(0); });
            },
            Qt::QueuedConnection);
    const int status = app.exec();
    // Should the program end before its first frame, what waited for it is still done.
    FirstFrame::release();
    // Work still under way (the first start's database, what follows it on a worker) ends
    // here, while the thread pools it uses are still there.
    do {
        DbHelper::waitForQueue();
        QThreadPool::globalInstance()->waitForDone();
    } while (QThreadPool::globalInstance()->activeThreadCount() > 0);
    return status;
}
