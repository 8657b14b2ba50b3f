#pragma once

// A temporary profile with a signed-in user and a library written through DbHelper.

#include "ExamFixtures.h"
#include "TestWait.h"
#include "app/Global.h"
#include "app/SignInRule.h"
#include "exam/UlkHandle.h"
#include "session/InitExam.h"
#include "store/DbHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace LibraryFixture {

/// A fresh profile; the user is signed in when `signedIn`.
inline void useProfile(const QString &dir, bool signedIn = true)
{
    DbHelper::resetForTests();
    Global::reset();
    DeploymentSettings s;
    s.AesKey = QString::fromLatin1(ExamFixtures::testKey());
    Global::configure(s, dir);
    Global::init();
    Global::waitForFirstRunFlag(); // written on a worker; the profile may go right after
    if (signedIn) {
        Global::user.email = Global::user.login = QStringLiteral("ada@example.org");
        Global::user.name = QStringLiteral("Ada");
        Global::user.createtime = Clock::now();
        Global::user.lastLogin = Clock::now();
        Global::saveProfile();
    }
}

/// An exam with its file in the data directory and a picture in its image folder; returns the row.
inline ExamList addExam(const QString &code, bool withFiles = true)
{
    ExamList e;
    e.exam_uniquecode = code;
    e.exam_code = QStringLiteral("EX-") + code;
    e.exam_version = QStringLiteral("v1.") + code.right(1);
    e.exam_title = QStringLiteral("Title ") + code;
    e.exam_filename = QDir(Global::dataDirectory()).filePath(code + QStringLiteral(".ulk"));
    e.exam_imagepath = QDir(Global::imageDirectory()).filePath(code);
    e.full_exam = QStringLiteral("QUJD");
    e.exam_length = 40;
    if (withFiles) {
        QDir().mkpath(e.exam_imagepath);
        QFile f(e.exam_filename);
        f.open(QIODevice::WriteOnly);
        f.write("ulk");
        QFile p(QDir(e.exam_imagepath).filePath(QStringLiteral("q1.png")));
        p.open(QIODevice::WriteOnly);
        p.write("png");
    }
    e.id = await(DbHelper::instance().insertExam(e)).value();
    return e;
}

/// An attempt of exam `code`; its exam text is a real container of `count` questions when `realExam`.
inline ExamHistory addAttempt(const QString &code, bool paused, qint64 count, qint64 incorrect, qint64 incomplete = 0,
                              bool realExam = false)
{
    ExamHistory h;
    h.exam_uniquecode = code;
    h.exam_code = QStringLiteral("EX-") + code;
    h.exam_count = count;
    h.incorrect_count = incorrect;
    h.incomplete_count = incomplete;
    h.not_finish = paused ? 1 : 0;
    h.exam_test_datetime = 1700000000000;
    h.exam_setting_str = QStringLiteral("{\"isRandom\":false,\"rangeIndexStart\":0,\"rangeIndexEnd\":0,\"isShowanswer\":false}");
    h.full_exam_str = realExam ? QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(),
                                     Exam::fromJson(ExamFixtures::generatedExamJson(int(count), code.toLatin1())).value())
                                     .value())
                               : QStringLiteral("");
    h.id = await(DbHelper::instance().insertExamHistory(h)).value();
    return h;
}

/// An exam whose row holds a real container of `questions` generated questions (all four types).
inline ExamList addRealExam(const QString &code, int questions)
{
    const Exam exam = Exam::fromJson(ExamFixtures::generatedExamJson(questions, code.toLatin1())).value();
    ExamList e;
    e.exam_uniquecode = code;
    e.exam_code = exam.examCode;
    e.exam_title = exam.examTitle;
    e.exam_version = exam.examVersion;
    e.exam_filename = QDir(Global::dataDirectory()).filePath(code + QStringLiteral(".ulk"));
    e.exam_imagepath = QDir(Global::imageDirectory()).filePath(code);
    e.full_exam = QString::fromLatin1(UlkHandle::encodeExam(ExamFixtures::testKey(), exam).value());
    e.exam_length = questions;
    e.id = await(DbHelper::instance().insertExam(e)).value();
    return e;
}

/// The attempt as "Start" on the ready screen leaves it: the whole exam of the row, in file order.
inline void startAttempt(const ExamList &row)
{
    InitExam &attempt = Global::initExam();
    attempt.init();
    attempt.readyWithList(row);
    const Exam exam = UlkHandle::decodeExam(ExamFixtures::testKey(), await(row.fullExamText()).value()).value();
    ExamSetting setting;
    setting.rangeIndexStart = 1;
    setting.rangeIndexEnd = exam.questionCount();
    attempt.start(exam, setting);
}

} // namespace LibraryFixture
