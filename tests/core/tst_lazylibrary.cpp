// Libraries opened at first use: the functions are there once, from any thread, and a
// library or function that cannot be found says which.
#include "app/CryptoLibrary.h"
#include "app/LazyLibrary.h"
#include "store/SqliteLibrary.h"

#include <QTest>
#include <QtConcurrent/QtConcurrentMap>

#include <cmath>

namespace {

struct MathFunctions
{
    decltype(&::cos) cos;
};

struct WithAMissingFunction
{
    decltype(&::cos) cos;
    void (*notThere)();
};

} // namespace

class TstLazyLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnceAndBindsItsFunctions()
    {
        LazyLibrary<MathFunctions> math("libm.so.6", [](auto &b, MathFunctions &f) { b.bind(f.cos, "cos"); });
        QVERIFY(!math.ifLoaded()); // nothing is opened before the first use
        // Many threads at the first use: one opening, one table.
        const QList<int> runs(64, 0);
        const QList<const MathFunctions *> seen
            = QtConcurrent::blockingMapped(runs, [&math](int) { return math.get(); });
        for (const MathFunctions *f : seen)
            QCOMPARE(f, seen.constFirst());
        QVERIFY(seen.constFirst());
        QCOMPARE(math.ifLoaded(), seen.constFirst());
        QCOMPARE(seen.constFirst()->cos(0.0), 1.0);
        QVERIFY(math.error().isEmpty());
    }

    void saysWhatCannotBeFound()
    {
        LazyLibrary<MathFunctions> absent("libvelmora-absent.so.1",
                                          [](auto &b, MathFunctions &f) { b.bind(f.cos, "cos"); });
        QVERIFY(!absent.get());
        QVERIFY2(absent.error().contains(QLatin1String("libvelmora-absent.so.1")), qPrintable(absent.error()));

        LazyLibrary<WithAMissingFunction> lacking("libm.so.6", [](auto &b, WithAMissingFunction &f) {
            b.bind(f.cos, "cos");
            b.bind(f.notThere, "velmora_not_there");
        });
        QVERIFY(!lacking.get());
        QVERIFY(!lacking.ifLoaded());
        QCOMPARE(lacking.error(), QStringLiteral("libm.so.6 lacks velmora_not_there"));
    }

    // The program's own tables: every function they name is in the library it was built with.
    void theProgramsLibrariesHaveEveryFunction()
    {
        QVERIFY2(sqliteLibrary().get(), qPrintable(sqliteLibrary().error()));
        QCOMPARE(QByteArray(Sqlite::sqlite3_errmsg(nullptr)),
                 QByteArray("out of memory")); // SQLite says so of no connection
        const CryptoFunctions *c = cryptoLibrary().get();
        QVERIFY2(c, qPrintable(cryptoLibrary().error()));
        unsigned char digest[SHA256_DIGEST_LENGTH];
        c->SHA256(reinterpret_cast<const unsigned char *>("abc"), 3, digest);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(digest), 4).toHex(), QByteArray("ba7816bf"));
    }
};

QTEST_GUILESS_MAIN(TstLazyLibrary)
#include "tst_lazylibrary.moc"
