/*
 * Checks the exam files under samples/ as data-driven Qt tests, with each JSON file as one row
 * read through Exam::fromJson. The first pass checks every question: a unique id, non-empty text
 * and explanation, a correct set that agrees with its type and its "(Choose …)" hint, and markup
 * pictures that the exam lists. The second pass checks drag-and-drop and hot-area pictures:
 * rectangles inside the picture, targets matched to labels, and hot areas told apart by PlaceY.
 * The last test runs scripts/make-sample-images into a temporary folder. It then has ImageMagick's
 * identify confirm that each interactive picture and each label picture has the size its
 * coordinates assume.
 */
#include "exam/Exam.h"
#include "exam/QuestionMarkup.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The sample exams in samples/ are what a new user practises on first and what
// scripts/run serves: each must read, be answerable and judge as the player
// does, and every picture it names must come out of scripts/make-sample-images.
class TstSamples : public QObject
{
    Q_OBJECT

    static QString root() { return QDir::cleanPath(QStringLiteral(VELMORA_TEST_DATA "/../..")); }

    // Makes one row per *.json under samples, named by the file name and holding the full path.
    // Requiring three or more files means a wrong root or glob fails here instead of leaving the
    // test with no rows.
    static void addSamples()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(root() + QStringLiteral("/samples")).entryList({QStringLiteral("*.json")});
        QVERIFY(files.size() >= 3);
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << root() + QStringLiteral("/samples/") + f;
    }

    // When the file cannot be opened, returns a failure with the path and the device's error text,
    // so QVERIFY2 prints a readable reason. Otherwise the whole file goes to Exam::fromJson and
    // its Result is returned as is.
    static Result<Exam> load(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return Result<Exam>::failure(file + QLatin1String(": ") + f.errorString());
        return Exam::fromJson(f.readAll());
    }

    // The picture the player makes interactive: the last image of category 2.
    static const ImagesItems *interactive(const Questions &q)
    {
        // Keeps the nullptr when the question has no image list or no category-2 image; callers
        // take that to mean there is no interactive picture.
        const ImagesItems *found = nullptr;
        if (q.imagesItems) {
            for (const ImagesItems &img : *q.imagesItems)
                if (img.category == 2)
                    found = &img;
        }
        return found;
    }

    // Lists the picture names of a markup's image lines in order, keeping duplicates; markup with
    // no image line gives an empty list.
    static QStringList imageLines(const QString &markup)
    {
        QStringList names;
        for (const QString &line : QuestionMarkup::lines(markup))
            if (QuestionMarkup::isImageLine(line))
                names << QuestionMarkup::imageFileName(line);
        return names;
    }

    // A missing id shows as -1, so a failure message still names a question.
    static QString where(const Questions &q) { return QStringLiteral("question %1").arg(q.iD.value_or(-1)); }

private Q_SLOTS:
    void isAPracticeSetOfEveryType_data() { addSamples(); }
    void isAPracticeSetOfEveryType()
    {
        QFETCH(QString, file);
        const Result<Exam> read = load(file);
        QVERIFY2(read, qPrintable(read.error()));
        const Exam &exam = read.value();
        QVERIFY2(exam.questionCount() >= 30, qPrintable(QString::number(exam.questionCount())));
        // Names in examImgs have no extension, while markup names end in .jpg; below, each markup
        // name is compared with its last four characters dropped.
        const QSet<QString> pictures(exam.examImgs->begin(), exam.examImgs->end());
        // Maps the word of a "(Choose two.)" hint to the number of correct options it promises. An
        // unlisted word gives 0 from value(), which cannot equal a correct count that has already
        // passed the size checks.
        static const QHash<QString, int> chooseCount{{QStringLiteral("two"), 2}, {QStringLiteral("three"), 3}};
        static const QRegularExpression choose(QStringLiteral("\\(Choose (\\w+)\\.\\)"));

        // Question count per type, with -1 for a question without a type; only the four known
        // types are required at the end.
        QHash<qint64, int> types;
        QSet<qint64> ids;
        for (const Questions &q : *exam.questions) {
            const QString at = where(q);
            // Every question needs an id, and no id may repeat within one file.
            QVERIFY2(q.iD && !ids.contains(*q.iD), qPrintable(at));
            ids.insert(*q.iD);
            ++types[q.questionType.value_or(-1)];
            QVERIFY2(!q.explanation.trimmed().isEmpty(), qPrintable(at));
            QVERIFY2(!q.ask.trimmed().isEmpty() && !q.askHtml.trimmed().isEmpty(), qPrintable(at));
            // A picture the markup shows must be downloaded with the exam.
            for (const QString &name : imageLines(q.askHtml) + imageLines(q.answerContentHtml))
                QVERIFY2(name.endsWith(QLatin1String(".jpg")) && pictures.contains(name.chopped(4)),
                         qPrintable(at + QLatin1String(": ") + name));

            // Only choice questions have options and a correct set; picture questions are checked
            // by the next test.
            if (q.questionType != SingleChoice && q.questionType != MultipleChoice)
                continue;
            QVERIFY2(q.choicesItems && q.choicesItems->size() >= 4, qPrintable(at));
            QStringList correct;
            for (const ChoicesItems &c : *q.choicesItems)
                if (c.isCorrect)
                    correct << c.choiceLabel;
            // For example, options B and D flagged correct give correct = {B, D}. That passes as
            // multiple choice and fails as single choice, which needs exactly one.
            if (q.questionType == SingleChoice)
                QVERIFY2(correct.size() == 1, qPrintable(at));
            else
                QVERIFY2(correct.size() >= 2, qPrintable(at));
            // The answer shown with the explanation names the options judged correct.
            QVERIFY2(q.answerContent == correct.join(QLatin1Char(' ')) && q.answerContentHtml == q.answerContent,
                     qPrintable(at));
            // Ask text containing "(Choose three.)" captures "three", which maps to 3 and must
            // equal the number of options flagged correct. A question without the hint skips this
            // check.
            const auto m = choose.match(q.ask);
            if (m.hasMatch())
                QVERIFY2(chooseCount.value(m.captured(1)) == correct.size(), qPrintable(at));
        }
        // A missing type is reported by its numeric value.
        for (qint64 type : {SingleChoice, MultipleChoice, DragAndDrop, HotArea})
            QVERIFY2(types.value(type) > 0, qPrintable(QStringLiteral("no question of type %1").arg(type)));
        // Choice questions must be a strict majority. With 31 questions, 31/2 is 15 in integer
        // division, so single plus multiple must be 16 or more.
        QVERIFY(types.value(SingleChoice) + types.value(MultipleChoice) > exam.questionCount() / 2);
    }

    // Drag-and-drop: labels are the even entries of SelectedCoordinates, targets the
    // even entries of PlacedCoordinates, and judging reads every target that has an
    // id, so the skipped odd copies must carry none. Hot areas are told apart by
    // their PlaceY alone.
    void pictureQuestionsCanBeAnsweredAndJudged_data() { addSamples(); }
    void pictureQuestionsCanBeAnsweredAndJudged()
    {
        QFETCH(QString, file);
        const Result<Exam> read = load(file);
        QVERIFY2(read, qPrintable(read.error()));
        const Exam &exam = read.value();
        // Label pictures in SelectedCoordinates name their image without an extension, so they are
        // matched against this set directly.
        const QSet<QString> pictures(exam.examImgs->begin(), exam.examImgs->end());
        // Each flag is set once a picture of that kind is wider than 420 pixels, and both must be
        // set by the end.
        bool wideDragAndDrop = false;
        bool wideHotArea = false;
        for (const Questions &q : *exam.questions) {
            if (q.questionType != DragAndDrop && q.questionType != HotArea)
                continue;
            const QString at = where(q);
            const ImagesItems *img = interactive(q);
            QVERIFY2(img && img->width > 0 && img->height > 0, qPrintable(at));
            // pictureName carries .jpg like the markup names, so the interactive picture must be
            // one the question's own text shows.
            QVERIFY2(imageLines(q.askHtml).contains(img->pictureName), qPrintable(at));
            const QList<Coordinate> selected = img->selectedCoordinates.value_or(QList<Coordinate>{});
            const QList<Coordinate> placed = img->placedCoordinates.value_or(QList<Coordinate>{});
            QVERIFY2(!selected.isEmpty() && !placed.isEmpty(), qPrintable(at));
            // Every rectangle must lie fully inside the picture. For example, a label 100 wide at
            // PlaceX 350 fits a 450-wide picture (450 ≤ 450) but not a 440-wide one.
            for (const Coordinate &c : selected + placed) {
                // An absent field also fails here, because an empty optional compares below any
                // value. So the next check dereferences only fields that are present.
                QVERIFY2(c.placeX >= 0 && c.placeY >= 0 && c.sizeWidth > 0 && c.sizeHeight > 0, qPrintable(at));
                QVERIFY2(*c.placeX + *c.sizeWidth <= *img->width && *c.placeY + *c.sizeHeight <= *img->height,
                         qPrintable(at + QLatin1String(": ") + c.label));
            }
            if (q.questionType == DragAndDrop) {
                wideDragAndDrop |= *img->width > 420;
                QSet<QString> labels;
                // Each label needs text and a picture the exam lists. Its text joins the set that
                // targets are matched against.
                for (qsizetype i = 0; i < selected.size(); i += 2) {
                    QVERIFY2(!selected[i].label.isEmpty() && pictures.contains(selected[i].imgFileName),
                             qPrintable(at + QLatin1String(": ") + selected[i].imgFileName));
                    labels.insert(selected[i].label);
                }
                QSet<QString> targetIds;
                // Odd positions must carry no id. Even positions need a non-empty id not used
                // before, and a label that some even SelectedCoordinates entry carries, so each
                // target can be filled.
                for (qsizetype i = 0; i < placed.size(); ++i) {
                    const Coordinate &t = placed[i];
                    if (i % 2) {
                        QVERIFY2(t.id.isEmpty(), qPrintable(at + QLatin1String(": an id on a skipped copy")));
                        continue;
                    }
                    QVERIFY2(!t.id.isEmpty() && !targetIds.contains(t.id), qPrintable(at));
                    targetIds.insert(t.id);
                    QVERIFY2(labels.contains(t.label), qPrintable(at + QLatin1String(": ") + t.label));
                }
            } else {
                wideHotArea |= *img->width > 420;
                // Two selectable areas with the same PlaceY could not be told apart. Each
                // PlacedCoordinates entry must share the PlaceY of some selectable area.
                QSet<qint64> areas;
                for (const Coordinate &c : selected) {
                    QVERIFY2(!areas.contains(*c.placeY), qPrintable(at + QLatin1String(": two areas at one PlaceY")));
                    areas.insert(*c.placeY);
                }
                for (const Coordinate &c : placed)
                    QVERIFY2(areas.contains(*c.placeY), qPrintable(at + QLatin1String(": ") + c.label));
            }
        }
        // A picture wider than a narrow window shows that the player scales it.
        QVERIFY(wideDragAndDrop);
        QVERIFY(wideHotArea);
    }

    // Skips unless both ImageMagick programs are on the PATH; identify is the one run directly
    // here.
    void everyNamedPictureIsDrawnAtItsSize()
    {
        const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
        const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
        if (convert.isEmpty() || identify.isEmpty())
            QSKIP("ImageMagick is not installed");
        QTemporaryDir out;
        QProcess draw;
        // The script gets the temporary folder as its only argument and must exit normally with
        // code 0 within two minutes. Its standard error becomes the failure message.
        draw.start(root() + QStringLiteral("/scripts/make-sample-images"), {out.path()});
        QVERIFY(draw.waitForFinished(120000));
        QVERIFY2(draw.exitStatus() == QProcess::NormalExit && draw.exitCode() == 0, draw.readAllStandardError().constData());

        // Expected size of each picture: the interactive ones and the label pictures
        // are drawn at the size their coordinates assume.
        QHash<QString, QSize> sizes;
        // Every listed picture of every sample, so identify reads them all even though only those
        // with an expected size are compared.
        QStringList files;
        for (const QString &file : QDir(root() + QStringLiteral("/samples")).entryList({QStringLiteral("*.json")})) {
            const Result<Exam> read = load(root() + QStringLiteral("/samples/") + file);
            QVERIFY2(read, qPrintable(read.error()));
            const Exam &exam = read.value();
            // An exam's pictures are expected in a subfolder named by its unique code.
            const QString dir = out.path() + QLatin1Char('/') + exam.uniqueCode + QLatin1Char('/');
            for (const QString &name : *exam.examImgs) {
                QVERIFY2(QFile::exists(dir + name + QLatin1String(".jpg")), qPrintable(file + QLatin1String(": ") + name));
                files << dir + name + QLatin1String(".jpg");
            }
            for (const Questions &q : *exam.questions) {
                const ImagesItems *img = interactive(q);
                if (!img)
                    continue;
                // Keyed by full path, so identify's %i output can be looked up directly; a second
                // insert for the same path replaces the first size.
                sizes.insert(dir + img->pictureName, QSize(int(*img->width), int(*img->height)));
                const QList<Coordinate> labels = img->selectedCoordinates.value_or(QList<Coordinate>{});
                // Label pictures exist only for drag-and-drop and only at even positions. Each
                // must be exactly the size of its label rectangle, with .jpg added to the
                // extension-less name.
                for (qsizetype i = 0; q.questionType == DragAndDrop && i < labels.size(); i += 2)
                    sizes.insert(dir + labels[i].imgFileName + QLatin1String(".jpg"),
                                 QSize(int(*labels[i].sizeWidth), int(*labels[i].sizeHeight)));
            }
        }
        QProcess measure;
        // The format gives one line per input file: its path, then its width and height.
        measure.start(identify, QStringList{QStringLiteral("-format"), QStringLiteral("%i %w %h\\n")} + files);
        QVERIFY(measure.waitForFinished(60000) && measure.exitCode() == 0);
        const QStringList lines = QString::fromUtf8(measure.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), files.size());
        int checked = 0;
        for (const QString &line : lines) {
            // A path may contain spaces, so the size is taken from the last two fields and the
            // path from everything before them. For "/o/X/a b.jpg 640 480", parts is {640, 480}
            // and the key is "/o/X/a b.jpg".
            const QStringList parts = line.section(QLatin1Char(' '), -2).split(QLatin1Char(' '));
            const auto expected = sizes.constFind(line.section(QLatin1Char(' '), 0, -3));
            // A picture with no expected size only has to exist.
            if (expected == sizes.cend())
                continue;
            QVERIFY2(QSize(parts.value(0).toInt(), parts.value(1).toInt()) == *expected, qPrintable(line));
            ++checked;
        }
        // Each expected size must have been measured once, so an interactive or label picture that
        // no listed file produced fails here.
        QCOMPARE(checked, sizes.size());
    }
};

// Runs the tests under a core application, without a GUI.
QTEST_GUILESS_MAIN(TstSamples)
#include "tst_samples.moc"
