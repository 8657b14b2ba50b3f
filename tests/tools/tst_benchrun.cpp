#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// bench/run-benchmarks (what scripts/bench runs after building) must fail loudly:
// a program that fails, crashes or reports an error, or a goal without its ours or
// its floor, makes it exit non-zero and name it, while the good goals still print.
// The programs here are small scripts that write what Google Benchmark writes.
class TstBenchRun : public QObject
{
    Q_OBJECT

    static QString runner() { return QDir::cleanPath(QStringLiteral(VELMORA_TEST_DATA "/../../bench/run-benchmarks")); }

    /// A program that writes `json` as its results, then runs `end` (an exit, or a signal).
    static void program(const QString &dir, const char *name, const QByteArray &json, const QByteArray &end)
    {
        QFile f(dir + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n"
                "for a; do case $a in --benchmark_out=*) out=${a#--benchmark_out=};; esac; done\n"
                "cat > \"$out\" <<'JSON'\n" + json + "\nJSON\n" + end + "\n");
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }

    static QByteArray results(const QByteArray &benchmarks) { return "{\"context\":{},\"benchmarks\":[" + benchmarks + "]}"; }
    static QByteArray timed(const char *name, double cpuMs)
    {
        return QByteArray("{\"name\":\"") + name + "\",\"run_name\":\"" + name
               + "\",\"time_unit\":\"ms\",\"cpu_time\":" + QByteArray::number(cpuMs) + "}";
    }

private Q_SLOTS:
    void failuresAreNamed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<QByteArray>("named");
        const QByteArray both = results(timed("b/ours", 3) + "," + timed("b/floor", 1));
        QTest::newRow("all good") << both << QByteArray("exit 0") << QByteArray();
        QTest::newRow("error reported")
            << results("{\"name\":\"import/report\",\"run_name\":\"import/report\",\"error_occurred\":true,"
                       "\"error_message\":\"import failed: GEN-5000-0\"}")
            << QByteArray("exit 0") << QByteArray("bench_b: import/report: import failed: GEN-5000-0");
        QTest::newRow("exit status") << both << QByteArray("exit 3") << QByteArray("bench_b exited with status 3");
        QTest::newRow("crash") << QByteArray("{\"context\":{},\"benchmarks\":[") << QByteArray("kill -ABRT $$")
                               << QByteArray("bench_b crashed (signal 6)");
        QTest::newRow("floor missing") << results(timed("b/ours", 3)) << QByteArray("exit 0") << QByteArray("bench_b: b: no floor");
        QTest::newRow("report without ours")
            << results("{\"name\":\"m/report\",\"run_name\":\"m/report\",\"floor\":4,\"label\":\"MB\"}") << QByteArray("exit 0")
            << QByteArray("bench_b: m: no ours");
        QTest::newRow("no results written") << QByteArray() << QByteArray("rm -f \"$out\"; exit 0")
                                            << QByteArray("bench_b wrote no results");
    }

    void failuresAreNamed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, end);
        QFETCH(QByteArray, named);
        QTemporaryDir dir;
        program(dir.path(), "bench_a", results(timed("a/ours", 2) + "," + timed("a/floor", 1)), "exit 0");
        program(dir.path(), "bench_b", json, end);
        QProcess p;
        p.start(runner(), {dir.path()});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray out = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        // The good program's goal is printed whatever the other did.
        QVERIFY2(out.contains("a ratio=2.00 ours=2.00 floor=1.00"), out.constData());
        if (named.isEmpty()) {
            QCOMPARE(p.exitCode(), 0);
            QVERIFY2(out.contains("b ratio=3.00"), out.constData());
            QCOMPARE(err, QByteArray());
        } else {
            QCOMPARE(p.exitCode(), 1);
            QVERIFY2(err.contains(named), err.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TstBenchRun)
#include "tst_benchrun.moc"
