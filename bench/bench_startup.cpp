// startup: from the program's start to its window's first frame, at most 1.1x an empty Qt
// Quick program doing the same; startup-memory: its peak resident memory then, at most 40 MiB
// above the empty program's. Both run as processes of their own on the offscreen platform,
// taking turns, each on a fresh profile for ours (a first start, the library made from its
// template).
#include "BenchSupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <ctime>

#include <cstring>
#include <string>

namespace {

/// The empty program: a Qt Quick Controls window in the style ours uses, with one label,
/// ended at its first frame.
int emptyQuick(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                    "ApplicationWindow { visible: true; width: 800; height: 600; Label { text: \"Velmora\" } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, []() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame peak-kb=%ld at-ns=%lld\n", usage.ru_maxrss,
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }, Qt::QueuedConnection);
    return app.exec();
}

constexpr int kRounds = 42; ///< starts of each program: as many going first as second

std::pair<double, double> g_memory{-1, -1}; ///< ours and the floor, in MiB, from the startup run

struct Start
{
    double ms = -1;
    double peakMb = -1;
};

/// Starts a program until its first frame: the wall time from its start to that frame and the
/// peak memory it reports then.
Start measure(const QString &program, const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELMORA_EXIT_AT_FIRST_FRAME"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    timespec started{};
    clock_gettime(CLOCK_MONOTONIC, &started);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    // The time is the program's own reading at its first frame: what it does on the way
    // out (freeing its types and windows) is not start-up.
    const QString out = QString::fromLatin1(p.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("first-frame peak-kb=(\\d+) at-ns=(\\d+)")).match(out);
    if (!m.hasMatch())
        return {};
    Start s;
    const qint64 startedNs = qint64(started.tv_sec) * 1000000000LL + started.tv_nsec;
    s.ms = double(m.captured(2).toLongLong() - startedNs) / 1e6;
    s.peakMb = m.captured(1).toDouble() / 1024.0;
    return s;
}

void BM_Startup(benchmark::State &state)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString velmora = QStringLiteral(VELMORA_BIN_DIR "/velmora");
    QTemporaryDir root;
    const QString settings = root.filePath(QStringLiteral("velmora.ini"));
    {
        QFile ini(settings);
        ini.open(QIODevice::WriteOnly);
        ini.write("[Deployment]\nApiBaseUrl=http://127.0.0.1:9/\nExamImgsURL=http://127.0.0.1:9/imgs/\n"
                  "AesKey=0123456789abcdef0123456789abcdef\nAccessToken=0123456789abcdef\n");
    }
    std::vector<double> ours, floor, ratios, oursMb, floorMb;
    for (auto _ : state) {
        // Forty-two rounds, the two programs taking turns at going first. A single start on a
        // shared machine varies by a quarter either way, and the load drifts over seconds: the
        // figure is the median of the rounds' own ratios, each of two starts side by side. (The
        // ratio of the two medians moved by a tenth between runs of 41 rounds on this machine;
        // the rounds' ratios by a twentieth, around the same value.)
        for (int round = 0; round < kRounds; ++round) {
            const auto runOurs = [&]() {
                return measure(velmora, {QStringLiteral("--settings"), settings, QStringLiteral("--profile"),
                                         root.filePath(QStringLiteral("profile-%1").arg(round))});
            };
            const auto runEmpty = [&]() { return measure(self, {QStringLiteral("--empty-quick")}); };
            Start empty, app;
            if (round % 2 == 0) {
                empty = runEmpty();
                app = runOurs();
            } else {
                app = runOurs();
                empty = runEmpty();
            }
            if (empty.ms < 0 || app.ms < 0 || empty.peakMb < 0 || app.peakMb < 0) {
                state.SkipWithError("a program did not reach its first frame, or said no peak");
                return;
            }
            floor.push_back(empty.ms);
            ours.push_back(app.ms);
            ratios.push_back(app.ms / empty.ms);
            floorMb.push_back(empty.peakMb);
            oursMb.push_back(app.peakMb);
        }
    }
    g_memory = {BenchSupport::median(oursMb), BenchSupport::median(floorMb)};
    // "ours" is the floor's median times the median ratio, so that ratio= is that ratio.
    const double floorMs = BenchSupport::median(floor);
    const std::string label =
        QStringLiteral("ms wall time to the first frame, the empty program's median of %1 and ours as that times "
                       "the median of the rounds' ratios (our own median: %2 ms); goal: ratio <= 1.1")
            .arg(kRounds)
            .arg(BenchSupport::median(ours), 0, 'f', 1)
            .toStdString();
    BenchSupport::report(state, floorMs * BenchSupport::median(ratios), floorMs, label.c_str());
}

void BM_StartupMemory(benchmark::State &state)
{
    for (auto _ : state) {
    }
    if (g_memory.first < 0) {
        state.SkipWithError("startup did not measure");
        return;
    }
    BenchSupport::report(state, g_memory.first, g_memory.second,
                         "MiB peak resident memory at the first frame; goal: ours - floor <= 40");
}

} // namespace

BENCHMARK(BM_Startup)->Name("startup/report")->Iterations(1);
BENCHMARK(BM_StartupMemory)->Name("startup-memory/report")->Iterations(1);

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--empty-quick") == 0)
        return emptyQuick(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
