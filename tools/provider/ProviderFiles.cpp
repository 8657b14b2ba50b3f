/*
 * Adds two GET routes that send files from the server's root folder: /imgs/<a>/<b>.jpg from its
 * imgs folder and /exams/<name> from its exams folder. Each route splits the raw request target
 * into decoded segments, checks how many there are, and hands them to serveFile, which answers 404
 * for anything it cannot confirm as a regular file inside that folder.
 */
#include "ProviderFiles.h"
#include "ProviderServer.h"

#include "exam/SafeName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The segments after `prefix` of the target exactly as sent, each decoded and
// checked on its own, so an encoded "/" or ".." can never climb out.
std::optional<QStringList> segmentsAfter(const HttpRequest &request, const QByteArray &prefix)
{
    QByteArray path = request.target;
    if (const qsizetype q = path.indexOf('?'); q >= 0)
        path.truncate(q);
    // Leading double slashes are cut to one, so '//imgs/a/b.jpg' matches the prefix just as
    // '/imgs/a/b.jpg' does.
    while (path.startsWith("//"))
        path.remove(0, 1);
    if (!path.startsWith(prefix))
        return std::nullopt;
    QStringList out;
    for (const QByteArray &raw : path.mid(prefix.size()).split('/')) {
        // Decoding after the split keeps '%2F' inside a single segment, where SafeName::isSafe
        // judges it whole.
        const QString segment = QUrl::fromPercentEncoding(raw);
        if (!SafeName::isSafe(segment))
            return std::nullopt;
        out.append(segment);
    }
    return out;
}

ProviderReply serveFile(const QString &folder, const QStringList &segments, const QByteArray &contentType)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QFileInfo info(QDir(folder).filePath(segments.join(QLatin1Char('/'))));
    // Symbolic links that lead elsewhere are refused as well.
    if (root.isEmpty() || !info.isFile() || !info.canonicalFilePath().startsWith(root + QLatin1Char('/')))
        return ProviderReply::text(404, "not found");
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return ProviderReply::text(404, "not found");
    // The whole file is read into memory as the reply body.
    return ProviderReply{200, file.readAll(), contentType, {}};
}

} // namespace

void ProviderFiles::install(ProviderServer &server)
{
    const QString root = server.rootDir();
    server.addPrefixRoute("GET", QStringLiteral("/imgs/"), [root](const HttpRequest &request, const QString &) {
        const auto segments = segmentsAfter(request, "/imgs/");
        if (!segments || segments->size() != 2 || !segments->last().endsWith(QLatin1String(".jpg")))
            return ProviderReply::text(404, "not found");
        return serveFile(QDir(root).filePath(QStringLiteral("imgs")), *segments, "image/jpeg");
    });
    server.addPrefixRoute("GET", QStringLiteral("/exams/"), [root](const HttpRequest &request, const QString &) {
        const auto segments = segmentsAfter(request, "/exams/");
        if (!segments || segments->size() != 1)
            return ProviderReply::text(404, "not found");
        return serveFile(QDir(root).filePath(QStringLiteral("exams")), *segments, "application/octet-stream");
    });
}
