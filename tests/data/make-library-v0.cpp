// Writes the fixture tests/data/library-v0.db: a library as the first release of the
// schema (user_version 0) leaves it, made by that release's own code (its template and
// DbHelper's save path), with exams and finished and paused attempts that carry real
// exam texts. Built and run against that release by scripts/make-library-v0; it names
// only operations every later release keeps.

#include "ExamFixtures.h"
#include "app/Global.h"
#include "exam/UlkHandle.h"
#include "store/DbHelper.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <cstdio>

namespace {

template<typename T>
T await(QFuture<T> f)
{
    f.waitForFinished();
    return f.result();
}

QString container(int questions, const QByteArray &code)
{
    const Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(questions, code)).value();
    return QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
}

bool check(bool ok, const char *what)
{
    if (!ok)
        std::fprintf(stderr, "make-library-v0: %s failed\n", what);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-library-v0 PROFILE-DIR\n");
        return 2;
    }
    DeploymentSettings settings;
    settings.AesKey = QString::fromLatin1(ExamFixtures::testKey());
    Global::configure(settings, QString::fromLocal8Bit(argv[1]));
    DbHelper &db = DbHelper::instance();

    struct ExamSpec { const char *code; int questions; };
    const ExamSpec exams[] = {{"FIX-A", 6}, {"FIX-B", 4}};
    qint64 when = 1767225600000; // 2026-01-01 00:00 UTC
    for (const ExamSpec &spec : exams) {
        const QString code = QString::fromLatin1(spec.code);
        ExamList e;
        e.exam_code = QStringLiteral("200-301");
        e.exam_uniquecode = code;
        e.exam_title = QStringLiteral("Fixture exam %1 — Übung 試験").arg(code);
        e.exam_version = QStringLiteral("1.0");
        e.exam_length = spec.questions;
        e.exam_import_date = when;
        e.exam_filename = QStringLiteral("/profile/ulkdata/%1.ulk").arg(code);
        e.exam_imagepath = QStringLiteral("/profile/ulkdata/imgs/%1").arg(code);
        e.full_exam = container(spec.questions, spec.code);
        if (!check(await(db.insertExam(e)).ok(), "insertExam"))
            return 1;
        // Three finished attempts with their wrong answers, then one paused.
        const int wrong[] = {3, 1, 0, 2};
        for (int a = 0; a < 4; ++a) {
            ExamHistory h;
            h.candidate_score = 0;
            h.elapsed_sec = 60 + 30 * a;
            h.exam_code = e.exam_code;
            h.exam_count = spec.questions;
            h.exam_filename = e.exam_filename;
            h.exam_test_datetime = when += 3600 * 1000;
            h.exam_test_uniquecode = QString::fromLatin1(
                QCryptographicHash::hash((code + u'-' + QString::number(*h.exam_test_datetime)).toUtf8(),
                                         QCryptographicHash::Md5).toHex());
            h.exam_title = e.exam_title;
            h.exam_uniquecode = code;
            h.exam_version = e.exam_version;
            h.full_exam_str = container(spec.questions, spec.code);
            h.full_exam_answer = QStringLiteral("");
            h.full_exam_is_saved = 1;
            h.not_finish = a == 3 ? 1 : 0;
            h.incomplete_count = a == 3 ? 2 : 0;
            h.incorrect_count = wrong[a];
            h.marked_count = 0;
            h.passing_score = 0;
            h.test_mode = 1;
            h.test_range = QStringLiteral("1-%1").arg(spec.questions);
            h.exam_import_date = when;
            h.exam_imagepath = e.exam_imagepath;
            h.exam_setting_str = QStringLiteral(
                "{\"isRandom\":false,\"rangeIndexStart\":0,\"rangeIndexEnd\":0,\"isShowanswer\":false}");
            const auto id = await(db.insertExamHistory(h));
            if (!check(id.ok(), "insertExamHistory"))
                return 1;
            if (a == 1) { // a stored attempt saved again, as a resumed one is
                h.id = id.value();
                h.elapsed_sec = *h.elapsed_sec + 15;
                if (!check(await(db.updateExamHistory(h)).ok(), "updateExamHistory"))
                    return 1;
            }
        }
    }
    DbHelper::resetForTests(); // closes the database: the journal goes back into the file
    std::printf("%s\n", qPrintable(Global::databasePath()));
    return 0;
}
