/*
 * Finds and reads the deployment INI file. searchPath lists the candidate files, locate takes the
 * first of them that exists, and find loads that file. When nothing exists, find rewrites the
 * problem so it names the source that chose the path, or every place searched. load reads the four
 * keys of the [Deployment] group and reports a file that is missing or malformed.
 */
#include "app/DeploymentSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The configuration folders of the platform (on Linux $XDG_CONFIG_HOME, then each of
// $XDG_CONFIG_DIRS, by default ~/.config and /etc/xdg), then the program's own folder.
QStringList installedLocations(const QString &programDir)
{
    QStringList files;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << QDir(dir).filePath(QStringLiteral("Velmora/") + DeploymentSettings::fileName);
    if (!programDir.isEmpty())
        files << QDir(programDir).filePath(DeploymentSettings::fileName);
    // Drops a path that appears twice, so that the not-found message and --help name it only once.
    files.removeDuplicates();
    return files;
}

} // namespace

QStringList DeploymentSettings::searchPath(const QString &optionValue, const QString &programDir)
{
    // A file named on purpose is the only one read: falling back to another one
    // would silently run with keys the user did not choose.
    if (!optionValue.isEmpty())
        return {optionValue};
    // The environment variable is read only when no option was given, and like the option it is
    // taken alone.
    const QString env = qEnvironmentVariable(qPrintable(environmentVariable));
    if (!env.isEmpty())
        return {env};
    return installedLocations(programDir);
}

QString DeploymentSettings::locate(const QString &optionValue, const QString &programDir)
{
    const QStringList files = searchPath(optionValue, programDir);
    for (const QString &file : files) {
        if (QFileInfo(file).isFile())
            return file;
    }
    // When none of the files exists, this returns the first candidate, or an empty string if the
    // list is empty.
    return files.value(0);
}

DeploymentSettings DeploymentSettings::find(const QString &optionValue, const QString &programDir)
{
    // The list is built again here only to word the message, because locate keeps it to itself.
    const QStringList files = searchPath(optionValue, programDir);
    DeploymentSettings s = load(locate(optionValue, programDir));
    // load keeps the missing path and sets a generic problem, which find replaces before it clears
    // path, so that path is empty whenever no file was found.
    if (!QFileInfo(s.path).isFile()) {
        if (!optionValue.isEmpty())
            s.problem = QStringLiteral("settings file not found: %1 (given with --settings)").arg(s.path);
        else if (files.size() == 1)
            s.problem = QStringLiteral("settings file not found: %1 (named by $%2)").arg(s.path, environmentVariable);
        else
            s.problem = QStringLiteral("settings file not found; looked for %1").arg(files.join(QStringLiteral(", ")));
        s.path.clear();
    }
    return s;
}

DeploymentSettings DeploymentSettings::load(const QString &path)
{
    DeploymentSettings s;
    s.path = path;
    // An empty path fails here as well, so load can be called directly without locate.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        s.problem = QStringLiteral("settings file not found: %1").arg(path);
        return s;
    }
    QSettings ini(path, QSettings::IniFormat);
    // A malformed file leaves every value empty and only sets problem.
    if (ini.status() != QSettings::NoError) {
        s.problem = QStringLiteral("settings file is malformed: %1").arg(path);
        return s;
    }
    ini.beginGroup(QStringLiteral("Deployment"));
    // A missing key reads as an empty string.
    s.ApiBaseUrl = ini.value(QStringLiteral("ApiBaseUrl")).toString();
    s.ExamImgsURL = ini.value(QStringLiteral("ExamImgsURL")).toString();
    s.AesKey = ini.value(QStringLiteral("AesKey")).toString();
    s.AccessToken = ini.value(QStringLiteral("AccessToken")).toString();
    ini.endGroup();
    return s;
}

QString DeploymentSettings::lookupOrderText(const QString &programDir)
{
    // The option and the variable come first, as they do in searchPath, followed by the installed
    // files in native form.
    QStringList lines{QStringLiteral("  --settings FILE"), QStringLiteral("  $") + environmentVariable};
    for (const QString &file : installedLocations(programDir))
        lines << QStringLiteral("  ") + QDir::toNativeSeparators(file);
    return lines.join(QLatin1Char('\n'));
}
