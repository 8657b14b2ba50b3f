/*
 * Tests a name for use as one path segment and percent-encodes it as one URL segment.
 */
#include "library/SafeName.h"

#include <QUrl>

bool SafeName::isSafe(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && !name.contains(QChar(u'\0'));
}

QByteArray SafeName::urlSegment(const QString &name)
{
    return QUrl::toPercentEncoding(name);
}
