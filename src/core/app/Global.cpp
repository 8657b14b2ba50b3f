#include "app/Global.h"
#include "app/FirstFrame.h"
#include "app/Logging.h"

#include <QDir>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

User Global::user;
QVariant Global::tempStr;
DeploymentSettings Global::s_settings;
QString Global::s_profileDir;
std::unique_ptr<QSettings> Global::s_prefs;
QFuture<void> Global::s_firstRunFlag;

namespace {
// Counts configure() and reset(): a first run's flag still waiting for the first frame is
// dropped when the profile it was for has gone meanwhile (tests).
int g_profileGeneration = 0;
} // namespace

void Global::configure(const DeploymentSettings &settings, const QString &profileDir)
{
    waitForFirstRunFlag();
    ++g_profileGeneration;
    s_settings = settings;
    s_profileDir = profileDir.isEmpty() ? QString() : QDir(profileDir).absolutePath();
    s_prefs.reset();
}

void Global::reset()
{
    waitForFirstRunFlag();
    ++g_profileGeneration;
    user = User();
    tempStr = QVariant();
    s_prefs.reset();
}

QString Global::ExamImgsFilesDirectory()
{
    return ExamFilesDirectory + QDir::separator() + ExamImgsDirectory;
}

QString Global::baseDirectory()
{
    if (!s_profileDir.isEmpty())
        return s_profileDir;
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#endif
}

QString Global::dataDirectory()
{
    return QDir(baseDirectory()).filePath(ExamFilesDirectory);
}

QString Global::imageDirectory()
{
    return QDir(dataDirectory()).filePath(ExamImgsDirectory);
}

QString Global::databasePath()
{
    if (!s_profileDir.isEmpty())
        return QDir(s_profileDir).filePath(QStringLiteral("ulksimulator.db"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("ulksimulator.db"));
}

QSettings &Global::prefs()
{
    if (!s_prefs) {
        if (!s_profileDir.isEmpty())
            s_prefs = std::make_unique<QSettings>(QDir(s_profileDir).filePath(QStringLiteral("preferences.ini")),
                                                  QSettings::IniFormat);
        else
            s_prefs = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                  QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    }
    return *s_prefs;
}

void Global::init()
{
    QSettings &p = prefs();

    if (!p.value(cache_name_firstRun, false).toBool()) {
        const QString data = dataDirectory();
        bool ok = true;
        if (!QDir(data).exists()) {
            ok = QDir().mkpath(data) && QDir(data).mkdir(ExamImgsDirectory);
            if (!ok)
                qCWarning(lcApp).noquote() << "Could not create the data directory" << data;
        }
        if (ok) {
            // Written by a store of its own on a worker, once the first frame is up: the write
            // waits for the disk twice (its lock and the file), and the first frame need not.
            // The main store is left untouched, so it has nothing of its own to write on the
            // next turn of the loop; both stores lock the file, and each keeps the other's keys.
            FirstFrame::afterwards([file = p.fileName(), format = p.format(), generation = g_profileGeneration]() {
                if (generation != g_profileGeneration)
                    return;
                s_firstRunFlag = QtConcurrent::run([file, format]() {
                    QSettings flag(file, format);
                    flag.setValue(cache_name_firstRun, true);
                    flag.sync();
                    if (flag.status() != QSettings::NoError)
                        qCWarning(lcApp).noquote() << "Could not write the preferences" << file;
                });
            });
        }
    }

    const QVariant saved = p.value(cache_name_proflie);
    if (!saved.isValid()) {
        user.login = QString();
    } else {
        auto read = User::fromJsonText(saved.toString().toUtf8());
        if (read) {
            user = read.value();
        } else {
            qCWarning(lcApp).noquote() << "Saved profile unreadable:" << read.error();
            user.login = QString();
        }
    }

    initExam();
}

void Global::waitForFirstRunFlag()
{
    s_firstRunFlag.waitForFinished();
    s_firstRunFlag = QFuture<void>();
}

void Global::saveProfile()
{
    // The token is a reversible form of the password; it is never stored.
    User stored = user;
    stored.token = QString();
    QSettings &p = prefs();
    p.setValue(cache_name_proflie, QString::fromUtf8(stored.toJson()));
    p.sync();
}
