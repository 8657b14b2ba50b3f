/*
 * Splits question markup into lines at each "<br/>", and finds picture lines and their file names
 * by the "[HTTPPATH]" marker.
 */
#include "exam/QuestionMarkup.h"

namespace QuestionMarkup {

QStringList lines(const QString &markup)
{
    return markup.split(QStringLiteral("<br/>"));
}

bool isImageLine(const QString &line)
{
    return line.contains(QStringLiteral("[HTTPPATH]"));
}

QString imageFileName(const QString &line)
{
    QString name = line;
    name.remove(QStringLiteral("<img src=\"[HTTPPATH]"));
    name.remove(QStringLiteral("\" />"));
    return name;
}

} // namespace QuestionMarkup
