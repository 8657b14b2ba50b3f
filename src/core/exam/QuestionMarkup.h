#pragma once

#include <QString>
#include <QStringList>

/// @brief The line format of question and answer texts: lines split at "<br/>",
/// picture lines holding "<img src=\"[HTTPPATH]NAME\" />".
namespace QuestionMarkup {

/// @brief The lines of a markup text, split at every "<br/>".
QStringList lines(const QString &markup);
/// @brief Whether a line is a picture line (it contains "[HTTPPATH]").
bool isImageLine(const QString &line);
/// @brief The picture's file name: the line with every opening and closing text removed.
QString imageFileName(const QString &line);

} // namespace QuestionMarkup
