/*
 * Decides whether a name can stand as one path segment within its byte limit, and percent-encodes
 * a name as one URL segment.
 */
#include "exam/SafeName.h"

#include <QUrl>

bool SafeName::isSafe(const QString &name, qsizetype maxBytes)
{
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."))
           && !name.contains(QChar(u'\0')) && name.toUtf8().size() <= maxBytes;
}

QByteArray SafeName::urlSegment(const QString &name)
{
    return QUrl::toPercentEncoding(name);
}
