// velmora-seed --profile DIR [--exams N] [--attempts N]
//
// A developer tool: writes a signed-in profile (valid for the next 7 days) into
// DIR/preferences.ini and inserts sample exams and attempts through DbHelper,
// with their exam files and image folders, so that the home screen, the lists,
// the test history and the downloaded files can be looked at. The rows carry no
// exam text: they are for looking, not for taking a test.

#include "app/Global.h"
#include "app/SignInRule.h"
#include "store/DbHelper.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

template<typename T>
T await(QFuture<T> f)
{
    f.waitForFinished();
    return f.result();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("profile"), QStringLiteral("Profile folder to fill."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("exams"), QStringLiteral("Number of exams (default 4)."), QStringLiteral("N"),
                      QStringLiteral("4")});
    parser.addOption({QStringLiteral("attempts"), QStringLiteral("Attempts per exam (default 3)."), QStringLiteral("N"),
                      QStringLiteral("3")});
    parser.process(app);
    const QString profile = parser.value(QStringLiteral("profile"));
    if (profile.isEmpty()) {
        std::fprintf(stderr, "velmora-seed: --profile DIR is required\n");
        return 2;
    }
    QDir().mkpath(profile);
    Global::configure(DeploymentSettings(), profile);
    Global::init();

    Global::user = User();
    Global::user.email = Global::user.login = QStringLiteral("ada@example.org");
    Global::user.name = QStringLiteral("Ada Lovelace");
    Global::user.createtime = Clock::now();
    Global::user.lastLogin = Clock::now();
    Global::saveProfile();

    static const char *codes[] = {"200-301", "AZ-900", "SAA-C03", "CLF-C02", "N10-008", "SY0-701", "1Z0-082", "PCNSE"};
    const int exams = parser.value(QStringLiteral("exams")).toInt();
    const int attempts = parser.value(QStringLiteral("attempts")).toInt();
    qint64 when = QDateTime::currentMSecsSinceEpoch() - qint64(exams) * attempts * 3600 * 1000;
    for (int i = 0; i < exams; ++i) {
        const QString code = QString::fromLatin1(codes[i % 8]) + (i >= 8 ? QStringLiteral("-%1").arg(i) : QString());
        const QString unique = QStringLiteral("SAMPLE-%1").arg(i);
        ExamList e;
        e.exam_code = code;
        e.exam_uniquecode = unique;
        e.exam_title = QStringLiteral("Sample exam ") + code;
        e.exam_version = QStringLiteral("v%1.0").arg(i % 3 + 1);
        e.exam_length = 20 + 10 * (i % 5);
        e.exam_import_date = when;
        e.exam_filename = QDir(Global::dataDirectory()).filePath(unique + QStringLiteral(".ulk"));
        e.exam_imagepath = QDir(Global::imageDirectory()).filePath(unique);
        e.full_exam = QStringLiteral("");
        QDir().mkpath(e.exam_imagepath);
        QFile file(e.exam_filename);
        if (file.open(QIODevice::WriteOnly))
            file.write("sample");
        await(DbHelper::instance().insertExam(e));
        for (int a = 0; a < attempts; ++a) {
            ExamHistory h;
            h.exam_code = code;
            h.exam_uniquecode = unique;
            h.exam_title = e.exam_title;
            h.exam_version = e.exam_version;
            h.exam_filename = e.exam_filename;
            h.exam_imagepath = e.exam_imagepath;
            // Counts a real attempt could have: a paused one has 1 .. count-1 questions left, a
            // finished one none, and never more wrong answers than questions.
            const qint64 count = *e.exam_length;
            h.exam_count = count;
            h.not_finish = a == 0 ? 1 : 0;
            h.incomplete_count = a == 0 ? 1 + (4 + i) % (count - 1) : 0;
            h.incorrect_count = a == 0 ? 0 : (a * 3 + i) % 8;
            h.test_mode = 1;
            h.test_range = QStringLiteral("1-%1").arg(count);
            h.exam_test_datetime = when += 3600 * 1000;
            h.full_exam_str = QStringLiteral("");
            h.exam_setting_str = QStringLiteral("{\"isRandom\":false,\"rangeIndexStart\":0,\"rangeIndexEnd\":0,\"isShowanswer\":false}");
            await(DbHelper::instance().insertExamHistory(h));
        }
    }
    DbHelper::resetForTests();
    std::printf("velmora-seed: %d exams, %d attempts in %s\n", exams, exams * attempts, qPrintable(profile));
    return 0;
}
