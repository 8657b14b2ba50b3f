#pragma once

#include <QString>
#include <QStringList>

/// @brief The line format of question and answer texts: lines split at "<br/>",
/// picture lines holding "<img src=\"[HTTPPATH]NAME\" />".
namespace QuestionMarkup {

// What one page lays out and decodes at most. Text and lines come in steps: a page shows
// one step and "Show more" adds another, so no step costs more than a moment of layout.
/// @brief Characters of text laid out per step.
inline constexpr qsizetype kTextStep = 20000;
/// @brief Lines laid out per step.
inline constexpr qsizetype kLineStep = 300;
/// @brief Characters of a picture's name shown where the picture is not.
inline constexpr qsizetype kNameShown = 200;
/// @brief The widest a picture is decoded: wider than any question is drawn.
inline constexpr int kPictureWidth = 1920;
/// @brief The most pixels decoded for one picture.
inline constexpr qint64 kPicturePixels = 4'000'000;
/// @brief The most pixels decoded for all pictures of one page (64 MB at four bytes a pixel).
inline constexpr qint64 kPagePixels = 16'000'000;

/// @brief The lines of a markup text, split at every "<br/>".
QStringList lines(const QString &markup);
/// @brief Whether a line is a picture line (it contains "[HTTPPATH]").
bool isImageLine(const QString &line);
/// @brief The picture's file name: the line with every opening and closing text removed.
QString imageFileName(const QString &line);

} // namespace QuestionMarkup
