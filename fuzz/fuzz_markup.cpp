// Fuzzes the question markup: any text split into lines, picture lines resolved
// against the exam's picture folder. Whatever a file says, a picture line draws
// only a file directly inside that folder (or nothing), and text lines stay as written.
#include "FuzzSupport.h"
#include "exam/MarkupLayout.h"
#include "exam/QuestionMarkup.h"
#include "exam/SafeName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct Folders
{
    QTemporaryDir root;
    QString images; ///< the exam's picture folder, holding "pic.jpg"
    Folders()
    {
        images = QDir(root.path()).filePath(QStringLiteral("imgs/EXAM"));
        QDir().mkpath(images);
        QDir().mkpath(root.filePath(QStringLiteral("imgs/OTHER")));
        for (const QString &f : QStringList{images + QStringLiteral("/pic.jpg"), root.filePath(QStringLiteral("imgs/OTHER/secret.jpg"))}) {
            QFile file(f);
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
        }
    }
};

void check(const QString &markup, const QString &folder)
{
    const QStringList lines = QuestionMarkup::lines(markup);
    const MarkupLayout::Page page = MarkupLayout::markup(markup, folder);
    const QList<MarkupLayout::Line> &drawn = page.lines;
    // One step lays out a bounded part: every line when nothing is left out, else a prefix
    // whose last line may itself be cut.
    const bool whole = page.hiddenChars == 0;
    if (page.hiddenChars < 0 || drawn.size() > lines.size() || (whole && drawn.size() != lines.size()))
        std::abort();
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const MarkupLayout::Line &line = drawn[i];
        const bool image = line.image;
        const bool lastOfCut = !whole && i == drawn.size() - 1;
        if (image != QuestionMarkup::isImageLine(lines[i]) && !lastOfCut)
            std::abort();
        if (!image) {
            const QString &text = line.text;
            if (lastOfCut ? !lines[i].startsWith(text) : text != lines[i])
                std::abort();
            continue;
        }
        const QString name = QuestionMarkup::imageFileName(lines[i]);
        // A picture's name is shown as text, only its first kNameShown characters.
        if (line.text != name.left(QuestionMarkup::kNameShown))
            std::abort();
        if (line.path.isEmpty())
            continue;
        // A picture that is drawn lies directly in the folder and is the one the line names.
        if (folder.isEmpty() || !SafeName::isSafe(name))
            std::abort();
        const QFileInfo file(line.path);
        if (QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(folder) || file.fileName() != name)
            std::abort();
        if (line.missing == file.isFile())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Folders folders;
    const QString markup = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    check(markup, folders.images);
    check(markup, QString());
    return 0;
}
