#pragma once

#include <QString>
#include <QStringList>

/// @brief The four deployment settings, read from the [Deployment] section of an INI file.
class DeploymentSettings
{
public:
    QString ApiBaseUrl;  ///< account API base address, ends with "/"
    QString ExamImgsURL; ///< image server base address, carries its own trailing separator
    QString AesKey;      ///< exam-file key, 16, 24 or 32 ASCII characters
    QString AccessToken; ///< token key, 16, 24 or 32 ASCII characters
    QString path;        ///< the file read, empty when none was found
    QString problem;     ///< why the file could not be read, if it could not

    static inline const QString fileName = QStringLiteral("velmora.ini");
    static inline const QString environmentVariable = QStringLiteral("VELMORA_SETTINGS");

    /// @brief The files looked at, in order: the option value alone, else $VELMORA_SETTINGS alone, else
    /// Velmora/velmora.ini in the user's and then the system's configuration folders, then velmora.ini
    /// in `programDir` (left out when empty).
    static QStringList searchPath(const QString &optionValue, const QString &programDir);
    /// @brief The first existing file of searchPath(), else its first entry (so a message can name it).
    static QString locate(const QString &optionValue, const QString &programDir);
    /// @brief Locates and reads the settings; when no file exists, `problem` names every place looked at.
    static DeploymentSettings find(const QString &optionValue, const QString &programDir);
    /// @brief Reads the file; a missing file or key leaves the value empty.
    static DeploymentSettings load(const QString &path);
    /// @brief The lookup order as indented lines, for the programs' --help.
    static QString lookupOrderText(const QString &programDir);
};
