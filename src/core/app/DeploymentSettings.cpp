#include "app/DeploymentSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString DeploymentSettings::locate(const QString &optionValue, const QString &programDir)
{
    if (!optionValue.isEmpty())
        return optionValue;
    const QString env = qEnvironmentVariable("VELMORA_SETTINGS");
    if (!env.isEmpty())
        return env;
    return QDir(programDir).filePath(QStringLiteral("velmora.ini"));
}

DeploymentSettings DeploymentSettings::load(const QString &path)
{
    DeploymentSettings s;
    s.path = path;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        s.problem = QStringLiteral("settings file not found: %1").arg(path);
        return s;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        s.problem = QStringLiteral("settings file is malformed: %1").arg(path);
        return s;
    }
    ini.beginGroup(QStringLiteral("Deployment"));
    s.ApiBaseUrl = ini.value(QStringLiteral("ApiBaseUrl")).toString();
    s.ExamImgsURL = ini.value(QStringLiteral("ExamImgsURL")).toString();
    s.AesKey = ini.value(QStringLiteral("AesKey")).toString();
    s.AccessToken = ini.value(QStringLiteral("AccessToken")).toString();
    ini.endGroup();
    return s;
}
