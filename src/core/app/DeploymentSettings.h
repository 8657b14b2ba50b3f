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

    /// @brief The settings file: the option value, else $VELMORA_SETTINGS, else velmora.ini beside the program.
    static QString locate(const QString &optionValue, const QString &programDir);
    /// @brief Reads the file; a missing file or key leaves the value empty.
    static DeploymentSettings load(const QString &path);
};
